// The lines by hand of a commission's processing costs, when the line editor gives nothing back: the row and
// the grid stay as they were and the keyboard is back in the grid.
#include "clases/pantallas/calculadoras.h"
#include "forms/calculators/costes_comun.h"
#include "forms/calculators/costes_tramitacion.h"
#include "prgs/database/tablas/encargos.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>

namespace tavorix::test {
namespace {

class CostesSinCambio : public ConTablasDeCostes {
protected:
    CostesSinCambio() { app.ajustes._ciptabla = "A"; }

    honorarios::ParametrosCostes parametros{.codigo = "00001",
                                            .tiposCoste = "CT",
                                            .demarcacion = 37,
                                            .presupuesto = 200'000,
                                            .tiposIntervencion = {"14", "15"}};
};

// Editar cancelled, Borrar answered No and Nuevo cancelled each change nothing: the grid keeps its rows, stays
// on the row it was on, and has the keyboard back.
TEST_F(CostesSinCambio, ALineEditorGivingNothingBackLeavesTheGridWhereItWas)
{
    const struct {
        const char* boton;
        std::function<void(QWidget& linea)> respuesta;
    } casos[] = {
        {"cmdVer", [](QWidget& linea) { clic(linea.findChild<QPushButton*>("Cmdcancelar")); }},
        {"CmdBorrar",
         [this](QWidget& linea) {
             guion.espera("¿Confirma la eliminación del coste de tramitación seleccionado?", Respuesta::No);
             clic(linea.findChild<QPushButton*>("Cmdeliminar1"));
         }},
        {"CmdNuevo", [](QWidget& linea) { clic(linea.findChild<QPushButton*>("Cmdcancelar")); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        auto ventana = abrir(pantallas::formCostes, parametros);
        auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
        mostrarActiva(costes);
        auto* grid = costes.findChild<QTableWidget*>("Grid1");
        ASSERT_EQ(grid->rowCount(), 4);
        clicCelda(grid, 2, 1);
        ASSERT_EQ(grid->currentRow(), 2);
        const QString concepto = costes.filas().at(2)[costes_col.concepto];
        bool abierto = false;
        alAbrirse([&](QWidget& linea) {
            abierto = true;
            caso.respuesta(linea);
        });
        clic(costes.boton(caso.boton));
        QApplication::processEvents();
        ASSERT_TRUE(abierto);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(grid->rowCount(), 4);
        EXPECT_EQ(grid->currentRow(), 2);
        EXPECT_EQ(costes.filas().at(2)[costes_col.concepto], concepto);
        EXPECT_EQ(costes.focusWidget(), grid);
        costes.reject();
    }
}

} // namespace
} // namespace tavorix::test
