/*
 * Checks the step between the commission's row and the rules that work on plain structures. A row
 * is loaded from the sample data, turned into the input of a rule or of a calculator call, and the
 * result is written back into the same record. The visa test runs that whole path: bands from the
 * database, the calculation, then the fee and its flag in the row.
 */
#include "prgs/encargos/registro.h"

#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

using RegistroEncargo = ConPractica;

TEST_F(RegistroEncargo, TheRulesReadAndWriteTheCommissionsRow)
{
    cargarMuestra(app);
    Record e = app.db.find(encargos.codigo, "00001").value();
    const DatosAvisos d = datosAvisos(e);
    EXPECT_EQ(d.municipio, "SALAMANCA");
    EXPECT_EQ(d.viviendas, 12);
    EXPECT_TRUE(d.protegidas);

    // Euros to pesetas: every amount and the budget, now in millions.
    convertirEncargo(e, "PTA", 1, 0.0060101210_d, 0);
    EXPECT_EQ(e[encargos.pem], 207982502);
    // The budget in its short form follows the new currency: 207982502 pesetas are 207.98
    // millions, which rounds to 208.
    EXPECT_EQ(e[encargos.material], 208);
    EXPECT_EQ(e[encargos.honorarios], 4076540);
    EXPECT_EQ(e[encargos.moneda], "PTA");

    aplicarCostes(e, costesEnEncargo({300, "EURO", 120, 150, 30}, "Euro"));
    EXPECT_EQ(e[encargos.vtarifac], "#");
    EXPECT_EQ(e[encargos.tarifa_der], "#");
    EXPECT_EQ(e[encargos.cuota_vis], 300);
    EXPECT_TRUE(e[encargos.cip]);

    Ajustes a;
    a._cip = 1;
    a._visados = 2;
    const honorarios::ParametrosCostes p = parametrosCostes(a, e);
    EXPECT_EQ(p.tiposCoste, "CT");
    EXPECT_EQ(p.codigo, "00001");
    EXPECT_EQ(p.superficie, 1800);
    EXPECT_EQ(p.volumen, 5400);
    EXPECT_EQ(p.demarcacion, 37);
    EXPECT_EQ(p.tiposIntervencion, QStringList{"0"});
}

TEST_F(RegistroEncargo, CalculatorsAreOpenedWithTheCommissionsData)
{
    cargarMuestra(app);
    Record e = app.db.find(encargos.codigo, "00001").value();
    e.set(encargos.tipo_obra, "92");
    // Surface and volume are given different values so that the figure passed to a calculator
    // shows which of the two was chosen.
    e.set(encargos.sup_total, 400);
    e.set(encargos.volumen, 3000);
    e.set(encargos.t_interv, "05");

    Ajustes a;
    a._cip = 1;
    using L = honorarios::LlamadaCalculadora;
    // The call is optional and is dereferenced unchecked here; mode 5 below is the case that
    // returns none.
    L cuota = *llamadaCuota(a, e);
    EXPECT_EQ(cuota.calculadora, L::Cuota);
    EXPECT_EQ(cuota.dato, 3000); // urbanisation goes by the volume
    EXPECT_EQ(llamadaHonorarios(e).dato, 400);
    // With the same mode, college 42 also gets a tariff code, made with the intervention type
    // "05", and a version.
    e.set(encargos.colegio, 42);
    cuota = *llamadaCuota(a, e);
    EXPECT_EQ(cuota.tarifa, "TIP-05");
    EXPECT_EQ(cuota.version, "C");

    // Mode 3 opens another calculator and goes by the surface, 400, where mode 1 took the volume.
    a._cip = 3;
    cuota = *llamadaCuota(a, e);
    EXPECT_EQ(cuota.calculadora, L::Prima);
    EXPECT_TRUE(cuota.modoCuota);
    EXPECT_EQ(cuota.dato, 400);
    a._cip = 4;
    EXPECT_EQ(llamadaCuota(a, e)->version, "C");
    a._cip = 5;
    EXPECT_FALSE(llamadaCuota(a, e));

    const L visado = llamadaVisado(e, "TIP-05");
    EXPECT_EQ(visado.version, "T");
    EXPECT_EQ(visado.tarifa, "TIP-05");

    const auto partes = participaciones(app.db.select(enc_apas, where(enc_apas.codigo, "00001")));
    ASSERT_EQ(partes.size(), 2u);
    EXPECT_EQ(partes[0].codigo, "00001");
    EXPECT_EQ(partes[0].porcentaje, 60);
}

TEST_F(RegistroEncargo, VisaRightsFromTheCollegesBands)
{
    // The band of college 40 also reaches past the quota of 1000 used below, so mixing the
    // colleges could give 1. Within college 37, 1000 is above 600 and under 3000, which gives 60.
    for (const auto& [colegio, hasta, importe] :
         {std::tuple{37, 600_d, 30_d}, {37, 3000_d, 60_d}, {40, 9000_d, 1_d}}) {
        Record r = app.db.newRecord(d_visado);
        r.set(d_visado.colegio, colegio);
        r.set(d_visado.hastaeuro, hasta);
        r.set(d_visado.importeeuro, importe);
        app.db.insert(d_visado, r);
    }
    cargarMuestra(app);
    Record e = app.db.find(encargos.codigo, "00001").value();
    e.set(encargos.cuota_i_p, 1000);
    app.ajustes._visados = 3;
    const ResultadoVisado r = calcularVisado(app.ajustes, encargoVisado(e, false, 0),
                                             tramosVisado(app.db, app.ajustes._ncolegio), {}, guion);
    aplicarVisado(e, r);
    EXPECT_EQ(e[encargos.cuota_vis], 60);
    EXPECT_TRUE(e[encargos.der_visado]);
    EXPECT_EQ(tramosVisado(app.db, 40).size(), 1u);
}

} // namespace
} // namespace tavorix::test
