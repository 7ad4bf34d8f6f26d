/*
 * Opens the calculators and tariff screens one after another and checks two things about their
 * shared buttons: the tips on Aceptar and Cancelar, and that Alt+C closes the screen through
 * Cancelar. Each test is a table of screens and one loop over it, so covering a new screen takes
 * one more entry. The first test only reads properties and can hold its windows open together; the
 * second sends a real key, so it opens each screen in its turn and looks at the database once they
 * are all closed.
 */
#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/tarifas.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

class AceptarCancelar : public ConPantallas {};

// The tariff screens and the calculators put the framework's Aceptar and Cancelar under the mouse with their
// tips, whichever screen built them.
TEST_F(AceptarCancelar, EveryTariffScreenTipsItsButtons)
{
    // The vector owns the windows until the test ends, so all six are open at the same time. That
    // does no harm here because nothing below depends on which one is active.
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
        // Both buttons are looked up by object name, so a screen that renames one fails here even
        // if its caption is unchanged.
        auto* aceptar = ventana->findChild<QPushButton*>("Cmdaceptar");
        auto* cancelar = ventana->findChild<QPushButton*>("Cmdcancelar");
        // A missing button ends the whole test rather than this pass only, since the pointers are
        // dereferenced just below.
        ASSERT_TRUE(aceptar && cancelar);
        EXPECT_EQ(aceptar->toolTip(), "Aceptar");
        EXPECT_EQ(cancelar->toolTip(), "Cancelar");
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Cancelar's key C, as its caption shows, works on every calculator and tariff screen: no other button takes
// it, and the screen closes with nothing done.
TEST_F(AceptarCancelar, AltCIsCancelarOnEveryScreen)
{
    cargarReferencia(app);
    // The entries hold functions and not open windows: a screen is built when its turn comes and
    // destroyed at the end of its pass, so the key never finds an earlier screen still open.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<Formulario>()>>> pantallasConC{
        {"fees calculator", [&] { return abrir(pantallas::calHono, {.encargo = "00001"}); }},
        {"quota calculator", [&] { return abrir(pantallas::calCip, {.encargo = "00001"}); }},
        {"quota by codes", [&] { return abrir(pantallas::calCipt, {.encargo = "00001", .cuota = true}); }},
        {"premium", [&] { return abrir(pantallas::calSrc, {.encargo = "00001"}); }},
        {"processing costs",
         [&] { return abrir(pantallas::formCostes, {.codigo = "00001", .tiposCoste = "CT"}); }},
        {"cost line", [&] { return abrir(pantallas::formCostesLinea, {.opcion = "NUEVO", .tipoCoste = "C"}); }},
        {"table editor", [&] { return abrir(pantallas::tablah1); }},
        {"premium brackets", [&] { return abrir(pantallas::tablasK); }},
        {"premium coefficients", [&] { return abrir(pantallas::tablasC); }},
        {"guarantees", [&] { return abrir(pantallas::tablasG); }},
        {"codes of works", [&] { return abrir(pantallas::tablaIn); }},
        {"visa rights by amount", [&] { return abrir(pantallas::tablaDI); }},
        {"visa rights by tariff", [&] { return abrir(pantallas::tablaDV); }},
        {"tariff picker", [&] { return abrir(pantallas::buscarTarifa, {.tabla = "hono_tab"}); }},
        {"new tariff", [&] { return abrir(pantallas::tablaNu); }},
        {"description",
         [&] {
             // Opened for editing on a tariff with no description stored, the case in which a row
             // could be left behind; the count of Q9 at the end looks for it.
             return abrir(pantallas::ayudaTarifas,
                          {.tipo = "2", .version = "C", .colegio = 37, .tarifa = "Q9", .editar = true});
         }},
    };
    for (const auto& [nombre, abrirla] : pantallasConC) {
        SCOPED_TRACE(nombre);
        std::unique_ptr<Formulario> ventana = abrirla();
        ASSERT_TRUE(ventana && ventana->isVisible());
        // The key press names no window, so the screen has to be the active one for Alt+C to reach
        // it.
        QApplication::setActiveWindow(ventana.get());
        QApplication::processEvents();
        pulsar(Qt::Key_C, Qt::AltModifier);
        QTest::qWait(300); // a button pressed by its key comes up again a moment later
        // Closing does not destroy the screen, which the unique_ptr still owns, so its visibility
        // can be read here.
        EXPECT_FALSE(ventana->isVisible());
        EXPECT_TRUE(guion.mensajes.empty());
        // A failed EXPECT lets the loop go on; without this, one screen's message would fail all
        // the screens after it.
        guion.mensajes.clear();
    }
    EXPECT_EQ(app.db.count(costes_col, where(costes_col.codigo, "00001")), 0);
    EXPECT_EQ(app.db.count(help_tar, where(help_tar.tarifa, "Q9")), 0);
}

} // namespace
} // namespace tavorix::test
