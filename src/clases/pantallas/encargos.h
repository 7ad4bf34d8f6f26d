#pragma once

#include "clases/pantalla.h"

namespace tavorix::pantallas {

inline constexpr Ficha fichaEncargo{"ficha_encargo"};

} // namespace tavorix::pantallas
