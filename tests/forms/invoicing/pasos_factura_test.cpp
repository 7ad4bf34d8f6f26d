#include "clases/controles/cajas.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/fact_abono.h"
#include "forms/invoicing/fact_nueva.h"
#include "forms/invoicing/ficha_factura.h"
#include "forms/invoicing/tablas_facturacion.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

class PasosFactura : public ConPantallas {
protected:
    std::unique_ptr<FichaFactura> editar(const QString& orden = "2024/00001")
    {
        auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, orden, "00001"});
        EXPECT_TRUE(ficha && !ficha->cerradoAlAbrir());
        return ficha;
    }

    /// A second document of the commission: a proposal of 100 euros and its VAT, 2024/00002.
    void propuestaEnEuros()
    {
        app.db.execute(
            "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, "
            "cod_prom, varias_fac, comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, "
            "banco, cc_banco, notas) VALUES ('2024/00002', '2024', '00002', '', '1', '2024-04-01', '00001', "
            "'*[4]', 1, 1, 100, 'Euro', 1, 100, 121, 0, 121, 1, '', '', '')");
    }

    /// The commission's list of documents, opened by the card's other-documents button, picks `orden`.
    void laListaContesta(const QString& orden)
    {
        registro.registrar(
            pantallas::listaFacturas,
            [orden](Contexto& app, const pantallas::PeticionFacturas&) { return new Contesta(app, orden); });
    }
};

// Printing from an edited card saves it first, as Validar does, and so marks the commission as invoiced even
// when nothing on the card was changed.
TEST_F(PasosFactura, PrintingMarksTheCommissionAsInvoicedLikeEverySave)
{
    registro.registrar(pantallas::imcopias,
                       [](Contexto&, const PeticionImpresion&) -> Formulario* { return nullptr; });
    app.db.execute("UPDATE encargos SET facturado = 0 WHERE codigo = '00001'");
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.facturado]);
}

// The withholding box entered at zero proposes the practice's percentage and the total follows it, from the
// document's stored base and sum.
TEST_F(PasosFactura, TheWithholdingEnteredAtZeroProposesTheSetting)
{
    app.ajustes._irpf = 7;
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    auto* irpf = qobject_cast<QLineEdit*>(ficha->control(factural.irpf)->widget());
    ASSERT_TRUE(irpf);
    reescribir(irpf, "0");
    EXPECT_EQ(ficha->fila()[factural.irpf], Decimal(0));
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(1760));
    QTest::mouseClick(irpf, Qt::LeftButton);
    EXPECT_EQ(ficha->fila()[factural.irpf], Decimal(7));
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(1655)); // 1760 less 7 % of 1500
}

