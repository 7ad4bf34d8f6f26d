/*
 * Checks the two calculations that work from tariff tables: calcularHonorarios for the fees and
 * calcularCuota for the professional intervention quota. Both evaluate the formula of the tariff,
 * look up brackets when it needs them, apply a minimum and then coefficients such as share, reform
 * and official work. They give an amount with its minimum, or no result when the tariff or its
 * formula cannot be used. The settings and the script live in the fixture, so a setting changed in
 * one step still holds in the next.
 */
#include "prgs/honorarios/sobre_tablas.h"

#include "support/practica/guion.h"
#include "support/prueba.h"

namespace tavorix::test {
namespace {

using namespace honorarios;
using tarifas::TarifaTablas;

// Builds a tariff that can be calculated at once. The denomination must be filled in: when it is
// empty the tariff counts as unknown, whatever its code.
TarifaTablas tarifa(const QString& formula, const QString& moneda = "Euro")
{
    TarifaTablas t;
    t.tarifa = "EJ-1";
    t.version = "C";
    t.denominacion = "EJEMPLO";
    t.formula = formula;
    t.moneda = moneda;
    t.valor_euro = 1;
    return t;
}

class SobreTablas : public testing::Test {
protected:
    Ajustes ajustes;
    Guion guion;
};

TEST_F(SobreTablas, AFixedPesetaAmountShownInEuros)
{
    // The currency of the tariff is converted to that of the result: 150 pesetas over 166.386 is
    // 0.9015 euros, rounded to 0.90.
    DatosTablas datos{.tarifa = tarifa("150", "PTA")};
    const auto hecho = calcularHonorarios(datos, false, ajustes, guion);
    EXPECT_EQ(hecho->importe, 0.90_d);
    EXPECT_EQ(hecho->minimo, 0);
}

TEST_F(SobreTablas, TheShareCountsOnceInTheAmountAndTwiceThroughTheMinimum)
{
    DatosTablas datos{.tarifa = tarifa("300"), .participacion = 50};
    // The minimum takes the share first, 800 x 50% = 400, and replaces the 300 of the formula. The
    // share then applies to the amount chosen, so 400 becomes 200. With the formula above the
    // minimum the share would count once.
    datos.tarifa.minimo = 800;
    const auto hecho = calcularHonorarios(datos, false, ajustes, guion);
    EXPECT_EQ(hecho->minimo, 400);
    EXPECT_EQ(hecho->importe, 200);
}

TEST_F(SobreTablas, QuotaModeTakesThePercentageOfTheWholeFormula)
{
    DatosTablas datos{.tarifa = tarifa("m._D*0.05+100"), .presupuesto = 10'000};
    datos.tarifa.d_pem = true;
    datos.tarifa.minimo = 50;
    // Until _porc_hon is set, quota mode gives 0, and the tariff's minimum of 50 does not lift it.
    const auto cero = calcularHonorarios(datos, true, ajustes, guion);
    EXPECT_EQ(cero->importe, 0);
    EXPECT_EQ(cero->minimo, 0);

    // The formula gives 10,000 x 0.05 + 100 = 600. Quota mode takes 5% of the whole, the fixed 100
    // included, which is 30; the other mode ignores the percentage.
    ajustes._porc_hon = 5;
    datos.tarifa.minimo = 0;
    EXPECT_EQ(calcularHonorarios(datos, true, ajustes, guion)->importe, 30);
    EXPECT_EQ(calcularHonorarios(datos, false, ajustes, guion)->importe, 600);
}

TEST_F(SobreTablas, ReformOfficialWorkAndBonusMultiplyTheFees)
{
    // The factors chain: 1000 x 1.2 for the reform x 0.2 for official work is 240, and the 10%
    // bonus below leaves 216.
    DatosTablas datos{.tarifa = tarifa("1000"), .reforma = true, .oficial = true};
    datos.tarifa.minimo_reforma = 100;
    // The tariff does not offer the official box, yet the caller's flag counts.
    EXPECT_EQ(calcularHonorarios(datos, false, ajustes, guion)->importe, 240);
    datos.bonificacion = true;
    datos.porcBonificacion = 10;
    EXPECT_EQ(calcularHonorarios(datos, false, ajustes, guion)->importe, 216);
}

TEST_F(SobreTablas, ABracketByAmountsIsSoughtInPesetas)
{
    DatosTablas datos{.tarifa = tarifa("m._A*m._D/100"), .presupuesto = 600'000};
    // tabla_euro makes the search run in pesetas, although the budget and the result are in euros.
    // The formula still uses the undivided 600,000: 2 x 600,000 / 100 is 12,000.
    datos.tarifa.a_tabla1 = datos.tarifa.d_pem = datos.tarifa.tabla_euro = true;
    datos.tarifa.tabla_fa = tarifas::FactorFa;
    // 600,000 / 6.78 is 88,495.58 euros, 14,724,424.78 pesetas, sought as 14,724,425.
    datos.tabla1 = {{14'724'424, 1}, {14'724'425, 2}, {99'831'600, 3}};
    EXPECT_EQ(calcularHonorarios(datos, false, ajustes, guion)->importe, 12'000);
    EXPECT_EQ(calcularCuota(datos, 37, ajustes, guion)->importe, 12'000);

    // Undivided, 600,000 euros are 99,831,600 pesetas, exactly the bound of the third row, whose 3
    // gives 18,000.
    ajustes._fa = 0; // divides as 1
    EXPECT_EQ(calcularCuota(datos, 37, ajustes, guion)->importe, 18'000);

    // Names in a formula are read without regard to case. _kpem holds the 600,000 that was looked
    // up, and it stays at 0 when the formula does not mention A.
    datos.tarifa.formula = "m._a*m._kpem";
    EXPECT_EQ(calcularCuota(datos, 37, ajustes, guion)->importe, 1'800'000);
    datos.tarifa.formula = "m._kpem";
    EXPECT_EQ(calcularCuota(datos, 37, ajustes, guion)->importe, 0) << "KPEM goes with the lookup of A";
}

TEST_F(SobreTablas, ADatumDividedByTheFactorJustAboveABoundTakesTheNextBracket)
{
    // In pesetas, a surface of 678.02 over Fa 6.78 is 100.00295: above the bracket up to 100.
    DatosTablas datos{.tarifa = tarifa("m._A*m._C/1000", "PTA"), .dato = 678.02_d, .moneda = "PTA"};
    datos.tarifa.a_tabla1 = datos.tarifa.c_dato = datos.tarifa.tabla_euro = true;
    datos.tarifa.tabla_fa = tarifas::FactorFa;
    datos.tabla1 = {{100, 20}, {200, 35}};
    ajustes._fa = 6.78_d;
    EXPECT_EQ(calcularCuota(datos, 37, ajustes, guion)->importe, 23.73_d); // 35 × 678.02 / 1000
    // 678 over 6.78 is exactly 100 and stays in the first bracket. The quotient is not rounded
    // before the search, unlike a budget, which is sought in whole pesetas; rounding would put
    // 100.00295 in this bracket too.
    datos.dato = 678;
    EXPECT_EQ(calcularCuota(datos, 37, ajustes, guion)->importe, 13.56_d); // 20 × 678 / 1000
}

TEST_F(SobreTablas, ABracketByPlainNumbersTakesTheTypedValue)
{
    // Without tabla_euro the typed value is compared as it stands: 250 falls in the row up to 300
    // and gives 2 x 250 = 500. Past the last bound there is no row, so 301 gives A as 0 and with
    // it the amount.
    DatosTablas datos{.tarifa = tarifa("m._A*m._KA"), .valorTabla1 = 250};
    datos.tarifa.a_tabla1 = true;
    datos.tabla1 = {{100, 1}, {300, 2}};
    EXPECT_EQ(calcularCuota(datos, 37, ajustes, guion)->importe, 500);
    datos.valorTabla1 = 301;
    EXPECT_EQ(calcularCuota(datos, 37, ajustes, guion)->importe, 0);
}

TEST_F(SobreTablas, TheQuotaMinimumCarriesTheShareAndTheReformTwice)
{
    // The minimum of 100 becomes 50 with the share, below the 80 of the formula, so the 80 is kept
    // and then halved. That is how the final 40 can end up under the reported minimum.
    DatosTablas datos{.tarifa = tarifa("80"), .participacion = 50};
    datos.tarifa.minimo = 100;
    datos.tarifa.minimo_reforma = 100;
    auto hecho = calcularCuota(datos, 37, ajustes, guion);
    EXPECT_EQ(hecho->minimo, 50);
    EXPECT_EQ(hecho->importe, 40);

    // The reform multiplies both by 1.2, the minimum from 50 to 60 and the amount from 40 to 48.
    datos.reforma = true;
    hecho = calcularCuota(datos, 37, ajustes, guion);
    EXPECT_EQ(hecho->minimo, 60);
    EXPECT_EQ(hecho->importe, 48);
}

TEST_F(SobreTablas, TheQuotaOfficialAndCollegeCoefficients)
{
    DatosTablas datos{.tarifa = tarifa("100"), .oficial = true};
    EXPECT_EQ(calcularCuota(datos, 37, ajustes, guion)->importe, 20);
    // _ccof replaces the default 0.2 for official work.
    ajustes._ccof = 0.5_d;
    EXPECT_EQ(calcularCuota(datos, 37, ajustes, guion)->importe, 50);

    // When the college does not collect, _cc2 acts both as m._CC in the formula, 1.5 x 10 = 15,
    // and on the minimum, 100 x 1.5 = 150, which wins over the 15.
    DatosTablas otro{.tarifa = tarifa("m._CC*10"), .cobroColegio = false};
    otro.tarifa.minimo = 100;
    ajustes._cc2 = 1.5_d;
    const auto hecho = calcularCuota(otro, 37, ajustes, guion);
    EXPECT_EQ(hecho->minimo, 150);
    EXPECT_EQ(hecho->importe, 150);
    otro.cobroColegio = true;
    EXPECT_EQ(calcularCuota(otro, 37, ajustes, guion)->minimo, 100);
}

TEST_F(SobreTablas, APesetaQuotaRoundsItsMinimumToWholePesetas)
{
    DatosTablas datos{.tarifa = tarifa("10.555", "PTA"), .moneda = "PTA"};
    // The minimum loses its decimals, 10.4 becoming 10, while the amount keeps two, 10.555
    // becoming 10.56.
    datos.tarifa.minimo = 10.4_d;
    const auto hecho = calcularCuota(datos, 37, ajustes, guion);
    EXPECT_EQ(hecho->minimo, 10);
    EXPECT_EQ(hecho->importe, 10.56_d);
}

TEST_F(SobreTablas, AnInvalidFormulaOrADivisionByZeroIsReported)
{
    // Neither letter has a table here, so the division is by 0. It is reported with the same
    // message as a formula that cannot be read.
    DatosTablas datos{.tarifa = tarifa("m._A/m._B")};
    guion.espera("La fórmula de Honorarios no es correcta");
    EXPECT_FALSE(calcularHonorarios(datos, false, ajustes, guion));
    EXPECT_EQ(guion.mensajes.back().titulo, "Error en Macro de fórmula");

    // m._G exists for the premium's formulas but not for the quota's, so it makes the formula
    // invalid.
    datos.tarifa.formula = "m._G*2";
    guion.espera("La fórmula de la Cuota de Intervención Profesional no es correcta");
    EXPECT_FALSE(calcularCuota(datos, 37, ajustes, guion));
    EXPECT_EQ(guion.mensajes.back().titulo, "Error en Macro de fórmula (CIP)");
}

TEST_F(SobreTablas, NoTariffIsAPassingNote)
{
    DatosTablas datos{.tarifa = tarifa("1")};
    // The code of the tariff stays filled in, and still the empty denomination is enough. The text
    // goes to the notes and not to the messages, so the script expects nothing.
    datos.tarifa.denominacion.clear();
    EXPECT_FALSE(calcularCuota(datos, 37, ajustes, guion));
    EXPECT_EQ(guion.notas, QStringList{"TARIFA desconocida"});
}

TEST_F(SobreTablas, CollegeRules)
{
    DatosTablas datos{.tarifa = tarifa("100")};
    // The second argument is the college whose rules apply: 6 asks for the minimum to be hidden
    // and 7 does not.
    EXPECT_TRUE(calcularCuota(datos, 6, ajustes, guion)->ocultarMinimo);
    EXPECT_FALSE(calcularCuota(datos, 7, ajustes, guion)->ocultarMinimo);

    // Accepting the exemption makes the quota 0, and cancelling keeps the 100 of the formula.
    ajustes._ncolegio = 9;
    datos.tarifa.tarifa = "TIP-05";
    guion.espera("están exentos de la cuota de visado", Respuesta::Aceptar);
    EXPECT_EQ(calcularCuota(datos, 9, ajustes, guion)->importe, 0);
    guion.espera("están exentos de la cuota de visado", Respuesta::Cancelar);
    EXPECT_EQ(calcularCuota(datos, 9, ajustes, guion)->importe, 100);
    // The question depends on the exact code: neither another number nor the same one without its
    // zero brings it up.
    for (const char* sinPregunta : {"TIP-12", "TIP-5"}) {
        datos.tarifa.tarifa = sinPregunta;
        EXPECT_EQ(calcularCuota(datos, 9, ajustes, guion)->importe, 100);
    }
    // The college passed is still 9, but the one in the settings is not, and that suffices to skip
    // the question.
    ajustes._ncolegio = 37;
    datos.tarifa.tarifa = "TIP-05";
    EXPECT_EQ(calcularCuota(datos, 9, ajustes, guion)->importe, 100);
}

} // namespace
} // namespace tavorix::test
