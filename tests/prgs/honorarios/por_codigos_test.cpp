/*
 * Works through the quota calculated from coefficient tables and a formula held as text. The table
 * row supplies m._A and its minimum, the budget bracket supplies m._B, and the value of the
 * formula is then adjusted by participation, official work, percentages and minimums. Each test
 * alters the common data and settings before calculating, so the expected numbers can be followed
 * by hand.
 */
#include "prgs/honorarios/por_codigos.h"

#include "support/practica/guion.h"
#include "support/prueba.h"

namespace tavorix::test {
namespace {

using namespace honorarios;
using namespace tarifas;

// The base tariff is in euros, and its one coefficient row has type 14, works type 0, coefficient
// 1.2 and minimum 120. The works type asked for is 72, which that row still serves while tabla_ck
// is off.
class PorCodigos : public testing::Test {
protected:
    PorCodigos()
    {
        datos.tarifa = {.tarifa = "EJ", .version = "C", .colegio = 37, .denominacion = "EJEMPLO"};
        datos.tarifa.moneda = "Euro";
        datos.tarifa.valor_euro = tarifas::NingunImporte;
        datos.tipoIntervencion = "14";
        datos.tipoObra = "72";
        datos.demarcacion = 37;
        datos.tablaK = {{14, 0, 1.2_d, 120}};
    }

    // For cases that must succeed: value throws on an empty result, so tests of a stopped
    // calculation call calcularPorCodigos themselves.
    ImportesCodigos calcular() { return calcularPorCodigos(datos, ajustes, guion).value(); }