// Switching a transfer to cash clears the account and leaves the bank's name to be corrected.
TEST_F(PasosFactura, CashClearsTheAccountAndKeepsTheBank)
{
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    QString titulo, banco, cuenta;
    alAbrirse([&](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        titulo = dialogo.windowTitle();
        EXPECT_FALSE(dialogo.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(dialogo.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(dialogo.windowFlags() & Qt::WindowMinimizeButtonHint);
        clic(dialogo.efectivo());
        banco = dialogo.banco()->text().trimmed();
        cuenta = dialogo.cuenta()->text().trimmed();
        dialogo.cancelar();
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    EXPECT_EQ(titulo, "Forma de pago de la Factura  2024/00001");
    EXPECT_EQ(banco, "Banco del Tormes");
    EXPECT_EQ(cuenta, "");
}

// Going to a proposal of the commission shows the boxes of a proposal.
TEST_F(PasosFactura, AnotherDocumentShowsTheBoxesOfItsType)
{
    propuestaEnEuros();
    app.db.execute(
        "INSERT INTO facturad (orden, cod_expte, concepto, t_concepto, base, iva, total, cambio, moneda) "
        "VALUES ('2024/00002', '00001', 'Visita', 'H', 100, 21, 121, 1, 'Euro')");
    laListaContesta("2024/00002");
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    auto* fiscal = ficha->control(factural.ordfiscal)->widget();
    auto* comunicar = ficha->control(factural.comunicar)->widget();
    auto* sociedad = qobject_cast<QCheckBox*>(ficha->control(factural.emitido_sp)->widget());
    ASSERT_TRUE(sociedad);
    ASSERT_TRUE(fiscal->isVisibleTo(ficha.get()));
    clic(ficha->findChild<QAbstractButton*>("cmdotras"));
    ASSERT_EQ(ficha->fila()[factural.orden], "2024/00002");
    EXPECT_FALSE(fiscal->isVisibleTo(ficha.get()));
    EXPECT_TRUE(comunicar->isVisibleTo(ficha.get()));
    EXPECT_EQ(sociedad->text(), "Propuesta de minuta emitida por la Sociedad Profesional");
}

// The card's calendar writes the date picked into "Fecha", and Aceptar stores it.
TEST_F(PasosFactura, TheCalendarFillsTheDocumentsDate)
{
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    auto* boton = ficha->findChild<QAbstractButton*>("Cmd_date1");
    ASSERT_TRUE(boton);
    alCaerCalendario(boton, [](QWidget& calendario) {
        QWidget* rejilla = calendario.findChild<QCalendarWidget*>()->focusWidget();
        QTest::keyClick(rejilla, Qt::Key_Right);
        QTest::keyClick(rejilla, Qt::Key_Return);
    });
    EXPECT_EQ(ficha->fila()[factural.f_factura], Date(2024, 3, 2));
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.f_factura], Date(2024, 3, 2));
}

// A line deleted on the card goes from the database with Aceptar, and the header keeps the sums without it.
TEST_F(PasosFactura, ADeletedLineIsGoneWithItsAmountsOnceAccepted)
{
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    clicCelda(ficha->rejillaLineas(), 1, 0);
    guion.espera(
        "¿Confirma la eliminación del concepto siguiente?\n\nConcepto: Desplazamientos\nImporte: 550,00",
        Respuesta::Si);
    clic(ficha->findChild<QAbstractButton*>("cmdborrarlinea"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->fila()[factural.subtotal], Decimal(1210));
    clic(ficha->boton("Cmdaceptar1"));
    const Record guardada = app.db.find(factural.orden, "2024/00001").value();
    EXPECT_EQ(guardada[factural.base], Decimal(1000));
    EXPECT_EQ(guardada[factural.subtotal], Decimal(1210));
    EXPECT_EQ(guardada[factural.total], Decimal(1060)); // 1210 less 15 % of 1000
    EXPECT_EQ(app.db.count(facturad, where(facturad.orden, "2024/00001")), 1);
}

// Closed by its box with a change pending, the card asks; Sí stores the change and marks the commission.
TEST_F(PasosFactura, TheCloseBoxStoresWhatWasTypedWhenAsked)
{
    app.db.execute("UPDATE encargos SET facturado = 0 WHERE codigo = '00001'");
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    escribirEnCampo(*ficha, factural.notas, "Revisada");
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
    ficha->close();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.notas], "Revisada");
    EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.facturado]);
    EXPECT_EQ(ficha->valorSalida(), "2024/00001");
}

// A fiscal year typed or spun with the arrows, the card then closed by its box while the user is still in the
// year: the card asks about the change, and Sí stores the year.
TEST_F(PasosFactura, AYearTypedOrSpunIsAChangeTheCloseBoxAsksAbout)
{
    for (const bool flechas : {true, false}) {
        SCOPED_TRACE(flechas ? "spun" : "typed");
        app.db.execute("UPDATE factural SET ejercicio = '2024' WHERE orden = '2024/00001'");
        auto ficha = editar();
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        auto* anio = qobject_cast<QSpinBox*>(ficha->control(factural.ejercicio)->widget());
        ASSERT_TRUE(anio);
        QTest::mouseClick(anio, Qt::LeftButton);
        if (flechas) {
            pulsar(Qt::Key_Up);
        } else {
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear("2025");
        }
        ASSERT_EQ(anio->value(), 2025);
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
        ficha->close();
        ASSERT_TRUE(guion.cumplido());
        const Record guardada = app.db.find(factural.orden, "2024/00001").value();
        EXPECT_EQ(guardada[factural.ejercicio], "2025");
        EXPECT_EQ(guardada[factural.orden], "2024/00001");
    }
}

