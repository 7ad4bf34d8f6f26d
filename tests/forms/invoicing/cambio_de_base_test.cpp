#include "clases/form_tabla.h"
#include "clases/pantallas/facturas.h"
#include "forms/invoicing/tablas_facturacion.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

class CambioDeBase : public ConPantallas {
protected:
    Decimal tasaGuardada(const QString& abreviado)
    {
        return app.db.first(moneda, where(moneda.abreviado, abreviado)).value()[moneda.cambio];
    }
    bool baseGuardada(const QString& abreviado)
    {
        return app.db.first(moneda, where(moneda.abreviado, abreviado)).value()[moneda.base];
    }
    static void irA(FormMonedas& monedas, const QString& abreviado)
    {
        clic(monedas.boton("cmdTop"));
        for (int i = 0; i < monedas.cursor().size(); ++i) {
            if (QString(monedas.fila()[moneda.abreviado]).trimmed() == abreviado)
                return;
            clic(monedas.boton("cmdNext"));
        }
        ADD_FAILURE() << "no currency " << abreviado.toStdString();
    }
    /// The rate and base flag of a currency as the screen holds them, pending changes included.
    static std::pair<Decimal, bool> enPantalla(FormMonedas& monedas, const QString& abreviado)
    {
        for (int i = 0; i < monedas.cursor().size(); ++i) {
            const Record& fila = monedas.cursor().at(i);
            if (QString(fila[moneda.abreviado]).trimmed() == abreviado)
                return {fila[moneda.cambio], fila[moneda.base]};
        }
        ADD_FAILURE() << "no currency " << abreviado.toStdString();
        return {};
    }
};

// The peseta made the base while the table cannot be written: the save is refused, nothing is stored and the
// settings stay. Saved again once the table can be written, every rate is divided once only, since the
// peseta's own rate is already 1; given up with Revert instead, every row is back as it was.
TEST_F(CambioDeBase, AFailedChangeOfBaseIsSavedAgainOnceOrGivenUpWhole)
{
    const Decimal peseta = tasaGuardada("PTA");
    ASSERT_EQ(peseta, *Decimal::parse(u"0.0060101210"));
    ASSERT_TRUE(baseGuardada("Euro"));
    for (const bool revertir : {false, true}) {
        SCOPED_TRACE(revertir ? "Revert" : "saved again");
        FormMonedas monedas(app);
        mostrarActiva(monedas);
        irA(monedas, "PTA");
        clic(monedas.boton("cmdEdit"));
        clic(monedas.findChild<QCheckBox*>("base"));
        estropear(app, moneda);
        guion.espera("Fallo al actualizar la tabla:");
        clic(monedas.boton("cmdAdd"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_TRUE(monedas.editable());
        EXPECT_EQ(tasaGuardada("PTA"), peseta);
        EXPECT_TRUE(baseGuardada("Euro"));
        EXPECT_EQ(app.ajustes._monedatxt.trimmed(), "Euro");
        reparar(app, moneda);

        if (revertir) {
            clic(monedas.boton("cmdEdit"));
            EXPECT_FALSE(monedas.editable());
            EXPECT_EQ(enPantalla(monedas, "PTA"), std::pair(peseta, false));
            EXPECT_EQ(enPantalla(monedas, "Euro"), std::pair(Decimal(1), true));
            EXPECT_EQ(tasaGuardada("PTA"), peseta);
            EXPECT_TRUE(baseGuardada("Euro"));
            EXPECT_EQ(app.ajustes._monedatxt.trimmed(), "Euro");
        } else {
            clic(monedas.boton("cmdAdd"));
            EXPECT_FALSE(monedas.editable());
            EXPECT_EQ(tasaGuardada("PTA"), Decimal(1));
            EXPECT_TRUE(baseGuardada("PTA"));
            EXPECT_FALSE(baseGuardada("Euro"));
            EXPECT_EQ((Decimal(1) / peseta).rounded(3), *Decimal::parse(u"166.386"));
            EXPECT_EQ(tasaGuardada("Euro"), (Decimal(1) / peseta).rounded(10));
            EXPECT_EQ(app.ajustes._monedatxt.trimmed(), "PTA");
            // Back to the euro for the second round.
            irA(monedas, "Euro");
            clic(monedas.boton("cmdEdit"));
            clic(monedas.findChild<QCheckBox*>("base"));
            clic(monedas.boton("cmdAdd"));
            ASSERT_TRUE(baseGuardada("Euro"));
            ASSERT_EQ(tasaGuardada("PTA"), peseta);
        }
    }
}

// The list of currencies shows each rate to eight decimals, and its base as a box that cannot be changed.
TEST_F(CambioDeBase, TheListShowsEachRateToEightDecimals)
{
    FormMonedas monedas(app);
    mostrarActiva(monedas);
    QAbstractItemModel* modelo = monedas.rejilla()->model();
    QStringList titulos;
    for (int c = 0; c < modelo->columnCount(); ++c)
        titulos << modelo->headerData(c, Qt::Horizontal).toString();
    ASSERT_EQ(titulos, QStringList({"Cod.", "Abreviado", "Moneda", "Base", "Cambio"}));
    QStringList vistas;
    for (int f = 0; f < modelo->rowCount(); ++f) {
        const QString abreviado = modelo->index(f, 1).data().toString().trimmed();
        if (abreviado == "PTA" || abreviado == "Euro")
            vistas << abreviado + " " + modelo->index(f, 4).data().toString().trimmed() + " " +
                          (modelo->index(f, 3).data(Qt::CheckStateRole).toInt() == Qt::Checked ? "base" : "-");
    }
    vistas.sort();
    ASSERT_GT(modelo->rowCount(), 0);
    EXPECT_FALSE(modelo->flags(modelo->index(0, 3)).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_EQ(modelo->index(0, 3).data().toString(), "");
    EXPECT_EQ(vistas, QStringList({"Euro 1,00000000 base", "PTA 0,00601012 -"}));
}

// On the list page of each browse screen of money matters only Delete serves among the edit buttons; back on
// the first page Add and Edit serve again.
TEST_F(CambioDeBase, OnTheListPageOnlyDeleteServes)
{
    if (app.db.count(concepto) == 0)
        app.db.execute("INSERT INTO concepto (codigo, concepto, iva, destinado) VALUES "
                       "('00001', 'Honorarios de dirección', 21, 'H')");
    for (const Pantalla<> pantalla : {pantallas::monedas, pantallas::bancos, pantallas::conceptos}) {
        SCOPED_TRACE(pantalla.nombre);
        auto abierta = abrir(pantalla);
        auto& form = dynamic_cast<FormTabla&>(*abierta);
        mostrarActiva(form);
        auto* paginas = form.findChild<QTabWidget*>();
        ASSERT_TRUE(paginas);
        int lista = -1;
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->widget(i)->isAncestorOf(form.rejilla()))
                lista = i;
        ASSERT_GE(lista, 0);
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(lista).center());
        ASSERT_EQ(paginas->currentIndex(), lista);
        EXPECT_FALSE(form.boton("cmdAdd")->isEnabled());
        EXPECT_FALSE(form.boton("cmdEdit")->isEnabled());
        EXPECT_TRUE(form.boton("cmdDelete")->isEnabled());
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(0).center());
        EXPECT_TRUE(form.boton("cmdAdd")->isEnabled());
        EXPECT_TRUE(form.boton("cmdEdit")->isEnabled());
    }
}

