#include "clases/lista.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "forms/commissions/ver_encargo.h"
#include "forms/invoicing/fact_ban.h"
#include "forms/invoicing/fact_ver.h"
#include "forms/invoicing/ficha_factura.h"
#include "forms/invoicing/libro_anual.h"
#include "forms/invoicing/resu_ver.h"
#include "forms/output/imcopias.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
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

// With the login in use, each book's Imprimir is offered only to a user who may print, and neither it nor the
// menu's Imprimir prints for one who may not; without the login every user prints.
TEST_F(FactVerTest, EachBooksImprimirFollowsThePrintRight)
{
    int impresas = 0;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion&) -> Formulario* {
        ++impresas;
        return nullptr;
    });
    const struct {
        bool conClave;
        bool imprime;
    } casos[] = {{true, false}, {true, true}, {false, false}};
    for (const auto& caso : casos) {
        app.ajustes._password = caso.conClave;
        app.usuario = Usuario{.id = "LECTOR", .identificado = true, ._user_print = caso.imprime};
        const bool puede = !caso.conClave || caso.imprime;
        for (const Pantalla<> libro : {pantallas::factVer, pantallas::factBan, pantallas::resuVer}) {
            SCOPED_TRACE(std::string(libro.nombre) + (caso.conClave ? " login" : "") +
                         (caso.imprime ? " print right" : ""));
            auto pantalla = abrir(libro);
            auto* imprimir = pantalla->findChild<QPushButton*>("Cmdimprimir1");
            ASSERT_TRUE(imprimir);
            EXPECT_TRUE(imprimir->isVisible());
            EXPECT_EQ(imprimir->isEnabled(), puede);
            impresas = 0;
            QTest::mouseClick(imprimir, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(impresas, puede ? 1 : 0);
            EXPECT_EQ(pantalla->puedeImprimir(), puede);
        }
    }
}

// The members come in the order of their surnames and name joined without blanks: a member without a second
// surname sorts by his first surname followed directly by his name.
TEST_F(FactVerTest, TheMembersComeByTheirSurnamesAndNameJoined)
{
    for (const auto& [codigo, nombre, apellido1, apellido2] : {std::tuple{"00091", "Zoe", "García", ""},
                                                               {"00092", "Ana", "García", "Martín"},
                                                               {"00093", "Eva", "García", "Abad"}}) {
        Record fila = app.db.newRecord(personal);
        fila.set(personal.codigo, codigo);
        fila.set(personal.nombre, nombre);
        fila.set(personal.apellido1, apellido1);
        fila.set(personal.apellido2, apellido2);
        app.db.insert(personal, fila);
    }
    auto pantalla = abrir(pantallas::factVer);
    QComboBox* lista = dynamic_cast<FactVer&>(*pantalla).colegiados();
    QStringList garcias;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->itemText(i).contains("García"))
            garcias << lista->itemText(i);
    EXPECT_EQ(garcias, QStringList({"Eva García Abad", "Ana García Martín", "Zoe García"}));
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

