// Another document or sheet of the commission brought by the search button of a card opened for editing.
#include "clases/controles/cajas.h"
#include "clases/pantallas/documentos.h"
#include "forms/documents/ficha_documento.h"
#include "forms/documents/ficha_presentacion.h"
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

namespace tavorix::test {
namespace {

class PapelesBuscados : public ConPantallas {
protected:
    PapelesBuscados()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
        app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
                       "('00002', '00002', '2024-03-09', 'Hoja de presentación. Proyecto básico', 'A')");
    }

    static QString clave(QWidget& ficha)
    {
        QTreeWidgetItem* n = ficha.findChild<QTreeWidget*>("oleTree")->currentItem();
        return n ? n->data(0, Qt::UserRole).toString() : QString();
    }

    /// The name of the model on show, from the concept box of the card.
    static QString concepto(QWidget& ficha)
    {
        QWidget* caja = ficha.findChild<QWidget*>("concepto");
        if (!caja)
            caja = ficha.findChild<QWidget*>("txtconcepto");
        auto* linea = qobject_cast<QLineEdit*>(caja);
        if (!linea && caja)
            linea = caja->findChild<QLineEdit*>();
        return linea ? linea->text().trimmed() : QString("?");
    }

    static void clicModelo(QWidget& ficha, const QString& key)
    {
        auto* arbol = ficha.findChild<QTreeWidget*>("oleTree");
        for (QTreeWidgetItem* n : arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
            if (n->data(0, Qt::UserRole).toString() == key) {
                clicNodo(arbol, n);
                return;
            }
        ADD_FAILURE() << key.toStdString();
    }
};

// The paper brought by the search button is still being edited under the same rule: the next click on
// another model asks again, and No brings back the model of the paper now on show, not of the one before.
TEST_F(PapelesBuscados, APaperBroughtByTheSearchButtonStillAsksBeforeItsModelChanges)
{
    const struct {
        Ficha pantalla;
        const char* otroModelo;
        const char* pregunta;
        const char* modeloTraido;
        int pagina;
        const char* concepto;
    } casos[] = {
        {pantallas::fichaDocumento, "D101",
         "Ha cambiado a otro modelo de Documento\n¿Desea modificar el anterior modelo por el nuevo elegido?",
         "D310", 10, "Solicitud de libro de órdenes"},
        {pantallas::fichaHojaPresentacion, "P02",
         "Ha cambiado a otra opción de presentación de Documento\n¿Desea modificar la anterior opción por la "
         "nueva elegida?",
         "P01", 1, "Hoja de presentación. Proyecto básico"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, "00001", "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        alAbrirse([](QWidget& lista) {
            clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 1);
            aceptarLista(lista);
        });
        clic(ficha->findChild<QAbstractButton*>("cmdBuscar"));
        ASSERT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        ASSERT_EQ(clave(*ficha), caso.modeloTraido);

        guion.espera(caso.pregunta, Respuesta::No);
        clicModelo(*ficha, caso.otroModelo);
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(clave(*ficha), caso.modeloTraido);
        const int pagina = caso.pantalla.nombre == pantallas::fichaDocumento.nombre
                               ? static_cast<FichaDocumento&>(*ficha).paginaMostrada()
                               : static_cast<FichaPresentacion&>(*ficha).paginaMostrada();
        EXPECT_EQ(pagina, caso.pagina);
        EXPECT_EQ(concepto(*ficha), caso.concepto);
        guion.mensajes.clear();
    }
}

// Asked by the search button to keep a change to a sheet, Yes runs the save, and a save refused for a missing
// date goes no further: no list of other sheets opens and the sheet stays on show.
TEST_F(PapelesBuscados, ASaveRefusedBeforeTheSearchOpensNoList)
{
    const struct {
        Ficha pantalla;
        const char* pregunta;
        const char* rechazo;
    } casos[] = {
        {pantallas::fichaHojaPresentacion, "¿Desea grabar la Hoja de Presentación ", "Fecha desconocida"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, "00001", "00002"});
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        CajaFecha* fecha = nullptr;
        for (QWidget* w : ficha->findChildren<QWidget*>())
            if (auto* c = dynamic_cast<CajaFecha*>(w); c && c->isVisible() && c->isEnabled() && !fecha)
                fecha = c;
        ASSERT_TRUE(fecha);
        QTest::mouseClick(fecha->texto(), Qt::LeftButton);
        fecha->texto()->selectAll();
        pulsar(Qt::Key_Delete);
        pulsar(Qt::Key_Tab);
        bool lista = false;
        alAbrirse([&](QWidget& abierta) {
            lista = true;
            abierta.close();
        });
        guion.espera(caso.pregunta, Respuesta::Si).espera(caso.rechazo);
        clic(ficha->findChild<QAbstractButton*>("cmdBuscar"));
        ASSERT_TRUE(guion.cumplido());
        QApplication::processEvents();
        EXPECT_FALSE(lista);
        EXPECT_TRUE(ficha->isVisible());
        QWidget* codigo = ficha->findChild<QWidget*>("cod_hoja");
        ASSERT_TRUE(codigo);
        auto* linea = qobject_cast<QLineEdit*>(codigo);
        if (!linea)
            linea = codigo->findChild<QLineEdit*>();
        ASSERT_TRUE(linea);
        EXPECT_EQ(linea->text(), "00001");
        alAbrirse({});
        guion.mensajes.clear();
    }
}

