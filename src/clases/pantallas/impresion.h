#pragma once

#include "clases/pantalla.h"
#include "prgs/output/peticion.h"

namespace tavorix::pantallas {

/// The print dialog: true once the user has accepted.
inline constexpr Pantalla<PeticionImpresion, bool> imcopias{"imcopias"};

/// The catalogue of listings.
inline constexpr Pantalla<> listados{"listados"};

} // namespace tavorix::pantallas
