/*
 * Checks calcularPrima, which works out an insurance premium from a tariff's formula, its tables
 * and the insured members, and factorParticipacion, which turns a percentage of participation into
 * a factor. The fixture holds input that yields 1000 pesetas; a test alters some fields,
 * calculates, and goes on from the state its previous step left. The order of the steps inside a
 * test therefore matters. The script object is told beforehand which messages to expect and how to
 * answer the questions.
 */
#include "prgs/honorarios/prima.h"

#include "support/practica/guion.h"
#include "support/prueba.h"

namespace tavorix::test {
namespace {

using namespace honorarios;
using namespace tarifas;

class Prima : public testing::Test {
protected:
    Prima()
    {
        datos.tarifa = {.tarifa = "EJ", .denominacion = "EJEMPLO", .formula1 = "1000"};
        datos.tarifa.moneda = "PTA";
        datos.tipoIntervencion = "14";
        datos.tipoObra = "72";
        // A row holds the intervention type, the works type, the coefficient and the minimum.
        // While tabla_cc is off, the row with works type 0 serves although the works are of type
        // 72.
        datos.tablaC = {{14, 0, 1, 0}};
        datos.miembros = {miembro("Ana", 100)};
        datos.moneda = "PTA";
        datos.anio = 2014;
        datos.conEncargo = true;
    }

    static Mutualista miembro(const QString& nombre, Decimal participacion)
    {
        return {.nombre = nombre, .participacion = participacion, .mutualista = true, .anioGarantia = 2014};
    }

    // value() demands a result, so the steps that expect a refusal call calcularPrima themselves.
    ImportesPrima calcular() { return calcularPrima(datos, ajustes, guion).value(); }

