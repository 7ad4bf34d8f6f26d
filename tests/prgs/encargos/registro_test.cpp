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
    const PeticionCostes p = peticionCostes(a, e);
    EXPECT_EQ(p.tiposCoste, "CT");
    EXPECT_EQ(p.codigo, "00001");
    EXPECT_EQ(p.superficie, 1800);
    EXPECT_EQ(p.volumen, 5400);
    EXPECT_EQ(p.tiposIntervencion, "<0>");
}

TEST_F(RegistroEncargo, VisaRightsFromTheCollegesBands)
{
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
