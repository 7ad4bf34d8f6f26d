// The order in which the processing costs and their line editor offer their choices, and where they stand.
#include "clases/pantallas/calculadoras.h"
#include "forms/calculators/costes_comun.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class OrdenDeLasListas : public ConTablasDeCostes {
protected:
    static QStringList textos(const QComboBox& lista)
    {
        QStringList todos;
        for (int i = 0; i < lista.count(); ++i)
            todos << lista.itemText(i).trimmed();
        return todos;
    }
};

// The processing costs offer every currency of the table, fixed or not, by its abbreviation.
TEST_F(OrdenDeLasListas, TheCostsOfferEveryCurrencyByItsAbbreviation)
{
    app.db.execute("INSERT INTO moneda (codigo, moneda, abreviado, cambio, decimal, fijo) "
                   "VALUES (3, 'Ecu', 'ECU', 1, 2, 0)");
    auto ventana = abrir(pantallas::formCostes, {.codigo = "00001",
                                                 .tiposCoste = "C",
                                                 .demarcacion = 37,
                                                 .moneda = "Euro",
                                                 .tiposIntervencion = {"14"}});
    auto* selector = ventana->findChild<QComboBox*>("ComboMoneda");
    ASSERT_TRUE(selector);
    EXPECT_EQ(textos(*selector), (QStringList{"ECU", "Euro", "PTA"}));
    EXPECT_EQ(selector->currentText().trimmed(), "Euro");
}

// The line editor lists the tariffs of the kind in the order they are stored, not by code, and stands on the
// code given whatever its case.
TEST_F(OrdenDeLasListas, TheLineEditorListsTheTariffsAsStoredAndFindsTheCodeWhateverItsCase)
{
    app.db.execute("DELETE FROM cuota_ip");
    for (const char* codigo : {"Q9", "Q1", "Q5"})
        app.db.execute(QString("INSERT INTO cuota_ip (tarifa, tipo, version, colegio, denominacion) "
                               "VALUES ('%1', '1', 'N', 37, 'EJEMPLO %1')")
                           .arg(codigo));
    app.ajustes._cip = 1;
    app.ajustes._ciptabla = "";
    auto ventana = abrir(pantallas::formCostesLinea,
                         {.opcion = "EDITAR", .tipoCoste = "C", .colegio = 37, .tarifa = "q1"});
    QApplication::setActiveWindow(ventana.get());
    QApplication::processEvents();
    auto* conceptos = ventana->findChild<QComboBox*>("ComboConcepto");
    ASSERT_TRUE(conceptos);
    EXPECT_EQ(textos(*conceptos), (QStringList{"EJEMPLO Q9", "EJEMPLO Q1", "EJEMPLO Q5"}));
    EXPECT_EQ(conceptos->currentText().trimmed(), "EJEMPLO Q1");
    EXPECT_EQ(textoDeCaja(*ventana, "txtTarifa"), "Q1");
    EXPECT_EQ(enfocado(), "ComboConcepto");
}

// The premium calculator lists its tariffs by their text, each code filling the two characters of its field.
TEST_F(OrdenDeLasListas, ThePremiumTreeListsItsTariffsByTheirText)
{
    app.db.execute("DELETE FROM seguro_t");
    for (const char* codigo : {"B", "A1", "A"})
        app.db.execute(
            QString("INSERT INTO seguro_t (tarifa, denominacion) VALUES ('%1', 'EJEMPLO %1')").arg(codigo));
    auto ventana = abrir(pantallas::calSrc);
    auto* arbol = ventana->findChild<QTreeWidget*>("Arbol");
    ASSERT_TRUE(arbol);
    QStringList textos;
    for (QTreeWidgetItemIterator nodo(arbol); *nodo; ++nodo)
        textos << (*nodo)->text(0);
    EXPECT_EQ(textos, (QStringList{"Archivo de Tarifas", "A   EJEMPLO A", "A1  EJEMPLO A1", "B   EJEMPLO B"}));
}

} // namespace
} // namespace tavorix::test
