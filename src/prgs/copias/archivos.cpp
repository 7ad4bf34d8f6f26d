/*
 * Reads the list of data tables and the names of the shipped pictures, asking tieneTabla first so
 * that a database without those tables gives an empty result instead of a failed query.
 */
#include "prgs/copias/archivos.h"

#include "platform/values/text.h"

namespace tavorix::copias {

bool tieneTabla(Database& db, const QString& nombre)
{
    // The name is lowered and then compared exactly, so "ARCHIVOS" finds a table created as
    // "archivos".
    return db.scalar("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?", {nombre.toLower()})
               .toNumber()
               .toInt() > 0;
}

std::vector<Archivo> leerArchivos(Database& db, Orden orden)
{
    std::vector<Archivo> filas;
    if (!tieneTabla(db, "archivos"))
        return filas;
    for (const Record& fila : db.select("SELECT * FROM archivos ORDER BY _id")) {
        const auto logico = [&](const char* nombre) { return fila.value(QString(nombre)).toLogical(); };
        filas.push_back({.tabla = fila.value(u"tabla").toText().trimmed(),
                         .titulo = fila.value(u"titulo").toText().trimmed(),
                         .condicion = fila.value(u"condicion").toText().trimmed(),
                         .importar = logico("importar"),
                         .backup = logico("backup"),
                         .compactar = logico("compactar"),
                         .reindexar = logico("reindexar")});
    }
    // The sort is stable: rows with equal titles keep their _id order.
    if (orden == Orden::Titulo)
        std::ranges::stable_sort(filas, SpanishLess(),
                                 [](const Archivo& fila) { return QStringView(fila.titulo); });
    return filas;
}

std::set<QString> imagenesDeSerie(Database& db)
{
    std::set<QString> nombres;
    if (!tieneTabla(db, "imagenes"))
        return nombres;
    // Names are trimmed and put in capitals, so whoever looks one up must do the same; duplicates
    // merge in the set.
    for (const Record& fila : db.select("SELECT archivo FROM imagenes"))
        nombres.insert(fila.value(0).toText().trimmed().toUpper());
    return nombres;
}

} // namespace tavorix::copias
