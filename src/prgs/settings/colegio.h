#pragma once

#include "platform/db/record.h"
#include "prgs/settings/ajustes.h"

namespace tavorix {

/// Copies a college's settings row of `vglobal` into the settings. The first-run college choice and the
/// toolbar's college switch keep the quota scale the user chose (`conTablaCip` false).
void cargarColegio(Ajustes& ajustes, const Record& fila, bool conTablaCip);

} // namespace tavorix
