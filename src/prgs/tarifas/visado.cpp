/*
 * Picks the visa rights for an amount from a college's scale, comparing and answering in the same
 * currency.
 */
#include "prgs/tarifas/visado.h"

#include <algorithm>

namespace tavorix::tarifas {

std::optional<Decimal> derechosDeVisado(const std::vector<TramoVisado>& escala, int colegio, Decimal importe,
                                        bool enEuros)
{
    std::vector<TramoVisado> delColegio;
    std::ranges::copy_if(escala, std::back_inserter(delColegio),
                         [&](const TramoVisado& t) { return t.colegio == colegio; });
    const auto limite = enEuros ? &TramoVisado::hastaEuro : &TramoVisado::hastaPtas;
    // The search takes the first bound that reaches the amount, so the order matters. With bounds
    // 1000 and 5000, 1000 falls in the first bracket and 1001 in the second.
    std::ranges::stable_sort(delColegio, {}, limite);
    const auto tramo =
        std::ranges::find_if(delColegio, [&](const TramoVisado& t) { return t.*limite >= importe; });
    if (tramo == delColegio.end())
        return std::nullopt;
    return enEuros ? tramo->importeEuro : tramo->importePtas;
}

} // namespace tavorix::tarifas
