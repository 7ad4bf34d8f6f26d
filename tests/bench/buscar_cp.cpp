// A search of the postal codes by locality, as the postal-code button runs it, against one bare SQLite scan
// of the same table. The localities come from the installation's file when it is at hand; otherwise the
// benchmark makes as many of its own.

#include "banco.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/directory/codigos_postales.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

using namespace tavorix;

namespace {

constexpr int filas = 68'630;
const Schema esquemaDePrueba{{&cpostal, &cciudad}, {}};

struct Fila {
    QString provincia, cp, poblacion, musaat;
};

std::vector<Fila> delArchivo()
{
    std::vector<Fila> leidas;
    // The installer takes the file from the folder that TAVORIX_REFERENCIA names.
    const QString carpeta = qEnvironmentVariable("TAVORIX_REFERENCIA", "/work/shared/data");
    QFile csv(carpeta + "/codigos_postales.csv");
    if (!csv.open(QIODevice::ReadOnly | QIODevice::Text))
        return leidas;
    QTextStream entrada(&csv);
    entrada.readLine();
    while (!entrada.atEnd()) {
        // The localities hold no commas, so a plain split reads the file.
        const QStringList c = entrada.readLine().split(',');
        if (c.size() < 5)
            continue;
        leidas.push_back({c[1], c[0], c[3].toUpper(), c[4] == "1" ? c[2].rightJustified(4, '0') : QString()});
    }
    return leidas;
}

std::vector<Fila> inventadas()
{
    static const QStringList partes{"VILLA",  "NUEVA", "SAN",  "MARTIN", "TORRE", "FUENTE", "ROBLE",  "MONTE",
                                    "CASTRO", "VEGA",  "PEÑA", "RIO",    "VALDE", "ALDEA",  "PUEBLA", "CAMPO"};
    QRandomGenerator azar(2026);
    std::vector<Fila> hechas;
    for (int i = 0; i < filas; ++i) {
        const QString provincia = QString::number(azar.bounded(52) + 1).rightJustified(2, '0');
        hechas.push_back({provincia, provincia + QString::number(azar.bounded(1000)).rightJustified(3, '0'),
                          partes[azar.bounded(partes.size())] + ' ' + partes[azar.bounded(partes.size())] +
                              ' ' + QString::number(i),
                          i % 3 ? QString() : QString::number(i % 1000).rightJustified(4, '0')});
    }
    return hechas;
}

} // namespace

int main()
{
    QTemporaryDir carpeta;
    Database db(esquemaDePrueba);
    db.open(carpeta.filePath("cp.db"), Database::Mode::Create).require();
    db.executeScript(cpostal.definition());
    db.executeScript(cciudad.definition());
    std::vector<Fila> datos = delArchivo();
    const bool propias = datos.empty();
    if (propias)
        datos = inventadas();
    db.transaction([&] {
          for (int p = 1; p <= 52; ++p) {
              Record fila = db.newRecord(cciudad);
              fila.set(cciudad.codigo, QString::number(p).rightJustified(2, '0'));
              fila.set(cciudad.ciudad, "Provincia " + QString::number(p));
              db.insert(cciudad, fila);
          }
          for (const Fila& d : datos) {
              Record fila = db.newRecord(cpostal);
              fila.set(cpostal.provincia, d.provincia);
              fila.set(cpostal.cp, d.cp);
              fila.set(cpostal.poblacion, d.poblacion);
              fila.set(cpostal.c_musaat, d.musaat);
              db.insert(cpostal, fila);
          }
      }).require();

    // About as many matches in the made-up rows as a common name finds in the real ones.
    const QString texto = prepararLocalidad(propias ? "Villa Nueva" : "Villanueva");
    std::size_t halladas = 0;
    const double nuestro = bench::medir(
        [&](int) {
            const auto l = localidadesConNombre(db, texto);
            halladas = l.size();
            bench::usar(l);
        },
        1, 7);

    sqlite3_stmt* barrido = nullptr;
    sqlite3_prepare_v2(db.handle(), "SELECT poblacion FROM cpostal", -1, &barrido, nullptr);
    const double suelo = bench::medir(
        [&](int) {
            while (sqlite3_step(barrido) == SQLITE_ROW)
                bench::usar(sqlite3_column_text(barrido, 0));
            sqlite3_reset(barrido);
        },
        1, 7);
    sqlite3_finalize(barrido);
    if (halladas == 0)
        return 1;
    bench::informar("buscar_cp", nuestro, suelo);
}
