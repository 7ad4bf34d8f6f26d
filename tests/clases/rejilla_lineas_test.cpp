/*
 * Works a line grid by keyboard and checks it against the cursor beneath it and the stored rows.
 * The fixture fills one cursor and builds the grid on it, so a key pressed in the grid is checked
 * by reading the cursor. In the other direction the tests call recargar() after changing the
 * cursor's lines, before they look at the grid again.
 */
#include "clases/rejilla_lineas.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/vistas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tavorix::test {
namespace {

class RejillaLineasTest : public ConPantallas {
protected:
    RejillaLineasTest()
    {
        // The cursor is filled before the grid reloads, and the window is made active and focused
        // because the simulated keys go to the widget with the focus.
        clientes.requery({"00001"});
        rejilla.recargar();
        rejilla.show();
        QApplication::setActiveWindow(&rejilla);
        rejilla.setFocus();
        QApplication::processEvents();
    }

    // Declared before the grid, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    Cursor clientes{app.db, vrencargo_clie};
    RejillaLineas rejilla{
        clientes, {{"Nombre", "p_nombre", 30}, {"% Partic.", "porc_par", 9}}, app.ajustes.numeros()};
};

TEST_F(RejillaLineasTest, TheGridAndTheCursorStandOnTheSameLine)
{
    ASSERT_EQ(rejilla.model()->rowCount(), 2);
    // A share of 25 with three decimals after a decimal comma.
    EXPECT_EQ(rejilla.model()->index(1, 1).data().toString(), "25,000");
    EXPECT_EQ(rejilla.filaActual(), 0);

    int avisos = 0;
    QObject::connect(&rejilla, &RejillaLineas::filaCambiada, [&] { ++avisos; });
    pulsar(Qt::Key_Down);
    EXPECT_EQ(clientes.position(), 1);
    EXPECT_EQ(avisos, 1);

    // A line added through the cursor shows once the grid is reloaded, and the grid stands on it.
    Record& nueva = clientes.append();
    nueva.set(enc_clie.p_nombre, "Obras Tormes");
    rejilla.recargar();
    ASSERT_EQ(rejilla.model()->rowCount(), 3);
    EXPECT_EQ(rejilla.currentIndex().row(), 2);
    // The reload took the grid from row 1 to row 2 without a further filaCambiada.
    EXPECT_EQ(avisos, 1);

    clientes.removeAll();
    rejilla.recargar();
    EXPECT_EQ(rejilla.filaActual(), -1);
}

TEST_F(RejillaLineasTest, CellsAreTypedInOnlyWhenTheGridIsEditableAndTheTextGoesIntoTheBuffer)
{
    rejilla.setCurrentIndex(rejilla.model()->index(0, 1));
    teclear("7");
    pulsar(Qt::Key_Return);
    EXPECT_EQ(clientes.at(0)[enc_clie.porc_par], 75);
    EXPECT_FALSE(clientes.isModified());

    rejilla.setEditable(true);
    rejilla.setCurrentIndex(rejilla.model()->index(0, 1));
    teclear("70");
    pulsar(Qt::Key_Return);
    EXPECT_EQ(clientes.at(0)[enc_clie.porc_par], 70);
    EXPECT_TRUE(clientes.isModified());
    // The typed 70 is only in the cursor's buffer; the stored row still holds 75.
    EXPECT_EQ(app.db.find(enc_clie.cliente_id, "00001").value()[enc_clie.porc_par], 75);
}

// A text cell takes no more characters than its field: the client's name, 45.
TEST_F(RejillaLineasTest, ATextCellTakesTheWidthOfItsField)
{
    rejilla.setEditable(true);
    rejilla.setCurrentIndex(rejilla.model()->index(0, 0));
    // The cell's text box is looked up only after F2 has opened it.
    pulsar(Qt::Key_F2);
    auto* caja = rejilla.findChild<QLineEdit*>();
    ASSERT_TRUE(caja);
    caja->selectAll();
    teclear(QString(50, 'x'));
    EXPECT_EQ(caja->text(), QString(45, 'x'));
    pulsar(Qt::Key_Return);
    EXPECT_EQ(clientes.at(0)[enc_clie.p_nombre], QString(45, 'x'));
}

// Amounts and shares are grouped in thousands; a member number, a whole number of a few digits, is not.
TEST_F(RejillaLineasTest, AMemberNumberShowsWithoutAThousandsPoint)
{
    Cursor autores{app.db, vrencargo_proy};
    autores.requery({"00001"});
    RejillaLineas tecnicos{
        autores, {{"Nombre", "nombre", 30}, {"Nº Col.", "ncolegiado", 7}}, app.ajustes.numeros()};
    ASSERT_GE(tecnicos.model()->rowCount(), 1);
    // Grouped, it would read "3.310".
    EXPECT_EQ(tecnicos.model()->index(0, 1).data().toString(), "3310");
}

} // namespace
} // namespace tavorix::test
