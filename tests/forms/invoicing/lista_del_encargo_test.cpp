// The lists of documents by their fiscal year: the toolbar's of the current commission's, and the menu's.
#include "clases/pantallas/facturas.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/fact_nueva.h"
#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>

namespace tavorix::test {
namespace {

class ListaDelEncargo : public ConVentana {
protected:
    ListaDelEncargo()
    {
        // Beside the practice's invoice 2024/00001 (fiscal number 00001-2024, commission 00001).
        app.db.execute(R"(
            INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, cod_expte, moneda, cambio, total)
            VALUES ('2024/00002', '2024', '00002', '00000-2024', '2', '00002', 'Euro', 1, 200),
                   ('2024/00003', '2024', '00003', '', '2', '00002', 'Euro', 1, 300),
                   ('2024/00004', '2024', '00004', '00004-2024', '2', '00001', 'Escudo', 1, 400),
                   ('2024/00005', '2024', '00005', '', '1', '00001', 'Euro', 1, 500),
                   ('2024/00006', '2024', '00006', '', '3', '00002', 'Euro', 1, 600),
                   ('2023/00009', '2023', '00009', '00099-2023', '2', '00002', 'Euro', 1, 900),
                   ('2024/00007', '2022', '00007', '', '1', '00002', 'Euro', 1, 700))");
        app.encargo = {};
    }

    QStringList columnaDeLaLista()
    {
        QStringList textos;
        auto* lista = abierta<BuscarF>();
        if (!lista)
            return {"no list"};
        for (int fila = 0; fila < lista->modelo().rowCount(); ++fila)
            textos << lista->modelo().texto(fila, 0);
        lista->close();
        QApplication::processEvents();
        return textos;
    }
};

// The toolbar's list holds the current commission's documents of every kind, by fiscal year and then by order
// number, without the one whose currency is unknown: a document of 2024 given the fiscal year 2022 comes first.
TEST_F(ListaDelEncargo, TheToolbarsListHoldsTheCurrentCommissionsDocumentsOfEveryKind)
{
    const struct {
        EncargoActual encargo;
        QStringList ordenes;
    } casos[] = {
        {{"00002", "Reforma de cubierta en Béjar"},
         {"2024/00007", "2023/00009", "2024/00002", "2024/00003", "2024/00006"}},
        {{"00001", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"},
         {"2024/00001", "2024/00005"}},
    };
    entradaDelMenu("Gestión Ecónomica/Facturas y propuestas de Minuta");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.encargo.codigo.toStdString());
        app.encargo = caso.encargo;
        ventana->actualizar();
        QAction* entrada = ventana->barra()->findChild<QAction*>("CmdFacturas");
        ASSERT_TRUE(entrada);
        clic(qobject_cast<QAbstractButton*>(ventana->barra()->widgetForAction(entrada)));
        QApplication::processEvents();
        EXPECT_EQ(columnaDeLaLista(), caso.ordenes);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The archives of the menu go by fiscal year first as well: of two proposals, the one of 2024 given the fiscal
// year 2022 comes before the one of 2024.
TEST_F(ListaDelEncargo, TheArchivesGoByFiscalYearBeforeTheOrderNumber)
{
    elegirDelMenu("Gestión Ecónomica/Gestión de Propuestas de Minuta y Facturas/Propuestas de Minuta emitidas");
    EXPECT_EQ(columnaDeLaLista(), QStringList({"2024/00007", "2024/00005"}));
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The invoice card's picker of the commission's documents goes by fiscal year first too.
TEST_F(ListaDelEncargo, TheCardsPickerGoesByFiscalYearBeforeTheOrderNumber)
{
    auto lista = abrir(pantallas::listaFacturas, {.encargo = "00002", .titulo = "Seleccionar"});
    auto& buscar = dynamic_cast<BuscarF&>(*lista);
    QStringList ordenes;
    for (int fila = 0; fila < buscar.modelo().rowCount(); ++fila)
        ordenes << buscar.modelo().texto(fila, 0);
    EXPECT_EQ(ordenes, QStringList({"2024/00007", "2023/00009", "2024/00002", "2024/00003", "2024/00006"}));
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A new document proposes the type of the commission's first document by fiscal year and order number: the
// proposal numbered 2024/00007 of the fiscal year 2022, before the invoice 2023/00009.
TEST_F(ListaDelEncargo, ANewDocumentTakesTheTypeOfTheFirstByFiscalYear)
{
    auto dialogo = abrir(pantallas::factNueva, QString("00002"));
    auto& nueva = dynamic_cast<FactNueva&>(*dialogo);
    EXPECT_EQ(nueva.tipo()->currentText(), " Propuesta de Minuta");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A card opened by Editar and closed by its close box hands back the document it showed: the toolbar's list,
// read again, stands on it.
TEST_F(ListaDelEncargo, ACardClosedByItsCloseBoxLeavesTheListOnItsDocument)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    entradaDelMenu("Gestión Ecónomica/Facturas y propuestas de Minuta");
    QAction* entrada = ventana->barra()->findChild<QAction*>("CmdFacturas");
    ASSERT_TRUE(entrada);
    clic(qobject_cast<QAbstractButton*>(ventana->barra()->widgetForAction(entrada)));
    QApplication::processEvents();
    auto* lista = abierta<BuscarF>();
    ASSERT_TRUE(lista);
    clicCelda(lista->rejilla(), 3);
    ASSERT_EQ(lista->codigoActual(), "2024/00003");
    bool abierta = false;
    alAbrirse([&](QWidget& ficha) {
        abierta = true;
        ficha.close();
    });
    clic(lista->boton("cmd_editar"));
    ASSERT_TRUE(abierta);
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->modelo().rowCount(), 5);
    EXPECT_EQ(lista->codigoActual(), "2024/00003");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The list tells each document's kind by a mark in one of its three columns of kinds.
TEST_F(ListaDelEncargo, EachDocumentIsMarkedUnderItsKind)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    entradaDelMenu("Gestión Ecónomica/Facturas y propuestas de Minuta");
    QAction* entrada = ventana->barra()->findChild<QAction*>("CmdFacturas");
    ASSERT_TRUE(entrada);
    clic(qobject_cast<QAbstractButton*>(ventana->barra()->widgetForAction(entrada)));
    QApplication::processEvents();
    auto* lista = abierta<BuscarF>();
    ASSERT_TRUE(lista);
    const ModeloLista& modelo = lista->modelo();
    QStringList clases;
    for (int fila = 0; fila < modelo.rowCount(); ++fila) {
        QStringList marcadas;
        for (int columna = 0; columna < modelo.columnCount(); ++columna)
            if (QStringList({"Propuesta", "Factura", "F. Proforma"}).contains(modelo.columna(columna).titulo) &&
                !modelo.texto(fila, columna).isEmpty())
                marcadas << modelo.columna(columna).titulo;
        clases << marcadas.join('+');
    }
    EXPECT_EQ(clases, QStringList({"Propuesta", "Factura", "Factura", "Factura", "F. Proforma"}));
}

} // namespace
} // namespace tavorix::test
