/*
 * Gives a test database the reference tables that the views join, creating those that are absent,
 * and then adds the euro and the peseta to moneda.
 */
#pragma once

#include "support/practica/practica.h"

namespace tavorix::test {

/// The shipped tables that the views join, with the columns they read, where the installation lacks them.
inline void tablasDeReferencia(Entorno& app)
{
    // Each entry is the text that follows CREATE TABLE IF NOT EXISTS. The columns have defaults,
    // so an insert may name just some of them: the currencies below leave bmp blank.
    const QStringList tablas{
        "moneda (_id INTEGER PRIMARY KEY AUTOINCREMENT, abreviado TEXT NOT NULL DEFAULT '', bmp TEXT NOT NULL "
        "DEFAULT '', cambio NUMERIC NOT NULL DEFAULT 0, plural TEXT NOT NULL DEFAULT '')",
        "colegios (_id INTEGER PRIMARY KEY AUTOINCREMENT, cod_musaat INTEGER NOT NULL DEFAULT 0, cod_provin INTEGER "
        "NOT NULL DEFAULT 0, codigo TEXT NOT NULL DEFAULT '', provincia TEXT NOT NULL DEFAULT '')",
        "col_prof (_id INTEGER PRIMARY KEY AUTOINCREMENT, codigo TEXT NOT NULL DEFAULT '', c_nombre TEXT NOT NULL "
        "DEFAULT '', tipo TEXT NOT NULL DEFAULT '')",
        "clausul (_id INTEGER PRIMARY KEY AUTOINCREMENT, contrato TEXT NOT NULL DEFAULT '', orden INTEGER NOT NULL "
        "DEFAULT 0, textsimple TEXT NOT NULL DEFAULT '', clausula TEXT NOT NULL DEFAULT '', tipo TEXT NOT NULL "
        "DEFAULT '')",
        "arbol (_id INTEGER PRIMARY KEY AUTOINCREMENT, cod_expte TEXT NOT NULL DEFAULT '', file TEXT NOT NULL "
        "DEFAULT '', text TEXT NOT NULL DEFAULT '', parent TEXT NOT NULL DEFAULT '')",
    };
    for (const QString& tabla : tablas)
        app.db.executeScript("CREATE TABLE IF NOT EXISTS " + tabla);
    // Runs on every call, also where moneda already existed, so call this once per database or the
    // views may join each currency twice.
    app.db.executeScript("INSERT INTO moneda (abreviado, cambio, plural) VALUES ('Euro', 1, 'Euros'), "
                         "('Pta', 166.386, 'Pesetas')");
}

} // namespace tavorix::test
