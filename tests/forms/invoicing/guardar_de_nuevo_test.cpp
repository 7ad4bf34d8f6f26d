#include "clases/controles/cajas.h"
#include "clases/pantallas/facturas.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/fact_abono.h"
#include "forms/invoicing/fact_nueva.h"
#include "forms/invoicing/ficha_factura.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tavorix::test {
namespace {

class GuardarDeNuevo : public ConPantallas {
protected:
    /// Answers the new-number dialog as an invoice, with the automatic line it offers.
    static void numerarComoFactura()
    {
        alAbrirse([](QWidget& ventana) {
            auto& dialogo = dynamic_cast<FactNueva&>(ventana);
            dialogo.tipo()->setCurrentIndex(1);
            dialogo.aceptar();
        });
    }

    std::unique_ptr<FichaFactura> nuevaFactura(const QString& encargo)
    {
        numerarComoFactura();
        auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Nuevo, {}, encargo});
        if (ficha) {
            // An invoice is stored with its fiscal number: entering the box proposes it.
            mostrarActiva(*ficha);
            QTest::mouseClick(ficha->control(factural.ordfiscal)->widget(), Qt::LeftButton);
            pulsar(Qt::Key_Tab);
        }
        return ficha;
    }

    void notas(FichaFactura& ficha, const QString& texto)
    {
        auto* caja = qobject_cast<QLineEdit*>(ficha.control(factural.notas)->widget());
        ASSERT_TRUE(caja);
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(texto);
        pulsar(Qt::Key_Tab);
    }

    int cabeceras(const QString& orden) { return app.db.count(factural, where(factural.orden, orden)); }
    int lineasDe(const QString& orden) { return app.db.count(facturad, where(facturad.orden, orden)); }
};

// A new document saved with Validar stays open as the stored document: saved again it is rewritten, not
// stored a second time, and Cancelar afterwards gives up only what came after the last save and answers the
// document's order number.
TEST_F(GuardarDeNuevo, ANewDocumentValidatedTwiceIsStoredOnceAndCancelKeepsTheLastSave)
{
    auto ficha = nuevaFactura("00002");
    ASSERT_TRUE(ficha);
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    const QString orden = ficha->fila()[factural.orden];
    ASSERT_EQ(orden, "2024/00002");
    ASSERT_EQ(ficha->lineas().size(), 1);

    clic(ficha->boton("Cmdvalidar1"));
    ASSERT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_EQ(cabeceras(orden), 1);
    EXPECT_EQ(lineasDe(orden), 1);

    notas(*ficha, "Primera");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_EQ(cabeceras(orden), 1);
    EXPECT_EQ(lineasDe(orden), 1);
    EXPECT_EQ(app.db.find(factural.orden, orden).value()[factural.notas], "Primera");

    notas(*ficha, "Segunda");
    clic(ficha->boton("Cmdcancelar1"));
    EXPECT_EQ(ficha->valorSalida(), orden);
    EXPECT_EQ(cabeceras(orden), 1);
    EXPECT_EQ(lineasDe(orden), 1);
    EXPECT_EQ(app.db.find(factural.orden, orden).value()[factural.notas], "Primera");

    // Left by the close box, the document that Validar stored answers its number too.
    auto otra = nuevaFactura("00002");
    ASSERT_TRUE(otra);
    ASSERT_EQ(otra->fila()[factural.orden], "2024/00003");
    // The commission has a document now: the new one starts without a line.
    clic(otra->findChild<QAbstractButton*>("cmdnuevalinea"));
    clic(otra->boton("Cmdvalidar1"));
    ASSERT_EQ(cabeceras("2024/00003"), 1);
    otra->close();
    EXPECT_FALSE(otra->isVisible());
    EXPECT_EQ(otra->valorSalida(), "2024/00003");
}

// Nuevo on an archive whose new document is left by the close box, without saving: nothing is stored, and the
// list, not read again, stands where it stood.
TEST_F(GuardarDeNuevo, ANewDocumentLeftByTheCloseBoxLeavesTheListWhereItStood)
{
    for (const char* orden : {"2024/00002", "2024/00003"}) {
        Record f = app.db.find(factural.orden, "2024/00001").value();
        f.set(factural.orden, orden);
        f.set(factural.n_factura, QString(orden).right(5));
        f.set(factural.ordfiscal, QString(orden).right(5) + "-2024");
        app.db.insert(factural, f);
    }
    auto abierta = abrir(pantallas::buscarF, {.vista = "vrfacturastodas"});
    auto& lista = dynamic_cast<BuscarF&>(*abierta);
    clicCelda(lista.rejilla(), 1);
    ASSERT_EQ(lista.codigoActual(), "2024/00002");
    bool abrio = false;
    alAbrirse([&](QWidget& dialogo) {
        alAbrirse([&](QWidget& ficha) {
            abrio = true;
            guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
            ficha.close();
        });
        auto& nueva = dynamic_cast<FactNueva&>(dialogo);
        nueva.tipo()->setCurrentIndex(0);
        nueva.aceptar();
    });
    clic(lista.boton("cmd_nueva"));
    ASSERT_TRUE(abrio);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(cabeceras("2024/00004"), 0);
    EXPECT_EQ(lineasDe("2024/00004"), 0);
    EXPECT_TRUE(lista.isVisible());
    EXPECT_EQ(lista.modelo().rowCount(), 3);
    EXPECT_EQ(lista.codigoActual(), "2024/00002");
}

