/*
 * Lists the insurance tiers of a year and finds the pesetas of a euro amount among them.
 */
#include "prgs/directory/garantias.h"

#include "platform/values/number_format.h"
#include "prgs/database/tablas/encargos.h"

namespace tavorix {

std::vector<Tramo> tramosDelAnio(Database& db, int anio, Decimal actual)
{
    std::vector<Tramo> tramos;
    for (const Record& fila : db.select(segurotg, where(segurotg.anualidad, anio).orderBy(segurotg.garantia)))
        tramos.push_back({fila[segurotg.garan_euro], fila[segurotg.garantia]});
    // The list is therefore never empty; the 0 stands for unknown pesetas, and pesetasDe passes
    // over such a tier.
    if (tramos.empty())
        tramos.push_back({actual, 0});
    return tramos;
}

int pesetasDe(const std::vector<Tramo>& tramos, Decimal euros)
{
    for (const Tramo& t : tramos)
        if (t.euros == euros && t.pesetas != 0)
            return t.pesetas;
    return 0;
}

QString textoDeGarantia(Decimal euros)
{
    return NumberFormat{".", ","}.format(euros, 2);
}

} // namespace tavorix
