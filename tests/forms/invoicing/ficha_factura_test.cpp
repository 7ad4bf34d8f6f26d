#include "clases/pantallas/facturas.h"
#include "forms/invoicing/fact_abono.h"
#include "forms/invoicing/fact_nueva.h"
#include "forms/invoicing/ficha_factura.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QPushButton>

namespace tavorix::test {
namespace {

class FichaFacturaTest : public ConPantallas {
protected:
    std::unique_ptr<FichaFactura> abrirFactura(Accion accion, const QString& codigo, const QString& encargo)
    {
        return abrirFicha<FichaFactura>(pantallas::fichaFactura, {accion, codigo, encargo});
    }

    /// Answers the new-number dialog with the type given, as the user would.
    void numerarComo(int tipo)
    {
        alAbrirse([tipo](QWidget& ventana) {
            auto& dialogo = dynamic_cast<FactNueva&>(ventana);
            dialogo.tipo()->setCurrentIndex(tipo - 1);
            dialogo.aceptar();
        });
    }

    QString caja(FichaFactura& ficha, const FieldBase& campo) { return ficha.control(campo)->valor().toText(); }
};

TEST_F(FichaFacturaTest, ANewInvoiceStartsWithItsFeeLineAndIsStoredWithItsFiscalNumberAndTheCommissionsFlag)
{
    numerarComo(2);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ASSERT_TRUE(ficha);
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    // The year's series goes on after the sample invoice; the single payment comes as the first line.
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00002");
    ASSERT_EQ(ficha->lineas().size(), 1);
    EXPECT_EQ(ficha->lineas().at(0)[facturad.base], Decimal(2100));
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(2121)); // 2436 less 15 % of 2100
    EXPECT_EQ(ficha->fila()[factural.cod_prom], "00002");

    // An invoice needs its fiscal number: going to the box proposes the next of the year, after the four
    // that the sample invoice stands for.
    guion.espera("El número de orden de la factura no puede quedar vacio");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_EQ(enfocado(), "ordfiscal");
    EXPECT_EQ(caja(*ficha, factural.ordfiscal), "00005-2024");

    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(ficha->valorSalida(), "2024/00002");
    const Record guardada = app.db.find(factural.orden, "2024/00002").value();
    EXPECT_EQ(guardada[factural.ordfiscal], "00005-2024");
    EXPECT_EQ(guardada[factural.total], Decimal(2121));
    EXPECT_EQ(app.db.count(facturad, where(facturad.orden, "2024/00002")), 1);
    EXPECT_TRUE(app.db.find(encargos.codigo, "00002").value()[encargos.facturado]);
}

TEST_F(FichaFacturaTest, AFiscalNumberThatAnotherInvoiceHoldsKeepsTheUserInItsBox)
{
    numerarComo(2);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ficha->control(factural.ordfiscal)->widget()->setFocus();
    QApplication::processEvents();
    ficha->control(factural.ordfiscal)->mostrar(QString("00001-2024"));
    ficha->fila().set(factural.ordfiscal, "00001-2024");
    guion.espera("Existe otra factura con el mísmo número de orden\n\nNº de orden de factura: 2024/00001");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(enfocado(), "ordfiscal");
}

TEST_F(FichaFacturaTest, EditingALineSumsTheDocumentAgainAndCancelStoresNothing)
{
    auto ficha = abrirFactura(Accion::Editar, {}, "00001");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00001");
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(1535));

    auto* modelo = ficha->rejillaLineas()->model();
    ASSERT_TRUE(modelo->setData(modelo->index(1, 2), "600", Qt::EditRole));
    EXPECT_EQ(ficha->lineas().at(1)[facturad.total], Decimal(660));
    EXPECT_EQ(ficha->fila()[factural.subtotal], Decimal(1870));
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(1630)); // 1870 less 15 % of 1600

    guion.espera("Se han realizado cambios", Respuesta::No);
    ficha->close();
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.total], Decimal(1535));
    EXPECT_EQ(app.db.count(facturad, where(facturad.total, Decimal(660))), 0);
}

TEST_F(FichaFacturaTest, AFailedSaveStoresNeitherHeaderNorLinesAndKeepsWhatWasTyped)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    auto* modelo = ficha->rejillaLineas()->model();
    ASSERT_TRUE(modelo->setData(modelo->index(0, 0), "Honorarios revisados", Qt::EditRole));
    estropear(app, facturad);
    guion.espera("Fallo al actualizar la tabla:");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(ficha->lineas().at(0)[facturad.concepto], "Honorarios revisados");
    reparar(app, facturad);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.count(facturad, where(facturad.concepto, "Honorarios revisados")), 1);
}

TEST_F(FichaFacturaTest, DeletingRemovesTheDocumentWithItsLinesAndAnswersNothing)
{
    auto ficha = abrirFactura(Accion::Borrar, "2024/00001", "00001");
    guion.espera("¿Confirma la eliminación de la factura actual?", Respuesta::Si);
    clic(ficha->boton("Cmdeliminar1"));
    EXPECT_EQ(ficha->valorSalida(), "");
    EXPECT_EQ(app.db.count(factural), 0);
    EXPECT_EQ(app.db.count(facturad), 0);
}

TEST_F(FichaFacturaTest, OpeningWithoutADocumentSaysWhy)
{
    guion.espera("No hay Facturas emitidas para el Encargo seleccionado.");
    EXPECT_TRUE(abrirFactura(Accion::Ver, {}, "00002")->cerradoAlAbrir());

    guion.espera("No hay Facturas emitidas para el Encargo seleccionado\n¿Desea realizar", Respuesta::Si);
    guion.espera("No hay ningún encargo seleccionado");
    guion.espera("Ha cancelado la emisión de una nueva factura");
    EXPECT_TRUE(abrirFactura(Accion::Editar, {}, "")->cerradoAlAbrir());
}

TEST_F(FichaFacturaTest, CancellingThePaymentLeavesItAsItWas)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    alAbrirse([](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        dialogo.efectivo()->click();
        EXPECT_EQ(dialogo.cuenta()->text(), "");
        dialogo.cancelar();
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    EXPECT_EQ(ficha->fila()[factural.cobro], 2);
    EXPECT_EQ(ficha->fila()[factural.cc_banco], "2100-0001-11-0123456789");

    alAbrirse([](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        dialogo.efectivo()->click();
        dialogo.cuenta()->setText("Talón 44");
        dialogo.aceptar();
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    EXPECT_EQ(ficha->fila()[factural.cobro], 1);
    EXPECT_EQ(ficha->fila()[factural.cc_banco], "Talón 44");
}

} // namespace
} // namespace tavorix::test
