#include "clases/pantallas/facturas.h"
#include "forms/invoicing/cambio_euros.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>

namespace tavorix::test {
namespace {

using CambioEurosTest = ConPantallas;

TEST_F(CambioEurosTest, EachKeyConvertsAtTheFixedRate)
{
    auto pantalla = abrir(pantallas::conversor);
    auto& cambio = dynamic_cast<CambioEuros&>(*pantalla);

    // Entering a box starts a new number; Del starts it again.
    cambio.euros()->setFocus();
    teclear("1");
    EXPECT_EQ(cambio.pesetas()->text(), "166");
    teclear("0");
    EXPECT_EQ(cambio.pesetas()->text(), "1.664");

    cambio.pesetas()->setFocus();
    teclear("1000");
    EXPECT_EQ(cambio.euros()->text(), "6,01");
    pulsar(Qt::Key_Delete);
    EXPECT_EQ(cambio.euros()->text(), "0,00");
    teclear("100");
    EXPECT_EQ(cambio.euros()->text(), "0,60");
}

} // namespace
} // namespace tavorix::test