// The book from the menu, with a proposal in pesetas of the member's own commission (100 %): 100.000 base and
// 121.000 total in its own currency, and in euros 100.000 x 0,0060101210 = 601,01 and 121.000 x 0,0060101210
// = 727,22, the VAT their difference, 126,21. "Ambas" lists the invoice and a pro-forma too, proposals in red
// and the others in navy; Ver opens the card of the row, and on an empty year it says there is none.
TEST_F(FactVerTest, TheBookFromTheMenuConvertsEachShareAndVerOpensTheRowsCard)
{
    for (const auto& [orden, tipo, moneda, base, total] :
         {std::tuple{"2024/00002", "1", "PTA", 100000, 121000}, {"2024/00003", "3", "Euro", 200, 200}}) {
        Record f = app.db.find(factural.orden, "2024/00001").value();
        f.set(factural.orden, orden);
        f.set(factural.n_factura, QString(orden).right(5));
        f.set(factural.ordfiscal, "");
        f.set(factural.tipo, tipo);
        f.set(factural.cod_expte, "00002");
        f.set(factural.moneda, moneda);
        f.set(factural.base, base);
        f.set(factural.subtotal, total);
        f.set(factural.total, total);
        app.db.insert(factural, f);
    }
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    ASSERT_TRUE(
        elegirEnMenu(*ventana.menuBar(), {"Gestión Ecónomica", "Libro de Facturas y Propuestas de Minuta"}));
    QApplication::processEvents();
    auto* libro = dynamic_cast<FactVer*>(ventana.activa());
    ASSERT_TRUE(libro);
    EXPECT_EQ(libro->windowTitle(), "Propuestas de Minutas y Facturas  emitidas");
    EXPECT_EQ(libro->colegiados()->currentText(), "Begoña Núñez Arroyo");
    EXPECT_EQ(libro->tipo()->currentText(), "Propuesta Minuta");
    ASSERT_EQ(libro->rejilla()->rowCount(), 1);
    QStringList fila;
    for (int c = 0; c < 7; ++c)
        fila << libro->rejilla()->item(0, c)->text();
    EXPECT_EQ(fila, QStringList({"2024/00002", "01-03-2024", "00002", "100.000,00", "21.000,00", "0,00",
                                 "121.000,00"}));
    EXPECT_EQ(libro->rejilla()->item(0, 0)->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(QStringList({libro->total(0), libro->total(1), libro->total(2), libro->total(3)}),
              QStringList({"601,01", "126,21", "0,00", "727,22"}));

    // Each new type sends the focus on to Ver.
    for (const char* tipo : {"Factura", "Ambas"}) {
        libro->tipo()->setFocus();
        pulsar(Qt::Key_Down);
        EXPECT_EQ(libro->tipo()->currentText(), tipo);
        EXPECT_EQ(enfocado(), "CmdExpte");
    }
    ASSERT_EQ(libro->rejilla()->rowCount(), 3);
    QStringList ordenes;
    for (int f = 0; f < 3; ++f)
        ordenes << libro->rejilla()->item(f, 0)->text();
    EXPECT_EQ(ordenes, QStringList({"2024/00001", "2024/00002", "2024/00003"}));
    EXPECT_EQ(libro->rejilla()->item(0, 0)->foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(libro->rejilla()->item(2, 0)->foreground().color(), QColor(0, 0, 128));
    // 921,00 (60 % of 1.535,00) + 727,22 + 200,00
    EXPECT_EQ(libro->total(3), "1.848,22");

    QTest::mouseClick(libro->rejilla()->viewport(), Qt::LeftButton, {},
                      libro->rejilla()->visualItemRect(libro->rejilla()->item(2, 0)).center());
    QString vista;
    alAbrirse([&](QWidget& ventana) {
        if (auto* ficha = dynamic_cast<FichaFactura*>(&ventana)) {
            vista = ficha->fila()[factural.orden];
            EXPECT_EQ(ficha->accion(), Accion::Ver);
            ficha->salir();
        }
    });
    clic(libro->ver());
    EXPECT_EQ(vista, "2024/00003");

    libro->ejercicio()->setValue(2023);
    ASSERT_EQ(libro->rejilla()->rowCount(), 0);
    guion.espera("No se ha seleccionado Factura");
    clic(libro->ver());
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Ver Encargo");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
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
    QWidget otra;
    mostrarActiva(otra);
    mostrarActiva(libro);
    EXPECT_EQ(libro.rejilla()->rowCount(), 0);
    EXPECT_EQ(libro.total(3), "0,00");
}

void clicEnFila(QTableWidget* rejilla, int fila)
{
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualItemRect(rejilla->item(fila, 0)).center());
    QApplication::processEvents();
}

/// Types the first character of `buscado` in the book's cell and, in the search box it opens, seeks all of it.
void buscarEnLibro(QTableWidget* rejilla, int columna, const QString& buscado)
{
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualItemRect(rejilla->item(0, columna)).center());
    alAbrirse([&](QWidget& busqueda) {
        EXPECT_EQ(busqueda.windowTitle(), "Buscar por: Buscador");
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(buscado);
        clic(busqueda.findChild<QAbstractButton*>("Cmdbuscar1"));
    });
    teclear(buscado.left(1));
}

