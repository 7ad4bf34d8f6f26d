// A new commission as its card makes it: the header and then its five participant lists read through the
// cursors of their views (the lists together, as the card reads them), two participants put in each, and
// everything written through the commit routines; against a bare SQLite transaction that inserts the same
// rows with prepared statements.

#include "banco.h"
#include "practica_vacia.h"
#include "prgs/database/actualizar.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/vistas/encargos.h"

#include <QTemporaryDir>

#include <sqlite3.h>

using namespace tavorix;

namespace {

constexpr int porLista = 2;

QString codigoDe(int numero)
{
    return QString::number(numero % 99999 + 1).rightJustified(5, '0');
}

void ejecutar(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::exit(1);
}

/// INSERT INTO tabla (every column but the key) VALUES (?, ...), as the cursor sends a new row.
sqlite3_stmt* insercion(sqlite3* db, const Table& tabla)
{
    QStringList nombres;
    for (const FieldBase* campo : tabla.fields())
        nombres << quoted(campo->name());
    const QString sql = "INSERT INTO " + quoted(tabla.name()) + " (" + nombres.join(", ") + ") VALUES (?" +
                        QString(", ?").repeated(nombres.size() - 1) + ')';
    sqlite3_stmt* sentencia = nullptr;
    sqlite3_prepare_v3(db, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &sentencia, nullptr);
    return sentencia;
}

/// A blank row with its code and, in the column at `posicionNombre`, a name.
void insertar(sqlite3_stmt* sentencia, const Table& tabla, const QByteArray& codigo, int posicionNombre,
              const QByteArray& nombre)
{
    int indice = 0;
    for (const FieldBase* campo : tabla.fields()) {
        ++indice;
        if (campo->name() == "codigo")
            sqlite3_bind_text(sentencia, indice, codigo.constData(), int(codigo.size()), SQLITE_STATIC);
        else if (campo->position() == posicionNombre)
            sqlite3_bind_text(sentencia, indice, nombre.constData(), int(nombre.size()), SQLITE_STATIC);
        else if (campo->type() == Value::Type::Text || campo->type() == Value::Type::Date)
            sqlite3_bind_text(sentencia, indice, "", 0, SQLITE_STATIC);
        else
            sqlite3_bind_int(sentencia, indice, 0);
    }
    sqlite3_step(sentencia);
    sqlite3_reset(sentencia);
}

} // namespace

int main()
{
    bench::PracticaVacia practica;
    Entorno& app = practica.app;

    const std::vector<const View*> listas{&vrencargo_apas, &vrencargo_clie, &vrencargo_prom, &vrencargo_dire,
                                          &vrencargo_proy};
    Cursor encargo(app.db, vrencargos);
    std::vector<std::unique_ptr<Cursor>> participantes;
    participantes.reserve(listas.size());
    for (const View* vista : listas)
        participantes.push_back(std::make_unique<Cursor>(app.db, *vista));

    sqlite3* db = app.db.handle();
    const std::vector<const Table*> tablas{&enc_apas, &enc_clie, &enc_prom, &enc_dire, &enc_proy};
    sqlite3_stmt* cabecera = insercion(db, encargos);
    std::vector<sqlite3_stmt*> lineas;
    lineas.reserve(tablas.size());
    for (const Table* tabla : tablas)
        lineas.push_back(insercion(db, *tabla));

    // Both write to the same file with the same settings, in turns, each commission under a code of its own.
    int numero = 0;
    const bench::Turnos turnos = bench::medirEnTurnos(
        [&](int) {
            const QString codigo = codigoDe(numero++);
            encargo.requery({codigo});
            encargo.append().set(encargos.codigo, codigo);
            encargo.set(encargos.titulo, "Edificio de viviendas " + codigo);
            app.db.readTogether([&] {
                for (const auto& lista : participantes)
                    lista->requery({codigo});
            });
            std::vector<Cursor*> todos{&encargo};
            for (const auto& lista : participantes) {
                for (int fila = 0; fila < porLista; ++fila) {
                    Record& nueva = lista->append();
                    nueva.setValue(0, codigo);
                    nueva.setValue(2, "Participante " + QString::number(fila));
                }
                todos.push_back(lista.get());
            }
            if (!actualizar::tablas(app, todos))
                std::exit(1);
        },
        [&](int) {
            const QByteArray codigo = codigoDe(numero++).toUtf8();
            ejecutar(db, "BEGIN IMMEDIATE");
            insertar(cabecera, encargos, codigo, encargos.titulo.position(), "Edificio de viviendas " + codigo);
            for (std::size_t tabla = 0; tabla < tablas.size(); ++tabla) {
                for (int fila = 0; fila < porLista; ++fila)
                    insertar(lineas[tabla], *tablas[tabla], codigo, 2,
                             "Participante " + QByteArray::number(fila));
            }
            ejecutar(db, "COMMIT");
        },
        50, 21);
    sqlite3_finalize(cabecera);
    for (sqlite3_stmt* sentencia : lineas)
        sqlite3_finalize(sentencia);

    bench::informar("guardar_encargo", turnos);
}
