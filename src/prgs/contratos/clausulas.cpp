/*
 * Reads, reorders and previews the clauses of contract models. Reordering compares the given keys
 * with what clausulasDe() returns for the same model and kind before it writes anything. The
 * preview builds its placeholders with marcaDe(), so a change to that form changes what gets
 * replaced.
 */
#include "prgs/contratos/clausulas.h"

#include "prgs/database/tablas/catalogos.h"

#include <set>

namespace tavorix {

Records clausulasDe(Database& db, const QString& modelo, const QString& tipo)
{
    return db.select(clausul,
                     where(clausul.contrato, modelo.trimmed()).also(clausul.tipo, tipo).orderBy(clausul.orden));
}

Status reordenarClausulas(Database& db, const QString& modelo, const QString& tipo,
                          const std::vector<qint64>& filas)
{
    const Records actuales = clausulasDe(db, modelo, tipo);
    std::set<qint64> esperadas, dadas(filas.begin(), filas.end());
    for (const Record& fila : actuales)
        esperadas.insert(fila.key());
    // Sets drop repeats, so the sizes are compared too: 5, 5, 7 against stored rows 5 and 7 gives
    // equal sets, but 2 keys against 3.
    if (esperadas != dadas || dadas.size() != filas.size())
        return Error{"ERROR al establecer el orden"};
    return db.transaction([&] {
        for (std::size_t i = 0; i < filas.size(); ++i)
            for (Record fila : actuales)
                if (fila.key() == filas[i] && fila[clausul.orden] != int(i + 1)) {
                    // Reached just for rows out of place; the others are not written.
                    fila.set(clausul.orden, int(i + 1));
                    db.update(clausul, fila);
                }
    });
}

QString simulacionDeClausula(Database& db, const QString& texto, const QString& tipoContrato)
{
    QString resultado = texto;
    for (const Record& fila : db.select(macros)) {
        const QString nombre = fila[macros.cadena].trimmed();
        // A blank name would become "{}" and replace that pair wherever the clause has it.
        if (nombre.isEmpty())
            continue;
        const QString valor = nombre == "TIPO_CONTRATO" ? tipoContrato.trimmed().toUpper()
                                                        : fila[macros.muestra].trimmed().toUpper();
        resultado.replace(marcaDe(nombre), valor);
    }
    return resultado;
}

QString marcaDe(const QString& nombre)
{
    return '{' + nombre.trimmed() + '}';
}

} // namespace tavorix
