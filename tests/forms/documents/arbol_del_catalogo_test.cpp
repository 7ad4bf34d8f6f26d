#include "clases/ficha.h"
#include "clases/pantallas/documentos.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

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

// A stored document whose model the catalogue no longer holds by its name still opens, with no model chosen;
// the user picks one and the document is stored under it.
TEST_F(ArbolDelCatalogo, ADocumentWhoseModelIsGoneOpensAndTakesTheModelTheUserPicks)
{
    app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
        .require();
    cargarDocumentos(app);
    app.db.execute("UPDATE hojas SET concepto = 'Solicitud del libro de órdenes' WHERE key = 'D310'");
    auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaDocumento, {Accion::Editar, "00002", "00002"});
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
    ASSERT_TRUE(arbol);
    const QList<QTreeWidgetItem*> nuevo =
        arbol->findItems("Solicitud del libro de órdenes", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(nuevo.size(), 1);
    EXPECT_NE(arbol->currentItem(), nuevo.front());
    guion.espera(
        "Ha cambiado a otro modelo de Documento\n¿Desea modificar el anterior modelo por el nuevo elegido?",
        Respuesta::Si);
    clicNodo(arbol, nuevo.front());
    EXPECT_TRUE(guion.cumplido());
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(guion.mensajes.size(), 1u) << "nothing but the question of the model";
    EXPECT_FALSE(ficha->isVisible());
    const Record guardado = app.db.first(documen, where(documen.cod_hoja, "00002")).value();
    EXPECT_EQ(guardado[documen.concepto], "Solicitud del libro de órdenes");
    EXPECT_EQ(guardado[documen.tipo], "10");
}

} // namespace
} // namespace tavorix::test
