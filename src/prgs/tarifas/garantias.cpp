/*
 * Picks the tier for a guarantee by sorting the tiers and comparing the nearest ones on either
 * side.
 */
#include "prgs/tarifas/garantias.h"

#include <algorithm>

namespace tavorix::tarifas {

Traslado trasladarGarantia(Decimal garantia, std::vector<Tier> tiers)
{
    // Also keeps the divisions below from dividing by zero.
    if (garantia.isZero())
        return {};
    std::ranges::stable_sort(tiers, {}, &Tier::pesetas);
    const auto arriba = std::ranges::find_if(tiers, [&](const Tier& t) { return t.pesetas >= garantia; });
    if (arriba == tiers.end())
        return {};
    // For 100,000, a tier of 120,000 is too far at exactly 1.20, but one of 80,000 is accepted at
    // exactly 0.80.
    if (arriba->pesetas / garantia < 1.20_d)
        return {Traslado::Sube, *arriba};
    if (arriba != tiers.begin()) {
        const Tier& abajo = *(arriba - 1);
        if (abajo.pesetas / garantia >= 0.80_d)
            return {Traslado::Baja, abajo};
    }
    return {Traslado::Informar, {}};
}

} // namespace tavorix::tarifas
