#include "clases/pantallas/facturas.h"
#include "forms/invoicing/fact_ban.h"
#include "forms/invoicing/fact_ver.h"
#include "forms/invoicing/resu_ver.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

using FactVerTest = ConPantallas;

// The three books share their buttons: what each says, under the mouse and in the status bar, the hand over
// them, and that the book may be minimised but not maximised.
TEST_F(FactVerTest, EachBookShowsTheSameButtonsAndTitleBar)
{
    struct Boton {
        const char* nombre;
        QString texto;
        QString consejo;
        QString estado;
    };
    const std::vector<Boton> botones{
        {"CmdExpte", "&Ver", "Ver ", "Ver detalle"},
        {"Cmdimprimir1", "Imp&rimir", "Vista previa/Imprimir", "Vista previa o Imprimir"},
        {"Cmdaceptar1", "&Aceptar", "Aceptar", ""}};
    for (const Pantalla<> libro : {pantallas::factVer, pantallas::factBan, pantallas::resuVer}) {
        SCOPED_TRACE(libro.nombre);
        auto pantalla = abrir(libro);
        EXPECT_TRUE(pantalla->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(pantalla->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        for (const auto& [nombre, texto, consejo, estado] : botones) {
            auto* boton = pantalla->findChild<QPushButton*>(nombre);
            ASSERT_TRUE(boton) << nombre;
            EXPECT_EQ(boton->text(), texto) << nombre;
            EXPECT_EQ(boton->toolTip(), consejo) << nombre;
            EXPECT_EQ(boton->statusTip(), estado) << nombre;
            EXPECT_EQ(boton->cursor().shape(), Qt::PointingHandCursor) << nombre;
        }
    }
}

TEST_F(FactVerTest, TheBookListsEachMembersShareAndTotalsThemInTheChosenCurrency)
{
    auto pantalla = abrir(pantallas::factVer);
    auto& libro = dynamic_cast<FactVer&>(*pantalla);
    EXPECT_EQ(libro.ejercicio()->value(), 2024);
    // Proposals are shown first; the sample year has only an invoice.
    EXPECT_EQ(libro.rejilla()->rowCount(), 0);

    libro.tipo()->setCurrentIndex(1);
    libro.colegiados()->setCurrentText("TODOS");
    ASSERT_EQ(libro.rejilla()->rowCount(), 2);
    EXPECT_EQ(libro.rejilla()->item(0, 6)->text(), "921,00"); // 60 % of 1.535,00
    EXPECT_EQ(libro.rejilla()->item(1, 6)->text(), "614,00");
    EXPECT_EQ(libro.rejilla()->item(0, 7)->text(), "Euro");
    // No heading is cut.
    const QHeaderView* cabecera = libro.rejilla()->horizontalHeader();
    for (int c = 0; c < libro.rejilla()->columnCount(); ++c) {
        const QString texto = libro.rejilla()->horizontalHeaderItem(c)->text();
        EXPECT_GE(cabecera->sectionSize(c), cabecera->fontMetrics().horizontalAdvance(texto))
            << texto.toStdString();
    }
    EXPECT_EQ(libro.total(0), "1.500,00");
    EXPECT_EQ(libro.total(1), "260,00");
    EXPECT_EQ(libro.total(2), "225,00");
    EXPECT_EQ(libro.total(3), "1.535,00");

    // In pesetas the shares are converted one by one and shown without decimals.
    libro.moneda()->setCurrentText("PTA");
    EXPECT_EQ(libro.total(3), "255.403");

    libro.ejercicio()->setValue(2023);
    EXPECT_EQ(libro.rejilla()->rowCount(), 0);
    EXPECT_EQ(libro.total(3), "0");
}

// Coming back to the book, after the invoice card or anything else changed the year's documents, shows them
// as they now stand.
TEST_F(FactVerTest, TheBookReadsTheYearAgainWhenTheUserComesBackToIt)
{
    auto pantalla = abrir(pantallas::factVer);
    auto& libro = dynamic_cast<FactVer&>(*pantalla);
    libro.tipo()->setCurrentIndex(1);
    libro.colegiados()->setCurrentText("TODOS");
    ASSERT_EQ(libro.rejilla()->rowCount(), 2);

    app.db.executeScript("DELETE FROM facturad; DELETE FROM factural");
    QEvent activacion(QEvent::WindowActivate);
    QApplication::sendEvent(&libro, &activacion);
    EXPECT_EQ(libro.rejilla()->rowCount(), 0);
    EXPECT_EQ(libro.total(3), "0,00");
}

void clicEnFila(QTableWidget* rejilla, int fila)
{
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualItemRect(rejilla->item(fila, 0)).center());
    QApplication::processEvents();
}

// A new type reads the rows again and stands on the first; a new currency only converts the totals, and keeps
// the row the user was on. Both leave the user on Ver.
TEST_F(FactVerTest, TheTypeReadsTheRowsAgainWhileTheCurrencyOnlyConvertsTheTotals)
{
    auto pantalla = abrir(pantallas::factVer);
    auto& libro = dynamic_cast<FactVer&>(*pantalla);
    QTest::keyClick(libro.colegiados(), Qt::Key_End);
    EXPECT_EQ(libro.colegiados()->currentText(), "TODOS");
    QTest::keyClick(libro.tipo(), Qt::Key_Down);
    ASSERT_EQ(libro.rejilla()->rowCount(), 2);
    EXPECT_EQ(libro.rejilla()->currentRow(), 0);
    EXPECT_EQ(enfocado(), "CmdExpte");

    clicEnFila(libro.rejilla(), 1);
    QTest::keyClick(libro.moneda(), Qt::Key_Down);
    EXPECT_EQ(libro.total(3), "255.403");
    EXPECT_EQ(libro.rejilla()->currentRow(), 1);
    EXPECT_EQ(enfocado(), "CmdExpte");

    QTest::keyClick(libro.colegiados(), Qt::Key_Home);
    EXPECT_EQ(libro.rejilla()->currentRow(), 0);
    EXPECT_EQ(libro.ver()->toolTip(), "Ver ");
}

// The income report and the economic history leave the user on Ver after a change of currency too.
TEST_F(FactVerTest, ACurrencyChosenInTheOtherBooksLeavesTheUserOnVer)
{
    for (const Pantalla<> pantalla : {pantallas::factBan, pantallas::resuVer}) {
        SCOPED_TRACE(pantalla.nombre);
        auto libro = abrir(pantalla);
        QComboBox* moneda = nullptr;
        for (QComboBox* lista : libro->findChildren<QComboBox*>())
            if (lista->findText("PTA") >= 0)
                moneda = lista;
        ASSERT_TRUE(moneda);
        moneda->setFocus();
        QTest::keyClick(moneda, moneda->currentText() == "PTA" ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(enfocado(), "CmdExpte");
    }
}

// The arrows run from 1900 to 2100, but a year typed must be from 1990 on.
TEST_F(FactVerTest, AYearTypedBefore1990IsRefusedWhileTheArrowsReachIt)
{
    auto pantalla = abrir(pantallas::factVer);
    auto& libro = dynamic_cast<FactVer&>(*pantalla);
    libro.ejercicio()->setFocus();
    libro.ejercicio()->selectAll();
    teclear("1950");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(libro.ejercicio()->value(), 2024);

    libro.ejercicio()->setFocus();
    libro.ejercicio()->selectAll();
    teclear("1990");
    EXPECT_EQ(enfocado(), "ejercicio");
    pulsar(Qt::Key_Down);
    EXPECT_EQ(libro.ejercicio()->value(), 1989);
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(libro.ejercicio()->value(), 1989);
}

TEST_F(FactVerTest, TheIncomeListsDocumentsByHowTheyWerePaid)
{
    auto pantalla = abrir(pantallas::factBan);
    auto& ingresos = dynamic_cast<FactBan&>(*pantalla);
    ingresos.colegiados()->setCurrentText("TODOS");
    // Transfers into any bank come first: the sample invoice was paid so.
    ASSERT_EQ(ingresos.rejilla()->rowCount(), 2);
    EXPECT_EQ(ingresos.rejilla()->item(0, 4)->text(), "921,00");
    EXPECT_EQ(ingresos.rejilla()->item(0, 5)->text(), "Euro");
    EXPECT_EQ(ingresos.rejilla()->item(0, 6)->text(), "Banco del Tormes");
    EXPECT_EQ(ingresos.total(), "1.535,00");

    ingresos.banco()->setCurrentText("En efectivo (Cheque)");
    EXPECT_EQ(ingresos.rejilla()->rowCount(), 0);
    EXPECT_EQ(ingresos.total(), "0,00");

    // The register's own account, by name and number.
    ingresos.banco()->setCurrentIndex(4);
    EXPECT_EQ(ingresos.rejilla()->rowCount(), 2);

    // Unlike the book, the income is read again only when a choice changes, not on coming back to it.
    app.db.executeScript("DELETE FROM facturad; DELETE FROM factural");
    QEvent activacion(QEvent::WindowActivate);
    QApplication::sendEvent(&ingresos, &activacion);
    EXPECT_EQ(ingresos.rejilla()->rowCount(), 2);
    QTest::keyClick(ingresos.banco(), Qt::Key_Up);
    EXPECT_EQ(ingresos.rejilla()->rowCount(), 0);
}

TEST_F(FactVerTest, TheHistoryPicksOutACommissionAndGoesToItsYear)
{
    auto pantalla = abrir(pantallas::resuVer);
    auto& historial = dynamic_cast<ResuVer&>(*pantalla);
    historial.ejercicio()->setValue(2023);
    EXPECT_EQ(historial.rejilla()->rowCount(), 0);

    historial.seleccionar()->setChecked(true);
    historial.elegirEncargo("1");
    EXPECT_EQ(historial.codigo()->text(), "00001");
    EXPECT_EQ(historial.ejercicio()->value(), 2024);
    EXPECT_EQ(historial.colegiados()->currentText(), "TODOS");
    // Both commissions of 2024, the block of flats once for each of its members.
    ASSERT_EQ(historial.rejilla()->rowCount(), 3);
    EXPECT_EQ(historial.rejilla()->currentRow(), 0);
    EXPECT_EQ(historial.rejilla()->item(0, 1)->text(), "14.700,30"); // 60 % of 24.500,50
    EXPECT_EQ(historial.total(0), "26.600,50");

    // Coming back to it shows the commissions as they now stand, the selection kept.
    app.db.executeScript("UPDATE encargos SET honorarios = 0");
    QEvent activacion(QEvent::WindowActivate);
    QApplication::sendEvent(&historial, &activacion);
    EXPECT_EQ(historial.total(0), "0,00");
    EXPECT_EQ(historial.codigo()->text(), "00001");
}

// The commission picked out holds while the year follows it; the user's own change of year, or unticking the
// box, lets it go.
TEST_F(FactVerTest, TheHistoryDropsThePickedCommissionWhenTheUserLetsItGo)
{
    auto pantalla = abrir(pantallas::resuVer);
    auto& historial = dynamic_cast<ResuVer&>(*pantalla);
    auto* lista = historial.findChild<QAbstractButton*>("ListaEncargos");
    EXPECT_EQ(historial.ver()->toolTip(), "Ver ");
    clic(historial.seleccionar());
    EXPECT_TRUE(historial.codigo()->isEnabled());
    EXPECT_TRUE(lista->isEnabled());
    EXPECT_EQ(enfocado(), "CodExpte");
    teclear("a2");
    EXPECT_EQ(historial.codigo()->text(), "2");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(historial.codigo()->text(), "00002");
    ASSERT_EQ(historial.rejilla()->rowCount(), 3);
    EXPECT_EQ(historial.rejilla()->item(historial.rejilla()->currentRow(), 0)->text(), "00002");
    EXPECT_EQ(historial.rejilla()->item(2, 0)->background().color(), QColor(255, 255, 128));

    clic(historial.seleccionar());
    EXPECT_EQ(historial.codigo()->text(), "");
    EXPECT_FALSE(historial.codigo()->isEnabled());
    EXPECT_FALSE(lista->isEnabled());
    EXPECT_EQ(historial.rejilla()->item(2, 0)->background().color(), QColor(255, 255, 255));
    EXPECT_EQ(historial.rejilla()->currentRow(), 0);

    // An empty box looks for "00000", which is no commission: no row is current.
    clic(historial.seleccionar());
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(historial.codigo()->text(), "00000");
    EXPECT_EQ(historial.rejilla()->currentRow(), -1);
    // The commission list, cancelled, leaves the current commission and stands on the first row.
    const QString actual = app.encargo.codigo;
    alAbrirse([](QWidget& lista) {
        EXPECT_EQ(lista.objectName(), "buscar_c");
        lista.close();
    });
    clic(lista);
    EXPECT_EQ(historial.rejilla()->currentRow(), 0);
    EXPECT_EQ(app.encargo.codigo, actual);

    QApplication::setActiveWindow(&historial);
    historial.codigo()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("1");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(historial.codigo()->text(), "00001");
    historial.ejercicio()->setFocus();
    pulsar(Qt::Key_Up);
    EXPECT_EQ(historial.ejercicio()->value(), 2025);
    EXPECT_FALSE(historial.seleccionar()->isChecked());
    EXPECT_EQ(historial.codigo()->text(), "");
    EXPECT_FALSE(lista->isEnabled());
}

} // namespace
} // namespace tavorix::test