// Nuevo on the archive of invoices: a new invoice stored by Validar and then left with Cancelar is the
// document the card hands back, so the list, read again, stands on it.
TEST_F(GuardarDeNuevo, ANewDocumentValidatedAndCancelledIsWhereTheListLands)
{
    auto abierta = abrir(pantallas::buscarF, {.vista = "vrfacturastodas"});
    auto& lista = dynamic_cast<BuscarF&>(*abierta);
    ASSERT_EQ(lista.modelo().rowCount(), 1);
    bool abrio = false;
    alAbrirse([&](QWidget& dialogo) {
        alAbrirse([&](QWidget& ventana) {
            abrio = true;
            auto& ficha = dynamic_cast<FichaFactura&>(ventana);
            QTest::mouseClick(ficha.control(factural.ordfiscal)->widget(), Qt::LeftButton);
            pulsar(Qt::Key_Tab);
            clic(ficha.findChild<QAbstractButton*>("cmdnuevalinea"));
            clic(ficha.boton("Cmdvalidar1"));
            clic(ficha.boton("Cmdcancelar1"));
        });
        auto& nueva = dynamic_cast<FactNueva&>(dialogo);
        nueva.tipo()->setCurrentIndex(1);
        nueva.aceptar();
    });
    clic(lista.boton("cmd_nueva"));
    ASSERT_TRUE(abrio);
    EXPECT_EQ(cabeceras("2024/00002"), 1);
    ASSERT_EQ(lista.modelo().rowCount(), 2);
    EXPECT_EQ(lista.codigoActual(), "2024/00002");
}

// Going to another document with changes answered Yes: when the save fails the card asks for no other
// document and stays on its own, with what was typed.
TEST_F(GuardarDeNuevo, AFailedSaveBeforeGoingToAnotherDocumentStaysOnTheDocument)
{
    Record otro = app.db.find(factural.orden, "2024/00001").value();
    otro.set(factural.orden, "2024/00002");
    otro.set(factural.n_factura, "00002");
    otro.set(factural.ordfiscal, "00002-2024");
    app.db.insert(factural, otro);
    bool elegido = false;
    registro.registrar(pantallas::listaFacturas, [&](Contexto& app, const pantallas::PeticionFacturas&) {
        elegido = true;
        return new Contesta(app, QString("2024/00002"));
    });
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    auto* otras = ficha->findChild<QAbstractButton*>("cmdotras");
    ASSERT_TRUE(otras && otras->isVisible());
    notas(*ficha, "Cobrada en marzo");
    estropear(app, factural);
    guion.espera("¿Desea grabar la Factura actual?", Respuesta::Si);
    guion.espera("Fallo al actualizar la tabla:");
    clic(otras);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(elegido);
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00001");
    EXPECT_EQ(ficha->fila()[factural.notas], "Cobrada en marzo");
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.notas], "");
}

// A payment accepted in its dialog is one more change of the document: Cancelar on the card gives it up with
// the rest, Aceptar stores it.
TEST_F(GuardarDeNuevo, APaymentIsStoredOrGivenUpWithTheDocument)
{
    for (const char* boton : {"Cmdcancelar1", "Cmdaceptar1"}) {
        SCOPED_TRACE(boton);
        auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        alAbrirse([](QWidget& ventana) {
            auto& dialogo = dynamic_cast<FactAbono&>(ventana);
            clic(dialogo.efectivo());
            QTest::mouseClick(dialogo.cuenta(), Qt::LeftButton);
            teclear("Talón 9");
            clic(dialogo.findChild<QPushButton*>("Cmdaceptar"));
        });
        clic(ficha->findChild<QAbstractButton*>("cmdpago"));
        ASSERT_EQ(ficha->fila()[factural.cobro], 1);
        clic(ficha->boton(boton));
        const Record guardada = app.db.find(factural.orden, "2024/00001").value();
        const bool acepta = QString(boton) == "Cmdaceptar1";
        EXPECT_EQ(guardada[factural.cobro], acepta ? 1 : 2);
        EXPECT_EQ(QString(guardada[factural.cc_banco]).trimmed(),
                  acepta ? "Talón 9" : "2100-0001-01-0123456789");
    }
}

// A new document has no way of payment until its payment dialog is accepted: the dialog offers cash, but
// left with Cancelar it records nothing, and the document is stored as not yet paid.
TEST_F(GuardarDeNuevo, ANewDocumentIsUnpaidUntilItsPaymentIsAccepted)
{
    auto ficha = nuevaFactura("00002");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->fila()[factural.cobro], 0);
    bool efectivo = false;
    alAbrirse([&](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        efectivo = dialogo.efectivo()->isChecked();
        clic(dialogo.findChild<QPushButton*>("Cmdcancelar"));
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    EXPECT_TRUE(efectivo);
    EXPECT_EQ(ficha->fila()[factural.cobro], 0);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(factural.orden, "2024/00002").value()[factural.cobro], 0);
}

// A payment date before 1900 is no date: the payment dialog shows today's.
TEST_F(GuardarDeNuevo, APaymentDateBefore1900IsToday)
{
    app.db.execute("UPDATE factural SET fechacobro = '1899-05-01' WHERE orden = '2024/00001'");
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    QString mostrada;
    alAbrirse([&](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        mostrada = dialogo.fecha()->texto()->text();
        clic(dialogo.findChild<QPushButton*>("Cmdaceptar"));
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    EXPECT_EQ(mostrada, "15-03-2024");
    EXPECT_EQ(ficha->fila()[factural.fechacobro], app.hoy());
}

} // namespace
} // namespace tavorix::test
