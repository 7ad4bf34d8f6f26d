#include "clases/pantallas/marco.h"
#include "clases/pantallas/shell.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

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

// A change of the toolbar accepted writes the settings file anew, with every setting as the program holds it:
// nothing of an older file stays in it.
TEST_F(Ventanas, TheToolbarSettingsWriteTheSettingsFileAnew)
{
    const QString archivo = app.carpetas.ruta("vGlobal.var");
    {
        QFile viejo(archivo);
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        viejo.write("_iva=5\n_bigbotonesbarra=.F.\n");
    }
    app.ajustes._iva = 21;
    std::unique_ptr<Formulario> ventana = abrir(pantallas::formbarra);
    clic(ventana->findChild<QCheckBox*>("chkGrande"));
    clic(ventana->findChild<QPushButton*>("cmdaceptar"));
    Guion otro;
    Entorno siguiente(otro);
    siguiente.carpetas = app.carpetas;
    ASSERT_TRUE(ajustes::var_leer(siguiente, false));
    EXPECT_EQ(siguiente.ajustes._iva, 21);
    EXPECT_EQ(siguiente.ajustes._bigbotonesbarra, app.ajustes._bigbotonesbarra);
}

// The toolbar settings accepted by their access key save as the click does.
TEST_F(Ventanas, TheToolbarSettingsAcceptedByTheirAccessKeySave)
{
    const QString archivo = app.carpetas.ruta("vGlobal.var");
    QFile::remove(archivo);
    app.ajustes._etiquetasbarra = true;
    std::unique_ptr<Formulario> ventana = abrir(pantallas::formbarra);
    clic(ventana->findChild<QCheckBox*>("ChkEtiqueta"));
    pulsar(Qt::Key_A, Qt::AltModifier);
    QTest::qWait(300); // an access key presses its button a moment later
    EXPECT_FALSE(ventana->isVisible());
    ASSERT_TRUE(QFile::exists(archivo));
    Guion otro;
    Entorno siguiente(otro);
    siguiente.carpetas = app.carpetas;
    ASSERT_TRUE(ajustes::var_leer(siguiente, false));
    EXPECT_FALSE(siguiente.ajustes._etiquetasbarra);
}

} // namespace
} // namespace tavorix::test
