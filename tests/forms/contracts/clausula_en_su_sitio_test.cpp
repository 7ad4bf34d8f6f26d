// Where the clause editor stands once a clause is saved.
#include "forms/contracts/clausula.h"
#include "prgs/contratos/clausulas.h"
#include "prgs/database/tablas/catalogos.h"
#include "support/pantallas/pantallas.h"
#include "support/practica/practica.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tavorix::test {
namespace {

class ClausulaEnSuSitio : public ConPantallas {
protected:
    ClausulaEnSuSitio() { cargarReferencia(app); }
};

// A clause saved at a position between two others stands in its place among them, on the data page and in the
// list, which goes by position.
TEST_F(ClausulaEnSuSitio, ANewClauseSavedIsCurrentInItsPlace)
{
    app.db.execute("DELETE FROM clausul WHERE trim(contrato) = 'contrato01'");
    app.db.execute("INSERT INTO clausul (contrato, tipo, orden, textsimple) VALUES "
                   "('contrato01', 'D', 1, 'Uno'), ('contrato01', 'D', 3, 'Tres')");
    auto ventana = abrir(pantallas::clausula, {"contrato01", "Dirección de la ejecución de la obra"});
    auto& e = dynamic_cast<Clausula&>(*ventana);
    mostrarActiva(e);
    clic(e.boton("cmdAdd"));
    ASSERT_TRUE(e.agregando());
    teclear("Texto de la segunda.");
    QTest::mouseClick(e.control(clausul.orden)->widget(), Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("2");
    QTest::mouseClick(e.control(clausul.textsimple)->widget(), Qt::LeftButton);
    teclear("Dos");
    clic(e.boton("cmdAdd"));
    ASSERT_FALSE(e.agregando());
    EXPECT_EQ(e.fila()[clausul.textsimple], "Dos");
    QAbstractItemView* lista = e.rejilla();
    ASSERT_EQ(lista->model()->rowCount(), 3);
    QStringList sintesis;
    for (int fila = 0; fila < 3; ++fila)
        sintesis << lista->model()->index(fila, 1).data().toString().trimmed();
    EXPECT_EQ(sintesis, QStringList({"Uno", "Dos", "Tres"}));
    EXPECT_EQ(lista->currentIndex().row(), 1);
    clic(e.boton("cmdNext"));
    EXPECT_EQ(e.fila()[clausul.textsimple], "Tres");

    // Its position changed to the front, the last clause stays current there.
    clic(e.boton("cmdEdit"));
    ASSERT_TRUE(e.editable());
    QTest::mouseClick(e.control(clausul.orden)->widget(), Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("0");
    clic(e.boton("cmdAdd"));
    ASSERT_FALSE(e.editable());
    EXPECT_EQ(e.fila()[clausul.textsimple], "Tres");
    EXPECT_EQ(lista->model()->index(0, 1).data().toString().trimmed(), "Tres");
    EXPECT_EQ(lista->currentIndex().row(), 0);
    EXPECT_FALSE(e.boton("cmdPrev")->isEnabled());
}

} // namespace
} // namespace tavorix::test
