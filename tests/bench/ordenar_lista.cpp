// A list of 99,999 clients sorted by name in a header click, against SQLite ordering the same rows with the
// same Spanish collation.

#include "banco.h"
#include "clases/modelo_lista.h"
#include "platform/db/database.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace tavorix;

namespace {

constexpr int filas = 99'999;

struct Nombres : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    Text nombre{this, "nombre", 45};
};
const Nombres nombres{"nombres"};
const Schema esquemaDePrueba{{&nombres}, {}};

// Draws from 16 x 16 x 1,000 = 256,000 combinations, so names may repeat among the rows; only
// `codigo` tells them apart. Initials such as Á and Ñ fall after Z by character code, so a plain
// comparison would not give the Spanish order.
QString nombreAlAzar(QRandomGenerator& azar)
{
    static const QStringList partes{"Núñez", "Álvarez", "Peña",   "Ortega", "Ibáñez", "Muñoz",
                                    "Sáez",  "Vega",    "Arroyo", "Marcos", "Gil",    "Ruiz",
                                    "Soto",  "Montero", "Ñíguez", "Ávila"};
    return partes[azar.bounded(partes.size())] + ' ' + partes[azar.bounded(partes.size())] + ", " +
           QString::number(azar.bounded(1000));
}

} // namespace

int main()
{
    QTemporaryDir carpeta;
    Database db(esquemaDePrueba);
    db.open(carpeta.filePath("lista.db"), Database::Mode::Create).require();
    db.executeScript(nombres.definition());
    // The fixed seed repeats the same sequence of numbers on each run, which keeps the times of
    // different runs comparable.
    QRandomGenerator azar(2024);
    // One transaction for the whole fill, since a commit for each row would make the preparation
    // far slower.
    db.transaction([&] {
          for (int i = 0; i < filas; ++i) {
              Record fila = db.newRecord(nombres);
              fila.set(nombres.codigo, QString::number(i + 1).rightJustified(5, '0'));
              fila.set(nombres.nombre, nombreAlAzar(azar));
              db.insert(nombres, fila);
          }
      }).require();

    ModeloLista modelo({{"Codigo", "codigo", 6}, {"Cliente", "nombre", 45}});
    modelo.asignar(db.select(nombres));
    // Counts the sorts so that the direction alternates: 0 sorts ascending, 1 descending, 2
    // ascending again. Sorting the same way twice would find the rows already in order.
    int sentido = 0;
    sqlite3_stmt* orden = nullptr;
    sqlite3_prepare_v2(db.handle(), "SELECT codigo, nombre FROM nombres ORDER BY nombre COLLATE spanish", -1,
                       &orden, nullptr);
    const bench::Turnos turnos = bench::medirEnTurnos(
        [&](int) { modelo.sort(1, (sentido++ % 2) ? Qt::DescendingOrder : Qt::AscendingOrder); },
        [&](int) {
            // Stepping to the end makes SQLite deliver the whole ordered result, not just its
            // first row.
            while (sqlite3_step(orden) == SQLITE_ROW)
                bench::usar(sqlite3_column_text(orden, 1));
            // Rewinds the statement so that the next turn runs the ordering again from the start.
            sqlite3_reset(orden);
        },
        1, 15);
    // Done before `db` is destroyed at the end of main, as a connection cannot close fully with a
    // statement outstanding.
    sqlite3_finalize(orden);
    bench::informar("ordenar_lista", turnos);
}
