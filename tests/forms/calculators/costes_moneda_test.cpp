// The processing costs of a commission whose lines are stored, turned to another currency: what Aceptar
// leaves in the table.
#include "clases/pantallas/calculadoras.h"
#include "forms/calculators/costes_comun.h"
#include "forms/calculators/costes_tramitacion.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/tarifas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix::test {
namespace {

class CostesEnOtraMoneda : public ConTablasDeCostes {
protected:
    CostesEnOtraMoneda()
    {
        app.ajustes._ciptabla = "A";
        app.db.execute("DELETE FROM costes_col");
        // A quota line not worked out yet, and a processing-cost line of 20 euros.
        app.db.execute(
            "INSERT INTO costes_col (codigo, tipo_coste, tarifa, colegio, version, concepto, importe, "
            "moneda, pem, tipo_in) VALUES ('00001', 'C', '', 37, 'A', 'Sin Calcular', 0, 'Euro', 0, "
            "'14')");
        app.db.execute(
            "INSERT INTO costes_col (codigo, tipo_coste, tarifa, colegio, version, concepto, importe, "
            "moneda, pem, tipo_in) VALUES ('00001', 'T', 'Q1', 37, 'T', 'Tramitación de muestra', 20, "
            "'Euro', 200000, '14')");
    }

    /// The processing costs of the commission's interventions 14 and 15 on a budget of 100,000 euros, opened in
    /// euros as the commission card opens them.
    std::unique_ptr<Formulario> abrirEnEuros()
    {
        return abrir(pantallas::formCostes, {.codigo = "00001",
                                             .tiposCoste = "C",
                                             .demarcacion = 37,
                                             .moneda = "Euro",
                                             .presupuesto = 100'000,
                                             .tiposIntervencion = {"14", "15"}});
    }

    /// The commission's stored lines, by intervention.
    Records lineasGuardadas()
    {
        return app.db.select("SELECT * FROM costes_col WHERE codigo = '00001' ORDER BY tipo_in");
    }
};

// Reopened with the pesetas, the screen keeps to the euros of its stored lines; turned to the pesetas and
// accepted, every line is stored in them, the one with nothing to convert as well as the one with an amount.
TEST_F(CostesEnOtraMoneda, EveryStoredLineIsStoredInTheCurrencyChosen)
{
    auto ventana = abrir(pantallas::formCostes, {.codigo = "00001",
                                                 .tiposCoste = "CT",
                                                 .demarcacion = 37,
                                                 .moneda = "PTA",
                                                 .presupuesto = 200'000,
                                                 .tiposIntervencion = {"14"}});
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    auto* selector = costes.findChild<QComboBox*>("ComboMoneda");
    ASSERT_EQ(selector->currentText().trimmed(), "Euro");
    selector->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(selector->currentText().trimmed(), "PTA");
    clic(costes.boton("Cmdaceptar"));
    EXPECT_FALSE(costes.isVisible());

    const auto filas = app.db.select("SELECT * FROM costes_col WHERE codigo = '00001' ORDER BY tipo_coste");
    ASSERT_EQ(filas.size(), 2u);
    for (const Record& fila : filas)
        EXPECT_EQ(fila.value(u"moneda").toText().trimmed(), "PTA")
            << fila.value(u"tipo_coste").toText().toStdString();
    // 20 euros are 3,327.72 pesetas, 3,328 at the peseta's no decimals.
    EXPECT_EQ(filas[1].value(u"importe").toNumber(), 3328);
    EXPECT_EQ(filas[1].value(u"pem").toNumber(), 33'277'200);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A commission given a second intervention since its lines were stored in pesetas: reopened in euros, the lines
// it lacks are made in the pesetas of those it has, its budget of 100,000 euros in them, 16,638,600 pesetas, so
// that the screen and its totals hold one currency; its stored quota of 16,639 pesetas is not summed as euros.
TEST_F(CostesEnOtraMoneda, LinesAddedToStoredOnesInAnotherCurrencyTakeTheirCurrency)
{
    app.db.execute("DELETE FROM costes_col");
    app.db.execute("INSERT INTO costes_col (codigo, tipo_coste, tarifa, colegio, version, concepto, importe, "
                   "moneda, pem, tipo_in) VALUES ('00001', 'C', 'Q1', 37, 'A', 'Cuota de muestra', 16639, "
                   "'PTA', 16638600, '14')");
    auto ventana = abrirEnEuros();
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    EXPECT_EQ(costes.findChild<QComboBox*>("ComboMoneda")->currentText().trimmed(), "PTA");
    EXPECT_EQ(costes.findChild<QLineEdit*>("txtTotal")->text().trimmed(), "16.639");
    clic(costes.boton("Cmdaceptar"));
    EXPECT_FALSE(costes.isVisible());

    const auto filas = lineasGuardadas();
    ASSERT_EQ(filas.size(), 2u);
    for (const Record& fila : filas) {
        SCOPED_TRACE(fila.value(u"tipo_in").toText().toStdString());
        EXPECT_EQ(fila.value(u"moneda").toText().trimmed(), "PTA");
        EXPECT_EQ(fila.value(u"pem").toNumber(), 16'638'600);
    }
    EXPECT_EQ(filas[0].value(u"importe").toNumber(), 16639);
}

// Lines stored in two currencies are shown in that of the first: 10 euros beside 16,639 pesetas are 1,664
// pesetas, 18,303 in all, and Aceptar stores both lines in pesetas.
TEST_F(CostesEnOtraMoneda, StoredLinesInTwoCurrenciesAreShownInTheFirstOnes)
{
    app.db.execute("DELETE FROM costes_col");
    app.db.execute("INSERT INTO costes_col (codigo, tipo_coste, tarifa, colegio, version, concepto, importe, "
                   "moneda, pem, tipo_in) VALUES ('00001', 'C', 'Q1', 37, 'A', 'Cuota de muestra', 16639, "
                   "'PTA', 16638600, '14'), ('00001', 'C', 'Q1', 37, 'A', 'Cuota de muestra', 10, 'Euro', "
                   "100000, '15')");
    auto ventana = abrirEnEuros();
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    EXPECT_EQ(costes.findChild<QComboBox*>("ComboMoneda")->currentText().trimmed(), "PTA");
    EXPECT_EQ(costes.findChild<QLineEdit*>("txtTotal")->text().trimmed(), "18.303");
    clic(costes.boton("Cmdaceptar"));

    const auto filas = lineasGuardadas();
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[1].value(u"moneda").toText().trimmed(), "PTA");
    EXPECT_EQ(filas[1].value(u"importe").toNumber(), 1664);
    EXPECT_EQ(filas[1].value(u"pem").toNumber(), 16'638'600);
}

} // namespace
} // namespace tavorix::test