// The peseta ticked as the base and saved by answering Yes when the user turns to the list or closes the
// screen: the save is the bar's, so the base moves, every rate is divided and the settings follow.
TEST_F(CambioDeBase, AChangeOfBaseSavedOnTheWayToTheListOrOutIsMadeWhole)
{
    for (const bool cerrando : {false, true}) {
        SCOPED_TRACE(cerrando ? "close box" : "list page");
        ASSERT_TRUE(baseGuardada("Euro"));
        auto abierta = abrir(pantallas::monedas);
        auto& monedas = dynamic_cast<FormMonedas&>(*abierta);
        mostrarActiva(monedas);
        irA(monedas, "PTA");
        clic(monedas.boton("cmdEdit"));
        clic(monedas.findChild<QCheckBox*>("base"));

        guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?",
                     Respuesta::Si);
        if (cerrando) {
            monedas.close();
        } else {
            auto* paginas = monedas.findChild<QTabWidget*>("Pageframe1");
            ASSERT_TRUE(paginas);
            int lista = -1;
            for (int i = 0; i < paginas->count(); ++i)
                if (paginas->widget(i)->isAncestorOf(monedas.rejilla()))
                    lista = i;
            ASSERT_GE(lista, 0);
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                              paginas->tabBar()->tabRect(lista).center());
        }
        ASSERT_TRUE(guion.cumplido());
        EXPECT_TRUE(baseGuardada("PTA"));
        EXPECT_FALSE(baseGuardada("Euro"));
        EXPECT_EQ(tasaGuardada("PTA"), Decimal(1));
        EXPECT_EQ(tasaGuardada("Euro").rounded(3), *Decimal::parse(u"166.386"));
        EXPECT_EQ(app.ajustes._monedatxt.trimmed(), "PTA");

        // Back to the euro for the next round, by the bar.
        abierta = abrir(pantallas::monedas);
        auto& otra = dynamic_cast<FormMonedas&>(*abierta);
        mostrarActiva(otra);
        irA(otra, "Euro");
        clic(otra.boton("cmdEdit"));
        clic(otra.findChild<QCheckBox*>("base"));
        clic(otra.boton("cmdAdd"));
        ASSERT_TRUE(baseGuardada("Euro"));
    }
}

// The base row saved with another rate typed in: every rate is divided by it, so the base is back at 1 and
// each conversion is the one the screen showed.
TEST_F(CambioDeBase, TheBaseRowSavedWithAnotherRateDividesEveryRateByIt)
{
    const Decimal peseta = tasaGuardada("PTA");
    auto abierta = abrir(pantallas::monedas);
    auto& monedas = dynamic_cast<FormMonedas&>(*abierta);
    mostrarActiva(monedas);
    irA(monedas, "Euro");
    ASSERT_TRUE(monedas.fila()[moneda.base]);
    clic(monedas.boton("cmdEdit"));
    auto* cambio = qobject_cast<QLineEdit*>(monedas.control(moneda.cambio)->widget());
    ASSERT_TRUE(cambio);
    QTest::mouseClick(cambio, Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("2");
    pulsar(Qt::Key_Tab);
    clic(monedas.boton("cmdAdd"));
    ASSERT_FALSE(monedas.editable());
    EXPECT_EQ(tasaGuardada("Euro"), Decimal(1));
    EXPECT_TRUE(baseGuardada("Euro"));
    EXPECT_EQ(tasaGuardada("PTA"), (peseta / Decimal(2)).rounded(10));
}

} // namespace
} // namespace tavorix::test