// Each kind of box of the card, left with what the user put in it when the card is closed by its box: the card
// asks, and Sí stores it.
TEST_F(PasosFactura, WhatIsInTheBoxTheUserIsStillInIsStoredWhenTheCloseBoxAsks)
{
    enum Columna { Concepto, Tipo, Base, Iva };
    struct Caso {
        const char* nombre;
        std::function<void(FichaFactura&)> editar;
        std::function<void(const Record& cabecera, const Record& primeraLinea)> comprobar;
    };
    const auto escribirEn = [](FichaFactura& ficha, const FieldBase& campo, const QString& texto) {
        QWidget* caja = ficha.control(campo)->widget();
        if (auto* linea = caja->findChild<QLineEdit*>())
            caja = linea;
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(texto);
    };
    const Caso casos[] = {
        {"withholding", [&](FichaFactura& f) { escribirEn(f, factural.irpf, "7"); },
         [](const Record& c, const Record&) { EXPECT_EQ(c[factural.irpf], Decimal(7)); }},
        {"date", [&](FichaFactura& f) { escribirEn(f, factural.f_factura, "02/05/2024"); },
         [](const Record& c, const Record&) { EXPECT_EQ(c[factural.f_factura], Date(2024, 5, 2)); }},
        {"concept cell",
         [](FichaFactura& f) {
             clicCelda(f.rejillaLineas(), 0, Concepto);
             teclear("Visita de obra");
         },
         [](const Record&, const Record& l) { EXPECT_EQ(l[facturad.concepto], "Visita de obra"); }},
        {"kind cell",
         [](FichaFactura& f) {
             clicCelda(f.rejillaLineas(), 0, Tipo);
             pulsar(Qt::Key_Down);
         },
         [](const Record&, const Record& l) { EXPECT_EQ(l[facturad.t_concepto], "G"); }},
        {"VAT cell",
         [](FichaFactura& f) {
             clicCelda(f.rejillaLineas(), 0, Iva);
             pulsar(Qt::Key_Down);
         },
         [](const Record&, const Record& l) { EXPECT_EQ(l[facturad.iva], *Decimal::parse(u"20.9")); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        app.db.execute("UPDATE facturad SET t_concepto = 'H', iva = 21");
        auto ficha = editar();
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        const qint64 primera = ficha->lineas().at(0).key();
        caso.editar(*ficha);
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
        ficha->close();
        ASSERT_TRUE(guion.cumplido());
        const Record cabecera = app.db.find(factural.orden, "2024/00001").value();
        std::optional<Record> linea;
        for (const Record& l : app.db.select(facturad, where(facturad.orden, "2024/00001")))
            if (l.key() == primera)
                linea = l;
        ASSERT_TRUE(linea);
        caso.comprobar(cabecera, *linea);
    }
}

// A cancelled pick of another document leaves the card on its own, with what was typed in it.
TEST_F(PasosFactura, ACancelledPickOfAnotherDocumentStaysOnTheDocument)
{
    propuestaEnEuros();
    std::optional<pantallas::PeticionFacturas> pedida;
    registro.registrar(pantallas::listaFacturas, [&](Contexto& app, const pantallas::PeticionFacturas& p) {
        pedida = p;
        return new Contesta(app, QString());
    });
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    clic(ficha->findChild<QAbstractButton*>("cmdotras"));
    ASSERT_TRUE(pedida);
    EXPECT_EQ(pedida->encargo, "00001");
    EXPECT_EQ(pedida->ncod, "2024/00001");
    EXPECT_EQ(pedida->titulo, "Seleccionar Factura del Encargo actual");
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00001");
    EXPECT_EQ(ficha->lineas().size(), 2);
    EXPECT_TRUE(ficha->isVisible());
}

// A stored document turned into pesetas is stored in pesetas: its header and every line carry the new currency
// and its rate ratio, the amounts as the card converted them.
TEST_F(PasosFactura, ADocumentTurnedIntoAnotherCurrencyIsStoredInIt)
{
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    ficha->control(factural.moneda)->widget()->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(ficha->fila()[factural.moneda], "PTA");
    const Decimal cambio = ficha->fila()[factural.cambio];
    ASSERT_GT(cambio, Decimal(166));
    const Decimal total = ficha->fila()[factural.total];
    clic(ficha->boton("Cmdaceptar1"));
    const Record guardada = app.db.find(factural.orden, "2024/00001").value();
    EXPECT_EQ(guardada[factural.moneda], "PTA");
    EXPECT_EQ(guardada[factural.cambio], cambio);
    EXPECT_EQ(guardada[factural.total], total);
    const auto lineas = app.db.select(facturad, where(facturad.orden, "2024/00001"));
    ASSERT_EQ(lineas.size(), 2u);
    for (const Record& linea : lineas) {
        EXPECT_EQ(linea[facturad.moneda], "PTA");
        EXPECT_EQ(linea[facturad.cambio], cambio);
        EXPECT_EQ(linea[facturad.base], linea[facturad.base].rounded(0));
    }
}

// Saving on the way to another document is a save like any other: the commission is marked as invoiced.
TEST_F(PasosFactura, SavingOnTheWayToAnotherDocumentMarksTheCommission)
{
    propuestaEnEuros();
    app.db.execute("UPDATE encargos SET facturado = 0 WHERE codigo = '00001'");
    laListaContesta("2024/00002");
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    escribirEnCampo(*ficha, factural.notas, "Revisada");
    guion.espera("¿Desea grabar la Factura actual?", Respuesta::Si);
    clic(ficha->findChild<QAbstractButton*>("cmdotras"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.notas], "Revisada");
    EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.facturado]);
}

