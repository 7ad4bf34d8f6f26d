#include "clases/controles/cajas.h"
#include "clases/modelo_lista.h"
#include "clases/pie_totales.h"
#include "clases/selector_filas.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QStandardItemModel>

namespace tavorix::test {
namespace {

TEST(PieTotales, SumsTheChosenColumnsAndFollowsTheirWidths)
{
    QStandardItemModel datos(0, 3);
    for (const auto& [concepto, base, iva] : {std::tuple{"Honorarios", "1.234,50", "259,25"},
                                              {"Visado", "100,00", "21,00"},
                                              {"Copias", "", "0,50"}})
        datos.appendRow({new QStandardItem(concepto), new QStandardItem(base), new QStandardItem(iva)});
    QTableView rejilla;
    rejilla.setModel(&datos);
    PieTotales pie(rejilla, {1, 2}, NumberFormat{});
    EXPECT_EQ(pie.total(0), "TOTAL");
    EXPECT_EQ(pie.total(1), "1.334,50");
    EXPECT_EQ(pie.total(2), "280,75");

    datos.item(2, 1)->setText("0,25");
    EXPECT_EQ(pie.total(1), "1.334,75");
    rejilla.setColumnWidth(1, 137);
    EXPECT_EQ(pie.columnWidth(1), 137);
}

TEST(ListaBusqueda, ANameTypedFindsItsCode)
{
    ListaBusqueda lista(provincias());
    lista.show();
    lista.setFocus();
    lista.lineEdit()->setText("SALAMANCA");
    emit lista.lineEdit()->editingFinished();
    EXPECT_EQ(lista.valor().toText(), "37");
}

using SelectorFilasTest = ConPantallas;

TEST_F(SelectorFilasTest, StandsOnTheFirstRowThatBeginsSoAndHandsBackItsKey)
{
    SelectorFilas selector(app, {&clientes,
                                 {{"Cliente", "p_nombre", 40}, {"Codigo", "codigo", 6}},
                                 nullptr,
                                 {},
                                 "  comunidad",
                                 "Elija un cliente"});
    EXPECT_EQ(selector.windowTitle(), "Elija un cliente");
    EXPECT_EQ(selector.codigoActual(), "00003");
    selector.aceptar();
    EXPECT_EQ(selector.fila(), app.db.find(clientes.codigo, "00003")->key());
}

} // namespace
} // namespace tavorix::test