// A key typed in the book's column of an order number, a date or a commission opens the list's search box on
// that column and goes to the row found; F3 steps on to the next; a text nobody holds is told of. A column of
// a computed amount opens no search.
TEST_F(FactVerTest, TheBooksFieldColumnsAreSearchedByTyping)
{
    for (const auto& [orden, fecha] :
         {std::pair{"2024/00002", Date(2024, 3, 1)}, {"2024/00003", Date(2024, 5, 2)}}) {
        Record f = app.db.find(factural.orden, "2024/00001").value();
        f.set(factural.orden, orden);
        f.set(factural.n_factura, QString(orden).right(5));
        f.set(factural.ordfiscal, "");
        f.set(factural.f_factura, fecha);
        app.db.insert(factural, f);
    }
    auto pantalla = abrir(pantallas::factVer);
    auto& libro = dynamic_cast<FactVer&>(*pantalla);
    for (int vez = 0; vez < 2; ++vez) {
        libro.tipo()->setFocus();
        pulsar(Qt::Key_Down);
    }
    ASSERT_EQ(libro.tipo()->currentText(), "Ambas");
    QTableWidget* rejilla = libro.rejilla();
    ASSERT_EQ(rejilla->rowCount(), 3);
    const auto orden = [rejilla] { return rejilla->item(rejilla->currentRow(), 0)->text(); };

    buscarEnLibro(rejilla, 0, "2024/00002");
    EXPECT_EQ(orden(), "2024/00002");
    buscarEnLibro(rejilla, 1, "02/05/2024");
    EXPECT_EQ(orden(), "2024/00003");
    EXPECT_EQ(rejilla->currentColumn(), 1);

    buscarEnLibro(rejilla, 0, "2024");
    EXPECT_EQ(orden(), "2024/00001");
    pulsar(Qt::Key_F3);
    EXPECT_EQ(orden(), "2024/00002");
    pulsar(Qt::Key_F3);
    pulsar(Qt::Key_F3);
    EXPECT_EQ(orden(), "2024/00001") << "after the last, the first again";

    guion.espera(" No se encontró : 2024/00009");
    buscarEnLibro(rejilla, 0, "2024/00009");
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Aviso");
    EXPECT_EQ(orden(), "2024/00001");

    // Last, as a box that opened would wait for its answer: an amount's column opens none.
    bool abierta = false;
    alAbrirse([&](QWidget& busqueda) {
        abierta = true;
        clic(busqueda.findChild<QAbstractButton*>("Cmdcancelar1"));
    });
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualItemRect(rejilla->item(1, 3)).center());
    teclear("1");
    QApplication::processEvents();
    EXPECT_FALSE(abierta);
    EXPECT_EQ(orden(), "2024/00002");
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

// The book and the history read their rows again each time the user comes back to them, and stand on the
// first row shown, wherever the user stood before he left.
TEST_F(FactVerTest, ComingBackToABookStandsOnItsFirstRow)
{
    for (const Pantalla<> pantalla : {pantallas::factVer, pantallas::resuVer}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ventana = abrir(pantalla);
        auto& libro = dynamic_cast<LibroAnual&>(*ventana);
        if (auto* historial = dynamic_cast<ResuVer*>(&libro)) {
            historial->ejercicio()->setValue(2024);
            historial->colegiados()->setCurrentText("TODOS");
        } else {
            libro.colegiados()->setCurrentText("TODOS");
            QTest::keyClick(dynamic_cast<FactVer&>(libro).tipo(), Qt::Key_Down);
        }
        ASSERT_GE(libro.rejilla()->rowCount(), 2);
        clicEnFila(libro.rejilla(), libro.rejilla()->rowCount() - 1);
        ASSERT_EQ(libro.rejilla()->currentRow(), libro.rejilla()->rowCount() - 1);

        QWidget otra;
        mostrarActiva(otra);
        mostrarActiva(libro);
        EXPECT_EQ(libro.rejilla()->currentRow(), 0);
    }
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
    QWidget otra;
    mostrarActiva(otra);
    mostrarActiva(ingresos);
    EXPECT_EQ(ingresos.rejilla()->rowCount(), 2);
    QTest::keyClick(ingresos.banco(), Qt::Key_Up);
    EXPECT_EQ(ingresos.rejilla()->rowCount(), 0);
}

