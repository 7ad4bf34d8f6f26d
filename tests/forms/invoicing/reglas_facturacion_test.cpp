// What the invoicing screens say and where they leave the user, as their rules state them.
#include "clases/pantallas/facturas.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/fact_abono.h"
#include "forms/invoicing/fact_nueva.h"
#include "forms/invoicing/ficha_factura.h"
#include "forms/invoicing/tablas_facturacion.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace tavorix::test {
namespace {

class ReglasFacturacion : public ConPantallas {
protected:
    std::unique_ptr<FichaFactura> abrirFactura(Accion accion, const QString& codigo, const QString& encargo)
    {
        return abrirFicha<FichaFactura>(pantallas::fichaFactura, {accion, codigo, encargo});
    }
};

// The card is captioned by its commission's title, trimmed; a commission without one reads as new.
TEST_F(ReglasFacturacion, TheCardIsCaptionedByItsCommissionsTitle)
{
    const struct {
        const char* titulo;
        const char* caption;
    } casos[] = {{"", "Factura  [Nuevo]"},
                 {"  Reforma de cubierta  ", "Factura del Encargo: Reforma de cubierta"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caption);
        app.db.execute(QString("UPDATE encargos SET titulo = '%1' WHERE codigo = '00001'").arg(caso.titulo));
        auto ficha = abrirFactura(Accion::Ver, "2024/00001", "00001");
        ASSERT_TRUE(ficha);
        EXPECT_EQ(ficha->windowTitle(), caso.caption);
    }
}

// Eliminar names a proposal as such; declined, the document stays whole, and the card closes either way.
TEST_F(ReglasFacturacion, DeletingAProposalAsksForItByNameAndTheCardClosesWhateverTheAnswer)
{
    app.db.execute("UPDATE factural SET tipo = '1', ordfiscal = '' WHERE orden = '2024/00001'");
    auto ficha = abrirFactura(Accion::Borrar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    guion.espera("¿Confirma la eliminación de la propuesta de minuta actual?", Respuesta::No);
    clic(ficha->boton("Cmdeliminar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Borrar registro");
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(app.db.count(factural), 1);
    EXPECT_EQ(app.db.count(facturad, where(facturad.orden, "2024/00001")), 2);
}

// The payment options: a transfer shows the register's list and takes its account from there only; cash lets
// the account be typed and forgets it, and going back to the transfer brings back its bank and account. Cash
// recorded earlier, switched to a transfer, starts empty until a bank is chosen from the list.
TEST_F(ReglasFacturacion, ThePaymentOptionsKeepTheTransfersBankAndAccountApart)
{
    const QString cuenta = "2100-0001-01-0123456789";
    struct Visto {
        bool lista, tecleable;
        QString banco, cuenta;
    };
    const auto ver = [](FactAbono& dialogo) {
        return Visto{dialogo.bancos()->isVisible(),
                     !dialogo.cuenta()->isReadOnly() && dialogo.cuenta()->isEnabled(),
                     dialogo.banco()->text().trimmed(), dialogo.cuenta()->text().trimmed()};
    };
    const auto comprobar = [](const Visto& visto, bool lista, const QString& banco, const QString& cuenta) {
        EXPECT_EQ(visto.lista, lista);
        EXPECT_EQ(visto.tecleable, !lista);
        EXPECT_EQ(visto.banco, banco);
        EXPECT_EQ(visto.cuenta, cuenta);
    };

    {
        SCOPED_TRACE("a transfer recorded");
        auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
        ASSERT_TRUE(ficha);
        alAbrirse([&](QWidget& ventana) {
            auto& dialogo = dynamic_cast<FactAbono&>(ventana);
            mostrarActiva(dialogo);
            EXPECT_EQ(dialogo.windowTitle(), "Forma de pago de la Factura  2024/00001");
            EXPECT_TRUE(dialogo.transferencia()->isChecked());
            comprobar(ver(dialogo), true, "Banco del Tormes", cuenta);
            clic(dialogo.efectivo());
            comprobar(ver(dialogo), false, "Banco del Tormes", "");
            QTest::mouseClick(dialogo.cuenta(), Qt::LeftButton);
            teclear("Talón 12");
            clic(dialogo.transferencia());
            comprobar(ver(dialogo), true, "Banco del Tormes", cuenta);
            dialogo.cancelar();
        });
        clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    }
    {
        SCOPED_TRACE("cash recorded");
        app.db.execute("UPDATE factural SET cobro = 1, banco = 'Caja', cc_banco = 'Talón 7' "
                       "WHERE orden = '2024/00001'");
        auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
        ASSERT_TRUE(ficha);
        bool aceptado = false;
        alAbrirse([&](QWidget& ventana) {
            auto& dialogo = dynamic_cast<FactAbono&>(ventana);
            mostrarActiva(dialogo);
            EXPECT_TRUE(dialogo.efectivo()->isChecked());
            comprobar(ver(dialogo), false, "Caja", "Talón 7");
            clic(dialogo.transferencia());
            comprobar(ver(dialogo), true, "", "");
            // The register's only bank, reached with the keyboard in the list.
            dialogo.bancos()->setFocus();
            for (int i = 0; i < dialogo.bancos()->count() && dialogo.cuenta()->text().trimmed().isEmpty(); ++i)
                pulsar(Qt::Key_Down);
            comprobar(ver(dialogo), true, "Banco del Tormes", cuenta);
            QPushButton* aceptar = nullptr;
            for (QPushButton* boton : dialogo.findChildren<QPushButton*>())
                if (boton->text().remove('&') == "Aceptar")
                    aceptar = boton;
            ASSERT_TRUE(aceptar);
            clic(aceptar);
            aceptado = !dialogo.isVisible();
        });
        clic(ficha->findChild<QAbstractButton*>("cmdpago"));
        EXPECT_TRUE(aceptado);
        EXPECT_EQ(ficha->fila()[factural.cobro], 2);
        EXPECT_EQ(ficha->fila()[factural.banco].trimmed(), "Banco del Tormes");
        EXPECT_EQ(ficha->fila()[factural.cc_banco], cuenta);
    }
}

// Another year replaces whatever the number box held with that year's own proposal, and the order number
// follows; coming back proposes the first year's next number again.
TEST_F(ReglasFacturacion, AnotherYearProposesItsOwnNumberOverWhatWasTyped)
{
    std::ranges::find(app.ajustes._acontador, QString("VRFACTURASEJERCICIO"), &Contador::lista)->automatico =
        false;
    auto pantalla = abrir(pantallas::factNueva, QString("00001"));
    auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
    mostrarActiva(dialogo);
    const int anio = dialogo.ejercicio()->value();
    ASSERT_EQ(dialogo.orden()->text(), QString::number(anio) + "/00002");
    QTest::mouseClick(dialogo.numero(), Qt::LeftButton);
    dialogo.numero()->selectAll();
    teclear("7");
    QTest::mouseClick(dialogo.ejercicio(), Qt::LeftButton);
    EXPECT_EQ(dialogo.numero()->text(), "00007");
    EXPECT_EQ(dialogo.orden()->text(), QString::number(anio) + "/00007");
    pulsar(Qt::Key_Up);
    EXPECT_EQ(dialogo.ejercicio()->value(), anio + 1);
    EXPECT_EQ(dialogo.numero()->text(), "00001");
    EXPECT_EQ(dialogo.orden()->text(), QString::number(anio + 1) + "/00001");
    pulsar(Qt::Key_Down);
    EXPECT_EQ(dialogo.numero()->text(), "00002");
    EXPECT_EQ(dialogo.orden()->text(), QString::number(anio) + "/00002");
}

// A key typed in the order column of an archive searches the order numbers, and the document found is the one
// Aceptar answers.
TEST_F(ReglasFacturacion, AKeyTypedInTheOrderColumnFindsTheDocument)
{
    app.db.execute(
        "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, cod_prom, "
        "varias_fac, comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, banco, cc_banco, "
        "notas) VALUES ('2024/00002', '2024', '00002', '00002-2024', '2', '2024-04-01', '00001', '*[4]', 1, 1, "
        "100, 'Euro', 1, 100, 121, 0, 121, 1, '', '', '')");
    auto lista = abrir(pantallas::buscarF, {.vista = "vrfacturastodas", .seleccion = true});
    auto& buscar = dynamic_cast<BuscarF&>(*lista);
    mostrarActiva(buscar);
    auto* rejilla = buscar.findChild<QAbstractItemView*>("Grid1");
    ASSERT_TRUE(rejilla);
    ASSERT_EQ(buscar.modelo().rowCount(), 2);
    clicCelda(rejilla, 0, 0);
    QString enLaCaja;
    alAbrirse([&](QWidget& busqueda) {
        enLaCaja = enfocado();
        teclear("024/00002");
        clic(busqueda.findChild<QAbstractButton*>("Cmdbuscar1"));
    });
    teclear("2");
    QApplication::setActiveWindow(&buscar);
    QApplication::processEvents();
    EXPECT_EQ(enLaCaja, "txtBusqueda");
    EXPECT_EQ(rejilla->currentIndex().row(), 1);
    clic(buscar.boton("CmdAceptar"));
    EXPECT_EQ(std::any_cast<QString>(buscar.resultado()), "2024/00002");
}

// "Moneda BASE" can be changed only while a row that is not the base is added or edited: never while browsing,
// and no longer once Revert or Save ends the edit.
TEST_F(ReglasFacturacion, TheBaseBoxServesOnlyWhileAnotherRowIsEdited)
{
    FormMonedas monedas(app);
    mostrarActiva(monedas);
    auto* base = monedas.findChild<QCheckBox*>("base");
    ASSERT_TRUE(base);
    while (monedas.fila()[moneda.abreviado] != "PTA")
        clic(monedas.boton("cmdNext"));
    const struct {
        const char* boton;
        bool activo;
    } pasos[] = {{nullptr, false},  {"cmdEdit", true}, {"cmdEdit", false}, {"cmdEdit", true},
                 {"cmdAdd", false}, {"cmdAdd", true},  {"cmdEdit", false}};
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.boton ? paso.boton : "browsing");
        if (paso.boton)
            clic(monedas.boton(paso.boton));
        EXPECT_EQ(base->isEnabled(), paso.activo);
    }
}

} // namespace
} // namespace tavorix::test
