#pragma once

#include "clases/pantalla.h"

namespace tavorix::pantallas {

/// What the help viewer is asked to show: a screen's topic, or the contents when none is given.
struct PeticionAyuda {
    QString tema;
    bool buscar = false; ///< starts in the search box
};

inline constexpr Pantalla<PeticionAyuda> ayuda{"ayuda"};

} // namespace tavorix::pantallas
