#include "clases/pantallas/impresion.h"
#include "forms/output/listados.h"
#include "support/pantallas/pantallas.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

/// A catalogue of its own, whose texts hold no sign that a pattern would take for a wildcard.
class BusquedaDelLanzador : public ConPantallas {
protected:
    BusquedaDelLanzador()
    {
        app.db.execute("DELETE FROM listados");
        app.db.execute("INSERT INTO listados (key, parent, opciones, image, ficheros) VALUES "
                       "('A', '1', 'Directorio', 'DocListados', ''), "
                       "('A1', 'A', 'Clientes por nombre', 'listado', 'l_cli1'), "
                       "('A2', 'A', 'Clientes por código', 'documento', 'l_cli2'), "
                       "('A3', 'A', 'Técnicos de la compañía', 'listado', 'l_tec'), "
                       "('B', '1', 'Varios', 'DocListados', ''), "
                       "('B1', 'B', 'Cuotas al 10%', 'listado', 'l_cuo1'), "
                       "('B2', 'B', 'Cuotas al 10 de cada mes', 'listado', 'l_cuo2'), "
                       "('B3', 'B', 'Cuotas al 1_0', 'listado', 'l_cuo3')");
        formulario = abrir(pantallas::listados);
        arbol = formulario->findChild<QTreeWidget*>("arbol");
        busqueda = formulario->findChild<QLineEdit*>("busqueda");
        QApplication::setActiveWindow(formulario.get());
    }

    /// The node the search leaves current, after the text is typed and the box left with Tab.
    QString buscar(const QString& texto)
    {
        QTest::mouseClick(busqueda, Qt::LeftButton);
        busqueda->selectAll();
        pulsar(Qt::Key_Delete);
        teclear(texto);
        pulsar(Qt::Key_Tab);
        return arbol->currentItem() ? arbol->currentItem()->text(0) : QString();
    }

    std::unique_ptr<Formulario> formulario;
    QTreeWidget* arbol;
    QLineEdit* busqueda;
};

// The text is sought as it stands, trimmed and in capitals, accents and ñ included: signs that a pattern would
// read as wildcards or quotes find only themselves.
TEST_F(BusquedaDelLanzador, SeeksTheTextAsItStands)
{
    const std::pair<const char*, const char*> encontrados[] = {
        {"  por CÓDIGO ", "Clientes por código"},
        {"compañía", "Técnicos de la compañía"},
        {"TÉCNICOS", "Técnicos de la compañía"},
    };
    for (const auto& [texto, nodo] : encontrados) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(buscar(texto), nodo);
        EXPECT_EQ(enfocado(), "arbol");
    }
    for (const char* texto : {"clientes%nombre", "por_c", "%cuotas", "'", "\""}) {
        SCOPED_TRACE(texto);
        guion.espera("Texto no encontrado");
        buscar(texto);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(enfocado(), "busqueda");
        EXPECT_FALSE(formulario->findChild<QToolButton*>("buscar_siguiente")->isVisibleTo(formulario.get()));
    }
}

// "Buscar siguiente" looks for the same text as it stands too: a "%" or "_" in it matches no other row.
TEST_F(BusquedaDelLanzador, FindsTheNextRowsByTheTextAsItStands)
{
    auto* siguiente = formulario->findChild<QToolButton*>("buscar_siguiente");
    for (const char* texto : {"al 10%", "al 1_0"}) {
        SCOPED_TRACE(texto);
        ASSERT_TRUE(buscar(texto).startsWith("Cuotas al 1"));
        ASSERT_TRUE(siguiente->isVisibleTo(formulario.get()));
        guion.espera("NO se encuentran más coincidencias");
        clic(siguiente);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(siguiente->isVisibleTo(formulario.get()));
    }
}

// A row found under a collapsed group is shown: the group is opened to it, and after "Contraer todo" the next
// match is shown the same way.
TEST_F(BusquedaDelLanzador, ARowFoundUnderACollapsedGroupIsShown)
{
    clic(formulario->findChild<QAbstractButton*>("contraer"));
    EXPECT_EQ(buscar("cuotas al 10"), "Cuotas al 10%");
    QTreeWidgetItem* hallado = arbol->currentItem();
    ASSERT_TRUE(hallado && hallado->parent());
    EXPECT_TRUE(hallado->parent()->isExpanded());
    EXPECT_TRUE(hallado->isSelected());
    clic(formulario->findChild<QAbstractButton*>("contraer"));
    clic(formulario->findChild<QToolButton*>("buscar_siguiente"));
    hallado = arbol->currentItem();
    ASSERT_TRUE(hallado && hallado->parent());
    EXPECT_EQ(hallado->text(0), "Cuotas al 10 de cada mes");
    EXPECT_TRUE(hallado->parent()->isExpanded());
    EXPECT_EQ(enfocado(), "arbol");
}

// The top-level nodes are shown in Spanish order: accents and capitals count for nothing, and ñ comes after n.
TEST_F(BusquedaDelLanzador, TheTopNodesAreInSpanishOrder)
{
    app.db.execute("DELETE FROM listados");
    app.db.execute("INSERT INTO listados (key, parent, opciones, image, ficheros) VALUES "
                   "('A', '1', 'Zonas', 'DocListados', ''), ('B', '1', 'Ñu', 'DocListados', ''), "
                   "('C', '1', 'banco', 'DocListados', ''), ('D', '1', 'Ámbitos', 'DocListados', ''), "
                   "('E', '1', 'Nube', 'DocListados', ''), ('F', '1', 'Obras', 'DocListados', '')");
    auto propio = abrir(pantallas::listados);
    auto* suArbol = propio->findChild<QTreeWidget*>("arbol");
    QStringList vistos;
    for (int i = 0; i < suArbol->topLevelItemCount(); ++i)
        vistos << suArbol->topLevelItem(i)->text(0);
    EXPECT_EQ(vistos, QStringList({"Ámbitos", "banco", "Nube", "Ñu", "Obras", "Zonas"}));
}

} // namespace
} // namespace tavorix::test
