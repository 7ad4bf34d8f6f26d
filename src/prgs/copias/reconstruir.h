#pragma once

#include "prgs/entorno.h"

namespace tavorix::copias {

/// After the data were put back or brought in: the tables to this version's layout, then the views.
[[nodiscard]] Status reconstruir(Entorno& app);

} // namespace tavorix::copias
