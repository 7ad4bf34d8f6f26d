#include "clases/pantallas/impresion.h"
#include "forms/output/imcopias.h"
#include "forms/output/listados.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class ListadosTest : public ConPantallas {
protected:
    ListadosTest()
    {
        app.db
            .transaction([&] { referencia::cargarArchivo(app.db, listados, sourcePath("datos/listados.csv")); })
            .require();
        formulario_ = abrir(pantallas::listados);
        lanzador = dynamic_cast<LanzadorListados*>(formulario_.get());
        arbol = lanzador->findChild<QTreeWidget*>("arbol");
        busqueda = lanzador->findChild<QLineEdit*>("busqueda");
        siguiente = lanzador->findChild<QToolButton*>("buscar_siguiente");
    }

    std::unique_ptr<Formulario> formulario_;
    LanzadorListados* lanzador;
    QTreeWidget* arbol;
    QLineEdit* busqueda;
    QToolButton* siguiente;
};

TEST_F(ListadosTest, ElArbolDelCatalogo)
{
    EXPECT_EQ(lanzador->windowTitle(), "Listados. Vista previa - Imprimir");
    ASSERT_GE(arbol->topLevelItemCount(), 2); // more catalogue nodes may ship after these
    EXPECT_EQ(arbol->topLevelItem(0)->text(0), "Directorio");
    EXPECT_EQ(arbol->findItems("Encargos", Qt::MatchExactly).size(), 1);
    EXPECT_EQ(arbol->topLevelItem(0)->child(3)->text(0), "Listado de Municipios");
    EXPECT_TRUE(arbol->topLevelItem(0)->isExpanded()) << "the first node added";
    EXPECT_EQ(enfocado(), "arbol");
}

TEST_F(ListadosTest, SinFilaElegidaOEnUnGrupoNoHayNadaQueImprimir)
{
    guion.espera("Debe seleccionar una opción");
    clic(lanzador->findChild<QPushButton*>("cmdcontinuar"));
    arbol->setCurrentItem(arbol->topLevelItem(0));
    emit arbol->itemClicked(arbol->topLevelItem(0), 0);
    guion.espera("Debe seleccionar una opción");
    clic(lanzador->findChild<QPushButton*>("cmdcontinuar"));
}

TEST_F(ListadosTest, ConLasTeclasSeEligeUnListadoYReturnLoLanza)
{
    // The first node is selected on opening but not chosen: Continuar still asks for one.
    QApplication::setActiveWindow(lanzador);
    arbol->setFocus();
    guion.espera("Debe seleccionar una opción");
    pulsar(Qt::Key_T, Qt::AltModifier); // Con&tinuar
    ASSERT_TRUE(QTest::qWaitFor([&] { return guion.cumplido(); }, 1000)) << "pressed a moment later";

    QStringList lanzados;
    const auto cerrar = [&](QWidget& ventana) {
        if (auto* dialogo = dynamic_cast<Imcopias*>(&ventana))
            lanzados << dialogo->plantilla();
        ventana.close();
    };
    arbol->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(arbol->currentItem()->text(0), "Listado de Clientes");
    alAbrirse(cerrar);
    clic(lanzador->findChild<QPushButton*>("cmdcontinuar"));
    EXPECT_EQ(lanzador->focusWidget(), arbol) << "back from the print dialog";
    pulsar(Qt::Key_Down);
    alAbrirse(cerrar);
    pulsar(Qt::Key_Return);
    EXPECT_EQ(lanzados, QStringList({"l_client.FRX", "l_tecnic.FRX"}));
}

TEST_F(ListadosTest, BuscaYLanzaElDialogoConLaPeticionDeLaFila)
{
    busqueda->setFocus();
    teclear("ficha");
    arbol->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(lanzador->filaActual());
    EXPECT_EQ(arbol->currentItem()->text(0), "Fichas") << "the first hit is looked for among all rows";
    EXPECT_TRUE(siguiente->isVisibleTo(lanzador));
    clic(siguiente);
    EXPECT_EQ(arbol->currentItem()->text(0), "Ficha de la Sociedad Profesional")
        << "the next ones among the reports, from the second on";
    guion.espera("NO se encuentran más coincidencias");
    clic(siguiente);
    EXPECT_FALSE(siguiente->isVisibleTo(lanzador));

    bool codigoVisible = false;
    alAbrirse([&](QWidget& ventana) {
        codigoVisible = ventana.findChild<QLineEdit*>("codigo")->isVisibleTo(&ventana);
        ventana.close();
    });
    lanzador->ejecutar();
    EXPECT_TRUE(codigoVisible) << "the row asks for a code";
}

// Coming back to the launcher, from whatever window, puts the user in the tree again. Leaving it for another
// window is no leaving of the search box; going back to the tree is, and looks for what was typed.
TEST_F(ListadosTest, AlVolverAlLanzadorSeEstaEnElArbol)
{
    QTest::mouseClick(busqueda, Qt::LeftButton);
    ASSERT_EQ(enfocado(), "busqueda");
    teclear("ficha");
    QWidget otra;
    otra.show();
    QApplication::setActiveWindow(&otra);
    QApplication::processEvents();
    EXPECT_FALSE(siguiente->isVisibleTo(lanzador)) << "no search while the user is elsewhere";
    QApplication::setActiveWindow(lanzador);
    QApplication::processEvents();
    EXPECT_EQ(enfocado(), "arbol");
    EXPECT_EQ(arbol->currentItem()->text(0), "Fichas");
    EXPECT_TRUE(siguiente->isVisibleTo(lanzador));
}

TEST_F(ListadosTest, UnTextoQueNoEstaLoDice)
{
    busqueda->setFocus();
    teclear("zzz");
    guion.espera("Texto no encontrado");
    arbol->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(siguiente->isVisibleTo(lanzador));
    EXPECT_EQ(enfocado(), "busqueda") << "back to the text that was not found";

    // Found, by leaving the box with Tab, the user is taken to its node.
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("ficha");
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(enfocado(), "arbol");
    EXPECT_EQ(arbol->currentItem()->text(0), "Fichas");
}

TEST_F(ListadosTest, UnaFilaPuedeCalcularSuPlantilla)
{
    app.db.execute("INSERT INTO listados (key, parent, opciones, image, ficheros, f_multipe, buscaren) "
                   "VALUES ('C', '1', 'Calculada', 'listado', ?, 1, 'personal')",
                   {"\"l_\" + iif(_ncolegio = 37, \"tecnic\", \"client\")"});
    auto otro = abrir(pantallas::listados);
    auto* calculada = dynamic_cast<LanzadorListados*>(otro.get());
    auto* suArbol = otro->findChild<QTreeWidget*>("arbol");
    QTreeWidgetItem* nodo = suArbol->findItems("Calculada", Qt::MatchExactly).value(0);
    ASSERT_NE(nodo, nullptr);
    emit suArbol->itemClicked(nodo, 0);
    QString plantilla;
    alAbrirse([&](QWidget& ventana) {
        if (auto* dialogo = dynamic_cast<Imcopias*>(&ventana))
            plantilla = dialogo->plantilla();
        ventana.close();
    });
    calculada->ejecutar();
    EXPECT_EQ(plantilla, "l_tecnic.FRX");
}

} // namespace
} // namespace tavorix::test
