#pragma once

#include "prgs/entorno.h"

namespace tavorix::tarifas {

/// Moves every member's contracted guarantee to a tier of that year, when one lies within 20 per cent;
/// those who cannot move are reported. All the members are stored together, or none.
bool actualizarGarantias(Entorno& app, int anio);

} // namespace tavorix::tarifas