// The income from the menu narrows the year's documents to how they were paid. Besides the sample invoice
// (a transfer to the register's account, 60 % of 1.535,00 = 921,00) the member's own commission has a
// proposal not yet paid (1.000,00), a cash payment recorded with a bank name (500,00) and a transfer to the
// same bank under an account the register no longer has (300,00).
TEST_F(FactVerTest, TheIncomeFromTheMenuNarrowsTheYearByHowEachDocumentWasPaid)
{
    struct Documento {
        const char* orden;
        int cobro;
        const char* banco;
        const char* cuenta;
        int total;
    };
    for (const auto& [orden, cobro, banco, cuenta, total] :
         {Documento{"2024/00002", 0, "", "", 1000},
          {"2024/00003", 1, "Caja Duero", "", 500},
          {"2024/00004", 2, "Banco del Tormes", "2100-0001-01-9999999999", 300}}) {
        Record f = app.db.find(factural.orden, "2024/00001").value();
        f.set(factural.orden, orden);
        f.set(factural.n_factura, QString(orden).right(5));
        f.set(factural.cod_expte, "00002");
        f.set(factural.cobro, cobro);
        f.set(factural.banco, banco);
        f.set(factural.cc_banco, cuenta);
        f.set(factural.total, total);
        app.db.insert(factural, f);
    }
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Gestión Ecónomica", "Libro de Ingresos"}));
    QApplication::processEvents();
    auto* ingresos = dynamic_cast<FactBan*>(ventana.activa());
    ASSERT_TRUE(ingresos);
    EXPECT_EQ(ingresos->windowTitle(), "Estado de Ingresos");
    EXPECT_EQ(ingresos->banco()->currentText(), "TODAS LAS ENTIDADES");
    ASSERT_EQ(ingresos->banco()->count(), 5);
    EXPECT_TRUE(ingresos->banco()->itemText(4).startsWith("Banco del Tormes"));
    EXPECT_TRUE(ingresos->banco()->itemText(4).endsWith("2100-0001-01-0123456789")) << "its two columns";

    const auto ordenes = [&] {
        QStringList lista;
        for (int f = 0; f < ingresos->rejilla()->rowCount(); ++f)
            lista << ingresos->rejilla()->item(f, 0)->text();
        return lista;
    };
    struct Entrada {
        QStringList ordenes;
        QString total;
    };
    const Entrada entradas[] = {
        {{"2024/00001", "2024/00004"}, "1.221,00"},
        {{"2024/00003"}, "500,00"},
        {{"2024/00002"}, "1.000,00"},
        {{"2024/00001", "2024/00002", "2024/00003", "2024/00004"}, "2.721,00"},
        {{"2024/00001"}, "921,00"},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(ingresos->banco()->itemText(i).toStdString());
        if (i > 0) {
            ingresos->banco()->setFocus();
            pulsar(Qt::Key_Down);
        }
        EXPECT_EQ(ingresos->banco()->currentIndex(), i);
        EXPECT_EQ(ordenes(), entradas[i].ordenes);
        EXPECT_EQ(ingresos->total(), entradas[i].total);
        if (i == 3) {
            // Not yet paid: red, and no bank; paid in cash: navy, with the bank recorded.
            EXPECT_EQ(ingresos->rejilla()->item(1, 0)->foreground().color(), QColor(255, 0, 0));
            EXPECT_EQ(ingresos->rejilla()->item(1, 6)->text(), "");
            EXPECT_EQ(ingresos->rejilla()->item(2, 0)->foreground().color(), QColor(0, 0, 128));
            EXPECT_EQ(ingresos->rejilla()->item(2, 6)->text(), "Caja Duero");
        }
    }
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
    QWidget otra;
    mostrarActiva(otra);
    mostrarActiva(historial);
    EXPECT_EQ(historial.total(0), "0,00");
    EXPECT_EQ(historial.codigo()->text(), "00001");
}

