/*
 * Checks the tariff lookups and the currency conversions on small tables built in place. Lookups
 * by value return 0 when nothing matches, while the lookup by type returns an empty result. The
 * conversions use the fixed rate of 166.386 pesetas to the euro, with the rounding depending on
 * the function.
 */
#include "prgs/tarifas/busquedas.h"
#include "prgs/tarifas/moneda.h"

#include "support/prueba.h"

namespace tavorix::test {
namespace {

using namespace tarifas;

TEST(Busquedas, ABracketTakesTheValuesUpToItsBoundAndNothingAboveTheLast)
{
    // Stored out of order: the lookup goes by ascending bound.
    const std::vector<Tramo> tramos{{2'000'000, 0.5_d}, {1'000'000, 0.7_d}};
    // A bound belongs to its own bracket: 1,000,000 still gives 0.7 and one cent more gives 0.5.
    EXPECT_EQ(buscarTramo(tramos, 0), 0.7_d);
    EXPECT_EQ(buscarTramo(tramos, 1'000'000), 0.7_d);
    EXPECT_EQ(buscarTramo(tramos, 1'000'000.01_d), 0.5_d);
    EXPECT_EQ(buscarTramo(tramos, 2'000'000.01_d), 0);
    EXPECT_EQ(buscarTramo({}, 5), 0);
}

TEST(Busquedas, AValueJustAboveABoundBelongsToTheNextBracket)
{
    const std::vector<Tramo> tramos{{100, 20}, {200, 35}};
    const struct {
        Decimal valor;
        Decimal coeficiente;
    } casos[] = {
        {100, 20},
        {Decimal(678.02_d) / Decimal(6.78_d), 35}, // 100.00295..., which reads 100.00 with two decimals
        {100.004_d, 35},
        {200.001_d, 0},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(buscarTramo(tramos, caso.valor), caso.coeficiente) << caso.valor.toString().toStdString();
}

TEST(Busquedas, ARangeHoldsBothBoundsAndAGapGivesNothing)
{
    const std::vector<Rango> rangos{{1001, 2000, 2}, {0, 1000, 1}};
    EXPECT_EQ(buscarRango(rangos, 1000), 1);
    EXPECT_EQ(buscarRango(rangos, 1001), 2);
    // Both values lie between 1000 and 1001. Rounding would put them in one range or the other, so
    // none is done.
    EXPECT_EQ(buscarRango(rangos, 1000.4_d), 0);
    EXPECT_EQ(buscarRango(rangos, 1000.6_d), 0);
    EXPECT_EQ(buscarRango(rangos, 2001), 0);
}

TEST(Busquedas, ACodeRowMustMatchBothTypes)
{
    const std::vector<CoeficienteTipo> filas{{14, 0, 1.2_d, 100}, {14, 72, 1.5_d, 120}};
    EXPECT_EQ(buscarTipo(filas, 14, 72)->coeficiente, 1.5_d);
    EXPECT_EQ(buscarTipo(filas, 14, 0)->minimo, 100);
    EXPECT_FALSE(buscarTipo(filas, 14, 71));
}

TEST(Busquedas, FactorsByNumber)
{
    const Factores factores{6.78_d, 0, 3, 2};
    // The flag decides how a factor of zero reads: CA is 0 here and gives 1 with true, 0 with
    // false.
    EXPECT_EQ(factor(FactorFa, factores, true), 6.78_d);
    EXPECT_EQ(factor(FactorCa, factores, true), 1);
    EXPECT_EQ(factor(FactorCa, factores, false), 0);
    EXPECT_EQ(factor(FactorCC, factores, false), 2);
    EXPECT_EQ(factor(SinFactor, factores, false), 1);
}

TEST(Moneda, PesetasAndEuros)
{
    // 150 × 166.386 = 24,957.9, rounded to whole pesetas.
    EXPECT_EQ(convertir(150, "PTA"), 24958);
    EXPECT_EQ(convertir(150, " euro "), 0.90_d);
    EXPECT_EQ(convertir(150, "USD"), 150);
    EXPECT_EQ(convertirCuatroDecimales(99'831.6_d, "EURO"), 600);
    EXPECT_EQ(convertirCuatroDecimales(120, "PTA"), 19'966.32_d);
    EXPECT_EQ(aEuros(1'000'000), 6'010.12_d);
    EXPECT_EQ(aEuros(84), 0.50_d);
    EXPECT_EQ(aPesetas(0.50_d), 83); // why a bound is recomputed only from the cell that was edited
    // 700,000,000 euros would be 116,470,200,000 pesetas, so the limit is returned.
    EXPECT_EQ(pesetasDeEuros(700'000'000, 99'999'999'999), 99'999'999'999);
    EXPECT_EQ(razonDeCambio(1, 0.5_d), 2);
    // A zero divisor gives a ratio of 1.
    EXPECT_EQ(razonDeCambio(0, 0), 1);
}

} // namespace
} // namespace tavorix::test
