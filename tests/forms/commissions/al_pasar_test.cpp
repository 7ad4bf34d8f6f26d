// What the commission card writes when the user only passes through a box or presses a button, and where its
// lists and buttons stand afterwards.
#include "clases/pantallas/encargos.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace tavorix::test {
namespace {

class AlPasarTest : public ConPantallas {
protected:
    AlPasarTest() { cargarReferencia(app); }

    std::unique_ptr<FichaEncargo> abrirEncargo(Accion accion, const QString& codigo = {})
    {
        return abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {accion, codigo});
    }

    /// Clicks the tab of the page, as the user turns to it.
    static void pagina(FichaEncargo& ficha, int indice)
    {
        QTabBar* pestanas = ficha.findChild<QTabWidget*>("Pageframe1")->tabBar();
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(indice).center());
    }

    /// Puts the focus in the box and takes it out again with Tab, typing nothing.
    static void pasarPor(FichaEncargo& ficha, QWidget* caja)
    {
        QApplication::setActiveWindow(&ficha);
        caja->setFocus();
        QApplication::processEvents();
        pulsar(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), caja);
    }
};

// The locality box writes the municipality it shows and the college's province when it is left, also when the
// user changed nothing in it; the cadastral reference is written in capitals without blanks the same way.
TEST_F(AlPasarTest, PassingThroughTheLocalityAndTheCadastralReferenceWritesWhatTheyShow)
{
    app.db.execute("UPDATE encargos SET e_provi = 'SALAMANCA', ref_cat = '9872023 vh5797s 0001 wx' "
                   "WHERE codigo = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 1);
    pasarPor(*ficha, ficha->control(encargos.cod_muni)->widget());
    EXPECT_EQ(ficha->fila()[encargos.e_provi], "DORVENTAL");
    EXPECT_EQ(ficha->fila()[encargos.cod_muni], "0046");
    EXPECT_EQ(ficha->fila()[encargos.colegio], 37);

    pasarPor(*ficha, ficha->control(encargos.ref_cat)->widget());
    EXPECT_EQ(ficha->fila()[encargos.ref_cat], "9872023VH5797S0001WX");
}

} // namespace
} // namespace tavorix::test
