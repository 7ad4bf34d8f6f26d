#include "clases/pantallas/facturas.h"
#include "forms/invoicing/fact_nueva.h"
#include "support/pantallas/pantallas.h"

#include <QPushButton>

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

// In manual numbering a number the year already holds, or none, is refused and the box takes back what it
// held; another year proposes its own next number, and Aceptar hands back the number confirmed.
TEST_F(FactNuevaTest, AHandTypedNumberIsCheckedAgainstTheYearShown)
{
    std::ranges::find(app.ajustes._acontador, QString("VRFACTURASEJERCICIO"), &Contador::lista)->automatico =
        false;
    auto pantalla = abrir(pantallas::factNueva, QString("00001"));
    auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
    ASSERT_EQ(dialogo.ejercicio()->value(), 2024);
    EXPECT_EQ(dialogo.numero()->text(), "00002"); // after the sample invoice 2024/00001
    const struct {
        const char* tecleado;
        const char* mensaje;
        const char* queda;
    } casos[] = {
        {"1", "El Código 00001 ya existe", "00002"},
        {"", "El Código no puede ser nulo ni contener caracteres alfabéticos", "00002"},
        {"000", "El Código no puede ser nulo ni contener caracteres alfabéticos", "00002"},
        {"9", nullptr, "00009"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        dialogo.numero()->setFocus();
        dialogo.numero()->selectAll();
        pulsar(Qt::Key_Delete);
        teclear(caso.tecleado);
        if (caso.mensaje)
            guion.espera(caso.mensaje);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(dialogo.numero()->text(), caso.queda);
        EXPECT_TRUE(guion.cumplido());
    }
    EXPECT_EQ(dialogo.orden()->text(), "2024/00009");

    dialogo.ejercicio()->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(dialogo.numero()->text(), "00001");
    EXPECT_EQ(dialogo.orden()->text(), "2023/00001");
    pulsar(Qt::Key_Up);
    EXPECT_EQ(dialogo.numero()->text(), "00002");
    dialogo.numero()->setFocus();
    pulsar(Qt::Key_Tab);
    clic(dialogo.findChild<QPushButton*>("Cmdaceptar"));
    const auto nueva = std::any_cast<std::optional<NuevaFactura>>(dialogo.resultado());
    ASSERT_TRUE(nueva);
    EXPECT_EQ(nueva->orden, "2024/00002");
}

} // namespace
} // namespace tavorix::test