// A currency the table lacks is shown by the blank picture of the pictures folder, whatever the case its file
// name has on disk; so is a commission's.
TEST_F(PasosFactura, AnUnknownCurrencyShowsTheBlankPicture)
{
    QDir(carpeta.path()).mkpath("BMPS");
    QImage verde(8, 8, QImage::Format_RGB32);
    verde.fill(Qt::green);
    ASSERT_TRUE(verde.save(carpeta.filePath("BMPS/nada.bmp"), "BMP"));
    app.db.execute("UPDATE factural SET moneda = 'XXX' WHERE orden = '2024/00001'");
    app.db.execute("UPDATE encargos SET moneda = 'XXX' WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Ver, "2024/00001", "00001"});
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    for (const char* nombre : {"imagen_factura", "imagen_moneda"}) {
        SCOPED_TRACE(nombre);
        const auto* dibujo = ficha->findChild<QLabel*>(nombre);
        ASSERT_TRUE(dibujo);
        const QImage mostrada = dibujo->pixmap().toImage();
        ASSERT_FALSE(mostrada.isNull());
        EXPECT_EQ(mostrada.pixelColor(mostrada.width() / 2, mostrada.height() / 2), QColor(Qt::green));
    }
}

// A new document given up in the number dialog leaves the list of the commission where it stood.
TEST_F(PasosFactura, ANewDocumentGivenUpLeavesTheListOnItsRow)
{
    for (const char* orden : {"2024/00002", "2024/00003"}) {
        Record f = app.db.find(factural.orden, "2024/00001").value();
        f.set(factural.orden, orden);
        f.set(factural.n_factura, QString(orden).right(5));
        app.db.insert(factural, f);
    }
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    auto pantalla = abrir(pantallas::buscarF, {});
    auto& lista = dynamic_cast<BuscarF&>(*pantalla);
    ASSERT_EQ(lista.modelo().rowCount(), 3);
    clicCelda(lista.rejilla(), 1);
    ASSERT_EQ(lista.codigoActual(), "2024/00002");
    alAbrirse([](QWidget& ventana) { dynamic_cast<FactNueva&>(ventana).cancelar(); });
    guion.espera("Ha cancelado la emisión de una nueva factura");
    clic(lista.boton("cmd_nueva"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(lista.isVisible());
    EXPECT_EQ(lista.codigoActual(), "2024/00002");
    EXPECT_EQ(lista.rejilla()->currentIndex().row(), 1);
}

// A document in pesetas gone to from one in euros converts from pesetas when it is turned into euros.
TEST_F(PasosFactura, AnotherDocumentConvertsFromItsOwnCurrency)
{
    app.db.execute(
        "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, cod_prom, "
        "varias_fac, comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, banco, cc_banco, "
        "notas) VALUES ('2024/00002', '2024', '00002', '', '1', '2024-04-01', '00001', '*[4]', 1, 1, 100, "
        "'PTA', 166.386, 166386, 166386, 0, 166386, 1, '', '', '')");
    app.db.execute(
        "INSERT INTO facturad (orden, cod_expte, concepto, t_concepto, base, iva, total, cambio, moneda) "
        "VALUES ('2024/00002', '00001', 'Visita', 'H', 166386, 0, 166386, 166.386, 'PTA')");
    laListaContesta("2024/00002");
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    clic(ficha->findChild<QAbstractButton*>("cmdotras"));
    ASSERT_EQ(ficha->fila()[factural.moneda], "PTA");
    ficha->control(factural.moneda)->widget()->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(ficha->fila()[factural.moneda], "Euro");
    EXPECT_EQ(ficha->lineas().at(0)[facturad.base], Decimal(1000));
    EXPECT_EQ(ficha->fila()[factural.base], Decimal(1000));
    // The user is taken to the withholding, which proposes the practice's 15 %.
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(850));
}

// A new line is worth what the document's currency is worth now against the commission's: after the commission
// has gone over to pesetas, a line added to its invoice in euros is at the peseta's rate over the euro's, and
// stored so, whatever ratio the header kept from the day it was made; in a currency the table lacks, at 1.
TEST_F(PasosFactura, ANewLineTakesTheRatioOfItsCurrencyAsItStandsNow)
{
    const Decimal euro =
        *Decimal::parse(app.db.scalar("SELECT cambio FROM moneda WHERE abreviado = 'Euro'").toText());
    const Decimal peseta =
        *Decimal::parse(app.db.scalar("SELECT cambio FROM moneda WHERE abreviado = 'PTA'").toText());
    const struct {
        const char* moneda;
        Decimal razon;
    } casos[] = {{"Euro", peseta / euro}, {"XYZ", 1}};
    app.db.execute("UPDATE encargos SET moneda = 'PTA' WHERE codigo = '00001'");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.moneda);
        app.db.execute("UPDATE factural SET moneda = ?, cambio = 1 WHERE orden = '2024/00001'",
                       {QString(caso.moneda)});
        app.db.execute("UPDATE facturad SET moneda = ? WHERE orden = '2024/00001'", {QString(caso.moneda)});
        auto ficha = editar();
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        const int antes = ficha->lineas().size();
        clic(ficha->findChild<QAbstractButton*>("cmdnuevalinea"));
        ASSERT_EQ(ficha->lineas().size(), antes + 1);
        teclear("Visita de obra");
        pulsar(Qt::Key_Tab);
        clic(ficha->boton("Cmdaceptar1"));
        const Records lineas = app.db.select(facturad, where(facturad.concepto, "Visita de obra"));
        ASSERT_EQ(lineas.size(), 1u);
        EXPECT_EQ(QString(lineas.front()[facturad.moneda]).trimmed(), caso.moneda);
        EXPECT_EQ(lineas.front()[facturad.cambio].rounded(8), caso.razon.rounded(8));
        app.db.execute("DELETE FROM facturad WHERE concepto = 'Visita de obra'");
    }
}

