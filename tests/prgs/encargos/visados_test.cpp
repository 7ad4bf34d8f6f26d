/*
 * Checks how the visa fee of a commission is worked out. The mode in the settings decides the
 * source: a percentage of the quota, the band that holds the quota, the result of a calculator or
 * a fixed tariff picked by the user. Surcharges for urgency and site direction are then added in
 * the commission's currency. Questions and messages go through guion, where a test queues the
 * expected text, and any answer, before the call. In college 42 the fee is also taken off the
 * quota, so results have to be carried from one run to the next.
 */
#include "prgs/encargos/visados.h"

#include "support/practica/guion.h"
#include "support/prueba.h"

namespace tavorix::test {
namespace {

// One row of the table below: the commission's data first and the expected tariff code last.
struct Tarifa {
    int colegio;
    bool soloRegistro;
    int claseVisado;
    int tramitacion;
    const char* intervencion;
    const char* obra;
    const char* codigo;
};

TEST(Visados, TariffCodesOfEachCollege)
{
    // Neighbouring rows isolate one input. In college 10 the visa class alone turns VTIP into VIP,
    // and in college 6 it turns VIO into VIV; in college 40 the type of work alone turns the
    // ending UR into D.
    const std::vector<Tarifa> casos{
        {40, false, 1, 1, "12", "72", "VIP-12-UR"},  {40, false, 1, 1, "12", "92", "VIP-12-D"},
        {49, false, 1, 1, "12", "83", "TIP-12-IG"},  {37, true, 1, 1, "04", "11", "RIP-SS-G"},
        {37, true, 1, 1, "15", "11", "RIP-15-P"},    {37, false, 1, 1, "011", "11", "VIP-SS-R"},
        {10, false, 3, 3, "11", "11", "VTIP-11"},    {10, false, 1, 3, "11", "11", "VIP-11"},
        {6, false, 2, 1, "11", "11", "VIO-11"},      {6, false, 3, 1, "11", "11", "VIV-11"},
        {5, false, 1, 1, "131", "71", "TIP-131-UR"}, {28, false, 1, 1, "11", "72", "TIP-11"},
    };
    for (const Tarifa& c : casos) {
        EncargoVisado e{.colegio = c.colegio,
                        .soloRegistro = c.soloRegistro,
                        .claseVisado = c.claseVisado,
                        .tramitacion = c.tramitacion,
                        .tipoIntervencion = c.intervencion,
                        .tipoObra = c.obra};
        EXPECT_EQ(tarifaVisado(e), c.codigo) << c.colegio << ' ' << c.intervencion << ' ' << c.obra;
    }
    // A tariff already written in the commission is kept, whatever the other fields would give.
    EXPECT_EQ(tarifaVisado({.colegio = 40, .tarifa = "VIP-99"}), "VIP-99");
    EXPECT_EQ(tarifaVisadoFija({.colegio = 5, .tipoIntervencion = "11"}), "TIP-11");
}

class VisadosPorTramos : public testing::Test {
protected:
    VisadosPorTramos()
    {
        ajustes._visados = 3;
        ajustes._ncolegio = 37;
        ajustes._vis_moneda = "Euro";
        encargo.moneda = "Euro";
        encargo.tipoIntervencion = "12";
    }

    // Runs the calculation with no calculator result or chosen tariff. The quota stays in the
    // fixture's commission, as do the changes a test makes to the settings, so successive calls
    // build on each other.
    Decimal derechos(Decimal cuota)
    {
        encargo.cuota = cuota;
        return calcularVisado(ajustes, encargo, tramos, {}, guion).derechos;
    }

