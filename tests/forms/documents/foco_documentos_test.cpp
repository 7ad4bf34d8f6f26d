// Where the cards of a commission's papers put the keyboard when the user comes back to them.
#include "clases/controles/cajas.h"
#include "clases/pantallas/documentos.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace tavorix::test {
namespace {

class FocoDocumentos : public ConPantallas {
protected:
    FocoDocumentos()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
    }
};

// A new document or sheet under manual numbering: coming back to the card passes through the tree and ends
// in the code box, which is open for typing, wherever the user had left the keyboard.
TEST_F(FocoDocumentos, ComingBackToANewRecordUnderManualNumberingEndsInItsCodeBox)
{
    QWidget otra;
    otra.resize(200, 100);
    for (const auto& [pantalla, contador] :
         {std::pair{pantallas::fichaDocumento, 4}, std::pair{pantallas::fichaHojaPresentacion, 7}}) {
        SCOPED_TRACE(pantalla.nombre);
        app.ajustes._acontador[contador].automatico = false;
        auto ficha = abrirFicha<FormPlantilla>(pantalla, {Accion::Nuevo, {}, "00002"});
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        ASSERT_EQ(enfocado(), "cod_hoja");
        CajaFecha* fecha = nullptr;
        for (QWidget* w : ficha->findChildren<QWidget*>())
            if (auto* c = dynamic_cast<CajaFecha*>(w); c && c->isVisible() && c->isEnabled() && !fecha)
                fecha = c;
        ASSERT_TRUE(fecha);
        QTest::mouseClick(fecha->texto(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), fecha->texto());
        mostrarActiva(otra);
        mostrarActiva(*ficha);
        EXPECT_EQ(enfocado(), "cod_hoja");
    }
}

// A stored document or sheet opened to be shown or deleted stands on its model's node, with the keyboard in the
// tree wherever the tree stays usable: a sheet's in both modes, a document's when it is opened for deletion.
TEST_F(FocoDocumentos, AStoredPaperOnShowOrForDeletionHasTheKeyboardInItsTree)
{
    const struct {
        Ficha pantalla;
        Accion accion;
        const char* codigo;
    } casos[] = {
        {pantallas::fichaHojaPresentacion, Accion::Ver, "00001"},
        {pantallas::fichaHojaPresentacion, Accion::Borrar, "00001"},
        {pantallas::fichaDocumento, Accion::Borrar, "00002"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.pantalla.nombre) + " " + std::to_string(int(caso.accion)));
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {caso.accion, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        mostrarActiva(*ficha);
        EXPECT_EQ(enfocado(), "oleTree");
    }
}

// Another document or sheet of the commission, picked with the search button, comes with the keyboard in the
// tree, on its model's node, wherever the user had left it.
TEST_F(FocoDocumentos, AnotherPaperPickedWithTheSearchButtonComesWithTheKeyboardInTheTree)
{
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
                   "('00002', '00002', '2024-03-09', 'Hoja de presentación. Proyecto básico', 'A')");
    const struct {
        Ficha pantalla;
        const char* codigo;
        const char* encargo;
    } casos[] = {
        {pantallas::fichaDocumento, "00001", "00002"},
        {pantallas::fichaHojaPresentacion, "00001", "00002"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, caso.codigo, caso.encargo});
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        QAbstractButton* buscar = ficha->findChild<QAbstractButton*>("cmdBuscar");
        ASSERT_TRUE(buscar && buscar->isVisible());
        buscar->setFocus();
        alAbrirse([](QWidget& lista) {
            clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 1);
            aceptarLista(lista);
        });
        clic(buscar);
        EXPECT_EQ(ficha->focusWidget(), ficha->findChild<QTreeWidget*>("oleTree"));
    }
}