    DatosCodigos datos;
    Ajustes ajustes;
    Guion guion;
};

TEST_F(PorCodigos, ABudgetInEurosIsWorkedInPesetasAndBroughtBack)
{
    datos.tarifa.d_pem = true;
    datos.tarifa.valor_euro = tarifas::PresupuestoImporte;
    datos.tarifa.formula = "(m._A*m._B*m._PEM)/100";
    datos.tablaC = {{0, 20'000'000, 0.5_d}};
    datos.presupuesto = 100'000; // 16,638,600 pesetas, and 99,831.6 for the formula
    // 1.2 × 0.5 × 16,638,600 / 100 gives the 99,831.6 pesetas, and dividing by 166.386 gives 600
    // euros.
    EXPECT_EQ(calcular().cuota, 600);

    datos.participacion = 50;
    const auto mitad = calcular();
    EXPECT_EQ(mitad.cuota, 300);
    EXPECT_EQ(mitad.honorariosTeoricos, 300);
}

TEST_F(PorCodigos, TheBudgetBracketIsPositionedByTheRoundedValue)
{
    datos.tarifa.d_pem = true;
    datos.tarifa.tabla_fa = tarifas::FactorFa;
    datos.tarifa.valor_euro = tarifas::PresupuestoImporte;
    datos.tarifa.formula = "m._B*166.386"; // brought back to euros
    datos.presupuesto = 600'000;           // 14,724,424.78 pesetas once divided by Fa
    datos.tablaC = {{0, 14'724'000, 1}, {14'724'001, 14'724'425, 2}};
    // 600,000 euros are 99,831,600 pesetas, and Fa is 6.78 for these data. The quotient lies in
    // the second bracket, whose coefficient is 2.
    EXPECT_EQ(calcular().cuota, 2);
    datos.tablaC = {{0, 14'724'424, 1}, {14'724'425, 20'000'000, 2}};
    // 14,724,424.78 is above the first row's upper bound and below the second row's lower one, so
    // no coefficient applies and the quota is 0.
    EXPECT_EQ(calcular().cuota, 0) << "a gap between whole bounds";
}

TEST_F(PorCodigos, TheFloorOfCollegeSixForATenthPayment)
{
    datos.demarcacion = 6;
    datos.oficial = Pago10;
    ajustes._cc = 2;
    datos.tarifa.formula = "500";
    auto hecho = calcular();
    // A tenth of 500 is 50, above the floor of 30. The theoretical fees are that 50 divided by the
    // _cc of 2.
    EXPECT_EQ(hecho.cuota, 50);
    EXPECT_EQ(hecho.minimo, 30);
    EXPECT_EQ(hecho.honorariosTeoricos, 25);
    EXPECT_EQ(hecho.tipoObra, "0");
    datos.tarifa.formula = "200";
    // A tenth of 200 is 20, so the floor of 30 takes over.
    EXPECT_EQ(calcular().cuota, 30);
}

TEST_F(PorCodigos, TheMinimumOfTheCoefficientRowTimesItsFactor)
{
    datos.tarifa.minimo = true;
    datos.tarifa.fa_ca = tarifas::FactorFa;
    datos.tarifa.formula = "500";
    const auto hecho = calcular();
    // The row's minimum of 120 times the factor 6.78 exceeds the formula's 500 and becomes the
    // quota.
    EXPECT_EQ(hecho.minimo, 813.60_d);
    EXPECT_EQ(hecho.cuota, 813.60_d);

    datos.tarifa.fa_ca = tarifas::FactorCC;
    ajustes._cc2 = 1.5_d;
    datos.cobroColegio = false;
    // With cobroColegio off the factor comes from _cc2, and 120 × 1.5 is 180. The calculation must
    // leave _cc in the settings as it was.
    EXPECT_EQ(calcular().minimo, 180);
    EXPECT_EQ(ajustes._cc, 1);
}

TEST_F(PorCodigos, TheMinimumIsConvertedToTheCurrencyShown)
{
    datos.tarifa.minimo = true;
    datos.tarifa.formula = "100";
    datos.moneda = "PTA";
    auto hecho = calcular();
    // 120 euros × 166.386. The formula's 100 is compared as it stands, so the minimum wins.
    EXPECT_EQ(hecho.minimo, 19'966.32_d);
    EXPECT_EQ(hecho.cuota, 19'966.32_d) << "the formula's value is not converted";

    datos.tarifa.moneda = "PTA";
    datos.tablaK = {{14, 0, 1, 166'386}};
    EXPECT_EQ(calcular().minimo, 166'386);
    datos.moneda = "Euro";
    EXPECT_EQ(calcular().minimo, 1'000) << "a peseta minimum shown in euros";
}

TEST_F(PorCodigos, OfficialWorkAndThePercentageOfTheFees)
{
    datos.tarifa.formula = "100";
    datos.oficial = Pago100; // counts although the tariff offers no list
    ajustes._ccof = 0.5_d;
    // The formula's 100 times the official coefficient of 0.5.
    EXPECT_EQ(calcular().cuota, 50);
    datos.oficial = PrimaCero;
    EXPECT_EQ(calcular().cuota, 0);
    datos.oficial = NoOficial;
    ajustes._porc_hon = 80;
    const auto hecho = calcular();
    EXPECT_EQ(hecho.cuota, 80);
    // The percentage reduces the quota to 80 but leaves the theoretical fees whole.
    EXPECT_EQ(hecho.honorariosTeoricos, 100);
}

TEST_F(PorCodigos, CollegeNineExemptsSmallBudgets)
{
    datos.demarcacion = 9;
    datos.tarifa.tarifa = "F1";
    datos.tarifa.formula = "100";
    datos.presupuesto = 250'000;
    // The exemption cancels the quota and keeps the theoretical fees. It depends on the tariff as
    // well as the budget: H is charged at the same 250,000.
    guion.espera("exentos del pago del C.I.P. y gasto de visado", Respuesta::Aceptar);
    const auto exento = calcular();
    EXPECT_EQ(exento.cuota, 0);
    EXPECT_EQ(exento.honorariosTeoricos, 100);

    datos.presupuesto = 300'001;
    EXPECT_EQ(calcular().cuota, 100);
    datos.presupuesto = 250'000;
    datos.tarifa.tarifa = "H";
    EXPECT_EQ(calcular().cuota, 100);
}

TEST_F(PorCodigos, WhatStopsTheCalculation)
{
    datos.tarifa.tabla_ck = true;
    datos.tipoIntervencion.clear();
    guion.espera("Se desconoce Tipo de Intervención profesional");
    EXPECT_FALSE(calcularPorCodigos(datos, ajustes, guion));

    // With tabla_ck on, the works type must match too, so the row with works type 0 no longer
    // serves for 72.
    datos.tipoIntervencion = "14";
    guion.espera("TARIFA incorrecta");
    EXPECT_FALSE(calcularPorCodigos(datos, ajustes, guion)) << "no row for works type 72";

    datos.tarifa.formula = "m._A/0";
    // This row lets the lookup succeed, so the calculation reaches the formula and its division by
    // zero.
    datos.tablaK.push_back({14, 72, 1, 0});
    guion.espera("La fórmula de la Prima no es correcta");
    EXPECT_FALSE(calcularPorCodigos(datos, ajustes, guion));

    // A missing tariff code stops the calculation with a note instead of a message.
    datos.tarifa.tarifa.clear();
    EXPECT_FALSE(calcularPorCodigos(datos, ajustes, guion));
    EXPECT_EQ(guion.notas, QStringList{"TARIFA desconocida"});
}

TEST_F(PorCodigos, CollegeNineIgnoresTheWorksTypeAboveThirty)
{
    datos.demarcacion = 9;
    datos.tipoIntervencion = "35";
    datos.tarifa.tabla_ck = true;
    datos.tarifa.formula = "m._A";
    datos.tablaK = {{35, 0, 3, 0}};
    // The works type is still 72 and tabla_ck is on, yet the row with works type 0 is accepted for
    // type 35.
    EXPECT_EQ(calcular().cuota, 3);

    const std::vector<std::pair<QString, tarifas::CoeficienteTipo>> filas{
        {"B", {5, 0, 1, 0}}, {"A", {5, 72, 1, 0}}, {"A", {14, 72, 1, 0}}};
    // The same request gives B in college 9, whose row has works type 0, and A in college 37,
    // which matches 72. College 6 works with type 0, as in the floor test, and finds no such row
    // for 14.
    EXPECT_EQ(tarifaDeLosCodigos(filas, "5", "72", 9), "B");
    EXPECT_EQ(tarifaDeLosCodigos(filas, "5", "72", 37), "A");
    EXPECT_EQ(tarifaDeLosCodigos(filas, "14", "72", 6), "");
}

} // namespace
} // namespace tavorix::test