// The history from the menu: the member's own two commissions of 2024, red on white. A code typed in the box
// and left is padded ("2" is 00002) and singles that commission out: every member's rows are listed, its own
// navy on light yellow and current, the totals still of all (60 % + 40 % of 24.500,50, and 2.100,00). Ver
// shows it; "00000", an empty box left, singles out nothing and no row is current.
TEST_F(FactVerTest, TheHistoryFromTheMenuSinglesOutACommissionTypedInItsBox)
{
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Documentos", "Historial Económico"}));
    QApplication::processEvents();
    auto* historial = dynamic_cast<ResuVer*>(ventana.activa());
    ASSERT_TRUE(historial);
    EXPECT_EQ(historial->windowTitle(), "Historial Económico");
    EXPECT_EQ(historial->colegiados()->currentText(), "Begoña Núñez Arroyo");
    QTableWidget* rejilla = historial->rejilla();
    const auto codigos = [&] {
        QStringList lista;
        for (int f = 0; f < rejilla->rowCount(); ++f)
            lista << rejilla->item(f, 0)->text();
        return lista;
    };
    EXPECT_EQ(codigos(), QStringList({"00001", "00002"}));
    for (int f = 0; f < rejilla->rowCount(); ++f) {
        EXPECT_EQ(rejilla->item(f, 0)->foreground().color(), QColor(255, 0, 0));
        EXPECT_EQ(rejilla->item(f, 0)->background().color(), QColor(Qt::white));
    }
    EXPECT_FALSE(historial->codigo()->isEnabled());

    QTest::mouseClick(historial->seleccionar(), Qt::LeftButton, {},
                      QPoint(8, historial->seleccionar()->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(historial->codigo()->isEnabled());
    EXPECT_EQ(enfocado(), historial->codigo()->objectName());
    teclear("2");
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(historial->codigo()->text(), "00002");
    EXPECT_EQ(historial->colegiados()->currentText(), "TODOS");
    ASSERT_EQ(rejilla->rowCount(), 3);
    const int fila = rejilla->currentRow();
    ASSERT_GE(fila, 0);
    EXPECT_EQ(rejilla->item(fila, 0)->text(), "00002");
    for (int f = 0; f < rejilla->rowCount(); ++f) {
        const bool suya = rejilla->item(f, 0)->text() == "00002";
        EXPECT_EQ(rejilla->item(f, 0)->foreground().color(), suya ? QColor(0, 0, 128) : QColor(255, 0, 0));
        EXPECT_EQ(rejilla->item(f, 0)->background().color(), suya ? QColor(255, 255, 128) : QColor(Qt::white));
    }
    EXPECT_EQ(historial->total(0), "26.600,50");

    QString visto;
    alAbrirse([&](QWidget& ventana) {
        if (auto* visor = dynamic_cast<VerEncargo*>(&ventana)) {
            if (auto* codigo = visor->findChild<QLineEdit*>("codigoexpte"))
                visto = codigo->text();
            visor->close();
        }
    });
    clic(historial->ver());
    EXPECT_EQ(visto, "00002");

    QApplication::setActiveWindow(&ventana);
    historial->codigo()->setFocus();
    historial->codigo()->selectAll();
    pulsar(Qt::Key_Delete);
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(historial->codigo()->text(), "00000");
    EXPECT_EQ(rejilla->currentRow(), -1);
    guion.espera("No se ha seleccionado Encargo");
    alAbrirse([](QWidget& ventana) {
        ADD_FAILURE() << "Ver opened a window";
        ventana.close();
    });
    clic(historial->ver());
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Ver Encargo");
}

// Archivo, Imprimir... on the book in front prints its own report, chosen by the book and, for the invoices'
// book, by the type shown.
TEST_F(FactVerTest, ImprimirFromTheMenuPrintsEachBooksOwnReport)
{
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    struct Caso {
        QStringList abrir;
        int tipo; ///< the type's position for the invoices' book
        QString plantilla;
    };
    for (const auto& [abrir, tipo, plantilla] :
         {Caso{{"Gestión Ecónomica", "Libro de Facturas y Propuestas de Minuta"}, 0, "l_propta.FRX"},
          {{"Gestión Ecónomica", "Libro de Facturas y Propuestas de Minuta"}, 1, "l_factur.FRX"},
          {{"Gestión Ecónomica", "Libro de Facturas y Propuestas de Minuta"}, 2, "l_econom.FRX"},
          {{"Gestión Ecónomica", "Libro de Ingresos"}, -1, "l_ingres.FRX"},
          {{"Documentos", "Historial Económico"}, -1, "l_res_ec.FRX"}}) {
        SCOPED_TRACE(plantilla.toStdString());
        ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), abrir));
        QApplication::processEvents();
        QPointer<Formulario> libro = ventana.activa();
        ASSERT_TRUE(libro);
        if (auto* facturas = dynamic_cast<FactVer*>(libro.data())) {
            facturas->tipo()->setFocus();
            for (int i = 0; i < tipo; ++i) {
                facturas->tipo()->setFocus();
                pulsar(Qt::Key_Down);
            }
            ASSERT_EQ(facturas->tipo()->currentIndex(), tipo);
        }
        QString impresa;
        alAbrirse([&](QWidget& ventana) {
            if (auto* dialogo = dynamic_cast<Imcopias*>(&ventana)) {
                impresa = dialogo->plantilla();
                dialogo->terminar();
            } else
                ventana.close();
        });
        ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Archivo", "Imprimir..."}));
        QApplication::processEvents();
        EXPECT_EQ(impresa, plantilla);
        ASSERT_TRUE(libro);
        libro->terminar();
        QApplication::setActiveWindow(&ventana);
        QApplication::processEvents();
    }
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