    DatosPrima datos;
    Ajustes ajustes;
    Guion guion;
};

TEST(FactorParticipacion, TheShareReductionFrom2009)
{
    // The upper bound of a bracket belongs to it: 25 still gives 0.40, and 25.001 already gives
    // 0.55.
    const std::pair<Decimal, Decimal> casos[] = {{25, 0.40_d}, {25.001_d, 0.55_d}, {34, 0.55_d}, {50, 0.80_d},
                                                 {75, 0.85_d}, {90, 0.95_d},       {90.001_d, 1}};
    for (const auto& [participacion, factor] : casos)
        EXPECT_EQ(factorParticipacion(participacion, 2009), factor) << participacion;
    // Up to 2008 the factor is the plain proportion, 60% giving 0.60; from 2009 the same 60 falls
    // in the bracket that ends at 75 and gives 0.85.
    EXPECT_EQ(factorParticipacion(60, 2008), 0.60_d);
    EXPECT_EQ(factorParticipacion(60, 2009), 0.85_d);
}

TEST_F(Prima, EveryMemberWithHisShareAddsUp)
{
    datos.miembros = {miembro("Ana", 20), miembro("Luis", 30), miembro("Eva", 50)};
    datos.todos = true;
    // m._porc is the factor of the bracket and not the share itself: 20, 30 and 50 give 0.40, 0.55
    // and 0.80, so the members add 400, 550 and 800. The sum exceeds the 1000 that a single member
    // with 100% would pay.
    datos.tarifa.formula1 = "m._porc*1000";
    datos.garantias = {{0, 1, 2014}};
    EXPECT_EQ(calcular().prima, 400 + 550 + 800);
}

TEST_F(Prima, GuaranteeCoefficient)
{
    datos.tarifa.formula1 = "m._G*1000";
    EXPECT_EQ(calcular().prima, 1000) << "without a guarantee G is 1";
    // PLUS without the commission multiplies G by 1.25, here from 1 to 1.25. The later amounts of
    // this test carry the same factor.
    datos.plus = true;
    datos.conEncargo = false;
    EXPECT_EQ(calcular().prima, 1250);

    datos.miembros[0].garantia = 20'000'000;
    datos.garantiaMostrada = 20'000'000;
    // The contracted 20,000,000 has to equal a tier of the year exactly. The 2014 tier of
    // 19,966,320 is near but does not count, and the equal one belongs to 2013, so the premium is
    // 0 although a result is returned.
    datos.garantias = {{0, 1, 2014}, {19'966'320, 1.5_d, 2014}, {20'000'000, 2, 2013}};
    EXPECT_EQ(calcular().prima, 0) << "an amount that is not a tier of the year";
    datos.plus = false;
    EXPECT_EQ(calcular().prima, 0) << "nor without the PLUS policy";
    datos.plus = true;
    // Now the year has its tier: 1.2 x 1.25 x 1000 is 1500.
    datos.garantias.push_back({20'000'000, 1.2_d, 2014});
    EXPECT_EQ(calcular().prima, 1500);

    // A year with no tier at all stops the calculation, unlike an amount missing from a year that
    // has tiers, which gives 0.
    datos.anio = 2015;
    guion.espera("Se desconocen la garantías establecidas para el ejercicio 2015");
    EXPECT_FALSE(calcularPrima(datos, ajustes, guion));
    // Without the filter by year the first row of 20,000,000 is the one of 2013, with 2, and 2 x
    // 1.25 x 1000 is 2500. The order of the rows decides here, since the 1.2 of 2014 comes later.
    datos.garantiasPorAnio = false;
    guion.espera("La garantía contratada corresponde al ejercicio 2014");
    EXPECT_EQ(calcular().prima, 2500) << "a table without years holds every tier";
}

TEST_F(Prima, PersonalZoneAndOfficialFactors)
{
    datos.zona = 0.85_d;
    EXPECT_EQ(calcular().prima, 850);
    // A personal coefficient above 1 replaces the zone's reduction instead of combining with it;
    // together they would give 1020.
    datos.miembros[0].coeficiente = 1.2_d;
    EXPECT_EQ(calcular().prima, 1200) << "a malus cancels the zone";

    // Both go back to 1 so that the amounts below show the official factor alone.
    datos.miembros[0].coeficiente = 1;
    datos.zona = 1;
    const std::pair<int, Decimal> casos[] = {{NoOficial, 1000},         {Pago10, 80},   {Pago100, 800},
                                             {PagoCertificacion, 1000}, {PrimaCero, 0}, {SinDescuento, 1000}};
    for (const auto& [oficial, prima] : casos) {
        datos.oficial = oficial;
        EXPECT_EQ(calcular().prima, prima) << oficial;
    }
}

TEST_F(Prima, TheMinimumAndTheTariffsInEuros)
{
    datos.tarifa.moneda = "Euro";
    datos.tarifa.formula1 = "m._E";
    datos.tarifa.e_tabla3 = true;
    datos.tablaE = {{0, 1000, 10}};
    datos.tablaC = {{14, 0, 1, 5}};
    datos.tarifa.minimo = true;
    datos.moneda = "Euro";
    const auto hecho = calcular();
    EXPECT_EQ(hecho.prima, 10);
    EXPECT_EQ(hecho.minimo, 5);

    datos.tipoIntervencion = "76";
    datos.tablaC = {{76, 0, 1, 50'000}};
    // 3 x G x P in pesetas, unless a fifth of the minimum is larger
    EXPECT_EQ(calcular().prima, 10'000);
    // With no minimum to take a fifth of, 3 x 1 x 1 is 3 pesetas, or 0.018 euros, rounded to 0.02.
    // The 10 that the formula would give plays no part for type 76.
    datos.tablaC = {{76, 0, 1, 0}};
    EXPECT_EQ(calcular().prima, 0.02_d);
}

TEST_F(Prima, BracketsOfTheBudgetAndTheAdjacentBuilding)
{
    datos.tarifa.tarifa = "A1";
    datos.tarifa.d_pem = datos.tarifa.tabla_euro = true;
    datos.tarifa.valor_euro = tarifas::PresupuestoImporte;
    datos.tarifa.formula1 = "m._A*m._B*100";
    datos.moneda = "Euro";
    datos.presupuesto = 10'000; // 1,663,860 pesetas
    // The budget is converted to pesetas at 166.386 before the search and lands exactly on the
    // upper bound of the first row, which includes it. The premium is then 1.2 x 2 x 100, and one
    // peseta more would take the 3 of the second row.
    datos.tablaK = {{0, 1'663'860, 2}, {1'663'861, 9'999'999, 3}};
    datos.tablaC = {{14, 0, 1.2_d, 0}};
    EXPECT_EQ(calcular().prima, 1.44_d); // 240 pesetas
    // For these figures the adjacent building adds 2.5%, from 240 to 246 pesetas.
    datos.colindante = true;
    EXPECT_EQ(calcular().prima, 1.48_d); // 246 pesetas
}

TEST_F(Prima, ChecksThatStopAndThatOnlyInform)
{
    // With tabla_cc on, the row has to match the works type as well. There is none for 14 with 72,
    // so the message is shown and the premium is 0, but the calculation still returns a result.
    datos.tarifa.tabla_cc = true;
    guion.espera("TARIFA incorrecta\nVerifique el Tipo de obra");
    EXPECT_EQ(calcular().prima, 0);

    datos.tipoObra.clear();
    guion.espera("Se desconoce Tipo de Obra");
    EXPECT_FALSE(calcularPrima(datos, ajustes, guion));

    // Intervention type 5 accepts the works type left empty above: it becomes 0, padded to two
    // characters, and finds the row {5, 0}.
    datos.tipoIntervencion = "5";
    datos.tablaC = {{5, 0, 1, 0}};
    EXPECT_EQ(calcular().tipoObra, " 0");

    datos.tipoIntervencion = "32";
    datos.tipoObra = "10";
    datos.tablaC = {{32, 10, 1, 0}};
    datos.miembros[0].mutualista = false;
    // The member's name is shown in capitals. Answering yes to the question about the commission
    // leaves the premium at 0.
    guion.espera("El Arquitecto Técnico ANA no es mutualista de MUSAAT")
        .espera("tiene tambien el encargo de la dirección facultativa?", Respuesta::Si);
    EXPECT_EQ(calcular().prima, 0);

    // A malformed formula leaves no result, whereas the notice about the member by itself only
    // informs.
    datos.tarifa.formula1 = "m._A+";
    guion.espera("no es mutualista").espera("La fórmula de la Prima no es correcta");
    EXPECT_FALSE(calcularPrima(datos, ajustes, guion));

    datos.tarifa.tarifa = "*";
    guion.espera("Se desconoce la TARIFA");
    EXPECT_FALSE(calcularPrima(datos, ajustes, guion));
}

// Works of types 31 to 33 with no datum take the coefficient 0.097 on the tariffs A from 2010 on, in place of
// their row's; a datum, a year up to 2009, another tariff or another works type keep the row's coefficient.
TEST_F(Prima, TheWorksOfTypes31To33TakeTheirOwnCoefficientOnTariffsA)
{
    datos.tarifa.tarifa = "A1";
    datos.tarifa.formula1 = "m._A*1000";
    datos.tipoObra = "32";
    datos.tablaC = {{14, 0, 2, 0}};
    const struct {
        const char* caso;
        QString tarifa;
        QString obra;
        Decimal dato;
        int anio;
        Decimal prima;
    } casos[] = {
        {"type 32", "A1", "32", 0, 2014, 97},   {"type 31", "A1", "31", 0, 2010, 97},
        {"type 33", "A1", "33", 0, 2014, 97},   {"type 34", "A1", "34", 0, 2014, 2000},
        {"type 30", "A1", "30", 0, 2014, 2000}, {"with a datum", "A1", "32", 150, 2014, 2000},
        {"in 2009", "A1", "32", 0, 2009, 2000}, {"tariff B", "B1", "32", 0, 2014, 2000},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        datos.tarifa.tarifa = caso.tarifa;
        datos.tipoObra = caso.obra;
        datos.dato = caso.dato;
        datos.anio = caso.anio;
        // The tier follows the year of the case, because a table without a tier of that year would
        // stop the calculation.
        datos.garantias = {{0, 1, caso.anio}};
        EXPECT_EQ(calcular().prima, caso.prima);
    }
}

} // namespace
} // namespace tavorix::test
