#include "support/practica/practica.h"

#include "platform/os/paths.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"

#include <QDir>
#include <QFile>

namespace tavorix::test {
namespace {

constexpr std::array escrituras{"INSERT", "UPDATE", "DELETE"};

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
    for (const QString nombre : {"reports", "bmps", "fondos"})
        copiarCarpeta(sourcePath(nombre), carpeta + '/' + nombre.toUpper());
    QFile::copy(sourcePath("datos/TavorixConsultas.ini"), carpeta + "/TavorixConsultas.ini");

    app.db.open(app.carpetas.contenedor(), Database::Mode::Create).require();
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
        for (const QString& guion : muestra.entryList({"*.sql"}, QDir::Files, QDir::Name))
            app.db.executeScript(*os::readFile(muestra.filePath(guion)));
    });
    cargada.require();
}

void cargarDocumentos(Entorno& app)
{
    app.db
        .transaction(
            [&] { app.db.executeScript(*os::readFile(sourcePath("tests/support/practica/documentos.sql"))); })
        .require();
}

void cargarFacturas(Entorno& app)
{
    const Status cargada = app.db.transaction([&] {
        if (app.db.count(moneda) == 0)
            referencia::cargarArchivo(app.db, moneda, sourcePath("datos/moneda.csv"));
        app.db.executeScript(*os::readFile(sourcePath("tests/support/practica/facturas.sql")));
    });
    cargada.require();
}

void estropear(Entorno& app, const Table& tabla)
{
    for (const char* escritura : escrituras)
        app.db.executeScript(
            QString(
                "CREATE TEMP TRIGGER averia_%1_%2 BEFORE %2 ON \"%1\" BEGIN SELECT RAISE(ABORT, 'avería'); END")
                .arg(tabla.name(), escritura));
}

void reparar(Entorno& app, const Table& tabla)
{
    for (const char* escritura : escrituras)
        app.db.executeScript(QString("DROP TRIGGER averia_%1_%2").arg(tabla.name(), escritura));
}

} // namespace tavorix::test