// A date typed with two digits of year is of this century up to 59 and of the last one from 60 on.
TEST_F(PasosFactura, TwoDigitYearsRollOverAtSixty)
{
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    auto* fecha = dynamic_cast<CajaFecha*>(ficha->control(factural.f_factura)->widget());
    ASSERT_TRUE(fecha);
    const struct {
        const char* tecleado;
        Date fecha;
    } casos[] = {
        {"01-03-24", Date(2024, 3, 1)}, {"01-03-59", Date(2059, 3, 1)}, {"01-03-60", Date(1960, 3, 1)}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        reescribir(fecha->texto(), caso.tecleado);
        pulsar(Qt::Key_Tab); // past the calendar
        EXPECT_EQ(ficha->fila()[factural.f_factura], caso.fecha);
    }
}

// A line stored without a kind is offered fees when its kind cell is entered, and leaving the list writes it.
TEST_F(PasosFactura, ALineWithoutKindIsOfferedFees)
{
    app.db.execute("UPDATE facturad SET t_concepto = '' WHERE concepto = 'Desplazamientos'");
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    QTableView* rejilla = ficha->rejillaLineas();
    const QModelIndex celda = rejilla->model()->index(1, 1);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
    QApplication::processEvents();
    auto* tipo = qobject_cast<QComboBox*>(rejilla->indexWidget(celda));
    ASSERT_TRUE(tipo);
    EXPECT_EQ(tipo->currentText(), "Honorarios");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->lineas().at(1)[facturad.t_concepto], "H");
}

