// A tariff made with the editors' new-tariff button is stored with its lines whichever way the user saves:
// Aceptar, or the close box answered Yes.
#include "clases/pantallas/tarifas.h"
#include "forms/tariffs/editor_lineas.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>

namespace tavorix::test {
namespace {

using CierreDeTarifaNueva = ConPantallas;

TEST_F(CierreDeTarifaNueva, TheCloseBoxAnsweredYesStoresTheTariffMadeAndItsLine)
{
    // The two cases differ in the master and line tables they write to and in the cell typed into,
    // so the checks after the loop's save reach both through these pointers.
    const struct {
        pantallas::EditorDeTabla pantalla;
        int tabla;
        const Table* maestro;
        const Table* lineas;
        const char* codigo;
        int columna; ///< the cell of the first line typed into
    } casos[] = {
        {pantallas::tablah1, 1, &hono_tab, &hono_t1, "EJ-CIERRE", 0},
        {pantallas::tablatC, 1, &t_hono_t, &t_honotc, "ZC", 1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        // Opened with no tariff code, so the only tariff in play is the one made through the
        // button.
        auto ventana = abrir(caso.pantalla, {.tarifa = "", .tabla = caso.tabla, .ambito = "A"});
        auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
        mostrarActiva(tabla);
        // Set up before the click that opens the dialog, because the dialog has been filled in and
        // accepted by the time that click returns.
        alAbrirse([&](QWidget& dialogo) {
            teclear(caso.codigo);
            pulsar(Qt::Key_Tab);
            teclear("EJEMPLO Cerrada");
            clic(dialogo.findChild<QPushButton*>("Cmdaceptar"));
        });
        clic(tabla.boton("CmdNuevaTarifa"));
        ASSERT_EQ(tabla.rejilla()->model()->rowCount(), 1);
        // The dialog was the last window in use, so the editor is made active again before its
        // cell is written.
        QApplication::setActiveWindow(&tabla);
        ASSERT_TRUE(tabla.escribir(0, caso.columna, "5000"));

        // The answer has to be waiting before close() is called, since the question is asked
        // during that call.
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
        EXPECT_TRUE(tabla.close());
        QApplication::processEvents();
        // Without this, a close that saved without asking would pass as well.
        EXPECT_TRUE(guion.cumplido());

        // The code is cut to the length used for its table, 2 characters for t_hono_t and 10
        // otherwise; "ZC" and the nine characters of "EJ-CIERRE" both come through whole.
        const QString codigo = QString(caso.codigo).left(caso.maestro == &t_hono_t ? 2 : 10);
        // The column is found by name because the case holds a plain Table pointer; both masters
        // must therefore have a column called tarifa.
        const auto maestro = app.db.first(*caso.maestro, where(*caso.maestro->field(u"tarifa"), codigo));
        ASSERT_TRUE(maestro) << "the tariff made is stored";
        EXPECT_EQ(maestro->value(u"denominacion").to<QString>(), "EJEMPLO Cerrada");
        // Exactly one, so a line that is lost and a line stored twice both fail.
        EXPECT_EQ(app.db.count(*caso.lineas, where(*caso.lineas->field(u"tarifa"), codigo)), 1);
    }
}

} // namespace
} // namespace tavorix::test
