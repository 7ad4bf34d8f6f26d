// A participant line of a stored commission given another person on the card.
#include "clases/pantallas/encargos.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>

namespace tavorix::test {
namespace {

class LineaSustituida : public ConPantallas {
protected:
    LineaSustituida() { cargarReferencia(app); }

    /// Answers the participant picker with the row of the directory list that many rows down.
    static void elegir(int abajo)
    {
        alAbrirse([abajo](QWidget& selector) {
            alAbrirse([abajo](QWidget& lista) {
                clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), abajo);
                aceptarLista(lista);
            });
            clic(selector.findChild<QAbstractButton*>("CmdLocate"));
            clic(selector.findChild<QAbstractButton*>("Cmdaceptar1"));
        });
    }
};

// The member's line takes the new member's whole name, 14 + 14 + 14 letters and two blanks, and is stored in
// the same row of its table, not as a row removed and another added.
TEST_F(LineaSustituida, AMemberLineGivenAnotherMemberKeepsItsRowAndTakesHisWholeName)
{
    app.db.execute("INSERT INTO personal (codigo, colegiado, colegio, cod_col, nombre, apellido1, apellido2, "
                   "titulacion) VALUES ('00003', 1500, 'SALAMANCA', 37, 'Maria Milagros', 'Villanueva Gil', "
                   "'Castro Ordoñez', 'Arquitecta Técnica')");
    app.db.execute("UPDATE encargos SET promotor = 1, t_interv = '31' WHERE codigo = '00002'");
    const Value antes = app.db.scalar("SELECT _id + 0 AS clave FROM enc_apas WHERE codigo = '00002'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    ASSERT_TRUE(ficha);
    elegir(2);
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_editar"));
    ASSERT_EQ(ficha->lineas(FichaEncargo::Colegiados).size(), 1);
    EXPECT_EQ(ficha->lineas(FichaEncargo::Colegiados).current()[enc_apas.col_nombre],
              "Maria Milagros Villanueva Gil Castro Ordoñez");
    QApplication::setActiveWindow(ficha.get());
    clic(ficha->boton("Cmdaceptar1"));

    const Records filas =
        app.db.select("SELECT _id + 0 AS clave, col_id, col_nombre, porc_par FROM enc_apas WHERE codigo = "
                      "'00002'");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].value(0), antes);
    EXPECT_EQ(filas[0].value(1).toText(), "00003");
    EXPECT_EQ(filas[0].value(2).toText(), "Maria Milagros Villanueva Gil Castro Ordoñez");
    EXPECT_EQ(filas[0].value(3).toNumber(), 100);
}

} // namespace
} // namespace tavorix::test
