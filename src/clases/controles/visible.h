#pragma once

#include <QWidget>

namespace tavorix {

/// Shows or hides a part of a screen, also while it is still being built. A part not yet placed in its
/// screen is only ever hidden here: shown, it would flash up as a window of its own and take the keyboard
/// from the screen; left alone, it shows with the screen.
inline void mostrarSi(QWidget* parte, bool visible)
{
    if (parte->parentWidget() || !visible)
        parte->setVisible(visible);
}

} // namespace tavorix
