#pragma once

class QToolButton;

namespace tavorix::test {

/// Opens the list of a button that drops one, with the arrow beside it, as it waits for a choice, and clicks
/// its entry in that position; the list is not left waiting whatever happens.
void elegirEnDesplegable(QToolButton& boton, int posicion);

} // namespace tavorix::test
