/*
 * Finds localities by postal code or by part of their name, and brings typed text into the form
 * that the name search compares. The two searches differ in their condition alone: leer runs it,
 * sorts the rows and puts the province's name in place of its code. The name search compares
 * letter by letter and does not prepare its text, so a caller has to pass it through
 * prepararLocalidad first.
 */
#include "prgs/directory/codigos_postales.h"

#include "prgs/database/tablas/referencia.h"

#include <map>

namespace tavorix {
namespace {

// The first name read for a code stays, since emplace ignores a key that the map already holds.
std::map<QString, QString> provincias(Database& db)
{
    std::map<QString, QString> nombres;
    for (const Record& fila : db.select(cciudad))
        nombres.emplace(fila[cciudad.codigo], fila[cciudad.ciudad]);
    return nombres;
}

// The condition is pasted into the statement as it is, so it must be fixed text; what the user
// typed goes in `valores`, one for each question mark.
std::vector<Localidad> leer(Database& db, const QString& donde, const Values& valores)
{
    // "+cp" keeps SQLite from walking the postal-code index row by row: it reads the table once and sorts
    // the few rows that match.
    const Records filas = db.select("SELECT provincia, cp, poblacion, c_musaat FROM cpostal WHERE " + donde +
                                        " ORDER BY +cp, _id",
                                    valores);
    std::vector<Localidad> halladas;
    if (filas.empty())
        return halladas;
    const auto nombres = provincias(db);
    halladas.reserve(filas.size());
    for (const Record& fila : filas) {
        const auto provincia = nombres.find(fila[cpostal.provincia]);
        // A province code without a name leaves the province blank but keeps the locality.
        halladas.push_back({fila[cpostal.poblacion], fila[cpostal.c_musaat],
                            provincia == nombres.end() ? QString() : provincia->second, fila[cpostal.cp]});
    }
    return halladas;
}

} // namespace

QString prepararLocalidad(const QString& texto)
{
    QString preparado = texto.trimmed().toUpper();
    static const std::pair<QChar, QChar> agudas[] = {
        {u'Á', u'A'}, {u'É', u'E'}, {u'Í', u'I'}, {u'Ó', u'O'}, {u'Ú', u'U'},
        {u'á', u'a'}, {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'}, {u'ú', u'u'},
    };
    for (const auto& [aguda, llana] : agudas)
        preparado.replace(aguda, llana);
    // Capitals and accents are already done here: "león" gives "LEON", while "LA X" keeps its
    // article.
    if (preparado.size() <= 4)
        return preparado;
    if (preparado.startsWith("EL ") || preparado.startsWith("LA "))
        preparado.remove(0, 3);
    else if (preparado.startsWith("LOS ") || preparado.startsWith("LAS "))
        preparado.remove(0, 4);
    // "PINOS (LOS)" loses its bracket and leaves "PINOS ", hence the second trim.
    if (preparado.contains('(') && preparado.contains(')')) {
        for (const char* articulo : {"(EL)", "(LA)", "(LOS)", "(LAS)"})
            preparado.remove(QString(articulo));
        preparado = preparado.trimmed();
    }
    return preparado;
}

std::vector<Localidad> localidadesDelCodigo(Database& db, const QString& codigo)
{
    if (codigo.isEmpty())
        return {};
    return leer(db, "cp = ?", {codigo});
}

std::vector<Localidad> localidadesConNombre(Database& db, const QString& texto, std::optional<int> provincia)
{
    if (texto.isEmpty())
        return {};
    // instr() is an exact, case-sensitive containment test: no wildcard in the text means anything.
    if (provincia)
        return leer(db, "instr(poblacion, ?) > 0 AND CAST(provincia AS INTEGER) = ?", {texto, *provincia});
    return leer(db, "instr(poblacion, ?) > 0", {texto});
}

bool hayLocalidadConNombre(Database& db, const QString& texto)
{
    return !texto.isEmpty() &&
           !db.scalar("SELECT 1 FROM cpostal WHERE instr(poblacion, ?) > 0 LIMIT 1", {texto})
                .toText()
                .isEmpty();
}

} // namespace tavorix
