// Where the invoicing screens leave the user as they open and after their buttons.
#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/facturas.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/fact_ban.h"
#include "forms/invoicing/fact_nueva.h"
#include "forms/invoicing/fact_ver.h"
#include "forms/invoicing/ficha_factura.h"
#include "forms/invoicing/libro_anual.h"
#include "forms/invoicing/resu_ver.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

using FocoFacturacion = ConPantallas;

// However the card opens, the user stands on the concept of the first line: it is where the card puts the
// focus each time it becomes active, on show and for deletion as much as for editing.
TEST_F(FocoFacturacion, TheInvoiceCardOpensOnTheConceptOfItsFirstLine)
{
    for (const Accion accion : {Accion::Ver, Accion::Borrar, Accion::Editar, Accion::Nuevo}) {
        SCOPED_TRACE(int(accion));
        if (accion == Accion::Nuevo)
            alAbrirse([](QWidget& ventana) { dynamic_cast<FactNueva&>(ventana).aceptar(); });
        auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura,
                                              {accion, accion == Accion::Nuevo ? "" : "2024/00001", "00001"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        QApplication::setActiveWindow(ficha.get());
        QApplication::processEvents();
        EXPECT_EQ(enfocado(), "lineas");
        EXPECT_EQ(ficha->rejillaLineas()->currentIndex(), ficha->rejillaLineas()->model()->index(0, 0));
    }
}

// Coming back to the card puts the user on the concept of the line he stood on, not on the first line nor in
// the cell he left.
TEST_F(FocoFacturacion, ComingBackToTheCardStandsOnTheConceptOfTheCurrentLine)
{
    constexpr int concepto = 0, base = 2;
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    QTableView* lineas = ficha->rejillaLineas();
    ASSERT_GE(lineas->model()->rowCount(), 2);
    clicCelda(lineas, 1, base);
    ASSERT_EQ(lineas->currentIndex(), lineas->model()->index(1, base));

    QWidget otra;
    mostrarActiva(otra);
    ASSERT_NE(QApplication::activeWindow(), ficha.get());
    mostrarActiva(*ficha);
    EXPECT_EQ(enfocado(), "lineas");
    EXPECT_EQ(lineas->currentIndex(), lineas->model()->index(1, concepto));
}

// Another document of the commission, picked from the card, comes with the user on the concept of its first
// line, wherever he stood on the one before.
TEST_F(FocoFacturacion, AnotherDocumentPickedStandsOnTheConceptOfItsFirstLine)
{
    app.db.execute(
        "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, cod_prom, "
        "varias_fac, comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, banco, cc_banco, "
        "notas) VALUES ('2024/00002', '2024', '00002', '', '1', '2024-04-01', '00001', '*[4]', 1, 1, 100, "
        "'Euro', 1, 100, 121, 0, 121, 1, '', '', '')");
    app.db.execute(
        "INSERT INTO facturad (orden, cod_expte, concepto, t_concepto, base, iva, total, cambio, moneda) "
        "VALUES ('2024/00002', '00001', 'Visita', 'H', 100, 21, 121, 1, 'Euro')");
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Ver, "2024/00001", "00001"});
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    QTableView* lineas = ficha->rejillaLineas();
    ASSERT_GE(lineas->model()->rowCount(), 2);
    clicCelda(lineas, 1, 2);
    alAbrirse([](QWidget& ventana) {
        auto* picker = dynamic_cast<BuscarF*>(&ventana);
        ASSERT_TRUE(picker);
        mostrarActiva(*picker);
        clicCelda(picker->rejilla(), 1);
        ASSERT_EQ(picker->codigoActual(), "2024/00002");
        clic(picker->boton("CmdAceptar"));
    });
    clic(ficha->findChild<QAbstractButton*>("cmdotras"));
    mostrarActiva(*ficha); // the window manager gives the card back its turn as the picker closes
    ASSERT_EQ(ficha->fila()[factural.orden], "2024/00002");
    EXPECT_EQ(enfocado(), "lineas");
    EXPECT_EQ(lineas->currentIndex(), lineas->model()->index(0, 0));
}

