#include "clases/pantallas/marco.h"
#include "clases/pantallas/shell.h"
#include "support/pantallas/pantallas.h"

#include <QPushButton>

namespace tavorix::test {
namespace {

using Ventanas = ConPantallas;

// What the title bar of each small dialog offers (none is maximised; the toolbar settings may be minimised),
// and the tooltips of its standard buttons, as the screen shows them when the menu opens it.
TEST_F(Ventanas, EachDialogShowsTheTitleBarAndButtonTipsOfItsKind)
{
    struct Caso {
        const char* pantalla;
        std::function<std::unique_ptr<Formulario>()> abrir;
        bool encima;
        bool cierre;
        bool minimizar;
        std::vector<std::pair<const char*, const char*>> consejos; // button, tooltip ("" for none)
    };
    const std::vector<Caso> casos{
        {"acceso", [&] { return abrir(pantallas::acceso); }, true, true, false, {}},
        {"camlogin",
         [&] { return abrir(pantallas::camlogin, QString("ADMIN")); },
         false,
         false,
         false,
         {{"cmdOK", "Aceptar"}, {"cmdCancel", "Cancelar"}}},
        {"formbarra",
         [&] { return abrir(pantallas::formbarra); },
         false,
         true,
         true,
         {{"cmdaceptar", "Aceptar"}}},
        {"calendar",
         [&] { return abrir(pantallas::calendario); },
         true,
         true,
         false,
         {{"cmdaceptar", "Aceptar"}}},
        {"acerca_de", [&] { return abrir(pantallas::acercaDe); }, false, true, false, {{"cmdaceptar", ""}}},
        {"editmemo",
         [&] {
             return abrir(pantallas::editmemo, {"", "CLAVE", ""});
         },
         true,
         true,
         false,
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
        EXPECT_FALSE(marco & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(bool(marco & Qt::WindowMinimizeButtonHint), caso.minimizar);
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