    Ajustes ajustes;
    EncargoVisado encargo;
    // Each band holds the college, the limit and fee in pesetas, then the limit and fee in euros.
    std::vector<TramoVisado> tramos{
        {37, 100000, 5000, 600, 30}, {37, 500000, 10000, 3000, 60}, {40, 1, 1, 9, 9}};
    Guion guion;
};

TEST_F(VisadosPorTramos, TheBandThatHoldsTheQuota)
{
    // The limit belongs to its band: 600 still pays 30, and one cent more pays 60. Above the last
    // limit there is no fee and the flag stays off.
    EXPECT_EQ(derechos(600), 30);
    EXPECT_EQ(derechos(600.01_d), 60);
    EXPECT_EQ(derechos(3000.01_d), 0);
    EXPECT_TRUE(calcularVisado(ajustes, encargo, tramos, {}, guion).derVisado == false);
    encargo.moneda = "PTA";
    EXPECT_EQ(derechos(100000), 5000);
    // The quota is compared with its fraction; rounded first to 100000 it would stay in the lower
    // band and pay 5000.
    EXPECT_EQ(derechos(100000.40_d), 10000);
}

TEST_F(VisadosPorTramos, UrgencyIsCappedAtTheBandAndSiteDirectionIsAdded)
{
    encargo.urgente = true;
    ajustes._vis_urg = 50;
    // The urgency setting is an amount, not a percentage. 50 is added to the band's 60, while 100
    // is cut to 60, so the sum cannot pass twice the band.
    EXPECT_EQ(derechos(1000), 110);
    ajustes._vis_urg = 100;
    EXPECT_EQ(derechos(1000), 120);

    encargo.urgente = false;
    ajustes._vis_do = 5000;
    ajustes._vis_moneda = "PTA";
    encargo.tipoIntervencion = "14";
    // 5000 pesetas / 166.386 is 30.05 euros, on top of the band's 60.
    EXPECT_EQ(derechos(1000), 90.05_d);

    // Without an intervention type the program cannot tell whether there is site direction and
    // asks; only a yes adds the surcharge.
    encargo.tipoIntervencion = "";
    guion.espera("¿El encargo lleva Dirección de obra?", Respuesta::No);
    EXPECT_EQ(derechos(1000), 60);
    guion.espera("¿El encargo lleva Dirección de obra?", Respuesta::Si);
    EXPECT_EQ(derechos(1000), 90.05_d);
}

TEST_F(VisadosPorTramos, AnotherCurrencyKeepsTheRights)
{
    encargo.moneda = "USD";
    encargo.derechos = 12;
    guion.espera("Los derechos de visado solo se facturan en EUROS\nCambie la moneda de trabajo");
    // The message is shown and the fee already in the commission, 12, comes back instead of a
    // band.
    EXPECT_EQ(derechos(1000), 12);
}

// The surcharges of the settings pass into the commission's currency at 166.386: into pesetas to whole
// pesetas, into euros to the cent; kept in any other currency they count nothing. The site direction goes
// with every intervention type that begins with "14".
TEST_F(VisadosPorTramos, TheSurchargesPassIntoTheCommissionsCurrency)
{
    ajustes._vis_do = 30;
    ajustes._vis_moneda = " euro ";
    encargo.moneda = "PTA";
    encargo.tipoIntervencion = "141";
    // 30 × 166.386 is 4991.58, so 4992 whole pesetas are added to the band's 5000.
    EXPECT_EQ(derechos(100000), 5000 + 4992);

    encargo.moneda = "Euro";
    EXPECT_EQ(derechos(1000), 90);
    ajustes._vis_moneda = "USD";
    EXPECT_EQ(derechos(1000), 60);
    // A surcharge in an unconvertible currency is dropped without telling the user.
    EXPECT_TRUE(guion.mensajes.empty());

    EXPECT_EQ(recargoEn(5000, "PTA", "EURO"), 30.05_d);
    EXPECT_EQ(recargoEn(5000, "pta", "PTA"), 5000);
    EXPECT_EQ(recargoEn(30.05_d, "EURO", "PTA"), 5000);
    EXPECT_EQ(recargoEn(30, "Euro", "Euro"), 30);
}

// With a fixed fee or the college's calculator, a surcharge adds the whole band lookup to the fee chosen.
TEST_F(VisadosPorTramos, WithAFixedFeeASurchargeAddsTheBandLookup)
{
    ajustes._visados = 5;
    ajustes._vis_do = 5000;
    ajustes._vis_moneda = "PTA";
    encargo.tipoIntervencion = "14";
    encargo.cuota = 1000;
    // A chosen tariff carries its code, the fee in pesetas and the fee in euros.
    const RespuestaVisado fija{.seleccion = tarifas::SeleccionVisado{"TIP-14", 10000, 60.10_d}};
    const ResultadoVisado r = calcularVisado(ajustes, encargo, tramos, fija, guion);
    // The fixed 60.10, the band's 60 for a quota of 1000 and the converted surcharge of 30.05 add
    // up to 150.15.
    EXPECT_EQ(r.derechos, 60.10_d + 60 + 30.05_d);
    EXPECT_TRUE(r.derVisado);

    // With no surcharge the bands are not looked up, and the fixed fee stands alone.
    ajustes._vis_do = 0;
    EXPECT_EQ(calcularVisado(ajustes, encargo, tramos, fija, guion).derechos, 60.10_d);
}

TEST(Visados, CalculatorAndFixedFeeModes)
{
    Ajustes a;
    a._separadordec = ",";
    Guion guion;

    a._visados = 4;
    EncargoVisado e{.colegio = 6, .soloRegistro = true, .tramitacion = 1, .moneda = "Euro", .derechos = 7};
    // Mode 4 needs a calculator result. Without one nothing changes, so the caller must look at
    // cambia before storing the rest.
    EXPECT_FALSE(calcularVisado(a, e, {}, {}, guion).cambia);

    const RespuestaVisado calculo{honorarios::ResultadoCalculadora{55.5_d, "Euro", "T", "RIP-12", "Registro"}};
    // Only registered in college 6, the commission is exempt: the fee is 0 but the calculator's
    // tariff is still taken. College 37 charges the same result in full.
    guion.espera("está exento de cuota por Registro");
    ResultadoVisado r = calcularVisado(a, e, {}, calculo, guion);
    EXPECT_EQ(r.derechos, 0);
    EXPECT_EQ(r.tarifa, "RIP-12");
    e.colegio = 37;
    EXPECT_EQ(calcularVisado(a, e, {}, calculo, guion).derechos, 55.5_d);

    a._visados = 5;
    EXPECT_FALSE(calcularVisado(a, e, {}, {}, guion).cambia);
    const RespuestaVisado fija{.seleccion = tarifas::SeleccionVisado{"TIP-11", 10000, 60.10_d}};
    r = calcularVisado(a, e, {}, fija, guion);
    EXPECT_EQ(r.tarifa, "TIP-11");
    EXPECT_EQ(r.derechos, 60.10_d);
    EXPECT_TRUE(r.derVisado);
    e.moneda = "PTA";
    // The peseta amount of the tariff is used as it is; converting 60.10 euros would give 9999.80.
    EXPECT_EQ(calcularVisado(a, e, {}, fija, guion).derechos, 10000);

    a._visados = 2;
    a._cip = 2;
    // The percentage mode depends on how the quota is calculated: with _cip at 2 it gives only a
    // message, and with 1 it takes 5% of 1000, which is 50.
    guion.espera("con el cálculo de la CUOTA de INTERVENCIÓN PROFESIONAL");
    EXPECT_FALSE(calcularVisado(a, e, {}, {}, guion).cambia);
    a._cip = 1;
    a._vis_porc = 5;
    e.cuota = 1000;
    EXPECT_EQ(calcularVisado(a, e, {}, {}, guion).derechos, 50);
}

TEST(Visados, College42TakesTheRightsOffTheQuotaOnce)
{
    Ajustes a;
    a._visados = 4;
    a._cip = 1;
    a._separadordec = ".";
    Guion guion;
    EncargoVisado e{.colegio = 42, .moneda = "Euro", .cuota = 500};
    // Carries the results back into the commission as a caller has to. The quota held there is
    // already net, so derechosRestados must travel with it, or the next run would take the fee off
    // again.
    auto calcular = [&](Decimal derechos) {
        const ResultadoVisado r = calcularVisado(
            a, e, {}, {honorarios::ResultadoCalculadora{derechos, "Euro", "T", "TIP-12", ""}}, guion);
        e.cuota = r.cuota.value_or(e.cuota);
        e.derechos = r.derechos;
        e.derechosRestados = r.derechosRestados;
    };
    // Each run first gives back what the last one took: 500 - 80 is 420, and 420 + 80 - 100 is
    // 400.
    calcular(80);
    EXPECT_EQ(e.cuota, 420);
    calcular(80); // asked again: still taken off once
    EXPECT_EQ(e.cuota, 420);
    calcular(100);
    EXPECT_EQ(e.cuota, 400);
    calcular(600);
    EXPECT_EQ(e.cuota, 0);
    // A fee of 600 leaves the quota at 0 and not below. What is remembered must be the 500 really
    // taken; with 600 this run would give 520 instead of 420.
    calcular(80);
    EXPECT_EQ(e.cuota, 420);

    EncargoVisado sinCuota{.colegio = 42, .moneda = "Euro"};
    // With no quota to reduce, the user is asked whether to calculate it. A yes sets calcularCuota
    // and leaves the quota unset.
    guion.espera("¿Desea realizar el cálculo de la CIP", Respuesta::Si);
    const ResultadoVisado r =
        calcularVisado(a, sinCuota, {}, {honorarios::ResultadoCalculadora{80, "Euro", "T", "", ""}}, guion);
    EXPECT_TRUE(r.calcularCuota);
    EXPECT_FALSE(r.cuota);

    // A quota computed afterwards has the rights taken off, and a later visa run does not take them again.
    const CuotaCalculada q = cuotaCalculada(a, 42, 1000, 150, guion);
    EXPECT_EQ(q.cuota, 850);
    e = {.colegio = 42,
         .moneda = "Euro",
         .cuota = q.cuota,
         .derechos = 150,
         .derechosRestados = q.derechosRestados};
    calcular(150);
    EXPECT_EQ(e.cuota, 850);
    // With no fee yet the user is asked about calculating it, and after a no the quota stays
    // whole. College 37 takes nothing off and asks nothing.
    guion.espera("¿Desea realizar el cálculo de los derechos", Respuesta::No);
    EXPECT_EQ(cuotaCalculada(a, 42, 1000, 0, guion).cuota, 1000);
    EXPECT_EQ(cuotaCalculada(a, 37, 1000, 150, guion).cuota, 1000);
}

} // namespace
} // namespace tavorix::test
