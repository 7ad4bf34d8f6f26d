#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QPushButton>

namespace tavorix::test {
namespace {

class AceptarCancelar : public ConPantallas {};

// The tariff screens and the calculators put the framework's Aceptar and Cancelar under the mouse with their
// tips, whichever screen built them.
TEST_F(AceptarCancelar, EveryTariffScreenTipsItsButtons)
{
    std::vector<std::pair<const char*, std::unique_ptr<Formulario>>> ventanas;
    ventanas.emplace_back("fees calculator", abrir(pantallas::calHono));
    ventanas.emplace_back("cost line",
                          abrir(pantallas::formCostesLinea, {.opcion = "NUEVO", .tipoCoste = "C"}));
    ventanas.emplace_back("table editor", abrir(pantallas::tablah1));
    ventanas.emplace_back("reference table", abrir(pantallas::tablaIn));
    ventanas.emplace_back("tariff picker", abrir(pantallas::buscarTarifa, {.tabla = "hono_tab"}));
    ventanas.emplace_back("new tariff", abrir(pantallas::tablaNu));
    for (const auto& [nombre, ventana] : ventanas) {
        SCOPED_TRACE(nombre);
        auto* aceptar = ventana->findChild<QPushButton*>("Cmdaceptar");
        auto* cancelar = ventana->findChild<QPushButton*>("Cmdcancelar");
        ASSERT_TRUE(aceptar && cancelar);
        EXPECT_EQ(aceptar->toolTip(), "Aceptar");
        EXPECT_EQ(cancelar->toolTip(), "Cancelar");
    }
}

} // namespace
} // namespace tavorix::test
