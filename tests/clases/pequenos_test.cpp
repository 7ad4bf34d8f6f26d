#include "clases/controles/cajas.h"
#include "clases/dialogos_pequenos.h"
#include "clases/modelo_lista.h"
#include "clases/pie_totales.h"
#include "clases/selector_filas.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStandardItemModel>

namespace tavorix::test {
namespace {

TEST(DialogosPequenos, AreModalOnTopAndOfferNoMinimizeOrMaximize)
{
    Acerca::Datos conTitulo;
    conTitulo.titulo = "Tavorix";
    Acerca sinTitulo({}), conSuTitulo(conTitulo);
    AvisoImpresion aviso;
    const struct {
        QDialog* ventana;
        const char* titulo;
        bool cerrar;
    } casos[] = {
        {&sinTitulo, "Acerca de la aplicación", true},
        {&conSuTitulo, "Acerca de Tavorix", true},
        {&aviso, "Enviando a impresora", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.titulo);
        const Qt::WindowFlags marcas = caso.ventana->windowFlags();
        EXPECT_EQ(caso.ventana->windowTitle(), QString(caso.titulo));
        EXPECT_TRUE(caso.ventana->isModal());
        EXPECT_TRUE(marcas.testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(marcas.testFlag(Qt::WindowTitleHint));
        EXPECT_FALSE(marcas.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(marcas.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(marcas.testFlag(Qt::WindowCloseButtonHint), caso.cerrar);
    }
}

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

    // A sum stands right-aligned even under the first column, which then holds no label.
    PieTotales todos(rejilla, {0, 1}, NumberFormat{});
    const QModelIndex primera = todos.model()->index(0, 0);
    EXPECT_EQ(todos.model()->data(primera, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
              int(Qt::AlignRight));
    EXPECT_NE(todos.total(0), "TOTAL");
}

void mostrar(QWidget& ventana)
{
    ventana.show();
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    QApplication::processEvents();
}

TEST(Lista, TypingChoosesTheFirstRowFromTheTopThatBeginsWithWhatWasTyped)
{
    struct Caso {
        QString antes; ///< the row shown when the box is entered
        QString teclas;
        QString despues;
    };
    const std::vector<Lista::Opcion> municipios{{"1", "Babilafuente"}, {"2", "Béjar"},  {"3", "Beleña"},
                                                {"4", "MADRID"},       {"5", "MALAGA"}, {"6", "Peñaranda"}};
    for (const auto& [antes, teclas, despues] : {Caso{"Béjar", "b", "Babilafuente"},
                                                 {"Peñaranda", "be", "Beleña"}, // case alone is ignored
                                                 {"", "m", "MADRID"},
                                                 {"", "ma", "MADRID"},
                                                 {"", "mal", "MALAGA"},
                                                 {"", "MAx", "MADRID"},   // a key no row continues
                                                 {"Béjar", "é", "Béjar"}, // accents do not search
                                                 {"Babilafuente", "pz", "Peñaranda"}}) {
        QWidget ventana;
        auto* otra = new QLineEdit(&ventana);
        auto* lista = new Lista(municipios, &ventana);
        lista->setObjectName("municipio");
        auto* filas = new QHBoxLayout(&ventana);
        filas->addWidget(otra);
        filas->addWidget(lista);
        mostrar(ventana);
        lista->setCurrentIndex(lista->findText(antes));
        otra->setFocus();
        pulsar(Qt::Key_Tab);
        ASSERT_EQ(enfocado(), "municipio");
        teclear(teclas);
        EXPECT_EQ(lista->currentText(), despues) << teclas.toStdString();
    }

    // The code stays the value, and entering the box again starts afresh.
    QWidget ventana;
    auto* otra = new QLineEdit(&ventana);
    auto* lista = new Lista(municipios, &ventana);
    auto* filas = new QHBoxLayout(&ventana);
    filas->addWidget(otra);
    filas->addWidget(lista);
    mostrar(ventana);
    lista->setFocus();
    teclear("mal");
    EXPECT_EQ(lista->valor().toText(), "5");
    pulsar(Qt::Key_Backtab);
    pulsar(Qt::Key_Tab);
    teclear("b");
    EXPECT_EQ(lista->valor().toText(), "1");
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

TEST_F(SelectorFilasTest, WithoutATitleItIsSeleccionarAndAnEmptyListHandsBackNothing)
{
    SelectorFilas selector(app, {&clientes, {{"Cliente", "p_nombre", 40}}, &clientes.codigo, "99999"});
    selector.show();
    EXPECT_EQ(selector.windowTitle(), "Seleccionar");
    EXPECT_FALSE(selector.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(selector.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    for (const auto& [nombre, texto] : {std::pair{"CmdAceptar", "&Aceptar"}, {"CmdCancelar", "&Cancelar"}}) {
        QPushButton* boton = selector.boton(nombre);
        EXPECT_EQ(boton->text(), texto);
        EXPECT_EQ(boton->toolTip(), QString(texto).remove('&'));
        EXPECT_TRUE(boton->isVisible());
    }
    EXPECT_EQ(selector.modelo().rowCount(), 0);
    clic(selector.boton("CmdAceptar"));
    EXPECT_EQ(selector.fila(), 0);
}

} // namespace
} // namespace tavorix::test
