/*
 * Builds the database that practice tests work on, from the scripts and CSV files of the source
 * tree. instalar must come first, because it opens the container and creates the tables; the other
 * functions then add, empty or block rows in them. The bulk loads each run in one transaction
 * whose result is required, while the tariff helpers write straight through app.db. estropear and
 * reparar enclose the stretch of a test in which a table refuses changes.
 */
#include "support/practica/practica.h"

#include "platform/os/paths.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"

#include <QDir>
#include <QFile>

namespace tavorix::test {
namespace {

// Shared by estropear and reparar, so that the trigger names dropped match those created.
constexpr std::array escrituras{"INSERT", "UPDATE", "DELETE"};

// Takes only the files directly in the folder, not its subfolders, and keeps a file already at the
// destination, since QFile::copy does not overwrite.
void copiarCarpeta(const QDir& origen, const QDir& destino)
{
    destino.mkpath(".");
    for (const QString& archivo : origen.entryList(QDir::Files))
        QFile::copy(origen.filePath(archivo), destino.filePath(archivo));
}

} // namespace

void instalar(Entorno& app, const QString& carpeta)
{
    app.carpetas = {carpeta, carpeta};
    app.reloj.stopAt({2024, 3, 15});
    QDir(carpeta).mkpath("DATOS");
    // The copies get upper-case folder names: reports becomes REPORTS.
    for (const QString nombre : {"reports", "bmps", "fondos", "ayuda"})
        copiarCarpeta(sourcePath(nombre), carpeta + '/' + nombre.toUpper());
    QFile::copy(sourcePath("datos/TavorixConsultas.ini"), carpeta + "/TavorixConsultas.ini");

    app.db.open(app.carpetas.contenedor(), Database::Mode::Create).require();
    // Commits then do not wait for the disk. It stays outside the transaction because SQLite
    // refuses to change this setting inside one.
    app.db.executeScript("PRAGMA synchronous = OFF");
    app.db
        .transaction([&] {
            for (const Table* tabla : app.db.schema().tables)
                app.db.executeScript(tabla->definition());
        })
        .require();
}

void cargarReferencia(Entorno& app)
{
    app.db.transaction([&] { referencia::cargar(app.db, {sourcePath("datos")}); }).require();
}

void cargarMuestra(Entorno& app)
{
    const QDir muestra(sourcePath("tests/support/practica/muestra"));
    const Status cargada = app.db.transaction([&] {
        // A script that builds on another's rows must have a name that sorts after it.
        for (const QString& guion : muestra.entryList({"*.sql"}, QDir::Files, QDir::Name))
            app.db.executeScript(*os::readFile(muestra.filePath(guion)));
    });
    cargada.require();
}

void cargarFacturas(Entorno& app)
{
    const Status cargada = app.db.transaction([&] {
        // Works with or without cargarReferencia before it, and does not load the currencies
        // twice.
        if (app.db.count(moneda) == 0)
            referencia::cargarArchivo(app.db, moneda, sourcePath("datos/moneda.csv"));
        app.db.executeScript(*os::readFile(sourcePath("tests/support/practica/facturas.sql")));
    });
    cargada.require();
}

void sinTarifasPorCodigos(Entorno& app, std::initializer_list<const Table*> referencias)
{
    for (const Table* tabla : std::initializer_list<const Table*>{&t_hono_t, &t_honot1, &t_honot2, &t_honotc})
        app.db.execute("DELETE FROM " + tabla->name());
    // Counted after the deletions, so one of the four tables above, if listed here, is loaded
    // afresh.
    for (const Table* tabla : referencias)
        if (app.db.count(*tabla) == 0)
            referencia::cargarArchivo(app.db, *tabla, sourcePath("datos/" + tabla->name() + ".csv"));
}

// Only builds the row; unlike coeficienteK and coeficienteC, it leaves the insertion to the
// caller.
Record tarifaPorCodigos(Entorno& app, const QString& codigo, int colegio, const QString& denominacion)
{
    Record tarifa = app.db.newRecord(t_hono_t);
    tarifa.set(t_hono_t.tarifa, codigo);
    tarifa.set(t_hono_t.version, "C");
    tarifa.set(t_hono_t.colegio, colegio);
    tarifa.set(t_hono_t.denominacion, denominacion);
    return tarifa;
}

void coeficienteK(Entorno& app, const QString& tarifa, int colegio, int tipoI, int tipoO, Decimal coeficiente)
{
    Record k = app.db.newRecord(t_honot1);
    k.set(t_honot1.tabla, tarifa);
    k.set(t_honot1.tipo_i, tipoI);
    k.set(t_honot1.tipo_o, tipoO);
    k.set(t_honot1.coef_k, coeficiente);
    k.set(t_honot1.version, "C");
    k.set(t_honot1.colegio, colegio);
    app.db.insert(t_honot1, k);
}

void coeficienteC(Entorno& app, const QString& tarifa, int colegio, qint64 desde, qint64 hasta,
                  Decimal coeficiente)
{
    Record tramo = app.db.newRecord(t_honotc);
    tramo.set(t_honotc.tarifa, tarifa);
    tramo.set(t_honotc.desde, desde);
    tramo.set(t_honotc.hasta, hasta);
    tramo.set(t_honotc.coef_c, coeficiente);
    tramo.set(t_honotc.version, "C");
    tramo.set(t_honotc.colegio, colegio);
    app.db.insert(t_honotc, tramo);
}

void cargarDocumentos(Entorno& app)
{
    app.db
        .transaction(
            [&] { app.db.executeScript(*os::readFile(sourcePath("tests/support/practica/documentos.sql"))); })
        .require();
}

// For a table named moneda the first trigger is averia_moneda_INSERT. Being TEMP, the triggers
// belong to this connection and leave the container's own schema unchanged. They fire per row, so
// an UPDATE or DELETE that matches nothing still succeeds.
void estropear(Entorno& app, const Table& tabla)
{
    for (const char* escritura : escrituras)
        app.db.executeScript(
            QString(
                "CREATE TEMP TRIGGER averia_%1_%2 BEFORE %2 ON \"%1\" BEGIN SELECT RAISE(ABORT, 'avería'); END")
                .arg(tabla.name(), escritura));
}

// Needs an earlier estropear on the same table, as SQLite rejects dropping a trigger that does not
// exist.
void reparar(Entorno& app, const Table& tabla)
{
    for (const char* escritura : escrituras)
        app.db.executeScript(QString("DROP TRIGGER averia_%1_%2").arg(tabla.name(), escritura));
}

} // namespace tavorix::test
