/*
 * Checks the currency arithmetic of a commission: amounts are multiplied by the first rate,
 * divided by the second and rounded to the decimals asked for, the budget is scaled by currency,
 * and fixed amounts pass between pesetas and euros.
 */
#include "prgs/encargos/moneda.h"

#include "support/prueba.h"

namespace tavorix::test {
namespace {

TEST(MonedaEncargo, ConvertsEveryAmountByTheRatioOfRates)
{
    ImportesEncargo i{.honorarios = 10.50_d, .primer_pag = 0.20_d, .pem = 1000};
    const ImportesEncargo a = convertirImportes(i, 2, 1, 0);
    EXPECT_EQ(a.honorarios, 21);
    // 0.20 × 2 / 1 is 0.40, which at zero decimals rounds to nothing.
    EXPECT_EQ(a.primer_pag, 0);
    EXPECT_EQ(a.pem, 2000);

    // A rate of 0 counts as 1; the same currency only rounds.
    EXPECT_EQ(convertirImportes(i, 0, 1, 2), i);
    EXPECT_EQ(convertirImportes(i, 1, 1, 0).honorarios, 11);
    // Pesetas to euros.
    EXPECT_EQ(convertirImportes({.honorarios = 100000}, 1, pesetasPorEuro, 2).honorarios, 601.01_d);
}

TEST(MonedaEncargo, BudgetInThousandsAndMasks)
{
    EXPECT_EQ(presupuestoEnMiles(1500000, " euro "), 1500);
    EXPECT_EQ(presupuestoEnMiles(1500000, "PTA"), 1.5_d);
    EXPECT_EQ(etiquetaPresupuesto("Euro"), "P.E.M. (Miles de Euros)");
    EXPECT_EQ(etiquetaPresupuesto("PTA"), "P.E.M. (Millones de Ptas.)");
    EXPECT_EQ(mascaraImporte("999,999,999", 2), "999,999,999.99");
    EXPECT_EQ(mascaraImporte("99,999,999,999", 0), "99,999,999,999");
}

TEST(MonedaEncargo, FixedAmountsOfTheSettings)
{
    EXPECT_EQ(importeFijoEn(5000, "PTA", "Euro"), 30.05_d);
    // 300 × 166.386 is 49915.8, rounded to whole pesetas.
    EXPECT_EQ(importeFijoEn(300, "EURO", "PTA"), 49916);
    EXPECT_EQ(importeFijoEn(300, "Euro", "Euro"), 300);
    // A currency with no conversion here leaves the amount unchanged.
    EXPECT_EQ(importeFijoEn(300, "USD", "Euro"), 300);
}

} // namespace
} // namespace tavorix::test
