// A search of the postal codes by locality, as the postal-code button runs it, against one bare SQLite scan
// of the same table. The table holds the 68,630 postal codes that an installation ships, loaded as a new
// database loads them.

#include "banco.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/directory/codigos_postales.h"

#include <QTemporaryDir>

#include <sqlite3.h>

using namespace tavorix;

namespace {

const Schema esquemaDePrueba{{&cpostal, &cciudad}, {}};

} // namespace

int main()
{
    QTemporaryDir carpeta;
    Database db(esquemaDePrueba);
    db.open(carpeta.filePath("cp.db"), Database::Mode::Create).require();
    db.executeScript(cpostal.definition());
    db.executeScript(cciudad.definition());
    db.transaction([&] {
          referencia::cargarArchivo(db, cciudad, SOURCE_DIR "/datos/cciudad.csv");
          referencia::cargarArchivo(db, cpostal, SOURCE_DIR "/datos/cpostal.csv");
      }).require();

    const QString texto = prepararLocalidad("Villanueva");
    std::size_t halladas = 0;
    sqlite3_stmt* barrido = nullptr;
    sqlite3_prepare_v2(db.handle(), "SELECT poblacion FROM cpostal", -1, &barrido, nullptr);
    const bench::Turnos turnos = bench::medirEnTurnos(
        [&](int) {
            const auto l = localidadesConNombre(db, texto);
            halladas = l.size();
            bench::usar(l);
        },
        [&](int) {
            while (sqlite3_step(barrido) == SQLITE_ROW)
                bench::usar(sqlite3_column_text(barrido, 0));
            sqlite3_reset(barrido);
        },
        1, 11);
    sqlite3_finalize(barrido);
    if (halladas == 0)
        return 1;
    bench::informar("buscar_cp", turnos);
}
