#include "clases/pantallas/marco.h"
#include "clases/pantallas/shell.h"
#include "support/pantallas/pantallas.h"

#include <QPushButton>

namespace tavorix::test {
namespace {

using Ventanas = ConPantallas;

// What the title bar of each small dialog offers, and the tooltips of its standard buttons, as the screen
// shows them when the menu opens it.
TEST_F(Ventanas, EachDialogShowsTheTitleBarAndButtonTipsOfItsKind)
{
    struct Caso {
        const char* pantalla;
        std::function<std::unique_ptr<Formulario>()> abrir;
        bool encima;
        bool cierre;
        std::vector<std::pair<const char*, const char*>> consejos; // button, tooltip ("" for none)
    };
    const std::vector<Caso> casos{
        {"acceso", [&] { return abrir(pantallas::acceso); }, true, true, {}},
        {"camlogin",
         [&] { return abrir(pantallas::camlogin, QString("ADMIN")); },
         false,
         false,
         {{"cmdOK", "Aceptar"}, {"cmdCancel", "Cancelar"}}},
        {"formbarra", [&] { return abrir(pantallas::formbarra); }, false, true, {{"cmdaceptar", "Aceptar"}}},
        {"calendar", [&] { return abrir(pantallas::calendario); }, true, true, {{"cmdaceptar", "Aceptar"}}},
        {"acerca_de", [&] { return abrir(pantallas::acercaDe); }, false, true, {{"cmdaceptar", ""}}},
        {"editmemo",
         [&] {
             return abrir(pantallas::editmemo, {"", "CLAVE", ""});
         },
         true,
         true,
         {{"CmdAceptar", ""}, {"CmdCancelar", ""}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pantalla);
        std::unique_ptr<Formulario> ventana = caso.abrir();
        ASSERT_TRUE(ventana);
        const Qt::WindowFlags marco = ventana->windowFlags();
        EXPECT_EQ(bool(marco & Qt::WindowStaysOnTopHint), caso.encima);
        EXPECT_EQ(bool(marco & Qt::WindowCloseButtonHint), caso.cierre);
        EXPECT_EQ(bool(marco & Qt::WindowSystemMenuHint), caso.cierre);
        EXPECT_FALSE(marco & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
        for (const auto& [nombre, consejo] : caso.consejos) {
            auto* boton = ventana->findChild<QPushButton*>(nombre);
            ASSERT_TRUE(boton) << nombre;
            EXPECT_EQ(boton->toolTip(), QString(consejo)) << nombre;
        }
    }
}

// Without a close box the password change is still left with Esc, which saves nothing.
TEST_F(Ventanas, EscLeavesThePasswordChangeThatHasNoCloseBox)
{
    std::unique_ptr<Formulario> ventana = abrir(pantallas::camlogin, QString("ADMIN"));
    pulsar(Qt::Key_Escape);
    EXPECT_FALSE(ventana->isVisible());
}

} // namespace
} // namespace tavorix::test
