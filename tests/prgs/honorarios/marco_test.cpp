/*
 * Checks the conversion of the amounts on screen when the currency changes, and the masks that
 * follow its decimals.
 */
#include "prgs/honorarios/marco.h"

#include "support/prueba.h"

namespace tavorix::test {
namespace {

using namespace honorarios;

TEST(Marco, ChangingTheCurrencyConvertsTheAmountsShown)
{
    const Mostrados euros{.presupuesto = 1000, .importe = 1000, .minimo = 10.5_d, .dato = 120, .valorTramo = 5};
    // Amounts are multiplied by the old currency's value, divided by the new one's and rounded:
    // 10.5 × 166.386 is 1,747.05, shown as 1,747. Whether dato is converted depends on valor_euro.
    const Mostrados pesetas = enOtraMoneda(euros, 166.386_d, 1, 0, {.valor_euro = 1});
    EXPECT_EQ(pesetas.importe, 166'386);
    EXPECT_EQ(pesetas.minimo, 1'747);
    EXPECT_EQ(pesetas.dato, 120) << "a datum that is no amount";
    EXPECT_EQ(pesetas.valorTramo, 5);
    EXPECT_EQ(enOtraMoneda(euros, 166.386_d, 0, 0, {.valor_euro = 4}).dato, 19'966) << "a rate of 0 is 1";
    EXPECT_EQ(enOtraMoneda(pesetas, 1, 166.386_d, 2, {}).importe, 1000);

    EXPECT_EQ(mascara("99,999,999,999", 2), "99,999,999,999.99");
    EXPECT_EQ(mascara("99,999,999", 0), "99,999,999");
}

} // namespace
} // namespace tavorix::test
