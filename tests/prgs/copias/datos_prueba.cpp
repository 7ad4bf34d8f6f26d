/*
 * Puts known rows in the tables that list what to import or maintain, and turns the user's data
 * into text that tests can compare. volcado goes through the schema's tables and keeps those in
 * its own list, so equal dumps before and after an operation show that those tables did not
 * change.
 */
#include "datos_prueba.h"

#include "support/prueba.h"

namespace tavorix::test {

void prepararArchivos(Entorno& app, const std::vector<FilaArchivos>& filas, const QStringList& imagenes)
{
    // Emptying and refilling share one transaction, so a failed insert does not leave the two
    // tables half prepared.
    const Status hecho = app.db.transaction([&] {
        app.db.execute("DELETE FROM archivos");
        app.db.execute("DELETE FROM imagenes");
        for (const FilaArchivos& fila : filas)
            app.db.execute("INSERT INTO archivos (tabla, titulo, condicion, importar, backup, compactar, "
                           "reindexar) VALUES (?, ?, ?, ?, ?, ?, ?)",
                           {fila.tabla, fila.titulo, fila.condicion, fila.importar, fila.backup, fila.compactar,
                            fila.reindexar});
        for (const QString& imagen : imagenes)
            app.db.execute("INSERT INTO imagenes (archivo) VALUES (?)", {imagen});
    });
    hecho.require();
}

QStringList volcado(Database& db)
{
    // The user's own data: reference tables are refilled by the rebuild that follows a restore.
    static const QStringList propias{"personal", "tecnicos", "clientes", "contrata",   "soc_prof", "soc_apa",
                                     "otrossoc", "users",    "bancos",   "encargos",   "enc_apas", "enc_clie",
                                     "enc_prom", "enc_dire", "enc_proy", "costes_col", "dec",      "estudio",
                                     "certific", "documen",  "presenta", "final_ob",   "contrato", "factural",
                                     "facturad", "arbol",    "clausul",  "concepto"};
    QStringList lineas;
    for (const Table* tabla : db.schema().tables) {
        if (!propias.contains(tabla->name()))
            continue;
        // Without ORDER BY, SQL promises no row order, and two dumps of the same data could
        // differ.
        for (const Record& fila : db.select("SELECT * FROM " + quoted(tabla->name()) + " ORDER BY _id")) {
            // The table name leads each line, so a caller can pick tables with a pattern such as
            // ^users\|.
            QStringList valores{tabla->name()};
            for (int i = 0; i < fila.columns().size(); ++i)
                valores << fila.value(i).toText();
            lineas << valores.join('|');
        }
    }
    return lineas;
}

} // namespace tavorix::test
