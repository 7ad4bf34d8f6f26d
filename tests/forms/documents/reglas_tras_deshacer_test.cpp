#include "clases/ficha.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

/// Changes the user declines to keep before leaving for another record or a print.
class ReglasTrasDeshacer : public ConPantallas {
protected:
    ReglasTrasDeshacer()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
        registro.registrar(pantallas::imcopias,
                           [](Contexto&, const PeticionImpresion&) -> Formulario* { return nullptr; });
        registro.registrar(pantallas::listaCertificados,
                           [](Contexto& app, const pantallas::PeticionSeleccion&) -> Formulario* {
                               return new Contesta(app, QString());
                           });
    }

    /// The visible box of that name.
    static QWidget* visible(QWidget& ficha, const char* nombre)
    {
        for (QWidget* w : ficha.findChildren<QWidget*>(nombre))
            if (w->isVisible())
                return w;
        return nullptr;
    }
};

// A tick the user took back by declining to keep it governs its boxes again as it stands: the box it enables
// is enabled, or disabled, as the stored tick says, on the sheet's "Otros" and on the study's moulds.
TEST_F(ReglasTrasDeshacer, ATickPutBackGovernsItsBoxesAsItStands)
{
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
                   "('00002', '00002', '2024-03-09', 'Hoja de presentación. Proyecto básico', 'A')");
    const struct {
        Ficha ficha;
        const char* codigo;
        int pestana; ///< the page to show first, -1 for the one on show
        const char* marca;
        const char* caja;
        const char* boton;
        const char* pregunta;
        bool habilitada; ///< the box as the stored tick leaves it
    } casos[] = {
        {pantallas::fichaHojaPresentacion, "00001", -1, "fdotros", "fdotrostxt", "cmdBuscar",
         "¿Desea grabar la Hoja de Presentación ", false},
        {pantallas::fichaEstudio, "", 4, "ed_probeta", "ed_n_prob", "Cmdimprimir1",
         "Se han realizado cambios\n¿Desea grabar los cambios realizados?", true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ficha.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Editar, caso.codigo, "00002"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        if (caso.pestana >= 0)
            clicPestana(*ficha, caso.pestana);
        auto* marca = qobject_cast<QAbstractButton*>(visible(*ficha, caso.marca));
        QWidget* caja = visible(*ficha, caso.caja);
        ASSERT_TRUE(marca && caja);
        ASSERT_EQ(caja->isEnabled(), caso.habilitada);
        clic(marca);
        ASSERT_NE(caja->isEnabled(), caso.habilitada) << "the tick governs the box";
        guion.espera(caso.pregunta, Respuesta::No);
        clic(ficha->boton(caso.boton));
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        guion.mensajes.clear();
        ASSERT_TRUE(ficha->isVisible());
        EXPECT_EQ(marca->isChecked(), caso.habilitada) << "the stored tick is back";
        EXPECT_EQ(caja->isEnabled(), caso.habilitada);
    }
}

// A study turned simplified and taken back by declining to keep the change before its print shows the pages of
// the detailed study it still is.
TEST_F(ReglasTrasDeshacer, AStudysTypeTakenBackShowsItsOwnPages)
{
    auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaEstudio, {Accion::Editar, {}, "00002"});
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    auto* paginas = ficha->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    auto* tipo = qobject_cast<QComboBox*>(visible(*ficha, "tipo"));
    ASSERT_TRUE(tipo);
    tipo->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_FALSE(paginas->isTabVisible(0)) << "the simplified study's fields on show";
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->fila()[estudio.tipo], 1);
    EXPECT_TRUE(paginas->isTabVisible(0));
    EXPECT_EQ(paginas->currentIndex(), 0);
    auto* detallado = qobject_cast<QComboBox*>(visible(*ficha, "tipo"));
    ASSERT_TRUE(detallado);
    EXPECT_EQ(detallado->currentText(), "Detallado");
}

