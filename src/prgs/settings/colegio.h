#pragma once

#include "platform/db/record.h"
#include "prgs/entorno.h"
#include "prgs/settings/ajustes.h"

namespace tavorix {

/// Copies a college's settings row of `vglobal` into the settings. The first-run college choice and the
/// toolbar's college switch keep the quota scale the user chose (`conTablaCip` false).
void cargarColegio(Ajustes& ajustes, const Record& fila, bool conTablaCip);

/// What the configuration stores on acceptance, all of it or nothing: the edited settings rows, every one
/// with the login, VAT and withholding of `ajustes`; the principal flag on the member, or on the company
/// when `ajustes._actuacion` is "J", whose code is `principal`; and `ajustes` as the settings in force.
[[nodiscard]] Status guardarConfiguracion(Entorno& app, std::vector<Record>& filas, const QString& principal,
                                          const Ajustes& ajustes);

} // namespace tavorix
