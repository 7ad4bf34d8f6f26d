#include "clases/pantallas/facturas.h"
#include "forms/invoicing/fact_ban.h"
#include "forms/invoicing/fact_ver.h"
#include "forms/invoicing/resu_ver.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>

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

TEST_F(FactVerTest, TheIncomeListsDocumentsByHowTheyWerePaid)
{
    auto pantalla = abrir(pantallas::factBan);
    auto& ingresos = dynamic_cast<FactBan&>(*pantalla);
    ingresos.colegiados()->setCurrentText("TODOS");
    // Transfers into any bank come first: the sample invoice was paid so.
    ASSERT_EQ(ingresos.rejilla()->rowCount(), 2);
    EXPECT_EQ(ingresos.rejilla()->item(0, 5)->text(), "Banco del Tormes");
    EXPECT_EQ(ingresos.total(), "1.535,00");

    ingresos.banco()->setCurrentText("En efectivo (Cheque)");
    EXPECT_EQ(ingresos.rejilla()->rowCount(), 0);
    EXPECT_EQ(ingresos.total(), "0,00");

    // The register's own account, by name and number.
    ingresos.banco()->setCurrentIndex(4);
    EXPECT_EQ(ingresos.rejilla()->rowCount(), 2);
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

} // namespace
} // namespace tavorix::test
