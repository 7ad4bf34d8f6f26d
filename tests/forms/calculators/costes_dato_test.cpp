// What a row of the detailed processing costs hands its calculator as the datum of the works: the surface, the
// volume where there is no surface, and always the volume for the works measured by their volume.
#include "forms/calculators/costes_tramitacion.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix::test {
namespace {

// Opens the costs form on parameters written in the test, presses the button of its first row and
// reads what the calculator that comes up was given. The fixture fills the tables that are still
// empty and sets a default method, which the second test replaces on each pass. The reader goes to
// alAbrirse before the click, because the click is what opens the calculator. It copies the text
// into a local string and cancels, and the comparison comes after the click has returned.
class DatoDeLosCostes : public ConPantallas {
protected:
    DatoDeLosCostes()
    {
        // One transaction covers the whole load, and a table that already has rows is skipped, so
        // nothing is loaded twice. The table's own name picks the CSV under datos/.
        const Status hecho = app.db.transaction([&] {
            for (const Table* tabla :
                 std::initializer_list<const Table*>{&moneda, &cuota_ip, &cuota_t1, &interven})
                if (app.db.count(*tabla) == 0)
                    referencia::cargarArchivo(app.db, *tabla, sourcePath("datos/" + tabla->name() + ".csv"));
        });
        // A failed load is reported here but does not stop the test body. The ASSERT macros return
        // from the function, which a constructor cannot do.
        EXPECT_TRUE(succeeds(hecho));
        app.ajustes._ciptabla = "A";
        app.ajustes._cip = 1;
    }
};

TEST_F(DatoDeLosCostes, TheSurfaceOrTheVolumeByTheWorksType)
{
    // The volume is 400 in each case, so the text tells the source: type 11 with surface 120 gives
    // 120,00, with surface 0 it falls to 400,00, and types 91 to 93 give 400,00 in spite of their
    // surface of 120.
    const struct {
        const char* tipoObra;
        int superficie;
        QString dato;
    } casos[] = {
        {"11", 120, "120,00"}, {"11", 0, "400,00"},   {"91", 120, "400,00"},
        {"92", 120, "400,00"}, {"93", 120, "400,00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.tipoObra) + " " + std::to_string(caso.superficie));
        // One cost letter and one intervention type make a single row, so cmdCalcula0 below is its
        // button.
        auto ventana = abrir(pantallas::formCostes, honorarios::ParametrosCostes{.codigo = "00001",
                                                                                 .tiposCoste = "C",
                                                                                 .demarcacion = 37,
                                                                                 .tarifa = "Q1",
                                                                                 .presupuesto = 200'000,
                                                                                 .superficie = caso.superficie,
                                                                                 .volumen = 400,
                                                                                 .tiposIntervencion = {"14"},
                                                                                 .tipoObra = caso.tipoObra});
        auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
        // The two marks in angle brackets tell a calculator that never opened, or one without the
        // box, from a wrong datum.
        QString dato = "<not opened>";
        alAbrirse([&dato](QWidget& calculadora) {
            auto* caja = calculadora.findChild<QLineEdit*>("Dato");
            dato = caja ? caja->text().trimmed() : "<no box>";
            calculadora.findChild<QPushButton*>("Cmdcancelar")->click();
        });
        clic(costes.findChild<QPushButton*>("cmdCalcula0"));
        EXPECT_EQ(dato, caso.dato);
    }
}

// An official work reaches each method's calculator in that calculator's own terms: ticked in the calculators
// of the Council's tables and of the fees, as payment in full in those of the premium and of the codes.
TEST_F(DatoDeLosCostes, AnOfficialWorkReachesEachCalculatorInItsOwnTerms)
{
    // The four passes share the code 00001, so they start with no stored cost lines.
    app.db.execute("DELETE FROM costes_col");
    for (const int metodo : {1, 2, 3, 4}) {
        SCOPED_TRACE(metodo);
        app.ajustes._cip = metodo;
        auto ventana = abrir(pantallas::formCostes, honorarios::ParametrosCostes{.codigo = "00001",
                                                                                 .tiposCoste = "C",
                                                                                 .demarcacion = 37,
                                                                                 .tarifa = "Q1",
                                                                                 .presupuesto = 200'000,
                                                                                 .tiposIntervencion = {"14"},
                                                                                 .tipoObra = "11",
                                                                                 .oficial = true});
        auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
        QString oficial = "<not opened>";
        alAbrirse([&oficial](QWidget& calculadora) {
            // A calculator with neither control leaves the first mark in place, so "<not opened>"
            // can also mean that both were missing.
            if (auto* casilla = calculadora.findChild<QCheckBox*>("EncargoOficial"))
                oficial = casilla->isChecked() ? "ticked" : "unticked";
            else if (auto* lista = calculadora.findChild<QComboBox*>("ObraOficial"))
                oficial = lista->currentText();
            for (QPushButton* boton : calculadora.findChildren<QPushButton*>("Cmdcancelar"))
                boton->click();
        });
        clic(costes.findChild<QPushButton*>("cmdCalcula0"));
        // Methods 1 and 2 must show the tick, 3 and 4 the text of the list.
        EXPECT_EQ(oficial, metodo <= 2 ? QString("ticked") : QString("Pago 100 %"));
    }
}

} // namespace
} // namespace tavorix::test
