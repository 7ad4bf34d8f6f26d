#pragma once

#include "platform/values/decimal.h"

#include <optional>
#include <vector>

/// How a member's contracted guarantee moves to a tier of the current year.
namespace tavorix::tarifas {

struct Tier {
    Decimal pesetas;
    Decimal euros;
};

struct Traslado {
    enum Resultado { SinCambio, Sube, Baja, Informar };

    Resultado resultado = SinCambio;
    Tier tier; ///< the tier he takes, when he moves
};

/// Up to the nearest tier when it is less than 20 per cent above, else down to the one below it when that
/// is at most 20 per cent below; otherwise he stays, and is reported unless no tier reaches his guarantee.
Traslado trasladarGarantia(Decimal garantia, std::vector<Tier> tiers);

} // namespace tavorix::tarifas
