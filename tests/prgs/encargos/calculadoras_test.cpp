#include "prgs/encargos/calculadoras.h"

#include "support/prueba.h"

namespace tavorix::test {
namespace {

TEST(Calculadoras, ResultStringsAreCutByPosition)
{
    const QString texto = escribirResultadoCalculadora({4000, "Euro", "A", "TIP-05", "Tarifa general"}, ",");
    EXPECT_EQ(texto.size(), 88);
    EXPECT_EQ(texto.left(12), "     4000,00");
    const auto r = leerResultadoCalculadora(texto, ",");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->importe, 4000);
    EXPECT_EQ(r->moneda, "Euro");
    EXPECT_EQ(r->version, "A");
    EXPECT_EQ(r->tarifa, "TIP-05");
    EXPECT_FALSE(leerResultadoCalculadora("", ","));

    const auto costes = leerTotalesCostes("<300,00><EURO><120,00><150,00><30,00>", ",");
    ASSERT_TRUE(costes);
    EXPECT_EQ(costes->total, 300);
    EXPECT_EQ(costes->moneda, "EURO");
    EXPECT_EQ(costes->gastos, 30);
    EXPECT_FALSE(leerTotalesCostes("", ","));
}

TEST(Calculadoras, DetailedCostsInTheCardsCurrency)
{
    const TotalesCostes t{300, "EURO", 120, 150, 30};
    const CostesEncargo euros = costesEnEncargo(t, "Euro");
    EXPECT_EQ(euros.cuota_vis, 300);
    EXPECT_EQ(euros.cuota_i_p, 120);
    EXPECT_TRUE(euros.der_visado);
    EXPECT_TRUE(euros.cip);
    const CostesEncargo pesetas = costesEnEncargo(t, "PTA");
    EXPECT_EQ(pesetas.cuota_vis, 49916);
    EXPECT_EQ(pesetas.cuota_i_p, 19966);
    EXPECT_FALSE(costesEnEncargo({10, "Euro", 0, 0, 10}, "Euro").der_visado);
    EXPECT_EQ(tiposCoste(1, 2), "CT");
    EXPECT_EQ(tiposCoste(5, 1), "");
    EXPECT_EQ(tiposIntervencion("12", " "), "<12>");
    EXPECT_EQ(tiposIntervencion("12", "21"), "<12><21>");
}

TEST(Calculadoras, MemberShareList)
{
    const QString lista = listaParticipes({{"00003", 60}, {"00007", 40}});
    EXPECT_EQ(lista, "00003  6000000007  40000");
    EXPECT_EQ(listaParticipes({{"00001", 33.333_d}}), "00001  33333");
    EXPECT_EQ(listaParticipes({{"00001", 100}}), "00001 100000");
    const auto leidos = leerListaParticipes(lista);
    ASSERT_EQ(leidos.size(), 2u);
    EXPECT_EQ(leidos[1].codigo, "00007");
    EXPECT_EQ(leidos[1].porcentaje, 40);
}

TEST(Calculadoras, PaymentsDataAndQuotaRules)
{
    using Par = std::pair<QString, QString>;
    EXPECT_EQ(porcentajePrimerPago(2000, 500), 25);
    EXPECT_EQ(porcentajePrimerPago(2000, 2500), 100);
    EXPECT_EQ(primerPago(2000, 25), 500);
    EXPECT_EQ(datoCuota(400, 3000, "92"), 3000);
    EXPECT_EQ(datoHonorarios(400, 3000), 400);
    EXPECT_EQ(datoCuota(0, 3000, "11"), 3000);
    EXPECT_EQ(derechosSobreCuota(4000, 5, 40), 500);
    EXPECT_EQ(derechosSobreCuota(4000, 5, 0), 20000);
    EXPECT_EQ(tarifaCuota(42, 1, "X", "", "05"), (Par{"TIP-05", "C"}));
    EXPECT_EQ(tarifaCuota(42, 1, "X", "A", "05"), (Par{"X", "C"}));
    EXPECT_EQ(tarifaCuota(37, 1, "X", "A", "05"), (Par{"X", "A"}));
}

} // namespace
} // namespace tavorix::test
