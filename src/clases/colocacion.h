#pragma once

#include <QRect>

#include <optional>

class QWidget;

namespace tavorix {

/// What a window asks for, as its frame: the size it was given or would take, the least its layout needs,
/// and the width that shows its whole title.
struct MedidasVentana {
    QSize pedido;
    QSize minimo;
    int anchoTitulo = 0;
};

/// Where a window stands inside `area`, the main window's work area or the screen: as large as it asks,
/// never smaller than its layout needs nor narrower than its title, never larger than the area, and wholly
/// inside it. A window that has a place keeps it when it fits there; a new one is centred.
QRect colocacion(const MedidasVentana& medidas, const QRect& area, std::optional<QPoint> lugar = std::nullopt);

/// The width a window needs for its whole title to be read in the frame the window manager draws.
int anchoDeTitulo(const QWidget& ventana);

/// What a screen asks for inside a frame that adds `marco` around it: the size it was given before it was
/// shown (`dado`), else the one its layout would take.
MedidasVentana medidasDe(const QWidget& pantalla, std::optional<QSize> dado, QSize marco);

/// What a control's pop-up (a calendar, a list of values) is kept inside: the main window while it is shown,
/// whatever window of its own the control's screen has; else the work area of the control's screen.
QRect areaDeDesplegable(const QWidget& control);

/// Places a window of its own, a modal screen, over `sobre` and wholly inside the screen's work area, room
/// left for the title bar that the window manager adds.
void colocarSobre(QWidget& ventana, const QWidget* sobre);

} // namespace tavorix