// A model or a folder clicked and then taken back by declining to keep the change before looking at the
// commission's other papers leaves the paper with its own model on show: its page, its node, and its template
// when it prints.
TEST_F(ReglasTrasDeshacer, AModelTakenBackShowsAndPrintsThePapersOwnModel)
{
    std::vector<PeticionImpresion> impresas;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
        impresas.push_back(peticion);
        return nullptr;
    });
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
                   "('00002', '00002', '2024-03-09', 'Hoja de presentación. Proyecto básico', 'A')");
    const struct {
        Ficha ficha;
        const char* codigo;
        const char* propio; ///< the paper's own model
        const char* otro;   ///< the model clicked
        const char* cambio;
        const char* pregunta;
        const char* plantilla;
        const char* etiqueta;
        int pagina;
    } casos[] = {
        {pantallas::fichaDocumento, "00002", "D310", "D101",
         "Ha cambiado a otro modelo de Documento\n¿Desea modificar el anterior modelo por el nuevo elegido?",
         "¿Desea grabar el Documento actual ", "d_mod10", "Solicitud de Libro de Ordenes", 10},
        {pantallas::fichaDocumento, "00002", "D310", "D2",
         "Ha cambiado a otro modelo de Documento\n¿Desea modificar el anterior modelo por el nuevo elegido?",
         "¿Desea grabar el Documento actual ", "d_mod10", "Solicitud de Libro de Ordenes", 10},
        {pantallas::fichaHojaPresentacion, "00001", "P10", "P01",
         "Ha cambiado a otra opción de presentación de Documento\n¿Desea modificar la anterior opción por la "
         "nueva elegida?",
         "¿Desea grabar la Hoja de Presentación ", "i_pres_J", "Hoja de Presentación de Final de Obra", 10},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ficha.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Editar, caso.codigo, "00002"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
        auto* paginas = ficha->findChild<QTabWidget*>();
        ASSERT_TRUE(arbol && paginas);
        const auto nodo = [arbol](const QString& clave) -> QTreeWidgetItem* {
            for (QTreeWidgetItem* n : arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
                if (n->data(0, Qt::UserRole).toString() == clave)
                    return n;
            return nullptr;
        };
        ASSERT_EQ(arbol->currentItem(), nodo(caso.propio));
        guion.espera(caso.cambio, Respuesta::Si);
        clicNodo(arbol, nodo(caso.otro));
        ASSERT_NE(paginas->currentIndex(), caso.pagina - 1) << "the page of the node clicked";
        guion.espera(caso.pregunta, Respuesta::No);
        clic(ficha->boton("cmdBuscar"));
        EXPECT_TRUE(guion.cumplido());
        guion.mensajes.clear();
        EXPECT_EQ(paginas->currentIndex(), caso.pagina - 1);
        EXPECT_EQ(arbol->currentItem(), nodo(caso.propio));
        clic(ficha->boton("Cmdimprimir1"));
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        ASSERT_EQ(impresas.size(), 1u);
        EXPECT_EQ(impresas.back().archivo, caso.plantilla);
        EXPECT_EQ(impresas.back().etiqueta.value_or(""), caso.etiqueta);
        EXPECT_EQ(impresas.back().condcampo, caso.codigo);
        impresas.clear();
    }
}

// A document's entries the user declines to keep before looking at the commission's other documents are shown
// again as stored: the lists of the statistics page read their stored texts and its tick its stored state.
TEST_F(ReglasTrasDeshacer, ADocumentsListsAndTickPutBackShowWhatIsStored)
{
    app.db.execute(
        "INSERT INTO documen (cod_expte, cod_hoja, tipo, concepto, colegio, fecha, fecha_fo, fl_pem, "
        "fo_ejec, fo_tipo_ob, fo_legal) VALUES ('00002', '00003', '28', 'Estadística de final de obra', "
        "37, '2024-03-01', '2024-02-26', 38000, 2, 1, 1)");
    auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaDocumento, {Accion::Editar, "00003", "00002"});
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    auto* ejecucion = qobject_cast<QComboBox*>(visible(*ficha, "fo_ejec"));
    auto* tipo = qobject_cast<QComboBox*>(visible(*ficha, "fo_tipo_ob"));
    auto* legal = qobject_cast<QAbstractButton*>(visible(*ficha, "fo_legal"));
    ASSERT_TRUE(ejecucion && tipo && legal);
    ASSERT_EQ(ejecucion->currentText(), "Total. Varias fases");
    ASSERT_EQ(tipo->currentText(), "Obra nueva");
    ASSERT_TRUE(legal->isChecked());

    for (QComboBox* lista : {ejecucion, tipo}) {
        // The list opened with a click, the next text taken with the keys.
        QTest::mouseClick(lista, Qt::LeftButton);
        QApplication::processEvents();
        QWidget* desplegada = QApplication::activePopupWidget();
        ASSERT_TRUE(desplegada);
        QWidget* filas = desplegada->focusWidget() ? desplegada->focusWidget() : desplegada;
        QTest::keyClick(filas, Qt::Key_Down);
        QTest::keyClick(filas, Qt::Key_Return);
    }
    clic(legal);
    ASSERT_EQ(ejecucion->currentText(), "Parcialmente");
    ASSERT_EQ(tipo->currentText(), "Ampliación");
    ASSERT_FALSE(legal->isChecked());

    guion.espera("¿Desea grabar el Documento actual ", Respuesta::No);
    clic(ficha->boton("cmdBuscar"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    ASSERT_TRUE(ficha->isVisible());
    EXPECT_EQ(ejecucion->currentText(), "Total. Varias fases");
    EXPECT_EQ(tipo->currentText(), "Obra nueva");
    EXPECT_TRUE(legal->isChecked());
    EXPECT_EQ(ficha->fila()[documen.fo_ejec], 2);
    EXPECT_EQ(ficha->fila()[documen.fo_tipo_ob], 1);
    EXPECT_TRUE(ficha->fila()[documen.fo_legal]);
}

} // namespace
} // namespace tavorix::test
