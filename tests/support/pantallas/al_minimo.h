#pragma once

#include <QStringList>

class QWidget;

namespace tavorix::test {

/// Shrinks a window, or the frame that hosts it in the main window, to its least size, and says what is then
/// out of place in the screen: widgets of its layouts over one another, cut short or outside their parent.
QStringList fueraDeSitioAlMinimo(QWidget& marco, QWidget& pantalla);
inline QStringList fueraDeSitioAlMinimo(QWidget& ventana)
{
    return fueraDeSitioAlMinimo(ventana, ventana);
}

} // namespace tavorix::test