// The currency's picture is chosen among the pictures of the pictures folder, of the four kinds a picture may
// be, whatever the case of its extension; a file of another kind is refused and the picture stays.
TEST_F(PasosFactura, ACurrencysPictureIsOneOfTheFourKindsInThePicturesFolder)
{
    QDir(carpeta.path()).mkpath("BMPS");
    for (const char* nombre : {"BMPS/EURO.BMP", "BMPS/euro.tif"}) {
        QFile archivo(carpeta.filePath(nombre));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    }
    auto abierta = abrir(pantallas::monedas);
    auto& monedas = dynamic_cast<FormMonedas&>(*abierta);
    mostrarActiva(monedas);
    clicPestana(monedas, 2);
    auto* buscar = monedas.findChild<QAbstractButton*>("CmdBuscarLogo");
    ASSERT_TRUE(buscar);
    const QString abreviado = monedas.fila()[moneda.abreviado];

    guion.elige({carpeta.filePath("BMPS/EURO.BMP")});
    clic(buscar);
    ASSERT_FALSE(guion.peticiones.empty());
    const PeticionDeArchivo& pedida = guion.peticiones.back();
    EXPECT_EQ(pedida.clase, PeticionDeArchivo::Clase::Abrir);
    for (const char* extension : {"*.jpg", "*.bmp", "*.gif", "*.png"})
        EXPECT_TRUE(pedida.filtro.contains(extension)) << extension;
    EXPECT_EQ(QDir(pedida.inicial).canonicalPath(), QDir(carpeta.filePath("BMPS")).canonicalPath());
    EXPECT_EQ(app.db.find(moneda.abreviado, abreviado).value()[moneda.imagen], "EURO.BMP");

    guion.espera("La imagen seleccionada no es un archivo tipo BMP, GIF, JPG o PNG");
    guion.elige({carpeta.filePath("BMPS/euro.tif")});
    clic(buscar);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.find(moneda.abreviado, abreviado).value()[moneda.imagen], "EURO.BMP");
}

// Gone to an invoice of an earlier year without its fiscal number, the card shows that year and proposes the
// next fiscal number of that year.
TEST_F(PasosFactura, AnotherDocumentOfAnEarlierYearIsNumberedInItsYear)
{
    app.db.execute(
        "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, cod_prom, "
        "varias_fac, comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, banco, cc_banco, "
        "notas) VALUES ('2023/00001', '2023', '00001', '00007-2023', '2', '2023-04-01', '00002', '00002', 0, 1, "
        "100, 'Euro', 1, 100, 121, 0, 121, 1, '', '', ''), ('2023/00002', '2023', '00002', '', '2', '2023-05-01', "
        "'00001', '00001', 0, 1, 100, 'Euro', 1, 100, 121, 0, 121, 1, '', '', '')");
    app.db.execute(
        "INSERT INTO facturad (orden, cod_expte, concepto, t_concepto, base, iva, total, cambio, moneda) "
        "VALUES ('2023/00002', '00001', 'Visita', 'H', 100, 21, 121, 1, 'Euro')");
    laListaContesta("2023/00002");
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    clic(ficha->findChild<QAbstractButton*>("cmdotras"));
    ASSERT_EQ(ficha->fila()[factural.orden], "2023/00002");
    auto* anio = qobject_cast<QSpinBox*>(ficha->control(factural.ejercicio)->widget());
    ASSERT_TRUE(anio);
    EXPECT_EQ(anio->value(), 2023);
    auto* fiscal = qobject_cast<QLineEdit*>(ficha->control(factural.ordfiscal)->widget());
    ASSERT_TRUE(fiscal);
    QTest::mouseClick(fiscal, Qt::LeftButton);
    EXPECT_EQ(fiscal->text(), "00008-2023");
}

// Turned into pesetas, a document keeps its converted sums, which rounding sets apart from those of its
// converted lines; a new line sums the lines again.
TEST_F(PasosFactura, ANewLineSumsTheDocumentAgain)
{
    app.db.executeScript(
        "UPDATE factural SET base = 0.02, subtotal = 0.02, irpf = 0, total = 0.02 WHERE orden = '2024/00001';"
        "UPDATE facturad SET base = 0.01, iva = 0, total = 0.01 WHERE orden = '2024/00001';");
    auto ficha = editar();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    ficha->control(factural.moneda)->widget()->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(ficha->fila()[factural.moneda], "PTA");
    // 0.02 euros are 3 pesetas; each cent is 2.
    ASSERT_EQ(ficha->fila()[factural.subtotal], Decimal(3));
    ASSERT_EQ(ficha->lineas().at(0)[facturad.total], Decimal(2));
    clic(ficha->findChild<QAbstractButton*>("cmdnuevalinea"));
    ASSERT_EQ(ficha->lineas().size(), 3);
    EXPECT_EQ(ficha->fila()[factural.base], Decimal(4));
    EXPECT_EQ(ficha->fila()[factural.subtotal], Decimal(4));
}

} // namespace
} // namespace tavorix::test
