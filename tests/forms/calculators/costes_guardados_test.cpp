// The processing costs of a commission whose cost lines are stored already: a stored line whose tariff the
// user changes.
#include "clases/pantallas/calculadoras.h"
#include "forms/calculators/costes_comun.h"
#include "forms/calculators/costes_tramitacion.h"
#include "forms/calculators/linea_coste.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/tarifas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace tavorix::test {
namespace {

class CostesGuardados : public ConTablasDeCostes {
protected:
    CostesGuardados()
    {
        app.ajustes._ciptabla = "A";
        app.db.execute("DELETE FROM costes_col");
        // The processing-cost line of intervention 14, worked out before: 20 euros on the tariff Q1.
        app.db.execute(
            "INSERT INTO costes_col (codigo, tipo_coste, tarifa, colegio, version, concepto, importe, "
            "moneda, pem, tipo_in) VALUES ('00001', 'T', 'Q1', 37, 'T', 'Tramitación de muestra', 20, "
            "'Euro', 200000, '14')");
    }

    honorarios::ParametrosCostes parametros{.codigo = "00001",
                                            .tiposCoste = "CT",
                                            .demarcacion = 37,
                                            .tarifa = "Q1",
                                            .moneda = "Euro",
                                            .presupuesto = 200'000,
                                            .tiposIntervencion = {"14"}};

    static QTableWidget* rejilla(QWidget& costes) { return costes.findChild<QTableWidget*>("Grid1"); }

    /// The stored lines of the commission, as "letter intervention tariff amount concept", in letter order.
    QStringList guardadas()
    {
        QStringList lineas;
        for (const Record& fila : app.db.select("SELECT * FROM costes_col WHERE codigo = '00001' "
                                                "ORDER BY tipo_coste, tipo_in, tarifa"))
            lineas << QString("%1 %2 %3 %4 %5")
                          .arg(fila.value(u"tipo_coste").toText().trimmed(),
                               fila.value(u"tipo_in").toText().trimmed(),
                               fila.value(u"tarifa").toText().trimmed(),
                               fila.value(u"importe").toNumber().toString(2),
                               fila.value(u"concepto").toText().trimmed());
        return lineas;
    }
};

// Editar on the stored line picks another tariff for it: the line is stored again in place, under its new
// tariff, and no copy of it under the old one is left.
TEST_F(CostesGuardados, AStoredLineGivenAnotherTariffIsStoredInPlace)
{
    app.db.execute("DELETE FROM cuota_ip WHERE version = 'T'");
    app.db.execute("INSERT INTO cuota_ip (tarifa, version, colegio, tipo, denominacion) "
                   "VALUES ('VIP-14', 'T', 37, '2', 'EJEMPLO Visado')");
    auto peticion = parametros;
    peticion.tiposCoste = "T";
    auto ventana = abrir(pantallas::formCostes, peticion);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    QTableWidget* grid = rejilla(costes);
    ASSERT_EQ(grid->rowCount(), 1);
    clicCelda(grid, 0, 0);
    alAbrirse([&](QWidget& ventana) {
        auto& linea = dynamic_cast<LineaDeCoste&>(ventana);
        auto* importe = linea.findChild<QLineEdit*>("txtImporte");
        QTest::mouseClick(importe, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear("7.5");
        clic(linea.findChild<QPushButton*>("Cmdaceptar"));
    });
    clic(costes.boton("cmdVer"));
    ASSERT_EQ(costes.filas().at(0)[costes_col.tarifa].trimmed(), "VIP-14");
    clic(costes.boton("Cmdaceptar"));
    EXPECT_EQ(guardadas(), QStringList({"T 14 VIP-14 7.50 EJEMPLO Visado"}));
}

} // namespace
} // namespace tavorix::test
