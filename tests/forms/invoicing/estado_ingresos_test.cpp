#include "clases/pantallas/facturas.h"
#include "forms/invoicing/fact_ban.h"
#include "forms/invoicing/ficha_factura.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

namespace tavorix::test {
namespace {

using EstadoIngresos = ConPantallas;

// While the income report is open its menu entry and its toolbar button are off; Aceptar closes it and gives
// both back.
TEST_F(EstadoIngresos, TheReportHoldsItsEntryAndButtonUntilAceptarClosesIt)
{
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    QAction* boton = ventana.findChild<QAction*>("CmdBancos");
    ASSERT_TRUE(boton);
    ASSERT_TRUE(boton->isEnabled());
    clic(qobject_cast<QAbstractButton*>(ventana.findChild<QToolBar*>()->widgetForAction(boton)));
    QApplication::processEvents();
    auto* ingresos = dynamic_cast<FactBan*>(ventana.activa());
    ASSERT_TRUE(ingresos);
    EXPECT_EQ(ingresos->windowTitle(), "Estado de Ingresos");
    ventana.actualizar();
    EXPECT_FALSE(boton->isEnabled());
    EXPECT_FALSE(ventana.accion("Gestión Ecónomica/Libro de Ingresos")->isEnabled());

    clic(ingresos->findChild<QPushButton*>("Cmdaceptar1"));
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_FALSE(dynamic_cast<FactBan*>(ventana.activa()));
    EXPECT_TRUE(boton->isEnabled());
    EXPECT_TRUE(ventana.accion("Gestión Ecónomica/Libro de Ingresos")->isEnabled());
}

// A new member or payment choice reads the rows again, stands on the first and puts the user in the grid;
// a new currency keeps the row the user stood on.
TEST_F(EstadoIngresos, ANewChoiceStandsOnTheFirstRowInTheGrid)
{
    app.db.execute("UPDATE factural SET cobro = 2");
    Record f = app.db.find(factural.orden, "2024/00001").value();
    f.set(factural.orden, "2024/00002");
    f.set(factural.n_factura, "00002");
    f.set(factural.total, 100);
    app.db.insert(factural, f);
    auto pantalla = abrir(pantallas::factBan);
    auto& ingresos = dynamic_cast<FactBan&>(*pantalla);
    QTest::keyClick(ingresos.colegiados(), Qt::Key_End);
    ASSERT_EQ(ingresos.colegiados()->currentText(), "TODOS");
    QTableWidget* rejilla = ingresos.rejilla();
    ASSERT_GE(rejilla->rowCount(), 3);
    EXPECT_EQ(rejilla->currentRow(), 0);
    EXPECT_EQ(QApplication::focusWidget(), rejilla);

    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualItemRect(rejilla->item(2, 0)).center());
    ASSERT_EQ(rejilla->currentRow(), 2);
    QTest::keyClick(ingresos.moneda(), Qt::Key_Down);
    EXPECT_EQ(rejilla->currentRow(), 2);
    EXPECT_EQ(enfocado(), "CmdExpte");

    for (int vez = 0; vez < 3; ++vez) {
        ingresos.banco()->setFocus();
        pulsar(Qt::Key_Down);
    }
    ASSERT_EQ(ingresos.banco()->currentText(), "Todas las facturas emitidas");
    EXPECT_EQ(rejilla->currentRow(), 0);
    EXPECT_EQ(QApplication::focusWidget(), rejilla);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A transfer of 100.000 pesetas shows the member's 60 % in its own currency, 60.000,00, while the total takes
// that share in euros: 100.000 / 166,386 × 0,6 = 360,61, added to the 921,00 of the sample invoice.
TEST_F(EstadoIngresos, EachRowShowsItsShareInItsOwnCurrencyAndTheTotalConvertsIt)
{
    Record f = app.db.find(factural.orden, "2024/00001").value();
    f.set(factural.orden, "2024/00002");
    f.set(factural.n_factura, "00002");
    f.set(factural.moneda, "PTA");
    f.set(factural.total, 100000);
    f.set(factural.cobro, 2);
    app.db.insert(factural, f);
    auto pantalla = abrir(pantallas::factBan);
    auto& ingresos = dynamic_cast<FactBan&>(*pantalla);
    ASSERT_EQ(ingresos.banco()->currentText(), "TODAS LAS ENTIDADES");
    QTableWidget* rejilla = ingresos.rejilla();
    ASSERT_EQ(rejilla->rowCount(), 2);
    EXPECT_EQ(rejilla->item(1, 0)->text(), "2024/00002");
    EXPECT_EQ(rejilla->item(1, 4)->text(), "60.000,00");
    EXPECT_EQ(rejilla->item(1, 5)->text(), "PTA");
    EXPECT_EQ(ingresos.total(), "1.281,61");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Ver shows the document of the row the user stands on, read-only; back from its card the report is not read
// again: it keeps its rows, though a payment was recorded meanwhile, and the row the user stood on.
TEST_F(EstadoIngresos, VerShowsTheRowsDocumentAndTheReportStaysAsItWas)
{
    Record f = app.db.find(factural.orden, "2024/00001").value();
    f.set(factural.orden, "2024/00002");
    f.set(factural.n_factura, "00002");
    f.set(factural.cod_expte, "00002");
    app.db.insert(factural, f);
    auto pantalla = abrir(pantallas::factBan);
    auto& ingresos = dynamic_cast<FactBan&>(*pantalla);
    QTableWidget* rejilla = ingresos.rejilla();
    ASSERT_EQ(rejilla->rowCount(), 2);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualItemRect(rejilla->item(1, 0)).center());
    ASSERT_EQ(rejilla->currentRow(), 1);
    QString visto;
    alAbrirse([&](QWidget& ventana) {
        if (auto* ficha = dynamic_cast<FichaFactura*>(&ventana)) {
            visto = ficha->fila()[factural.orden] + " " + ficha->fila()[factural.cod_expte];
            EXPECT_EQ(ficha->accion(), Accion::Ver);
            app.db.execute("UPDATE factural SET cobro = 1 WHERE orden = '2024/00001'");
            ficha->salir();
        }
    });
    clic(ingresos.ver());
    EXPECT_EQ(visto, rejilla->item(1, 0)->text() + " " + rejilla->item(1, 3)->text());
    QApplication::processEvents();
    EXPECT_EQ(rejilla->rowCount(), 2);
    EXPECT_EQ(rejilla->currentRow(), 1);
}

} // namespace
} // namespace tavorix::test
