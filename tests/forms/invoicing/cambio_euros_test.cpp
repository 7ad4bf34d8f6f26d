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

    cambio.euros()->setFocus();
    cambio.euros()->clear();
    teclear("1");
    EXPECT_EQ(cambio.pesetas()->text(), "166");
    teclear("0");
    EXPECT_EQ(cambio.pesetas()->text(), "1.664");

    cambio.pesetas()->setFocus();
    cambio.pesetas()->clear();
    teclear("1000");
    EXPECT_EQ(cambio.euros()->text(), "6,01");
    cambio.pesetas()->clear();
    teclear("100");
    EXPECT_EQ(cambio.euros()->text(), "0,60");
}

} // namespace
} // namespace tavorix::test
