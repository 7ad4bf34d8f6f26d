// A document whose date was emptied, by every way that saves it before doing something else.
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "forms/invoicing/ficha_factura.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tavorix::test {
namespace {

using FechaRechazada = ConPantallas;

// The close box answered Yes, Imprimir and the other documents answered Yes all save first: with the date
// emptied each is refused with the keyboard in the date box, the card stays open on its document, nothing is
// stored, nothing is printed and no other document is offered.
TEST_F(FechaRechazada, EverySaveBeforeAnotherStepRefusesTheEmptiedDateInItsBox)
{
    // A second document of commission 00001, the one edited below, gives the step to the other
    // documents somewhere to go.
    app.db.execute(
        "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, cod_prom, "
        "varias_fac, comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, banco, cc_banco, "
        "notas) VALUES ('2024/00002', '2024', '00002', '', '1', '2024-04-01', '00001', '*[4]', 1, 1, 100, "
        "'Euro', 1, 100, 121, 0, 121, 1, '', '', '')");
    bool impreso = false;
    // Notes that printing was reached and returns null, so no print window is opened.
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion&) -> Formulario* {
        impreso = true;
        return nullptr;
    });
    bool elegida = false;
    // Would answer 2024/00002, so a card that got this far could also leave its document, which
    // the check of its order number would catch.
    registro.registrar(pantallas::listaFacturas, [&](Contexto& app, const pantallas::PeticionFacturas&) {
        elegida = true;
        return new Contesta(app, QString("2024/00002"));
    });
    // Read before a card is opened, so the later comparison is with the date as first stored.
    const Date guardada = app.db.find(factural.orden, "2024/00001").value()[factural.f_factura];
    enum class Paso { CajaDeCierre, Imprimir, OtrasFacturas };
    for (const Paso paso : {Paso::CajaDeCierre, Paso::Imprimir, Paso::OtrasFacturas}) {
        // A failure is traced by number: 0 is the close box, 1 Imprimir, 2 the other documents.
        SCOPED_TRACE(static_cast<int>(paso));
        auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        // The line edit inside the date control is what takes the keyboard, so the focus check
        // below compares with it and not with the control.
        QLineEdit* fecha = ficha->control(factural.f_factura)->widget()->findChild<QLineEdit*>();
        ASSERT_TRUE(fecha);
        QTest::mouseClick(fecha, Qt::LeftButton);
        fecha->selectAll();
        pulsar(Qt::Key_Delete);
        auto* notas = qobject_cast<QLineEdit*>(ficha->control(factural.notas)->widget());
        // Moves the keyboard out of the emptied date, so finding it there at the end shows that
        // the refusal sent it back.
        QTest::mouseClick(notas, Qt::LeftButton);
        teclear("Revisada");
        switch (paso) {
        case Paso::CajaDeCierre:
            // Scripted before the close, because the question and then the refusal come up while
            // it runs.
            guion.espera("Se han realizado cambios", Respuesta::Si);
            guion.espera("La fecha de la factura no puede quedar vacia");
            ficha->close();
            break;
        case Paso::Imprimir:
            // Imprimir saves without asking, so the refusal is the only message expected.
            guion.espera("La fecha de la factura no puede quedar vacia");
            clic(ficha->boton("Cmdimprimir1"));
            break;
        case Paso::OtrasFacturas:
            guion.espera("¿Desea grabar la Factura actual?", Respuesta::Si);
            guion.espera("La fecha de la factura no puede quedar vacia");
            clic(ficha->findChild<QAbstractButton*>("cmdotras"));
            break;
        }
        QApplication::processEvents();
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Fecha desconocida");
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), fecha);
        EXPECT_EQ(ficha->fila()[factural.orden], "2024/00001");
        // The typed note stays on the card, while the stored row read below must not have it.
        EXPECT_EQ(ficha->fila()[factural.notas].trimmed(), "Revisada");
        EXPECT_FALSE(impreso);
        EXPECT_FALSE(elegida);
        const Record fila = app.db.find(factural.orden, "2024/00001").value();
        EXPECT_EQ(Date(fila[factural.f_factura]), guardada);
        EXPECT_NE(fila[factural.notas].trimmed(), "Revisada");
        // Otherwise the title checked in the next round could be one left from this round.
        guion.mensajes.clear();
        // The refused changes are still pending, so closing asks again; No drops them and the next
        // step starts from the same stored row.
        guion.espera("Se han realizado cambios", Respuesta::No);
        ficha->close();
    }
}

} // namespace
} // namespace tavorix::test
