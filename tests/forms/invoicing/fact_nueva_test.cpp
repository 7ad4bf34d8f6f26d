#include "clases/pantallas/facturas.h"
#include "forms/invoicing/fact_nueva.h"
#include "support/pantallas/pantallas.h"

namespace tavorix::test {
namespace {

using FactNuevaTest = ConPantallas;

TEST_F(FactNuevaTest, StaysOnTopAndTakesOnlyDigitsForAHandTypedNumber)
{
    std::ranges::find(app.ajustes._acontador, QString("VRFACTURASEJERCICIO"), &Contador::lista)->automatico =
        false;
    auto pantalla = abrir(pantallas::factNueva, QString("00002"));
    auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
    EXPECT_TRUE(dialogo.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(dialogo.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // Letters and a sixth digit are refused as they are typed; leaving pads what was taken.
    dialogo.numero()->setFocus();
    dialogo.numero()->selectAll();
    teclear("7a-123456");
    EXPECT_EQ(dialogo.numero()->text(), "71234");
    dialogo.numero()->selectAll();
    teclear("x7");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(dialogo.numero()->text(), "00007");
    EXPECT_EQ(dialogo.orden()->text(), QString::number(dialogo.ejercicio()->value()) + "/00007");
}

} // namespace
} // namespace tavorix::test
