#pragma once

#include "clases/pantalla.h"

namespace tavorix::pantallas {

/// What the memo section editor is asked: the whole memo, the section's key and a text for an empty section.
struct PeticionMemo {
    QString memo;
    QString clave;
    QString porDefecto;
};

/// Answers the whole memo with the section replaced or added; "" when cancelled.
inline constexpr Pantalla<PeticionMemo, QString> editmemo{"editmemo"};

} // namespace tavorix::pantallas
