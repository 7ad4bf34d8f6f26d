/*
 * Checks the calculations of a commission with fixed figures: costs in its currency, payments,
 * quota rates and the cases that call for a notice. Notices come back as values, so no script of
 * replies is needed.
 */
#include "prgs/encargos/calculadoras.h"

#include "support/prueba.h"

namespace tavorix::test {
namespace {

TEST(Calculadoras, DetailedCostsInTheCardsCurrency)
{
    // "EURO" and "Euro" are taken as the same currency, so the amounts stay as they are.
    const honorarios::TotalesCostes t{300, "EURO", 120, 150, 30};
    const CostesEncargo euros = costesEnEncargo(t, "Euro");
    EXPECT_EQ(euros.cuota_vis, 300);
    EXPECT_EQ(euros.cuota_i_p, 120);
    EXPECT_TRUE(euros.der_visado);
    EXPECT_TRUE(euros.cip);
    const CostesEncargo pesetas = costesEnEncargo(t, "PTA");
    // At 166.386 pesetas to the euro, 300 gives 49915.8 and 120 gives 19966.32, both rounded to
    // whole pesetas.
    EXPECT_EQ(pesetas.cuota_vis, 49916);
    EXPECT_EQ(pesetas.cuota_i_p, 19966);
    EXPECT_FALSE(costesEnEncargo({10, "Euro", 0, 0, 10}, "Euro").der_visado);
    EXPECT_EQ(tiposCoste(1, 2), "CT");
    EXPECT_EQ(tiposCoste(5, 1), "");
    EXPECT_EQ(tiposIntervencion("12", " "), QStringList{"12"});
    EXPECT_EQ(tiposIntervencion("12", "21"), QStringList({"12", "21"}));
}

TEST(Calculadoras, PaymentsDataAndQuotaRules)
{
    using Par = std::pair<QString, QString>;
    EXPECT_EQ(porcentajePrimerPago(2000, 500), 25);
    // 2500 of 2000 would be 125 %; the result is held at 100.
    EXPECT_EQ(porcentajePrimerPago(2000, 2500), 100);
    EXPECT_EQ(primerPago(2000, 25), 500);
    EXPECT_EQ(datoCuota(400, 3000, "92"), 3000);
    EXPECT_EQ(datoHonorarios(400, 3000), 400);
    EXPECT_EQ(datoCuota(0, 3000, "11"), 3000);
    // 4000 x 5 / 40 = 500; with 0 as the last argument the 20000 stays undivided.
    EXPECT_EQ(derechosSobreCuota(4000, 5, 40), 500);
    EXPECT_EQ(derechosSobreCuota(4000, 5, 0), 20000);
    // An empty fourth argument replaces "X" with "TIP-" and the type.
    EXPECT_EQ(tarifaCuota(42, 1, "X", "", "05"), (Par{"TIP-05", "C"}));
    EXPECT_EQ(tarifaCuota(42, 1, "X", "A", "05"), (Par{"X", "C"}));
    EXPECT_EQ(tarifaCuota(37, 1, "X", "A", "05"), (Par{"X", "A"}));
}

TEST(Calculadoras, WhenTheQuotaAndThePremiumAreRefusedOrAsked)
{
    Ajustes a;
    a._ncolegio = 37;
    a._nombrecol = " DORVENTAL ";
    EXPECT_FALSE(impideCalcularCuota(a, 0, ""));
    EXPECT_FALSE(impideCalcularCuota(a, 37, ""));
    // 40 is neither 0 nor the college's own 37; the name appears without its outer blanks.
    EXPECT_EQ(impideCalcularCuota(a, 40, "")->texto,
              "La localidad del objeto del trabajo no corresponde\na la Demarcación Colegial de DORVENTAL");
    a._cip = 5;
    EXPECT_THAT(impideCalcularCuota(a, 37, "SAN  MARTÍN del monte")->texto,
                Contiene("El COAAT de San Martín Del Monte no factura cuotas"));
    EXPECT_EQ(avisoHonorariosDeOtroColegio(a, 40)->titulo, "Advertencia: Selección de Colegio");
    EXPECT_FALSE(avisoHonorariosDeOtroColegio(a, 0));
    EXPECT_FALSE(preguntaPrimaComplementaria({2014, 12, 31}));
    EXPECT_EQ(preguntaPrimaComplementaria({2015, 1, 1})->botones, Botones::SiNo);
}

} // namespace
} // namespace tavorix::test
