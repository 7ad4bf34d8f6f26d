// Deleting a coefficient K row of a coded quota tariff: the question names the row by its types and
// coefficient, and Yes leaves the grid on the tariff's first row.
#include "clases/pantallas/tarifas.h"
#include "forms/tariffs/editor_lineas.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>

namespace tavorix::test {
namespace {

using CoeficientesKBorrar = ConPantallas;

TEST_F(CoeficientesKBorrar, ARowDeletedAsksByItsTypesAndLeavesTheGridOnTheFirst)
{
    // Rows already stored under EK go first, so the counts of 3, 2 and 1 below come from these
    // inserts alone.
    app.db.execute("DELETE FROM t_honot1 WHERE tabla = 'EK'");
    app.db.execute("DELETE FROM t_hono_t WHERE tarifa = 'EK'");
    app.db.execute("INSERT INTO t_hono_t (tarifa, version, colegio, denominacion, tabla_ck) "
                   "VALUES ('EK', 'A', 0, 'EJEMPLO Coeficientes K', 1)");
    // The third row differs from the other two in both types and in its coefficient, so the
    // question can't match if it names the wrong row.
    app.db.execute(
        "INSERT INTO t_honot1 (tabla, version, colegio, tipo_i, tipo_o, coef_k, minimo) VALUES "
        "('EK', 'A', 0, 11, 1, 1.5, 10), ('EK', 'A', 0, 12, 1, 2, 10), ('EK', 'A', 0, 13, 3, 2.25, 10)");
    auto ventana = abrir(pantallas::tablatK, {.tarifa = "EK", .ambito = "A"});
    // A cast to a reference throws when the form is of another type, which fails the test here.
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    mostrarActiva(tabla);
    QTableView& rejilla = *tabla.rejilla();
    ASSERT_EQ(rejilla.model()->rowCount(), 3);
    // Starting on the last row, index 2, makes the later check for row 0 prove that the cursor
    // moved.
    clicCelda(&rejilla, 2, 2);
    // Only the start of the question is given here; its full text is compared once it has been
    // answered.
    guion.espera("¿Desea eliminar el registro seleccionado?\n\nTarifa: EK", Respuesta::Si);
    clic(tabla.boton("CmdBorrar"));
    // Stops the test if the question never came, as back() needs at least one message.
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& pregunta = guion.mensajes.back();
    // Types take two places, so 13 follows one space and 3 follows two; 2.25 is written with three
    // decimals.
    EXPECT_EQ(pregunta.texto,
              "¿Desea eliminar el registro seleccionado?\n\nTarifa: EK\nTipo Interv. Prof.: 13\n"
              "Tipo Obra:  3\nCoeficiente:  2.250");
    EXPECT_EQ(pregunta.titulo, "Borrar registro");
    EXPECT_EQ(pregunta.icono, Icono::Aviso);
    EXPECT_EQ(rejilla.model()->rowCount(), 2);
    EXPECT_EQ(rejilla.currentIndex().row(), 0);
    // The table is counted after Aceptar: 3 rows inserted less the 1 deleted leaves 2.
    clic(tabla.boton("Cmdaceptar"));
    EXPECT_EQ(app.db.count(t_honot1, where(t_honot1.tabla, "EK")), 2);
    EXPECT_EQ(app.db.count(t_hono_t, where(t_hono_t.tarifa, "EK")), 1) << "the tariff itself stays as stored";
}

} // namespace
} // namespace tavorix::test