// The list of the commission's other papers opens on the paper on show: the one the card was opened on, then
// the one brought from the list.
TEST_F(PapelesBuscados, TheListOfOtherPapersOpensOnThePaperOnShow)
{
    for (const Ficha pantalla : {pantallas::fichaDocumento, pantallas::fichaHojaPresentacion}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(pantalla, {Accion::Editar, "00002", "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        for (const auto& [enLista, elegida] : {std::pair{1, 0}, std::pair{0, 1}}) {
            SCOPED_TRACE(enLista);
            int vista = -9;
            alAbrirse([&vista, elegida](QWidget& lista) {
                auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
                vista = rejilla->currentIndex().row();
                clicCelda(rejilla, elegida);
                aceptarLista(lista);
            });
            clic(ficha->findChild<QAbstractButton*>("cmdBuscar"));
            EXPECT_EQ(vista, enLista);
        }
        EXPECT_TRUE(guion.mensajes.empty());
    }
}

// A paper brought from the list whose model is no longer in the catalogue is reported, and the list opens
// next time where it opened before, on the paper the user had.
TEST_F(PapelesBuscados, APaperWithoutItsModelIsReportedAndTheListKeepsItsStart)
{
    app.db.execute("INSERT INTO documen (cod_expte, cod_hoja, tipo, concepto, fecha) VALUES "
                   "('00002', '00003', '99', 'Modelo retirado', '2024-03-10')");
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
                   "('00003', '00002', '2024-03-10', 'Modelo retirado', 'Z')");
    const struct {
        Ficha pantalla;
        const char* error;
        const char* titulo;
    } casos[] = {
        {pantallas::fichaDocumento, "ERROR\nNo se ha encontrado el documento solicitado",
         "Documento no encontrado"},
        {pantallas::fichaHojaPresentacion, "ERROR\nNo se ha encontrado la Hoja de Presentación solicitada",
         "Hoja de Presentación no encontrada"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, "00001", "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        int vista = -9;
        alAbrirse([&vista](QWidget& lista) {
            auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
            vista = rejilla->currentIndex().row();
            clicCelda(rejilla, 2);
            aceptarLista(lista);
        });
        guion.espera(caso.error);
        clic(ficha->findChild<QAbstractButton*>("cmdBuscar"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, caso.titulo);
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        EXPECT_EQ(vista, 0);

        vista = -9;
        alAbrirse([&vista](QWidget& lista) {
            vista = lista.findChild<QAbstractItemView*>("Grid1")->currentIndex().row();
            pulsar(Qt::Key_Escape);
        });
        clic(ficha->findChild<QAbstractButton*>("cmdBuscar"));
        EXPECT_EQ(vista, 0);
        guion.mensajes.clear();
    }
}

// On show, a model looked at in the tree is no change to keep: the search button asks nothing, and the sheet
// brought back from the list is shown with its own model, as stored.
TEST_F(PapelesBuscados, OnShowTheSearchButtonDropsWhatTheTreeShowedWithoutAsking)
{
    auto ficha =
        abrirFicha<FichaPresentacion>(pantallas::fichaHojaPresentacion, {Accion::Ver, "00001", "00002"});
    ASSERT_TRUE(ficha);
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    clicModelo(*ficha, "P02");
    ASSERT_EQ(ficha->paginaMostrada(), 2);
    alAbrirse([](QWidget& lista) {
        clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 0);
        aceptarLista(lista);
    });
    clic(ficha->findChild<QAbstractButton*>("cmdBuscar"));
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_EQ(clave(*ficha), "P10");
    EXPECT_EQ(ficha->paginaMostrada(), 10);
    EXPECT_EQ(concepto(*ficha), "Hoja de presentación. Documentación de fin de obra");
}

} // namespace
} // namespace tavorix::test