// The new-number dialog puts the user in the number box. Under automatic numbering the box passes him on at
// once, and that counts as having left it: Aceptar takes the number shown without his touching it.
TEST_F(FocoFacturacion, TheNewNumberIsConfirmedByTheFocusPassingOnFromIt)
{
    for (const bool automatico : {false, true}) {
        SCOPED_TRACE(automatico ? "automatic" : "manual");
        std::ranges::find(app.ajustes._acontador, QString("VRFACTURASEJERCICIO"), &Contador::lista)
            ->automatico = automatico;
        auto pantalla = abrir(pantallas::factNueva, QString("00001"));
        auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
        QApplication::setActiveWindow(&dialogo);
        QApplication::processEvents();
        if (automatico)
            EXPECT_NE(QApplication::focusWidget(), dialogo.numero());
        else
            EXPECT_EQ(QApplication::focusWidget(), dialogo.numero());
        clic(dialogo.findChild<QPushButton*>("Cmdaceptar"));
        ASSERT_TRUE(dialogo.resultado().has_value());
        const auto nueva = std::any_cast<std::optional<NuevaFactura>>(dialogo.resultado());
        ASSERT_TRUE(nueva);
        EXPECT_EQ(nueva->orden, "2024/00002");
    }
}

// The fee calculator fills a line's base, and it is offered while the user stands in a base: it shows when the
// keyboard reaches the base cell of a line and goes away when the user moves on to another cell or box.
TEST_F(FocoFacturacion, TheFeeCalculatorShowsWhileABaseCellHasTheFocus)
{
    constexpr int concepto = 0, base = 2, iva = 3; // columns of the lines
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    QTableView* lineas = ficha->rejillaLineas();
    auto* calculadora = ficha->findChild<QAbstractButton*>("cmdcalhono");
    ASSERT_TRUE(calculadora);
    ASSERT_EQ(enfocado(), "lineas");
    EXPECT_FALSE(calculadora->isVisible()) << "on a concept";

    clicCelda(lineas, 1, base);
    ASSERT_EQ(lineas->currentIndex().column(), base);
    EXPECT_TRUE(calculadora->isVisible()) << "on a base";
    EXPECT_TRUE(calculadora->isEnabled());

    clicCelda(lineas, 1, iva);
    EXPECT_FALSE(calculadora->isVisible()) << "on to the VAT";
    clicCelda(lineas, 0, base);
    EXPECT_TRUE(calculadora->isVisible());
    QTest::mouseClick(ficha->control(factural.notas)->widget(), Qt::LeftButton);
    EXPECT_FALSE(calculadora->isVisible()) << "out of the grid";
    clicCelda(lineas, 0, concepto);
    EXPECT_FALSE(calculadora->isVisible());
}

// A document whose date was emptied is refused with the keyboard in its date box, from Aceptar as from Validar;
// nothing is stored.
TEST_F(FocoFacturacion, ADocumentWithoutItsDateIsRefusedInItsDateBox)
{
    for (const char* boton : {"Cmdaceptar1", "Cmdvalidar1"}) {
        SCOPED_TRACE(boton);
        auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        QLineEdit* fecha = ficha->control(factural.f_factura)->widget()->findChild<QLineEdit*>();
        ASSERT_TRUE(fecha);
        QTest::mouseClick(fecha, Qt::LeftButton);
        fecha->selectAll();
        pulsar(Qt::Key_Delete);
        ficha->control(factural.notas)->widget()->setFocus();
        guion.espera("La fecha de la factura no puede quedar vacia");
        clic(ficha->boton(boton));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(QApplication::focusWidget(), fecha);
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_NE(app.db.find(factural.orden, "2024/00001").value()[factural.f_factura], Date());
        guion.espera("Se han realizado cambios", Respuesta::No);
        ficha->close();
    }
}

// The three books read their rows on opening and again when another member is chosen, the income report also
// for another way of payment and the history when a commission is typed in and when it is let go: each time the
// user is put in the grid.
TEST_F(FocoFacturacion, EachBookPutsTheUserInItsGridWhenItReadsItsRowsAgain)
{
    const auto enLaRejilla = [](LibroAnual& libro, QWidget* origen, const std::function<void()>& cambio) {
        origen->setFocus();
        cambio();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), libro.rejilla());
    };
    for (const Pantalla<> pantalla : {pantallas::factVer, pantallas::factBan, pantallas::resuVer}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ventana = abrir(pantalla);
        auto& libro = dynamic_cast<LibroAnual&>(*ventana);
        mostrarActiva(libro);
        EXPECT_EQ(QApplication::focusWidget(), libro.rejilla()) << "the year read on opening";
        enLaRejilla(libro, libro.colegiados(), [] { pulsar(Qt::Key_End); });
        enLaRejilla(libro, libro.colegiados(), [] { pulsar(Qt::Key_Home); });
        if (auto* banco = dynamic_cast<FactBan*>(&libro))
            enLaRejilla(libro, banco->banco(), [] { pulsar(Qt::Key_Down); });
        if (auto* historial = dynamic_cast<ResuVer*>(&libro)) {
            clic(historial->seleccionar());
            ASSERT_EQ(QApplication::focusWidget(), historial->codigo());
            enLaRejilla(libro, historial->codigo(), [] {
                teclear("2");
                pulsar(Qt::Key_Tab);
            });
            ASSERT_EQ(historial->codigo()->text(), "00002");
            enLaRejilla(libro, historial->seleccionar(), [&] { clic(historial->seleccionar()); });
        }
    }
}

