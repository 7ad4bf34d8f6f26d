// The processing costs of a commission whose lines are stored, turned to another currency: what Aceptar
// leaves in the table.
#include "clases/pantallas/calculadoras.h"
#include "forms/calculators/costes_comun.h"
#include "forms/calculators/costes_tramitacion.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/tarifas.h"

#include <QComboBox>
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
