#include "clases/pantallas/shell.h"
#include "prgs/settings/servidor.h"
#include "support/pantallas/pantallas.h"

#include <QLineEdit>
#include <QPushButton>

namespace tavorix::test {
namespace {

class DialogosDeArranque : public ConPantallas {};

// The two dialogs of a start accept with the button every dialog shares.
TEST_F(DialogosDeArranque, TheyAcceptWithTheSharedButton)
{
    std::unique_ptr<Formulario> carpeta = abrir(pantallas::servidor);
    std::unique_ptr<Formulario> colegio = abrir(pantallas::selColegio);
    for (const auto& [ventana, aceptar] :
         {std::pair{carpeta.get(), "Cmdaceptar1"}, std::pair{colegio.get(), "cmdaceptar"}}) {
        SCOPED_TRACE(ventana->objectName().toStdString());
        auto* boton = ventana->findChild<QPushButton*>(aceptar);
        ASSERT_TRUE(boton);
        EXPECT_EQ(boton->toolTip(), "Aceptar");
        EXPECT_EQ(boton->text(), "&Aceptar");
    }
}

// The data-folder dialog proposes the folder the program started in, whatever servidor.cfg named before,
// and its browse button asks for the container by its own words.
TEST_F(DialogosDeArranque, TheDataFolderDialogProposesTheStartFolder)
{
    app.carpetas.inicio = carpeta.path();
    ASSERT_TRUE(
        servidor::guardar(app.carpetas.inicio, {"", "/otra/carpeta/", servidor::conBarra(carpeta.path())}));
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::servidor);
    auto* caja = dialogo->findChild<QLineEdit*>("servidor");
    ASSERT_TRUE(caja);
    EXPECT_EQ(caja->text(), servidor::conBarra(carpeta.path()));
    guion.elige({});
    clic(dialogo->findChild<QAbstractButton*>("CmdBuscarDir"));
    ASSERT_EQ(guion.peticiones.size(), 1u);
    EXPECT_EQ(guion.peticiones[0].titulo, "Abrir Base de Datos");
    EXPECT_EQ(guion.peticiones[0].rotulo, "Abrir DBC:");
    EXPECT_EQ(guion.peticiones[0].boton, "Abrir");
    EXPECT_EQ(caja->text(), servidor::conBarra(carpeta.path()));
}

} // namespace
} // namespace tavorix::test