// Another currency in any book, or another type of document in the book of issued invoices, recomputes what
// is shown and leaves the user on Ver, ready to look at the row he stands on.
TEST_F(FocoFacturacion, AnotherCurrencyOrTypeOfDocumentLeavesTheUserOnVer)
{
    const auto enVer = [](LibroAnual& libro, QComboBox* lista) {
        lista->setFocus();
        const QString antes = lista->currentText();
        pulsar(lista->currentIndex() + 1 < lista->count() ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(lista->currentText(), antes);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), libro.ver());
    };
    for (const Pantalla<> pantalla : {pantallas::factVer, pantallas::factBan, pantallas::resuVer}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ventana = abrir(pantalla);
        auto& libro = dynamic_cast<LibroAnual&>(*ventana);
        mostrarActiva(libro);
        ASSERT_GT(libro.moneda()->count(), 1);
        enVer(libro, libro.moneda());
        if (auto* facturas = dynamic_cast<FactVer*>(&libro))
            enVer(libro, facturas->tipo());
    }
}

// The list of a commission's documents, as a working list, opens with the keyboard in its grid.
TEST_F(FocoFacturacion, TheWorkingListOfDocumentsOpensInItsGrid)
{
    auto pantalla = abrir(pantallas::buscarF, {.vista = "vrencargo_facturas", .encargo = "00001"});
    mostrarActiva(*pantalla);
    auto* rejilla = pantalla->findChild<QAbstractItemView*>("Grid1");
    ASSERT_TRUE(rejilla);
    EXPECT_EQ(QApplication::focusWidget(), rejilla);
}

// Coming back to a book from another window reads its rows again and so puts the user in its grid, wherever he
// had left the keyboard; the income report reads nothing when the user comes back to it, and he finds the
// keyboard where he left it.
TEST_F(FocoFacturacion, ComingBackToABookPutsTheUserInItsGridUnlessItReadsNothing)
{
    QWidget otra;
    otra.setObjectName("otra");
    for (const auto& [pantalla, aLaRejilla] :
         {std::pair{pantallas::factVer, true}, {pantallas::resuVer, true}, {pantallas::factBan, false}}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ventana = abrir(pantalla);
        auto& libro = dynamic_cast<LibroAnual&>(*ventana);
        mostrarActiva(libro);
        ASSERT_EQ(QApplication::focusWidget(), libro.rejilla());
        QTest::mouseClick(libro.ejercicio(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), libro.ejercicio());

        mostrarActiva(otra);
        mostrarActiva(libro);
        if (aLaRejilla)
            EXPECT_EQ(QApplication::focusWidget(), libro.rejilla());
        else
            EXPECT_EQ(QApplication::focusWidget(), libro.ejercicio());
        otra.hide();
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The calculator is offered while the user types in a base, and he is back in that cell when it closes: the
// cell shows the amount worked out, and leaving it keeps that amount rather than what he had typed before.
TEST_F(FocoFacturacion, TheAmountOfTheCalculatorStaysInTheBaseCellTheUserLeaves)
{
    constexpr int base = 2;
    registro.registrar(pantallas::calHono, [](Contexto& app, const pantallas::PeticionCalculadora&) {
        return new Contesta(app, std::optional<honorarios::ResultadoCalculadora>{
                                     honorarios::ResultadoCalculadora{600, "EUR", "A", "H-1", "Honorarios"}});
    });
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    QTableView* lineas = ficha->rejillaLineas();
    ASSERT_GE(lineas->model()->rowCount(), 2);
    clicCelda(lineas, 1, base);
    teclear("7");
    auto* calculadora = ficha->findChild<QAbstractButton*>("cmdcalhono");
    ASSERT_TRUE(calculadora);
    ASSERT_TRUE(calculadora->isVisible());
    clic(calculadora);
    mostrarActiva(*ficha);
    auto* celda = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(celda) << "the user is still in the base cell";
    EXPECT_EQ(celda->text(), "600,00");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->lineas().at(1)[facturad.base], Decimal(600));
    EXPECT_EQ(ficha->lineas().at(1)[facturad.total], Decimal(660));
}

} // namespace
} // namespace tavorix::test
