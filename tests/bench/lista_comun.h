/*
 * Builds tavorix.db in a given folder with the column file beside it, or reopens what an earlier
 * call left there. Creation writes the columns first, then makes the tables and fills the
 * commissions in one transaction; reopening returns as soon as the database is open. A call with
 * `crear` true must therefore come before one with it false on the same folder.
 */
#pragma once

// What the commission-list benchmarks share: a practice of 99,999 commissions and a list opened on it.

#include "clases/consultas.h"
#include "clases/contexto.h"
#include "clases/registro.h"
#include "inicio/pantallas.h"
#include "support/silencio.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace tavorix::bench {

// The highest count whose codes still fit the five digits of '%05d' below: 00001 to 99999.
inline constexpr int encargosGuardados = 99'999;

/// The columns the program ships for the commission list.
inline const char* columnasEncargos = "[ENCARGOS]\nnCampos=6\n"
                                      "campo1=<Código><codigo><C><60><><.T.><.T.>\n"
                                      "campo2=<Título del Encargo><titulo><C><380><><.T.><.T.>\n"
                                      "campo3=<Fecha><fecha><D><80><><.T.><.T.>\n"
                                      "campo4=<Emplazamiento><emplazam><C><220><><.T.><.T.>\n"
                                      "campo5=<Municipio><e_muni><C><150><><.T.><.T.>\n"
                                      "campo6=<Nº Expte.><expte_col><C><100><><.T.><.T.>\n";

/// Makes `carpeta` a practice holding the commissions, or opens the one already made there.
inline void prepararPractica(Contexto& app, const QString& carpeta, bool crear)
{
    app.carpetas = {carpeta, carpeta};
    const QString contenedor = carpeta + "/tavorix.db";
    app.db.open(contenedor, crear ? Database::Mode::Create : Database::Mode::Existing).require();
    if (!crear)
        return;
    QFile ini(carpeta + '/' + archivoConsultas);
    if (!ini.open(QIODevice::WriteOnly) || ini.write(columnasEncargos) < 0)
        std::exit(1);
    app.db
        .transaction([&] {
            for (const Table* tabla : app.db.schema().tables)
                app.db.executeScript(tabla->definition());
            // The recursion adds a row while x is below the bound number, so x runs from 1 to that
            // number itself. Row 1 gets codigo 00001, fecha 2000-01-02 and expte_col 01/00001; row
            // 9,000 wraps round to 2000-01-01, so dates repeat.
            app.db.execute(
                "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                "INSERT INTO encargos (codigo, titulo, fecha, emplazam, e_muni, expte_col, pem) "
                "SELECT printf('%05d', x), 'Vivienda unifamiliar aislada con garaje, parcela ' || x, "
                "date('2000-01-01', '+' || (x % 9000) || ' days'), 'Camino de la Peña', 'SALAMANCA', "
                "printf('%02d/%05d', x % 25, x), x * 100 FROM n",
                {encargosGuardados});
        })
        .require();
}

} // namespace tavorix::bench
