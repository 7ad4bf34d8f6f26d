/*
 * Squeezes each calculator and tariff screen to its smallest size, checks that its contents still
 * fit, then closes it and opens it a second time to compare sizes. The table holds functions
 * because every screen has to be built twice from the same request. The order matters: the opening
 * size is read before the squeeze, and the second opening comes after the close.
 */
#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/tarifas.h"
#include "support/pantallas/al_minimo.h"
#include "support/pantallas/pantallas.h"

#include <functional>

namespace tavorix::test {
namespace {

class AlMinimo : public ConPantallas {};

// The tariff screens and the calculators, their edges dragged in as far as they go, show every box, grid and
// button whole and apart, and open again at the size they had.
TEST_F(AlMinimo, EveryTariffScreenKeepsItsContentsApart)
{
    cargarReferencia(app);
    // The first text of each entry is only the label that a failure is reported under; the
    // function beside it decides what is opened, and with which request.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<Formulario>()>>> pantallasDeTarifas =
        {
            {"fees calculator", [&] { return abrir(pantallas::calHono, {.encargo = "00001"}); }},
            {"quota calculator", [&] { return abrir(pantallas::calCip, {.encargo = "00001"}); }},
            {"quota by codes", [&] { return abrir(pantallas::calCipt, {.encargo = "00001", .cuota = true}); }},
            {"premium", [&] { return abrir(pantallas::calSrc, {.encargo = "00001"}); }},
            {"processing costs",
             [&] { return abrir(pantallas::formCostes, {.codigo = "00001", .tiposCoste = "CT"}); }},
            {"cost line",
             [&] { return abrir(pantallas::formCostesLinea, {.opcion = "NUEVO", .tipoCoste = "C"}); }},
            {"tablah_1", [&] { return abrir(pantallas::tablah1); }},
            {"tablah_2", [&] { return abrir(pantallas::tablah2); }},
            {"tablah_3", [&] { return abrir(pantallas::tablah3); }},
            {"tablac_1", [&] { return abrir(pantallas::tablac1); }},
            {"tablac_2", [&] { return abrir(pantallas::tablac2); }},
            {"tablac_3", [&] { return abrir(pantallas::tablac3); }},
            {"tablat_c", [&] { return abrir(pantallas::tablatC); }},
            {"tablat_k", [&] { return abrir(pantallas::tablatK); }},
            {"tablat_d", [&] { return abrir(pantallas::tablatD); }},
            {"premium brackets", [&] { return abrir(pantallas::tablasK); }},
            {"premium coefficients", [&] { return abrir(pantallas::tablasC); }},
            {"guarantees", [&] { return abrir(pantallas::tablasG); }},
            {"codes of works", [&] { return abrir(pantallas::tablaIn); }},
            {"visa rights by amount", [&] { return abrir(pantallas::tablaDI); }},
            {"visa rights by tariff", [&] { return abrir(pantallas::tablaDV); }},
            {"tariff picker", [&] { return abrir(pantallas::buscarTarifa, {.tabla = "hono_tab"}); }},
            {"new tariff", [&] { return abrir(pantallas::tablaNu); }},
        };
    for (const auto& [nombre, abrirla] : pantallasDeTarifas) {
        SCOPED_TRACE(nombre);
        std::unique_ptr<Formulario> ventana = abrirla();
        ASSERT_TRUE(ventana && ventana->isVisible());
        // Taken before the edges are moved, as this is the size the second opening is measured
        // against.
        const QSize abierta = ventana->size();
        // The helper returns what it found out of place, so an empty list is the passing result.
        EXPECT_EQ(fueraDeSitioAlMinimo(*ventana), QStringList());
        ventana->close();
        // This is a second, separate window, destroyed at the end of the statement. If the first
        // opened at 800 by 600 and was squeezed to 500 by 400, this one must again measure 800 by
        // 600.
        EXPECT_EQ(abrirla()->size(), abierta);
    }
}

} // namespace
} // namespace tavorix::test