// The history's commission list starts on the code in the box and only picks: the commission accepted goes to
// the box, and the current commission stays what it was.
TEST_F(FactVerTest, TheHistorysCommissionListStartsOnTheBoxAndOnlyPicks)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    auto pantalla = abrir(pantallas::resuVer);
    auto& historial = dynamic_cast<ResuVer&>(*pantalla);
    clic(historial.seleccionar());
    teclear("2");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(historial.codigo()->text(), "00002");
    bool vista = false;
    alAbrirse([&](QWidget& ventana) {
        auto* lista = dynamic_cast<FormLista*>(&ventana);
        ASSERT_TRUE(lista);
        vista = true;
        EXPECT_EQ(lista->windowTitle(), "Encargos de Intervención Profesional");
        EXPECT_EQ(lista->codigoActual(), "00002");
        for (const char* oculto : {"cmd_nueva", "cmd_editar", "cmd_ver", "cmd_borrar", "cmd_salir"})
            EXPECT_TRUE(lista->boton(oculto)->isHidden()) << oculto;
        clicCelda(lista->rejilla(), 0);
        clic(lista->boton("CmdAceptar"));
    });
    clic(historial.findChild<QAbstractButton*>("ListaEncargos"));
    ASSERT_TRUE(vista);
    EXPECT_EQ(historial.codigo()->text(), "00001");
    EXPECT_EQ(app.encargo.codigo, "00001");

    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    alAbrirse([](QWidget& ventana) {
        auto* lista = dynamic_cast<FormLista*>(&ventana);
        ASSERT_TRUE(lista);
        EXPECT_EQ(lista->codigoActual(), "00001") << "the box's code, not the current commission";
        clicCelda(lista->rejilla(), 0);
        clic(lista->boton("CmdAceptar"));
    });
    clic(historial.findChild<QAbstractButton*>("ListaEncargos"));
    EXPECT_EQ(app.encargo.codigo, "00002");
}

