#include "clases/pantallas/calculadoras.h"
#include "forms/calculators/costes_comun.h"
#include "forms/calculators/costes_tramitacion.h"
#include "prgs/database/tablas/tarifas.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>

namespace tavorix::test {
namespace {

class CostesQueFaltan : public ConTablasDeCostes {
protected:
    /// The commission's stored cost lines, as cost letter, intervention and version, in the order stored.
    QStringList guardadas(const QString& encargo)
    {
        QStringList filas;
        for (const Record& fila :
             app.db.select("SELECT tipo_coste, tipo_in, version, concepto FROM costes_col WHERE codigo = ? "
                           "ORDER BY rowid",
                           {encargo}))
            filas << fila.value(0).toText().trimmed() + fila.value(1).toText().trimmed() + " " +
                         fila.value(2).toText() + " " + fila.value(3).toText();
        return filas;
    }
};

// A commission that lacks some of its cost lines is given the missing ones, a line for each cost letter and
// intervention: its quota lines in the quota table's version, the others in their own letter. They reach the
// table only when Aceptar is clicked, beside the line it had, which is neither doubled nor recomputed; Esc
// stores nothing.
TEST_F(CostesQueFaltan, TheMissingLinesAreAddedAndStoredOnlyOnAceptar)
{
    app.db.execute(
        "INSERT INTO costes_col (codigo, tipo_coste, tarifa, colegio, version, concepto, importe, "
        "moneda, tipo_in) VALUES ('00007', 'C', 'Q1', 37, 'M', 'Cuota calculada', 321, 'Euro', '14')");
    const struct {
        const char* ciptabla;
        const char* version; ///< of the new quota line
    } casos[] = {{"M", "M"}, {"", "N"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ciptabla);
        app.db.execute("DELETE FROM costes_col WHERE codigo = '00007' AND concepto = 'Sin Calcular'");
        app.ajustes._ciptabla = caso.ciptabla;
        const honorarios::ParametrosCostes peticion{.codigo = "00007",
                                                    .tiposCoste = "CTG",
                                                    .demarcacion = 37,
                                                    .tarifa = "Q1",
                                                    .moneda = "Euro",
                                                    .presupuesto = 120'000,
                                                    .tiposIntervencion = {"14", "15"}};
        {
            auto ventana = abrir(pantallas::formCostes, peticion);
            auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
            EXPECT_EQ(costes.findChild<QTableWidget*>("Grid1")->rowCount(), 6);
            EXPECT_EQ(guardadas("00007"), QStringList({"C14 M Cuota calculada"}))
                << "nothing stored while open";
            pulsar(Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_FALSE(costes.isVisible());
        }
        EXPECT_EQ(guardadas("00007"), QStringList({"C14 M Cuota calculada"})) << "closed without storing";

        auto ventana = abrir(pantallas::formCostes, peticion);
        auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
        clic(costes.boton("Cmdaceptar"));
        QStringList esperadas{"C14 M Cuota calculada"};
        for (const QString& otra : {"C15 " + QString(caso.version), QString("T14 T"), QString("T15 T"),
                                    QString("G14 G"), QString("G15 G")})
            esperadas << otra + " Sin Calcular";
        QStringList vistas = guardadas("00007");
        std::sort(vistas.begin() + 1, vistas.end());
        std::sort(esperadas.begin() + 1, esperadas.end());
        EXPECT_EQ(vistas, esperadas);
        EXPECT_TRUE(guion.cumplido());
    }
}

} // namespace
} // namespace tavorix::test
