/*
 * Drives the member's and the client's card with real clicks and keystrokes, then compares the
 * messages given, the state of the card and the row read back from the database. Both tests fill
 * their boxes through one shared helper and save with Aceptar. An expected message is queued in
 * guion before the click that raises it.
 */
#include "clases/pantallas/directorio.h"
#include "forms/directory/ficha_cliente.h"
#include "forms/directory/ficha_colegiado.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

class CoeficienteYNifTest : public ConPantallas {
protected:
    // Ctrl+A and Delete empty the box first, so the text replaces the old value instead of joining
    // it. The closing Tab moves the focus on, so whatever the card does when the box is left
    // happens before the next step. The box must be on the page in front, since it is reached by a
    // mouse click.
    static void escribir(QWidget* caja, const QString& texto)
    {
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(texto);
        pulsar(Qt::Key_Tab);
    }
};

// A coefficient of 0 counts as none: the save puts 1 in its place and stops; the next Aceptar stores the 1.
TEST_F(CoeficienteYNifTest, ACoefficientOfZeroIsGivenOneAndTheNextAceptarStoresIt)
{
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar, "00002"});
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
    ASSERT_TRUE(paginas);
    QTabBar* pestanas = paginas->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
    escribir(ficha->control(personal.coef_malus)->widget(), "0");
    // Leaving the coefficient's page makes the later tab and focus checks count: the refused save
    // itself has to bring that page back.
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(0).center());

    guion.espera("El campo Coeficiente personal no puede quedar vacio");
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Faltan datos");
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(paginas->tabText(paginas->currentIndex()).remove('&'), "Datos Colegiales");
    EXPECT_EQ(enfocado(), "coef_malus");
    EXPECT_EQ(ficha->control(personal.coef_malus)->valor().toNumber(), Decimal(1));

    // Counted after the refusal, so an equal count later means the second click raised no message.
    const std::size_t dichos = guion.mensajes.size();
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(guion.mensajes.size(), dichos) << "the second Aceptar passes the check";
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(app.db.find(personal.codigo, "00002").value()[personal.coef_malus], Decimal(1));
}

// A tax number is no key: a new client with the number of another is stored beside him.
TEST_F(CoeficienteYNifTest, TwoClientsWithOneTaxNumberAreBothStored)
{
    auto ficha = abrirFicha<FichaCliente>(pantallas::fichaCliente, {Accion::Nuevo});
    ASSERT_TRUE(ficha);
    escribir(ficha->control(clientes.p_nombre)->widget(), "Peñalba Inversiones");
    // The final 4 is the right check digit: 2+4+6 = 12, the doubled 1, 3, 5, 7 give 2+6+1+5 = 14,
    // and 26 needs 4 to reach 30.
    escribir(ficha->control(clientes.p_nif)->widget(), "B12345674");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00004");
    // Two rows are client 00001 and the new one; the name read next shows that 00001 was not
    // overwritten.
    EXPECT_EQ(app.db.count(clientes, where(clientes.p_nif, "B12345674")), 2);
    EXPECT_EQ(app.db.find(clientes.codigo, "00001").value()[clientes.p_nombre], "Promociones Peñalba, S.L.");
}

} // namespace
} // namespace tavorix::test