// The history of a year from the menu takes the commissions of its first and of its last day, and a member
// whose name fills every letter of the participant row keeps his rows when he is chosen.
TEST_F(FactVerTest, TheHistoryOfAYearTakesItsFirstAndLastDayAndAMemberOfTheLongestName)
{
    app.db.executeScript(R"(
        INSERT INTO personal (codigo, nombre, apellido1, apellido2)
            VALUES ('00003', 'Maximilianaaaa', 'Bartolomeeeeee', 'Villafañeeeeee');
        UPDATE encargos SET fecha = '2024-01-01' WHERE codigo = '00001';
        UPDATE encargos SET fecha = '2024-12-31' WHERE codigo = '00002';
        INSERT INTO encargos (codigo, fecha, honorarios, moneda) VALUES ('00003', '2025-01-01', 10, 'Euro'),
                                                                       ('00004', '2023-12-31', 10, 'Euro');
        INSERT INTO enc_apas (codigo, col_id, col_nombre, porc_par) VALUES
            ('00001', '00003', 'Maximilianaaaa Bartolomeeeeee Villafañeeeeee', 10),
            ('00002', '00003', 'Maximilianaaaa Bartolomeeeeee Villafañeeeeee', 50),
            ('00003', '00003', 'Maximilianaaaa Bartolomeeeeee Villafañeeeeee', 100),
            ('00004', '00003', 'Maximilianaaaa Bartolomeeeeee Villafañeeeeee', 100);
    )");
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Documentos", "Historial Económico"}));
    QApplication::processEvents();
    auto* historial = dynamic_cast<ResuVer*>(ventana.activa());
    ASSERT_TRUE(historial);
    QTableWidget* rejilla = historial->rejilla();
    const auto codigos = [&] {
        QStringList lista;
        for (int f = 0; f < rejilla->rowCount(); ++f)
            lista << rejilla->item(f, 0)->text();
        return lista;
    };
    historial->ejercicio()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("2024");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(historial->ejercicio()->value(), 2024);

    QComboBox* miembros = historial->colegiados();
    const auto elegir = [&](const QString& texto) {
        ASSERT_GE(miembros->findText(texto), 0) << texto.toStdString();
        for (int i = 0; i < miembros->count() && miembros->currentText() != texto; ++i) {
            miembros->setFocus(); // a choice sends the focus on to the grid
            pulsar(miembros->currentIndex() < miembros->findText(texto) ? Qt::Key_Down : Qt::Key_Up);
        }
        ASSERT_EQ(miembros->currentText(), texto);
        QApplication::processEvents();
    };
    elegir("Maximilianaaaa Bartolomeeeeee Villafañeeeeee");
    EXPECT_EQ(codigos(), QStringList({"00001", "00002"}));

    elegir("TODOS");
    EXPECT_EQ(codigos(), QStringList({"00001", "00001", "00001", "00002", "00002"}));
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A document whose payment was never recorded shows no bank in the income, even when its row holds a bank's
// name, and is listed, in red, only among those without a way of payment.
TEST_F(FactVerTest, TheIncomeShowsNoBankForADocumentNotYetPaid)
{
    app.db.execute("UPDATE factural SET cobro = 0, banco = 'Caja Duero' WHERE orden = '2024/00001'");
    auto pantalla = abrir(pantallas::factBan);
    auto& ingresos = dynamic_cast<FactBan&>(*pantalla);
    ingresos.colegiados()->setCurrentText("TODOS");
    EXPECT_EQ(ingresos.rejilla()->rowCount(), 0) << "not among the transfers";
    for (int vez = 0; vez < 2; ++vez) {
        ingresos.banco()->setFocus(); // each choice puts the user in the grid
        pulsar(Qt::Key_Down);
    }
    ASSERT_EQ(ingresos.banco()->currentText(), "Sin asignar forma de pago");
    ASSERT_EQ(ingresos.rejilla()->rowCount(), 2);
    for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(ingresos.rejilla()->item(f, 6)->text(), "");
        EXPECT_EQ(ingresos.rejilla()->item(f, 0)->foreground().color(), QColor(255, 0, 0));
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The three books show each row's currency by the small picture its row in the currencies keeps.
TEST_F(FactVerTest, EachBookShowsTheRowsCurrencyByItsPicture)
{
    app.db.execute("UPDATE moneda SET imagen = '', bmp = ? WHERE abreviado = 'Euro'",
                   {cuadroEnBase64(Qt::blue)});
    const struct {
        Pantalla<> libro;
        int columna;
    } libros[] = {{pantallas::factVer, 7}, {pantallas::factBan, 5}, {pantallas::resuVer, 6}};
    for (const auto& [libro, columna] : libros) {
        SCOPED_TRACE(libro.nombre);
        auto pantalla = abrir(libro);
        auto& anual = dynamic_cast<LibroAnual&>(*pantalla);
        if (auto* facturas = dynamic_cast<FactVer*>(&anual))
            facturas->tipo()->setCurrentIndex(1);
        ASSERT_GE(anual.rejilla()->rowCount(), 1);
        const QTableWidgetItem* celda = anual.rejilla()->item(0, columna);
        ASSERT_TRUE(celda);
        const QPixmap dibujo = celda->data(Qt::DecorationRole).value<QPixmap>();
        ASSERT_FALSE(dibujo.isNull());
        const QImage imagen = dibujo.toImage();
        EXPECT_EQ(imagen.pixelColor(imagen.width() / 2, imagen.height() / 2), QColor(Qt::blue));
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The book and the income list a year's documents by their fiscal year: a document given another year in the
// card's year box leaves the lists of its number's year for those of the year given.
TEST_F(FactVerTest, ADocumentGivenAnotherFiscalYearIsInThatYearsLists)
{
    {
        auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        auto* anio = qobject_cast<QSpinBox*>(ficha->control(factural.ejercicio)->widget());
        ASSERT_TRUE(anio);
        ASSERT_EQ(anio->value(), 2024);
        QTest::mouseClick(anio, Qt::LeftButton);
        pulsar(Qt::Key_Down);
        pulsar(Qt::Key_Tab);
        clic(ficha->boton("Cmdaceptar1"));
    }
    ASSERT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.ejercicio], "2023");

    const std::function<std::unique_ptr<Formulario>()> listas[] = {
        [&] {
            auto libro = abrir(pantallas::factVer);
            dynamic_cast<FactVer&>(*libro).tipo()->setCurrentIndex(2);
            return libro;
        },
        [&] { return abrir(pantallas::factBan); },
    };
    for (const auto& abrirla : listas) {
        auto pantalla = abrirla();
        auto& lista = dynamic_cast<LibroAnual&>(*pantalla);
        SCOPED_TRACE(lista.windowTitle().toStdString());
        mostrarActiva(lista);
        lista.colegiados()->setCurrentText("TODOS");
        for (const auto& [anio, filas] : {std::pair{2024, 0}, {2023, 2}}) {
            SCOPED_TRACE(anio);
            lista.ejercicio()->setFocus();
            lista.ejercicio()->selectAll();
            teclear(QString::number(anio));
            pulsar(Qt::Key_Tab);
            ASSERT_EQ(lista.ejercicio()->value(), anio);
            EXPECT_EQ(lista.rejilla()->rowCount(), filas);
        }
    }
}

} // namespace
} // namespace tavorix::test
