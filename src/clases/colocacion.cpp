/*
 * Works out where windows go and how large they are, so that they stay inside an area. medidasDe
 * gathers what a window asks for, colocacion turns that into a rectangle by pure arithmetic, and
 * colocarSobre applies it to a real window over another. areaDeDesplegable stands apart and only
 * gives the bounds for pop-ups.
 */
#include "clases/colocacion.h"

#include <QFontMetrics>

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace tavorix {

QRect colocacion(const MedidasVentana& medidas, const QRect& area, std::optional<QPoint> lugar)
{
    QSize tamano = medidas.pedido.expandedTo(medidas.minimo);
    tamano.setWidth(std::max(tamano.width(), medidas.anchoTitulo));
    // The area has the last word, so it is applied after the minimum and the title width. A
    // request of 1200x300 in an area of 1000x700 ends as 1000x300, centred 200 below the top.
    tamano = tamano.boundedTo(area.size());
    const QPoint centrado =
        area.topLeft() + QPoint((area.width() - tamano.width()) / 2, (area.height() - tamano.height()) / 2);
    QPoint esquina = lugar.value_or(centrado);
    // The size was bounded first, so the upper limit cannot fall below the lower one, as
    // std::clamp requires. A window 300 wide asked to stand at 900 in an area from 0 to 1000 moves
    // to 700.
    esquina.setX(std::clamp(esquina.x(), area.left(), area.left() + area.width() - tamano.width()));
    esquina.setY(std::clamp(esquina.y(), area.top(), area.top() + area.height() - tamano.height()));
    return {esquina, tamano};
}

int anchoDeTitulo(const QWidget& ventana)
{
    // Window managers write the title in bold, beside the icon and three buttons, with room on either side.
    QFont negrita = ventana.font();
    negrita.setBold(true);
    const int barra = ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &ventana);
    // Six title-bar heights stand for the icon, buttons and room: a bar of 24 pixels adds 144.
    return QFontMetrics(negrita).horizontalAdvance(ventana.windowTitle()) + 6 * barra;
}

MedidasVentana medidasDe(const QWidget& pantalla, std::optional<QSize> dado, QSize marco)
{
    const int titulo = anchoDeTitulo(pantalla);
    const QSize minimo = pantalla.minimumSizeHint().expandedTo(pantalla.minimumSize());
    return {dado.value_or(pantalla.sizeHint()) + marco, minimo + marco, titulo};
}

void colocarSobre(QWidget& ventana, const QWidget* sobre)
{
    const QScreen* pantalla = sobre ? sobre->screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const int barra = ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &ventana);
    const QRect area = pantalla->availableGeometry().adjusted(4, barra + 4, -4, -4);
    // Qt sets WA_Resized once a size has been given explicitly; without it the layout's size hint
    // is used.
    const std::optional<QSize> dado =
        ventana.testAttribute(Qt::WA_Resized) ? std::optional(ventana.size()) : std::nullopt;
    const MedidasVentana medidas = medidasDe(ventana, dado, {});
    std::optional<QPoint> lugar;
    if (sobre && sobre->window()->isVisible()) {
        // A first pass finds the final size, needed to centre over the other window; the second
        // pass then pulls that place inside the area.
        const QSize tamano = colocacion(medidas, area).size();
        lugar = sobre->window()->geometry().center() - QPoint(tamano.width() / 2, tamano.height() / 2);
    }
    ventana.setGeometry(colocacion(medidas, area, lugar));
}

QRect areaDeDesplegable(const QWidget& control)
{
    QRect area = control.screen()->availableGeometry();
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(ventana) && ventana->isVisible())
            area = ventana->geometry();
    return area;
}

} // namespace tavorix
