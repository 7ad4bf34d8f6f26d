#include "clases/ficha.h"
#include "clases/pantallas/documentos.h"
#include "support/pantallas/pantallas.h"

#include <QTreeWidget>

namespace tavorix::test {
namespace {

using ArbolDelCatalogo = ConPantallas;

/// The texts of the tree's nodes, each child under its parent's text after a "/".
QStringList nodos(const QTreeWidget& arbol)
{
    QStringList textos;
    for (int i = 0; i < arbol.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* nodo = arbol.topLevelItem(i);
        textos << nodo->text(0);
        for (int j = 0; j < nodo->childCount(); ++j)
            textos << nodo->text(0) + "/" + nodo->child(j)->text(0);
    }
    return textos;
}

// Each card builds its tree from the rows of its own class only: the top-level nodes sorted by their text as
// Spanish sorts it, the children of each in the order the catalogue holds them, and an icon only where the row
// names one.
TEST_F(ArbolDelCatalogo, EachCardShowsItsOwnClassSortedAtTheTopWithChildrenInTheirOrder)
{
    app.db.execute("DELETE FROM hojas");
    app.db.execute(
        "INSERT INTO hojas (key, parent, clase_hoja, concepto, tipo, pagina, ficheros, image, opciones) VALUES "
        "('D9', '100_', 'D', 'Zócalos', '', 1, '', 'carpeta', 0), "
        "('D92', 'D9', 'D', 'Segundo', '92', 2, 'd_mod02', '', 1), "
        "('D91', 'D9', 'D', 'Primero', '91', 1, 'd_mod01', 'documento', 1), "
        "('D5', '100_', 'D', 'Ñu', '', 1, '', '', 0), "
        "('D4', '100_', 'D', 'Nube', '', 1, '', '', 0), "
        "('D1', '100_', 'D', 'ábside', '11', 1, 'd_mod01', '', 1), "
        "('D2', '100_', 'D', 'Acta', '12', 1, 'd_mod01', 'documento', 1), "
        "('P1', '0_', 'P', 'Hoja de presentación', 'A', 1, 'i_pres_A', '', 1), "
        "('P2', 'D9', 'P', 'Hoja perdida', 'B', 1, 'i_pres_B', '', 1)");
    const struct {
        Ficha ficha;
        QStringList esperados;
        QStringList conIcono;
    } casos[] = {
        {pantallas::fichaDocumento,
         {"ábside", "Acta", "Nube", "Ñu", "Zócalos", "Zócalos/Segundo", "Zócalos/Primero"},
         {"Acta", "Zócalos", "Primero"}},
        {pantallas::fichaHojaPresentacion, {"Hoja de presentación"}, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ficha.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
        ASSERT_TRUE(arbol);
        EXPECT_EQ(nodos(*arbol), caso.esperados);
        for (QTreeWidgetItemIterator it(arbol); *it; ++it)
            EXPECT_EQ(!(*it)->icon(0).isNull(), caso.conIcono.contains((*it)->text(0)))
                << (*it)->text(0).toStdString();
    }
}

} // namespace
} // namespace tavorix::test
