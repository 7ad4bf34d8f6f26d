/*
 * Covers rules that need no database: the checks made before a tariff is saved, renamed or
 * created, the move of members to a new guarantee tier, and the visado fee with its peseta and
 * euro conversions. The inputs are built by hand, and each expected message or amount follows from
 * them alone.
 */
#include "prgs/tarifas/garantias.h"
#include "prgs/tarifas/generador.h"
#include "prgs/tarifas/moneda.h"
#include "prgs/tarifas/visado.h"

#include "support/prueba.h"

namespace tavorix::test {
namespace {

using namespace tarifas;

TEST(Generador, SaveChecksInTheirOrder)
{
    // Everything is wrong at first, and each step below repairs just the field last complained
    // about. The next message therefore proves the order: formula, update coefficient, code,
    // denomination.
    TarifaAGuardar tarifa{Familia::Cuota, "", "", "   ", true, 0};
    EXPECT_EQ(comprobarTarifa(tarifa)->mensaje.texto,
              "La fórmula de la Cuota de Intervención Profesional no es correcta");
    EXPECT_EQ(comprobarTarifa(tarifa)->mensaje.titulo, "Error en macro de fórmula");
    tarifa.formula = "m._A*2";
    EXPECT_EQ(comprobarTarifa(tarifa)->mensaje.texto, "Se desconoce tipo de coeficiente de actualización");
    tarifa.tabla_fa = SinFactor;
    EXPECT_EQ(comprobarTarifa(tarifa)->entrada, Entrada::Tarifa);
    tarifa.tarifa = "EJ-1";
    EXPECT_EQ(comprobarTarifa(tarifa)->mensaje.texto, "Se desconoce la denominación de la Tarifa");
    tarifa.denominacion = "EJEMPLO";
    // An empty result means that nothing stands in the way of saving.
    EXPECT_FALSE(comprobarTarifa(tarifa));

    // The codes family needs no update coefficient, and its formula ends in an operator here.
    const TarifaAGuardar codigos{Familia::Codigos, "", "", "m._A*", true, 0};
    EXPECT_EQ(comprobarTarifa(codigos)->mensaje.texto, "La fórmula del cálculo de Honorarios no es correcta");
    EXPECT_EQ(comprobarTarifa(codigos)->mensaje.titulo, "Error en Macro de fórmula");
    const TarifaAGuardar prima{Familia::Prima, "A", "EJEMPLO", "m._C", false, 0};
    EXPECT_EQ(comprobarTarifa(prima)->mensaje.texto, "La fórmula de la Prima complementaria no es correcta");

    // A text of spaces alone counts as missing, here and in the denomination two lines below.
    EXPECT_EQ(comprobarRenombre({Familia::Honorarios, " ", "X", "1"})->mensaje.texto, "Tarifa desconocida");
    EXPECT_EQ(comprobarNuevaTarifa({"", "X"})->mensaje.texto, "Se desconoce el código de Tarifa");
    EXPECT_EQ(comprobarNuevaTarifa({"EJ", " "})->entrada, Entrada::Denominacion);
}

TEST(Garantias, MembersMoveToTheNearestTierWithinTwentyPerCent)
{
    // Each tier holds the amount in pesetas and in euros. They are out of order on purpose of the
    // cases, with a zero tier among them, so the search cannot rely on sorting.
    const std::vector<Tier> tiers{
        {0, 0}, {aPesetas(150'000), 150'000}, {aPesetas(120'000), 120'000}, {aPesetas(200'000), 200'000}};
    // The tier above is tried first and taken if the rise is under 20 %: 130,000 goes up to
    // 150,000 (15.4 %), although 120,000 is closer. From 125,000 the rise is exactly 20 %, which
    // is too much, so it goes down to 120,000. An amount equal to a tier gives Sube; zero, or an
    // amount above the top tier by 25 %, gives SinCambio.
    const std::pair<Decimal, Traslado::Resultado> casos[] = {
        {130'000, Traslado::Sube}, {125'000, Traslado::Baja},      {160'000, Traslado::Baja},
        {120'000, Traslado::Sube}, {250'000, Traslado::SinCambio}, {0, Traslado::SinCambio}};
    for (const auto& [euros, resultado] : casos)
        EXPECT_EQ(trasladarGarantia(aPesetas(euros), tiers).resultado, resultado) << euros;
    EXPECT_EQ(trasladarGarantia(aPesetas(130'000), tiers).tier.euros, 150'000);
    EXPECT_EQ(trasladarGarantia(aPesetas(125'000), tiers).tier.euros, 120'000);
    EXPECT_EQ(trasladarGarantia(aPesetas(160'000), tiers).tier.euros, 150'000);
    // From 95,000 the rise to 120,000 is about 26 %, and only the zero tier lies below, so the
    // case is left to be reported.
    EXPECT_EQ(trasladarGarantia(aPesetas(95'000), {{0, 0}, {aPesetas(120'000), 120'000}}).resultado,
              Traslado::Informar);
    EXPECT_EQ(aPesetas(150'000), 24'957'900);
    EXPECT_EQ(aEuros(19'966'320), 120'000);
}

TEST(Visado, TheScaleOfACollegeByAmount)
{
    // A row holds the college, its upper limit in pesetas and in euros, and the fee in pesetas and
    // in euros. The larger limit comes first, so the lookup must find the smallest limit that
    // covers the amount, not the first.
    const std::vector<TramoVisado> escala{
        {37, 9'000, 54.09_d, 16'639, 100}, {37, 1'000, 6.01_d, 8'319, 50}, {9, 100'000, 601.01_d, 1, 1}};
    EXPECT_EQ(derechosDeVisado(escala, 37, 0, false), 8'319);
    // Limits are inclusive: 1,000 stays in the lower step and 1,001 moves to the next. The last
    // argument chooses the euro columns.
    EXPECT_EQ(derechosDeVisado(escala, 37, 1'000, false), 8'319);
    EXPECT_EQ(derechosDeVisado(escala, 37, 1'001, false), 16'639);
    EXPECT_EQ(derechosDeVisado(escala, 37, 54.09_d, true), 100);
    // No fee is given above the college's highest limit, nor for a college without rows.
    EXPECT_FALSE(derechosDeVisado(escala, 37, 9'001, false));
    EXPECT_FALSE(derechosDeVisado(escala, 8, 1, false));
    EXPECT_EQ(aEuros(1'000), 6.01_d);
    // At 166.386 pesetas per euro, 6.01 gives 999.98, which is rounded to 1,000.
    EXPECT_EQ(aPesetas(6.01_d), 1'000);
    EXPECT_EQ(aPesetas(30.05_d), 5'000);
    // The product would be over a million million pesetas, so the result stops at the given
    // maximum.
    EXPECT_EQ(pesetasDeEuros(7'000'000'000, maximoPesetasVisado), maximoPesetasVisado);
}

} // namespace
} // namespace tavorix::test
