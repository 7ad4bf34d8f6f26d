#pragma once

#include "prgs/entorno.h"

namespace tavorix {

/// The upgrade that every view rebuild runs: the guarantee tiers of each year, the members' guarantees
/// moved to the current tiers, the values that every college's settings row must hold, and the member's
/// college row loaded into the settings and the settings file. The tables change all or nothing.
[[nodiscard]] Status ModiTable_SEGUROTG(Entorno& app);

/// The same, as a step of a larger transaction, which it leaves with a Failure. The settings and their file
/// change only once that transaction is committed.
void mejorarAjustes(Entorno& app);

/// Gives vglobal its declared layout, which has room for long program-update addresses.
[[nodiscard]] Status ModiTable_VGLOBAL(Entorno& app);

} // namespace tavorix
