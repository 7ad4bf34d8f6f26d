#pragma once

#include "platform/db/database.h"
#include "platform/values/decimal.h"

#include <vector>

namespace tavorix {

/// One guarantee tier of the civil-liability insurance.
struct Tramo {
    Decimal euros;
    int pesetas = 0;
};

/// The tiers of the year, by ascending amount; when the year has none, only the member's own guarantee.
std::vector<Tramo> tramosDelAnio(Database& db, int anio, Decimal actual);

/// The pesetas of the tier of that euro amount in the year; 0 when none carries it.
int pesetasDe(const std::vector<Tramo>& tramos, Decimal euros);

/// "99,999,999.99": commas between thousands and a point before two decimals, whatever the settings say.
QString textoDeGarantia(Decimal euros);

} // namespace tavorix