// A stored document or sheet being edited has no code box to type in: coming back to the card from another
// window puts the keyboard in the model tree, wherever the user had left it on the page.
TEST_F(FocoDocumentos, ComingBackToAStoredPaperInEditingEndsInItsTree)
{
    QWidget otra;
    otra.resize(200, 100);
    for (const Ficha pantalla : {pantallas::fichaDocumento, pantallas::fichaHojaPresentacion}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(pantalla, {Accion::Editar, "00001", "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        mostrarActiva(*ficha);
        CajaFecha* fecha = nullptr;
        for (QWidget* w : ficha->findChildren<QWidget*>())
            if (auto* c = dynamic_cast<CajaFecha*>(w); c && c->isVisible() && c->isEnabled() && !fecha)
                fecha = c;
        ASSERT_TRUE(fecha);
        QTest::mouseClick(fecha->texto(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), fecha->texto());
        mostrarActiva(otra);
        mostrarActiva(*ficha);
        EXPECT_EQ(enfocado(), "oleTree");
    }
}

// A click on another model of a stored document or sheet being edited asks first; whether the user keeps his
// model or takes the new one, he is left in the tree, as after any choice of model.
TEST_F(FocoDocumentos, AnsweringTheQuestionOfAnotherModelLeavesTheUserInTheTree)
{
    const struct {
        Ficha pantalla;
        const char* pregunta;
    } casos[] = {
        {pantallas::fichaDocumento, "Ha cambiado a otro modelo de Documento"},
        {pantallas::fichaHojaPresentacion, "Ha cambiado a otra opción de presentación de Documento"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, "00001", "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        mostrarActiva(*ficha);
        auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
        ASSERT_TRUE(arbol && arbol->currentItem());
        QTreeWidgetItem* propio = arbol->currentItem();
        QTreeWidgetItem* otro = nullptr;
        for (QTreeWidgetItemIterator it(arbol); *it && !otro; ++it)
            if ((*it)->childCount() == 0 && *it != propio)
                otro = *it;
        ASSERT_TRUE(otro);
        for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
            SCOPED_TRACE(respuesta == Respuesta::No ? "No" : "Yes");
            CajaFecha* fecha = nullptr;
            for (QWidget* w : ficha->findChildren<QWidget*>())
                if (auto* c = dynamic_cast<CajaFecha*>(w); c && c->isVisible() && c->isEnabled() && !fecha)
                    fecha = c;
            ASSERT_TRUE(fecha);
            QTest::mouseClick(fecha->texto(), Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), fecha->texto());
            guion.espera(caso.pregunta, respuesta);
            clicNodo(arbol, otro);
            ASSERT_TRUE(guion.cumplido());
            EXPECT_EQ(enfocado(), "oleTree");
            EXPECT_EQ(arbol->currentItem(), respuesta == Respuesta::No ? propio : otro);
        }
    }
}

// Another paper of the commission taken from the picker of the other papers puts the keyboard in the tree, on
// the node of its model, wherever the user had left it on the page.
TEST_F(FocoDocumentos, AnotherPaperTakenFromThePickerLeavesTheUserInTheTree)
{
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
                   "('00002', '00002', '2024-03-09', 'Hoja de presentación. Proyecto básico', 'A')");
    registro.registrar(pantallas::listaCertificados,
                       [](Contexto& app, const pantallas::PeticionSeleccion&) -> Formulario* {
                           return new Contesta(app, QString("00002"));
                       });
    for (const Ficha pantalla : {pantallas::fichaDocumento, pantallas::fichaHojaPresentacion}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(pantalla, {Accion::Editar, "00001", "00002"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        mostrarActiva(*ficha);
        // A box of text the user merely passes through: no date box, whose rules may date the paper.
        QLineEdit* caja = nullptr;
        for (QLineEdit* l : ficha->findChildren<QLineEdit*>())
            if (l->isVisible() && l->isEnabled() && !l->isReadOnly() &&
                !dynamic_cast<CajaFecha*>(l->parent()) && !caja)
                caja = l;
        ASSERT_TRUE(caja);
        QTest::mouseClick(caja, Qt::LeftButton);
        ASSERT_NE(enfocado(), "oleTree");
        clic(ficha->boton("cmdBuscar"));
        QApplication::processEvents();
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        EXPECT_EQ(ficha->fila().value(u"cod_hoja").toText(), "00002");
        EXPECT_EQ(enfocado(), "oleTree");
        auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
        ASSERT_TRUE(arbol && arbol->currentItem());
        EXPECT_EQ(arbol->currentItem()->text(0), ficha->fila().value(u"concepto").toText().trimmed());
    }
}

} // namespace
} // namespace tavorix::test
