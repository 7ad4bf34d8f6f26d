#pragma once

#include "platform/db/cursor.h"
#include "prgs/entorno.h"
#include "prgs/tarifas/tarifa.h"

namespace tavorix::tarifas {

/// Gives the current master row of `maestro` the code it now holds in place of `anterior`, together with
/// the lines of its tables, of its own version and college only, in one transaction after the generator's
/// checks. Refused, with a message, when the new code already names a tariff of that version and college.
/// False leaves everything stored as it was and the row with its edits.
bool renombrarTarifa(Entorno& app, Familia familia, Cursor& maestro, const QString& anterior);

} // namespace tavorix::tarifas
