// Rules of the bank register, the billing concepts and the income report that the user meets by the way: the
// bar's buttons as the mode changes, an account part that is no number, a change given up, and the amounts of
// documents in several currencies.
#include "clases/pantallas/facturas.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/fact_abono.h"
#include "forms/invoicing/fact_ban.h"
#include "forms/invoicing/fact_nueva.h"
#include "forms/invoicing/fact_ver.h"
#include "forms/invoicing/ficha_factura.h"
#include "forms/invoicing/resu_ver.h"
#include "forms/invoicing/tablas_facturacion.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

namespace tavorix::test {
namespace {

using ReglasRegistros = ConVentana;

// Entering add mode turns Add into Save and Edit into Revert, under the mouse and in the status bar; leaving
// it turns them back. The IBAN and the BIC are upper-cased as typed, the IBAN's second box repeats it once it
// is left, and neither that box nor the account number takes entries.
TEST_F(ReglasRegistros, TheBankBarSaysWhatItsButtonsDoInEachMode)
{
    elegirDelMenu("Mantenimiento/Bancos");
    auto* form = abierta<FormBancos>();
    ASSERT_TRUE(form);
    QApplication::setActiveWindow(form);
    QAbstractButton* agregar = form->boton("cmdAdd");
    QAbstractButton* editar = form->boton("cmdEdit");
    const auto dicen = [&](const char* agregarTip, const char* agregarEstado, const char* editarTip,
                           const char* editarEstado) {
        EXPECT_EQ(agregar->toolTip(), agregarTip);
        EXPECT_EQ(agregar->statusTip(), agregarEstado);
        EXPECT_EQ(editar->toolTip(), editarTip);
        EXPECT_EQ(editar->statusTip(), editarEstado);
    };
    {
        SCOPED_TRACE("browsing");
        dicen("Añadir registro", "Agregar nuevo registro", "Modificar", "Modificar registro actual");
    }
    clic(agregar);
    ASSERT_TRUE(form->editable());
    {
        SCOPED_TRACE("adding");
        dicen("Guardar registro", "Guardar modificaciones", "Revertir registro", "Revertir modificaciones");
    }

    escribirEnCampo(*form, bancos.iban, "es91");
    EXPECT_EQ(cajaDeCampo(*form, bancos.iban)->text(), "ES91");
    bool repetido = false;
    for (QLineEdit* otra : form->findChildren<QLineEdit*>())
        if (otra != cajaDeCampo(*form, bancos.iban) && otra->text() == "ES91") {
            repetido = true;
            EXPECT_TRUE(otra->isReadOnly() || !otra->isEnabled());
        }
    EXPECT_TRUE(repetido) << "the second IBAN box";
    escribirEnCampo(*form, bancos.bic, "bschesmmxxx");
    EXPECT_EQ(cajaDeCampo(*form, bancos.bic)->text(), "BSCHESMMXXX");
    EXPECT_TRUE(cajaDeCampo(*form, bancos.cc)->isReadOnly() || !cajaDeCampo(*form, bancos.cc)->isEnabled());

    clic(editar);
    ASSERT_FALSE(form->editable());
    {
        SCOPED_TRACE("back to browsing");
        dicen("Añadir registro", "Agregar nuevo registro", "Modificar", "Modificar registro actual");
    }
}

// An account part with a blank between its digits is no number: the check says "Solo se admiten números"
// and the account is refused, however its control digits were typed.
TEST_F(ReglasRegistros, AnAccountPartThatIsNoNumberIsRefused)
{
    elegirDelMenu("Mantenimiento/Bancos");
    auto* form = abierta<FormBancos>();
    ASSERT_TRUE(form);
    QApplication::setActiveWindow(form);
    clic(form->boton("cmdAdd"));
    ASSERT_TRUE(form->editable());
    escribirEnCampo(*form, bancos.n_entidad, "0049");
    escribirEnCampo(*form, bancos.n_oficina, "0678");
    escribirEnCampo(*form, bancos.n_dc, "15");
    escribirEnCampo(*form, bancos.n_cc, "12 45");
    EXPECT_EQ(cajaDeCampo(*form, bancos.n_cc)->text(), "0000012 45");
    const qint64 antes = app.db.count(bancos);
    guion.espera("Codigo Cuenta Cliente INCORRECTO");
    clic(form->boton("cmdAdd"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(guion.notas.contains("Solo se admiten números")) << guion.notas.join("|").toStdString();
    EXPECT_TRUE(form->editable());
    EXPECT_EQ(app.db.count(bancos), antes);
    clic(form->boton("cmdEdit"));
}

// Modificar pressed again while a concept is being edited gives the changes up: the box shows the stored
// text again and nothing is written.
TEST_F(ReglasRegistros, ModificarAgainGivesUpAConceptsChanges)
{
    app.db.executeScript("INSERT INTO concepto (codigo, concepto, destinado) VALUES "
                         "('00003', 'Honorarios de dirección', 'H')");
    auto abierta = abrir(pantallas::conceptos);
    auto& conceptos = dynamic_cast<FormConceptos&>(*abierta);
    QApplication::setActiveWindow(&conceptos);
    EXPECT_EQ(conceptos.ayuda(), "Conceptos de facturación");
    clic(conceptos.boton("cmdEdit"));
    ASSERT_TRUE(conceptos.editable());
    escribirEnCampo(conceptos, concepto.concepto, "EJEMPLO cambiado");
    clic(conceptos.boton("cmdEdit"));
    EXPECT_FALSE(conceptos.editable());
    EXPECT_EQ(cajaDeCampo(conceptos, concepto.concepto)->text().trimmed(), "Honorarios de dirección");
    EXPECT_EQ(app.db.find(concepto.codigo, "00003").value()[concepto.concepto].trimmed(),
              "Honorarios de dirección");
}

// The income lists each share in the document's own currency and totals them in the one chosen. The sample
// invoice turned into 100.000 pesetas: its 60 % and 40 % are 60.000,00 and 40.000,00, and in euros at
// 0,0060101210 they are 360,61 and 240,40, 601,01 in all. A currency chosen totals again on the row the user
// stood on and takes him to Ver. The payment date is the value date.
TEST_F(ReglasRegistros, TheIncomeShowsEachShareInItsCurrencyAndTotalsInTheOneChosen)
{
    app.db.executeScript("UPDATE factural SET moneda = 'PTA', total = 100000, fechacobro = '2024-03-15';"
                         "UPDATE facturad SET moneda = 'PTA'");
    auto pantalla = abrir(pantallas::factBan);
    auto& ingresos = dynamic_cast<FactBan&>(*pantalla);
    ingresos.colegiados()->setCurrentText("TODOS");
    QTableWidget* rejilla = ingresos.rejilla();
    ASSERT_EQ(rejilla->rowCount(), 2);
    EXPECT_EQ(rejilla->item(0, 1)->text(), "01-03-2024");
    EXPECT_EQ(rejilla->item(0, 2)->text(), "15-03-2024");
    EXPECT_EQ(rejilla->item(0, 3)->text(), "00001");
    QStringList partes{rejilla->item(0, 4)->text(), rejilla->item(1, 4)->text()};
    partes.sort();
    EXPECT_EQ(partes, (QStringList{"40.000,00", "60.000,00"}));
    EXPECT_EQ(ingresos.total(), "601,01");
    EXPECT_EQ(rejilla->currentRow(), 0);

    clicCelda(rejilla, 1, 0);
    ingresos.moneda()->setFocus();
    ingresos.moneda()->setCurrentIndex(ingresos.moneda()->findText("PTA"));
    ASSERT_EQ(ingresos.moneda()->currentText(), "PTA");
    EXPECT_EQ(ingresos.total(), "100.000");
    EXPECT_EQ(rejilla->currentRow(), 1);
    EXPECT_EQ(enfocado(), "CmdExpte");
}

// A currency without decimals only drops them from the display: the totals are still sums of shares rounded
// to the cent. 1.507 euros shared 60 and 40 are 150.446,22 and 100.297,48 pesetas (at 1 / 0,0060101210), and
// their sum, 250.743,70, shows as 250.744; the shares rounded to whole pesetas would have given 250.743.
TEST_F(ReglasRegistros, TheBooksTotalInACurrencyWithoutDecimalsTheSharesRoundedToTheCent)
{
    app.db.execute("UPDATE factural SET base = 1507, subtotal = 1507, total = 1507");
    const auto enPesetas = [](QComboBox* moneda) {
        moneda->setFocus();
        moneda->setCurrentIndex(moneda->findText("PTA"));
        ASSERT_EQ(moneda->currentText(), "PTA");
    };
    auto libro = abrir(pantallas::factVer);
    auto& facturas = dynamic_cast<FactVer&>(*libro);
    facturas.tipo()->setCurrentIndex(1);
    facturas.colegiados()->setCurrentText("TODOS");
    ASSERT_EQ(facturas.rejilla()->rowCount(), 2);
    enPesetas(facturas.moneda());
    EXPECT_EQ(facturas.total(0), "250.744");
    EXPECT_EQ(facturas.total(3), "250.744");
    EXPECT_EQ(facturas.total(1), "0");
    libro->close();

    auto pantalla = abrir(pantallas::factBan);
    auto& ingresos = dynamic_cast<FactBan&>(*pantalla);
    ingresos.colegiados()->setCurrentText("TODOS");
    ASSERT_EQ(ingresos.rejilla()->rowCount(), 2);
    enPesetas(ingresos.moneda());
    EXPECT_EQ(ingresos.total(), "250.744");
}

// The history stays beneath the other windows: opened after the book it goes under it, and worked in, it goes
// back under it; the book, worked in, stays above.
TEST_F(ReglasRegistros, TheHistoryStaysBeneathTheOtherWindows)
{
    elegirDelMenu("Gestión Ecónomica/Libro de Facturas y Propuestas de Minuta");
    auto* libro = abierta<FactVer>();
    ASSERT_TRUE(libro);
    elegirDelMenu("Documentos/Historial Económico");
    QApplication::processEvents();
    auto* historial = abierta<ResuVer>();
    ASSERT_TRUE(historial);
    auto* marco = qobject_cast<QMdiSubWindow*>(historial->parentWidget());
    auto* marcoLibro = qobject_cast<QMdiSubWindow*>(libro->parentWidget());
    ASSERT_TRUE(marco && marcoLibro);
    QMdiArea* area = marco->mdiArea();
    const auto debajo = [&] {
        QApplication::processEvents();
        return area->subWindowList(QMdiArea::StackingOrder).front();
    };
    EXPECT_EQ(debajo(), marco) << "opened beneath the book";
    area->setActiveSubWindow(marcoLibro);
    area->setActiveSubWindow(marco);
    EXPECT_EQ(debajo(), marco) << "worked in, it goes back beneath";
    clicCelda(historial->rejilla(), 0, 0);
    EXPECT_EQ(debajo(), marco) << "clicked, it stays beneath";

    // On its own, outside the main window, the window system keeps it there.
    auto suelta = abrir(pantallas::resuVer);
    EXPECT_TRUE(suelta->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
}

// The list of the current commission, which has no document yet: Nuevo asks the card, which offers the first
// one; accepted, the document is made and stored, and the list, read again, shows it and stands on it.
TEST_F(ReglasRegistros, TheFirstDocumentMadeFromAnEmptyListIsListedAndCurrent)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    auto pantalla = abrir(pantallas::buscarF, {});
    auto& lista = dynamic_cast<BuscarF&>(*pantalla);
    ASSERT_EQ(lista.modelo().rowCount(), 0);
    guion.espera("No hay Facturas emitidas para el Encargo seleccionado\n¿Desea realizar una nueva factura o "
                 "minuta?",
                 Respuesta::Si);
    bool guardada = false;
    alAbrirse([&](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactNueva&>(ventana);
        EXPECT_EQ(dialogo.orden()->text(), "2024/00002");
        alAbrirse([&](QWidget& ficha) {
            clic(ficha.findChild<QPushButton*>("Cmdaceptar1"));
            guardada = !ficha.isVisible();
        });
        dialogo.aceptar();
    });
    clic(lista.boton("cmd_nueva"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(guardada);
    const std::optional<Record> nueva = app.db.find(factural.orden, "2024/00002");
    ASSERT_TRUE(nueva);
    EXPECT_EQ((*nueva)[factural.cod_expte], "00002");
    EXPECT_TRUE(lista.isVisible());
    EXPECT_EQ(lista.modelo().rowCount(), 1);
    EXPECT_EQ(lista.codigoActual(), "2024/00002");
    EXPECT_EQ(lista.encargoDeLista(), "00002");
}

// The history holds off no toolbar button while it is open, and the concepts' entry waits while its screen is
// open and serves again once it closes.
TEST_F(ReglasRegistros, TheHistoryHoldsOffNoButtonAndTheConceptsOpenOnce)
{
    elegirDelMenu("Documentos/Historial Económico");
    QApplication::processEvents();
    ASSERT_TRUE(abierta<ResuVer>());
    ventana->actualizar();
    for (QAction* accion : ventana->barra()->actions()) {
        if (!accion->objectName().isEmpty()) {
            EXPECT_TRUE(accion->isEnabled()) << accion->objectName().toStdString();
        }
    }

    const QString conceptos = "Mantenimiento/Conceptos de Facturación";
    elegirDelMenu(conceptos);
    QApplication::processEvents();
    auto* abiertos = abierta<FormConceptos>();
    ASSERT_TRUE(abiertos);
    ventana->actualizar();
    ASSERT_TRUE(entradaDelMenu(conceptos));
    EXPECT_FALSE(entradaDelMenu(conceptos)->isEnabled());
    abiertos->close();
    QApplication::processEvents();
    ventana->actualizar();
    EXPECT_TRUE(entradaDelMenu(conceptos)->isEnabled());
}

// A choice of payment, member or year reads the rows again and stands on the first of them, wherever the user
// stood; the type of the book does the same and sends him to Ver.
TEST_F(ReglasRegistros, EachChoiceOfTheBooksStandsOnTheFirstRowShown)
{
    auto pantalla = abrir(pantallas::factBan);
    auto& ingresos = dynamic_cast<FactBan&>(*pantalla);
    ingresos.colegiados()->setCurrentText("TODOS");
    ingresos.banco()->setCurrentIndex(3);
    ASSERT_EQ(ingresos.rejilla()->rowCount(), 2);
    clicCelda(ingresos.rejilla(), 1, 0);
    ASSERT_EQ(ingresos.rejilla()->currentRow(), 1);
    ingresos.banco()->setFocus();
    pulsar(Qt::Key_Down); // the register's bank, into which the sample invoice was paid
    ASSERT_EQ(ingresos.rejilla()->rowCount(), 2);
    EXPECT_EQ(ingresos.rejilla()->currentRow(), 0) << "another payment";
    clicCelda(ingresos.rejilla(), 1, 0);
    ingresos.ejercicio()->setFocus();
    pulsar(Qt::Key_Up);
    pulsar(Qt::Key_Down);
    EXPECT_EQ(ingresos.rejilla()->currentRow(), 0) << "the year again";

    auto libro = abrir(pantallas::factVer);
    auto& facturas = dynamic_cast<FactVer&>(*libro);
    facturas.colegiados()->setCurrentText("TODOS");
    facturas.tipo()->setCurrentIndex(2);
    ASSERT_EQ(facturas.rejilla()->rowCount(), 2);
    clicCelda(facturas.rejilla(), 1, 0);
    facturas.tipo()->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(facturas.tipo()->currentIndex(), 1);
    EXPECT_EQ(facturas.rejilla()->currentRow(), 0);
    EXPECT_EQ(enfocado(), "CmdExpte");
}

// A bank of the register lists the documents paid into it by name and account as the fields keep them, padded
// to their widths: blanks after the name make no difference, another case of its letters does.
TEST_F(ReglasRegistros, ABankListsTheDocumentsPaidIntoItByNameAndAccountAtTheirWidths)
{
    const struct {
        const char* banco;
        const char* cuenta;
        int filas;
    } casos[] = {
        {"Banco del Tormes    ", "2100-0001-01-0123456789", 2},
        {"Banco del Tormes", "2100-0001-01-0123456789 ", 2},
        {"BANCO DEL TORMES", "2100-0001-01-0123456789", 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.banco);
        app.db.execute("UPDATE factural SET banco = ?, cc_banco = ?",
                       {QString(caso.banco), QString(caso.cuenta)});
        auto pantalla = abrir(pantallas::factBan);
        auto& ingresos = dynamic_cast<FactBan&>(*pantalla);
        ingresos.colegiados()->setCurrentText("TODOS");
        for (int i = 0; i < 4; ++i) {
            ingresos.banco()->setFocus(); // each choice puts the user in the grid
            pulsar(Qt::Key_Down);
        }
        ASSERT_EQ(ingresos.banco()->currentIndex(), 4);
        EXPECT_EQ(ingresos.rejilla()->rowCount(), caso.filas);
    }
}

// A member without a second surname: the list names her by her name and first surname, and her documents are
// those whose participant the commission stores under that name, blanks round it or not.
TEST_F(ReglasRegistros, AMemberWithoutASecondSurnameFindsHerDocuments)
{
    app.db.executeScript("UPDATE personal SET apellido2 = '' WHERE codigo = '00001';"
                         "UPDATE enc_apas SET col_nombre = ' Begoña Núñez ' WHERE col_id = '00001'");
    auto pantalla = abrir(pantallas::factBan);
    auto& ingresos = dynamic_cast<FactBan&>(*pantalla);
    EXPECT_EQ(ingresos.colegiados()->currentText().trimmed(), "Begoña Núñez") << "the practice's own member";
    ASSERT_EQ(ingresos.rejilla()->rowCount(), 1);
    EXPECT_EQ(ingresos.total(), "921,00") << "her 60 % of 1.535,00";

    auto libro = abrir(pantallas::factVer);
    auto& facturas = dynamic_cast<FactVer&>(*libro);
    facturas.tipo()->setCurrentIndex(1);
    EXPECT_EQ(facturas.colegiados()->currentText().trimmed(), "Begoña Núñez");
    EXPECT_EQ(facturas.rejilla()->rowCount(), 1);
}

// Each action of the invoice card shows its own buttons: editing saves, validates, prints, records the payment
// and adds and removes lines; showing only prints and leaves; deleting only deletes and leaves.
TEST_F(ReglasRegistros, EachActionOfTheInvoiceCardShowsItsOwnButtons)
{
    const QStringList todos{"Cmdaceptar1",  "Cmdcancelar1", "Cmdvalidar1",   "Cmdimprimir1",   "Cmdsalir1",
                            "Cmdeliminar1", "cmdpago",      "cmdnuevalinea", "cmdborrarlinea", "cmdotras"};
    const struct {
        Accion accion;
        QStringList visibles;
    } casos[] = {
        {Accion::Editar,
         {"Cmdaceptar1", "Cmdcancelar1", "Cmdvalidar1", "Cmdimprimir1", "cmdpago", "cmdnuevalinea",
          "cmdborrarlinea"}},
        {Accion::Ver, {"Cmdimprimir1", "Cmdsalir1"}},
        {Accion::Borrar, {"Cmdsalir1", "Cmdeliminar1"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(int(caso.accion));
        auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura,
                                              {caso.accion, QString("2024/00001"), QString("00001")});
        ASSERT_TRUE(ficha);
        for (const QString& nombre : todos) {
            auto* boton = ficha->findChild<QAbstractButton*>(nombre);
            ASSERT_TRUE(boton) << nombre.toStdString();
            EXPECT_EQ(boton->isVisible(), caso.visibles.contains(nombre)) << nombre.toStdString();
        }
        if (caso.accion == Accion::Ver) {
            // Neither the concept list nor the fee calculator serves a document only shown.
            for (QAbstractButton* lista : ficha->findChildren<QAbstractButton*>("cmdlista"))
                EXPECT_FALSE(lista->isVisible());
            for (QAbstractButton* calculadora : ficha->findChildren<QAbstractButton*>("cmdcalhono"))
                EXPECT_FALSE(calculadora->isEnabled());
        }
        if (caso.accion == Accion::Editar)
            clic(ficha->boton("Cmdcancelar1"));
        else
            clic(ficha->boton("Cmdsalir1"));
    }
}

// The lists of documents join each one to its currency: a document whose currency the table does not hold is
// not listed, in the archives nor in the commission's own list.
TEST_F(ReglasRegistros, ADocumentInACurrencyTheTableLacksIsNotListed)
{
    Record otra = app.db.find(factural.orden, "2024/00001").value();
    otra.set(factural.orden, "2024/00002");
    otra.set(factural.n_factura, "00002");
    otra.set(factural.ordfiscal, "00002-2024");
    otra.set(factural.moneda, "ZZZ");
    app.db.insert(factural, otra);
    const auto ordenes = [](BuscarF& lista) {
        QStringList todas;
        for (int i = 0; i < lista.modelo().rowCount(); ++i)
            todas << lista.modelo().index(i, 0).data().toString().trimmed();
        return todas;
    };
    app.encargo = {"00001", "Edificio"};
    for (const char* vista : {"vrencargo_facturas", "vrfacturastodas"}) {
        SCOPED_TRACE(vista);
        auto pantalla = abrir(pantallas::buscarF, {.vista = vista});
        auto& lista = dynamic_cast<BuscarF&>(*pantalla);
        EXPECT_EQ(ordenes(lista), QStringList{"2024/00001"});
    }
}

// The pages of the commission's clients and members put the user in their grid when he turns to them.
TEST_F(ReglasRegistros, TheClientsAndMembersPagesPutTheUserInTheirGrid)
{
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura,
                                          {Accion::Editar, QString("2024/00001"), QString("00001")});
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    for (const auto& [pagina, rejilla] : {std::pair{"Colegiados", "colegiados"}, {"Cliente", "clientes"}}) {
        SCOPED_TRACE(pagina);
        int cual = -1;
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->tabText(i) == pagina)
                cual = i;
        ASSERT_GE(cual, 0);
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(cual).center());
        QApplication::processEvents();
        EXPECT_EQ(enfocado(), rejilla);
    }
    clic(ficha->boton("Cmdcancelar1"));
}

// The payment dialog reads the bank register each time it opens, in the order of the entities' names: a bank
// stored while the card is open is offered the next time the dialog opens.
TEST_F(ReglasRegistros, ThePaymentOffersTheBanksOfTheRegisterAsTheyStandWhenItOpens)
{
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura,
                                          {Accion::Editar, QString("2024/00001"), QString("00001")});
    ASSERT_TRUE(ficha);
    const auto ofrecidos = [&] {
        QStringList bancosVistos;
        alAbrirse([&](QWidget& ventana) {
            auto& dialogo = dynamic_cast<FactAbono&>(ventana);
            for (int i = 0; i < dialogo.bancos()->count(); ++i)
                if (!dialogo.bancos()->itemText(i).trimmed().isEmpty())
                    bancosVistos << dialogo.bancos()->itemText(i);
            dialogo.cancelar();
        });
        clic(ficha->findChild<QAbstractButton*>("cmdpago"));
        return bancosVistos;
    };
    const QStringList antes = ofrecidos();
    ASSERT_EQ(antes.size(), 1) << antes.join('|').toStdString();
    EXPECT_TRUE(antes.at(0).contains("Banco del Tormes"));
    EXPECT_TRUE(antes.at(0).contains("2100-0001-01-0123456789")) << "with its account";
    app.db.execute("INSERT INTO bancos (codigo, c_entidad, cc) VALUES ('00002', 'Abanca Oeste', "
                   "'2080-0001-01-0000000001')");
    const QStringList despues = ofrecidos();
    ASSERT_EQ(despues.size(), 2);
    EXPECT_TRUE(despues.at(0).contains("Abanca Oeste")) << "in the order of the names";
    EXPECT_TRUE(despues.at(1).contains("Banco del Tormes"));
    clic(ficha->boton("Cmdcancelar1"));
}

// With the bank register empty the payment list holds its four fixed entries only.
TEST_F(ReglasRegistros, WithoutBanksThePaymentListHoldsItsFourEntries)
{
    app.db.execute("DELETE FROM bancos");
    auto pantalla = abrir(pantallas::factBan);
    auto& ingresos = dynamic_cast<FactBan&>(*pantalla);
    QStringList entradas;
    for (int i = 0; i < ingresos.banco()->count(); ++i)
        entradas << ingresos.banco()->itemText(i).trimmed();
    EXPECT_EQ(entradas, (QStringList{"TODAS LAS ENTIDADES", "En efectivo (Cheque)", "Sin asignar forma de pago",
                                     "Todas las facturas emitidas"}));
    EXPECT_EQ(ingresos.banco()->currentIndex(), 0);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The recipients' and the members' pages list each participant by name with his share as "999.999" shows it:
// three decimals, whatever the share.
TEST_F(ReglasRegistros, TheParticipantsPagesShowEachShareWithThreeDecimals)
{
    app.db.execute("UPDATE enc_clie SET porc_par = 74.5 WHERE codigo = '00001' AND cliente_id = '00001'");
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura,
                                          {Accion::Ver, QString("2024/00001"), QString("00001")});
    ASSERT_TRUE(ficha);
    const struct {
        const char* rejilla;
        QStringList cabeceras;
        QList<QStringList> filas;
    } casos[] = {
        {"clientes",
         {"Nombre", "% Partic."},
         {{"Promociones Peñalba, S.L.", "74,500"}, {"Ana Álvarez Muñoz", "25,000"}}},
        {"colegiados",
         {"Nombre y Apellidos", "% Partic."},
         {{"Begoña Núñez Arroyo", "60,000"}, {"Andrés Ortega Peña", "40,000"}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.rejilla);
        auto* rejilla = ficha->findChild<QAbstractItemView*>(caso.rejilla);
        ASSERT_TRUE(rejilla);
        const QAbstractItemModel* modelo = rejilla->model();
        QStringList cabeceras;
        for (int c = 0; c < modelo->columnCount(); ++c)
            cabeceras << modelo->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(cabeceras, caso.cabeceras);
        QList<QStringList> filas;
        for (int f = 0; f < modelo->rowCount(); ++f)
            filas << QStringList{modelo->index(f, 0).data().toString().trimmed(),
                                 modelo->index(f, 1).data().toString().trimmed()};
        std::ranges::sort(filas);
        QList<QStringList> esperadas = caso.filas;
        std::ranges::sort(esperadas);
        EXPECT_EQ(filas, esperadas);
    }
}

using CapitalesAlGuardar = ConVentana;

// A box that turns letters into capitals hands the record its capitals as they are typed: saved with the
// mouse while the user is still in the BIC box, the bank keeps the code in capitals, its last letter too.
TEST_F(CapitalesAlGuardar, ABicSavedFromItsBoxIsStoredInCapitals)
{
    cargarFacturas(app);
    elegirDelMenu("Mantenimiento/Bancos");
    auto* form = abierta<FormBancos>();
    ASSERT_TRUE(form);
    QApplication::setActiveWindow(form);
    clic(form->boton("cmdEdit"));
    ASSERT_TRUE(form->editable());
    QLineEdit* bic = cajaDeCampo(*form, bancos.bic);
    bic->setFocus();
    bic->selectAll();
    teclear("bschesmmxxx");
    EXPECT_EQ(bic->text(), "BSCHESMMXXX");
    clic(form->boton("cmdAdd"));
    EXPECT_FALSE(form->editable());
    EXPECT_EQ(app.db.scalar("SELECT bic FROM bancos WHERE codigo = '00001'").toText(), "BSCHESMMXXX");
}

// The income's payment list offers, after its four fixed entries, the banks of the register by name in Spanish
// order, each with its account; one entry of a bank with two accounts shows only the documents paid into that
// account.
TEST_F(ReglasRegistros, TheIncomesPaymentListOffersTheBanksByNameAndNarrowsToOneAccount)
{
    app.db.execute("INSERT INTO bancos (codigo, c_entidad, cc) VALUES "
                   "('00002', 'Caja Rural', '3016-0100-12-1234567890'), "
                   "('00003', 'Ábaco Banca', '0011-0022-33-4444444444'), "
                   "('00004', 'Banco del Tormes', '2100-0001-01-9999999999')");
    app.db.execute(
        "INSERT INTO factural (orden, ejercicio, n_factura, tipo, f_factura, cod_expte, por_par, moneda, "
        "cambio, base, subtotal, total, cobro, banco, cc_banco, fechacobro) VALUES "
        "('2024/00002', '2024', '00002', '2', '2024-03-05', '00002', 100, 'Euro', 1, 100, 121, 121, 2, "
        "'Banco del Tormes', '2100-0001-01-9999999999', '2024-03-06')");
    auto pantalla = abrir(pantallas::factBan);
    auto& ingresos = dynamic_cast<FactBan&>(*pantalla);
    ingresos.colegiados()->setCurrentText("TODOS");
    QComboBox* pago = ingresos.banco();
    QStringList entradas;
    for (int i = 0; i < pago->count(); ++i)
        entradas << pago->itemText(i).simplified();
    EXPECT_EQ(entradas,
              QStringList({"TODAS LAS ENTIDADES", "En efectivo (Cheque)", "Sin asignar forma de pago",
                           "Todas las facturas emitidas", "Ábaco Banca 0011-0022-33-4444444444",
                           "Banco del Tormes 2100-0001-01-0123456789",
                           "Banco del Tormes 2100-0001-01-9999999999", "Caja Rural 3016-0100-12-1234567890"}));
    const auto ordenes = [&] {
        QStringList filas;
        for (int i = 0; i < ingresos.rejilla()->rowCount(); ++i)
            filas << ingresos.rejilla()->item(i, 0)->text();
        filas.removeDuplicates();
        return filas;
    };
    EXPECT_EQ(ordenes(), QStringList({"2024/00001", "2024/00002"})) << "every transfer";
    // Each choice refreshes the grid and gives it the keyboard: the user comes back to the list for the next.
    QApplication::setActiveWindow(&ingresos);
    const std::vector<QStringList> porEntrada{
        {}, {}, {"2024/00001", "2024/00002"}, {}, {"2024/00001"}, {"2024/00002"}, {}};
    for (std::size_t i = 0; i < porEntrada.size(); ++i) {
        pago->setFocus();
        pulsar(Qt::Key_Down);
        ASSERT_EQ(pago->currentIndex(), int(i) + 1);
        EXPECT_EQ(ordenes(), porEntrada[i]) << pago->currentText().toStdString();
    }
}

} // namespace
} // namespace tavorix::test
