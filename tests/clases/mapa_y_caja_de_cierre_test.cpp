// The map button of the cards and registers, and the close box once the keyboard has passed it.
#include "clases/pantallas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QPointer>
#include <QToolButton>

namespace tavorix::test {
namespace {

using MapaYCajaDeCierre = ConPantallas;

/// The box before the widget in the order Tab takes.
QWidget* anterior(QWidget* widget)
{
    QWidget* antes = widget->previousInFocusChain();
    while (antes != widget &&
           (!antes->isVisible() || !antes->isEnabled() || !(antes->focusPolicy() & Qt::TabFocus)))
        antes = antes->previousInFocusChain();
    return antes;
}

// With the maps shown, a card whose map button the keyboard has only passed through can no longer be closed
// by its close box; one that was not passed closes by it. With the maps hidden the button is never seen.
TEST_F(MapaYCajaDeCierre, TabbingThroughTheMapButtonTakesTheCloseBoxAway)
{
    const struct {
        Ficha pantalla;
        Apertura apertura;
        const char* boton;
    } casos[] = {
        {pantallas::fichaCliente, {Accion::Editar, "00001"}, "cmdmaps"},
        {pantallas::fichaTecnico, {Accion::Editar, "00001"}, "cmdmaps"},
        {pantallas::fichaContrata, {Accion::Editar, "00001"}, "cmdmaps"},
        {pantallas::fichaColegiado, {Accion::Editar, "00001"}, "cmdmaps"},
    };
    for (const auto& caso : casos)
        for (const bool pasado : {false, true}) {
            SCOPED_TRACE(std::string(caso.pantalla.nombre) + (pasado ? ", passed" : ", not passed"));
            app.ajustes._vistamaps = true;
            QPointer<Formulario> ficha = registro.abrirNoModal(app, caso.pantalla, caso.apertura);
            ASSERT_TRUE(ficha && ficha->isVisible());
            QApplication::setActiveWindow(ficha->window());
            auto* mapa = ficha->findChild<QToolButton*>(caso.boton);
            ASSERT_TRUE(mapa);
            if (pasado) {
                // The box before it taken, and Tab pressed onto it and away from it.
                QWidget* antes = anterior(mapa);
                antes->setFocus(Qt::TabFocusReason);
                pulsar(Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget(), mapa) << enfocado().toStdString();
                pulsar(Qt::Key_Tab);
                ASSERT_NE(QApplication::focusWidget(), mapa);
            }
            EXPECT_TRUE(mapa->isVisibleTo(ficha));
            ficha->close();
            QApplication::processEvents();
            EXPECT_EQ(ficha && ficha->isVisible(), pasado);
            EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
            guion.mensajes.clear();
            if (ficha)
                ficha->terminar();
            QApplication::processEvents();

            app.ajustes._vistamaps = false;
            QPointer<Formulario> sinMapas = registro.abrirNoModal(app, caso.pantalla, caso.apertura);
            ASSERT_TRUE(sinMapas);
            EXPECT_FALSE(sinMapas->findChild<QToolButton*>(caso.boton)->isVisibleTo(sinMapas));
            sinMapas->terminar();
            QApplication::processEvents();
        }
}

} // namespace
} // namespace tavorix::test
