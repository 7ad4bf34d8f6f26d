// The invoice card and the registers of money through the main window: Archivo's commands, the payment's
// calendar and the notes pages.
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "forms/invoicing/fact_abono.h"
#include "forms/invoicing/ficha_factura.h"
#include "forms/invoicing/tablas_facturacion.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace tavorix::test {
namespace {

using OrdenesDelMenu = ConVentana;

// Archivo, Guardar stores the card and leaves it open, marking the commission as invoiced as any save does;
// Imprimir prints the document's own paper; Cerrar stores what was typed since and closes the card.
TEST_F(OrdenesDelMenu, GuardarCerrarAndImprimirOnTheInvoiceCard)
{
    std::optional<PeticionImpresion> impresion;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion& p) -> Formulario* {
        impresion = p;
        return nullptr;
    });
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    app.db.execute("UPDATE encargos SET facturado = 0 WHERE codigo = '00001'");
    elegirDelMenu("Gestión Ecónomica/Facturas y propuestas de Minuta");
    auto* ficha = abierta<FichaFactura>();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ventana);
    escribirEnCampo(*ficha, factural.notas, "Revisada");
    elegirDelMenu("Archivo/Guardar");
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.notas], "Revisada");
    EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.facturado]);
    ASSERT_EQ(abierta<FichaFactura>(), ficha);

    elegirDelMenu("Archivo/Imprimir...");
    ASSERT_TRUE(impresion);
    EXPECT_EQ(impresion->archivo, "i_factur.FRX");

    escribirEnCampo(*ficha, factural.notas, "Cobrada");
    elegirDelMenu("Archivo/Cerrar");
    QApplication::processEvents();
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.notas], "Cobrada");
    EXPECT_EQ(abierta<FichaFactura>(), nullptr);
}

// Archivo, Cerrar on an invoice without its fiscal number refuses as Aceptar does: the card stays open with the
// user in the box he left empty.
TEST_F(OrdenesDelMenu, TheInvoiceCardRefusesFromTheMenuAsFromItsButtons)
{
    app.db.execute("UPDATE factural SET ordfiscal = '' WHERE orden = '2024/00001'");
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    elegirDelMenu("Gestión Ecónomica/Facturas y propuestas de Minuta");
    auto* ficha = abierta<FichaFactura>();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ventana);
    guion.espera("El número de orden de la factura no puede quedar vacio");
    elegirDelMenu("Archivo/Cerrar");
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(abierta<FichaFactura>(), ficha);
    EXPECT_EQ(enfocado(), "ordfiscal");
}

// The payment's date has its calendar: the day picked there is the payment's, once the dialog is accepted.
TEST_F(OrdenesDelMenu, ThePaymentDateIsPickedFromItsCalendar)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    elegirDelMenu("Gestión Ecónomica/Facturas y propuestas de Minuta");
    auto* ficha = abierta<FichaFactura>();
    ASSERT_TRUE(ficha);
    mostrarActiva(*ventana);
    const Date antes = ficha->fila()[factural.fechacobro];
    alAbrirse([&](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        auto* boton = dialogo.fecha()->findChild<QAbstractButton*>();
        EXPECT_TRUE(boton);
        if (boton)
            alCaerCalendario(boton, [](QWidget& calendario) {
                QWidget* rejilla = calendario.findChild<QCalendarWidget*>()->focusWidget();
                QTest::keyClick(rejilla, Qt::Key_Right);
                QTest::keyClick(rejilla, Qt::Key_Return);
            });
        EXPECT_EQ(dialogo.fecha()->texto()->text(), antes.addDays(1).toString());
        auto* aceptar = dialogo.findChild<QAbstractButton*>("Cmdaceptar");
        EXPECT_TRUE(aceptar);
        if (aceptar)
            clic(aceptar);
        if (dialogo.isVisible())
            dialogo.cancelar();
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    EXPECT_EQ(ficha->fila()[factural.fechacobro], antes.addDays(1));
}

// The notes typed on the page "Notas" of the currency and of the bank register are saved with their row.
TEST_F(OrdenesDelMenu, TheNotesOfACurrencyAndOfABankAreStoredWithTheirRow)
{
    for (const char* entrada : {"Mantenimiento/Moneda", "Mantenimiento/Bancos"}) {
        SCOPED_TRACE(entrada);
        elegirDelMenu(entrada);
        auto* form = dynamic_cast<FormTabla*>(ventana->activa());
        ASSERT_TRUE(form);
        mostrarActiva(*ventana);
        clic(form->boton("cmdEdit"));
        ASSERT_TRUE(form->editable());
        auto* hojas = form->findChild<QTabWidget*>();
        int notas = -1;
        for (int i = 0; i < hojas->count(); ++i)
            if (hojas->tabText(i) == "Notas")
                notas = i;
        ASSERT_GE(notas, 0);
        clicPestana(*form, notas);
        QWidget* caja = hojas->widget(notas)->findChild<QPlainTextEdit*>();
        if (!caja)
            caja = hojas->widget(notas)->findChild<QTextEdit*>();
        ASSERT_TRUE(caja);
        QTest::mouseClick(caja, Qt::LeftButton);
        teclear("Anotada");
        const Value clave = form->fila().key();
        clic(form->boton("cmdAdd"));
        EXPECT_FALSE(form->editable());
        const QString tabla = QString(entrada).contains("Moneda") ? "moneda" : "bancos";
        EXPECT_EQ(app.db.select(QString("SELECT notas FROM %1 WHERE rowid = ?").arg(tabla), {clave})
                      .front()
                      .value(0)
                      .toText(),
                  "Anotada");
        form->terminar();
        QApplication::processEvents();
    }
}

using CambiosDelPago = ConPantallas;

// A payment accepted in its dialog is a change of the document: the card's close box asks about it, and Sí
// stores it.
TEST_F(CambiosDelPago, APaymentAcceptedIsAChangeTheCloseBoxAsksAbout)
{
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    alAbrirse([](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        clic(dialogo.efectivo());
        QTest::mouseClick(dialogo.cuenta(), Qt::LeftButton);
        teclear("Talon 9");
        clic(dialogo.findChild<QAbstractButton*>("Cmdaceptar"));
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
    ficha->close();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.cobro], 1);
}

} // namespace
} // namespace tavorix::test
