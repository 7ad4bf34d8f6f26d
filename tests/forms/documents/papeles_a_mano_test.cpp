// The cards of a commission's papers as the user drives them: where the keyboard goes, what a click on the tree
// asks and what a print keeps.
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/impresion.h"
#include "forms/documents/ficha_certificado.h"
#include "forms/documents/ficha_documento.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace tavorix::test {
namespace {

class PapelesAMano : public ConPantallas {
protected:
    PapelesAMano()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
        registro.registrar(pantallas::imcopias,
                           [this](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                               impresas.push_back(peticion);
                               return nullptr;
                           });
    }

    static QTreeWidget* arbol(QWidget& ficha) { return ficha.findChild<QTreeWidget*>("oleTree"); }

    static QTreeWidgetItem* nodo(QTreeWidget* arbol, const QString& texto)
    {
        for (QTreeWidgetItemIterator it(arbol); *it; ++it)
            if ((*it)->text(0) == texto)
                return *it;
        return nullptr;
    }

    static QLineEdit* linea(QWidget& ficha, const char* nombre)
    {
        QWidget* w = ficha.findChild<QWidget*>(nombre);
        if (auto* l = qobject_cast<QLineEdit*>(w))
            return l;
        return w ? w->findChild<QLineEdit*>() : nullptr;
    }

    std::vector<PeticionImpresion> impresas;
};

// In a stored document or sheet being edited, a click on any node asks before the model changes: on the node
// of the paper's own model as on a folder; No keeps the model, and the next click asks again.
TEST_F(PapelesAMano, EveryClickOnTheTreeOfAStoredPaperAsksBeforeItsModelChanges)
{
    const struct {
        Ficha pantalla;
        const char* propio;
        const char* otro;
        const char* pregunta;
        const Field<QString>* concepto;
    } casos[] = {
        {pantallas::fichaDocumento, "Acta de recepción de edificio terminado", "Dirección de obra",
         "Ha cambiado a otro modelo de Documento\n¿Desea modificar el anterior modelo por el nuevo elegido?",
         &documen.concepto},
        {pantallas::fichaHojaPresentacion, "Hoja de presentación. Documentación de fin de obra",
         "Hoja de presentación. Proyecto básico",
         "Ha cambiado a otra opción de presentación de Documento\n¿Desea modificar la anterior opción por la "
         "nueva elegida?",
         &presenta.concepto},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, "00001", "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        QTreeWidget* tree = arbol(*ficha);
        QTreeWidgetItem* propio = nodo(tree, caso.propio);
        QTreeWidgetItem* otro = nodo(tree, caso.otro);
        ASSERT_TRUE(propio && otro);
        ASSERT_EQ(tree->currentItem(), propio);
        for (QTreeWidgetItem* clicado : {propio, otro, otro}) {
            SCOPED_TRACE(clicado->text(0).toStdString());
            guion.espera(caso.pregunta, Respuesta::No);
            clicNodo(tree, clicado);
            ASSERT_TRUE(guion.cumplido());
            EXPECT_EQ(tree->currentItem(), propio);
            EXPECT_EQ(ficha->fila()[*caso.concepto].trimmed(), caso.propio);
        }
    }
}

// A new document or sheet opens with the keyboard in the tree on its first node, opened, and with no model
// chosen: the name of the kind stays empty until the user clicks one.
TEST_F(PapelesAMano, ANewPaperOpensInTheTreeOnItsFirstNodeWithNoModel)
{
    for (const Ficha pantalla : {pantallas::fichaDocumento, pantallas::fichaHojaPresentacion}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(pantalla, {Accion::Nuevo, {}, "00002"});
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        QTreeWidget* tree = arbol(*ficha);
        ASSERT_TRUE(tree);
        EXPECT_EQ(QApplication::focusWidget(), tree);
        ASSERT_TRUE(tree->currentItem());
        EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
        EXPECT_TRUE(tree->topLevelItem(0)->isExpanded() || tree->topLevelItem(0)->childCount() == 0);
        QLineEdit* concepto = linea(*ficha, "txtconcepto");
        if (!concepto)
            concepto = linea(*ficha, "concepto");
        ASSERT_TRUE(concepto);
        EXPECT_EQ(concepto->text().trimmed(), "");
    }
}

// A stored certificate changed and printed without keeping the change: the change is dropped, the stored
// certificate is printed, and the card closes once the print is done.
TEST_F(PapelesAMano, AChangedCertificatePrintedWithoutKeepingTheChangePrintsTheStoredOneAndCloses)
{
    auto ficha = abrirFicha<FichaCertificado>(pantallas::fichaCertificado, {Accion::Editar, "00001", "00002"});
    ASSERT_TRUE(ficha);
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    QLineEdit* asunto = linea(*ficha, "asunto");
    ASSERT_TRUE(asunto);
    QTest::mouseClick(asunto, Qt::LeftButton);
    asunto->selectAll();
    teclear("Otro asunto");
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(impresas.size(), 1u);
    EXPECT_EQ(impresas[0].condcampo, "00001");
    EXPECT_EQ(impresas[0].etiqueta.value_or(""), "Certificado Estado de la cubierta");
    QApplication::processEvents();
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(app.db.first(certific, where(certific.cod_certif, "00001")).value()[certific.asunto],
              "Estado de la cubierta");
}

// A new study, end-of-works sheet, certificate or presentation sheet holds its defaults as changes: its close
// box asks to keep them even when the user typed nothing, and No stores nothing.
TEST_F(PapelesAMano, TheCloseBoxOfAnUntouchedNewPaperAsksAboutItsDefaults)
{
    const struct {
        Ficha pantalla;
        const char* tabla;
    } casos[] = {
        {pantallas::fichaEstudio, "estudio"},
        {pantallas::fichaFinalObra, "final_ob"},
        {pantallas::fichaCertificado, "certific"},
        {pantallas::fichaHojaPresentacion, "presenta"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
        ficha->close();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), "");
        EXPECT_EQ(app.db.scalar(QString("SELECT count(*) FROM %1 WHERE cod_expte = '00001'").arg(caso.tabla)),
                  Value(0));
        guion.mensajes.clear();
    }
}

// A document or sheet deleted with Eliminar hands back its commission, the last of the commission's as well as
// one that has a neighbour, and the row is gone.
TEST_F(PapelesAMano, EliminarHandsBackTheCommissionOfTheDeletedPaper)
{
    const struct {
        Ficha pantalla;
        const char* tabla;
        const char* codigo;
    } casos[] = {
        {pantallas::fichaDocumento, "documen", "00001"},
        {pantallas::fichaDocumento, "documen", "00002"},
        {pantallas::fichaHojaPresentacion, "presenta", "00001"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Borrar, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
        clic(ficha->boton("Cmdeliminar1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), "00002");
        EXPECT_EQ(app.db.scalar(QString("SELECT count(*) FROM %1 WHERE cod_hoja = ?").arg(caso.tabla),
                                {QString(caso.codigo)}),
                  Value(0));
    }
}

// What each card hands back: Aceptar the paper's own code, Salir its commission, Cancelar nothing.
TEST_F(PapelesAMano, EachCardHandsBackItsCodeOnAceptarItsCommissionOnSalirAndNothingOnCancelar)
{
    const struct {
        Ficha pantalla;
        const char* codigo;
        const char* aceptado;
    } casos[] = {
        {pantallas::fichaDocumento, "00001", "00001"},   {pantallas::fichaHojaPresentacion, "00001", "00001"},
        {pantallas::fichaCertificado, "00001", "00001"}, {pantallas::fichaEstudio, "", "00002"},
        {pantallas::fichaFinalObra, "", "00002"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        for (const auto& [accion, boton, salida] :
             {std::tuple{Accion::Editar, "Cmdaceptar1", caso.aceptado},
              std::tuple{Accion::Editar, "Cmdcancelar1", ""}, std::tuple{Accion::Ver, "Cmdsalir1", "00002"}}) {
            SCOPED_TRACE(boton);
            auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {accion, caso.codigo, "00002"});
            ASSERT_TRUE(ficha);
            ASSERT_FALSE(ficha->cerradoAlAbrir());
            clic(ficha->boton(boton));
            EXPECT_TRUE(guion.cumplido());
            EXPECT_FALSE(ficha->isVisible());
            EXPECT_EQ(ficha->valorSalida(), salida);
        }
    }
}

// A study whose type the user switched and then prints: kept, it prints as the type chosen; dropped, it prints
// as the type stored.
TEST_F(PapelesAMano, AStudysPrintFollowsTheTypeItKeeps)
{
    for (const auto& [respuesta, plantilla, tipo] :
         {std::tuple{Respuesta::No, "i_estudd", 1}, std::tuple{Respuesta::Si, "i_estuds", 2}}) {
        SCOPED_TRACE(plantilla);
        app.db.execute("UPDATE estudio SET tipo = 1 WHERE cod_expte = '00002'");
        impresas.clear();
        auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaEstudio, {Accion::Editar, {}, "00002"});
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        QComboBox* lista = nullptr;
        for (QComboBox* c : ficha->findChildren<QComboBox*>("tipo"))
            if (c->isVisible())
                lista = c;
        ASSERT_TRUE(lista);
        lista->setFocus();
        pulsar(Qt::Key_Down);
        ASSERT_EQ(lista->currentText(), "Simplificado");
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", respuesta);
        clic(ficha->boton("Cmdimprimir1"));
        ASSERT_TRUE(guion.cumplido());
        ASSERT_EQ(impresas.size(), 1u);
        EXPECT_EQ(QFileInfo(impresas[0].archivo).baseName(), plantilla);
        EXPECT_EQ(app.db.first(estudio, where(estudio.cod_expte, "00002")).value()[estudio.tipo], tipo);
        ficha->close();
        guion.mensajes.clear();
    }
}

// A document printed with a new works name is stored first without a question, the name in the document alone:
// the commission keeps its title, and the print is of the document on show.
TEST_F(PapelesAMano, APrintedDocumentIsStoredUnaskedWithoutRenamingTheCommission)
{
    auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaDocumento, {Accion::Editar, "00001", "00002"});
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    QWidget* titulo = ficha->findChild<QWidget*>("TituloEncargo");
    ASSERT_TRUE(titulo && titulo->isVisible());
    QTest::mouseClick(titulo, Qt::LeftButton);
    pulsar(Qt::Key_End);
    teclear(" y desván");
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(guion.mensajes.empty());
    ASSERT_EQ(impresas.size(), 1u);
    EXPECT_EQ(impresas[0].campo, "cod_hoja");
    EXPECT_EQ(impresas[0].condcampo, "00001");
    EXPECT_EQ(impresas[0].pctiposalida.value_or(""), "11111100");
    EXPECT_EQ(app.db.first(documen, where(documen.cod_hoja, "00001")).value()[documen.denomina],
              "Reforma de cubierta en Béjar y desván");
    EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.titulo], "Reforma de cubierta en Béjar");
    EXPECT_TRUE(ficha->isVisible());
}

class PapelesAManoDesdeElMenu : public ConVentana {
protected:
    PapelesAManoDesdeElMenu()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
    }
};

// Deleting a commission while the cards of its papers are open closes those cards, and the papers go with the
// commission.
TEST_F(PapelesAManoDesdeElMenu, DeletingACommissionClosesTheOpenCardOfEachOfItsPapers)
{
    app.db.execute("DELETE FROM documen WHERE cod_hoja = '00002'");
    app.db.execute("UPDATE encargos SET documentos = 1, hoja_pres = 1, estudio = 1, f_o_estadi = 1 "
                   "WHERE codigo = '00002'");
    app.encargo = {"00002", app.db.find(encargos.codigo, "00002").value()[encargos.titulo]};
    const struct {
        const char* menu;
        const char* ventana;
        const Table* tabla;
        const Field<QString>* encargo;
    } casos[] = {
        {"Documentos/Documentos/Ver Documento actual", "FormDocumentos", &documen, &documen.cod_expte},
        {"Documentos/Hoja de Presentación de documentos/Ver actual Hoja de Presentación", "FormHojas",
         &presenta, &presenta.cod_expte},
        {"Documentos/Estudio y Análisis de Proyecto/Ver actual Estudio y Análisis de Proyecto", "FormEstudios",
         &estudio, &estudio.cod_expte},
        {"Documentos/Final de Obra/Ver actual ficha de Estadística de Final de Obra", "FormFinalObras",
         &final_ob, &final_ob.cod_expte},
    };
    std::vector<QPointer<QWidget>> abiertas;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.menu);
        elegirDelMenu(caso.menu);
        QPointer<QWidget> ficha;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == caso.ventana && w->isVisible())
                ficha = w;
        ASSERT_TRUE(ficha);
        abiertas.push_back(ficha);
    }
    auto encargo = abrirFicha<Formulario>(pantallas::fichaEncargo, {Accion::Borrar, "00002"});
    ASSERT_TRUE(encargo);
    guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::Si)
        .espera("¿Procede a su eliminación?", Respuesta::Si);
    clic(encargo->findChild<QAbstractButton*>("Cmdeliminar1"));
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].menu);
        EXPECT_TRUE(!abiertas[i] || !abiertas[i]->isVisible());
        EXPECT_EQ(app.db.count(*casos[i].tabla, where(*casos[i].encargo, "00002")), 0);
    }
}

// The value of the works typed and stored at once, with a click on Validar or with its access key, without
// leaving the box first, is stored with its figure in thousands.
TEST_F(PapelesAManoDesdeElMenu, AValueStoredWithoutLeavingItsBoxIsCountedInThousands)
{
    app.encargo = {"00002", app.db.find(encargos.codigo, "00002").value()[encargos.titulo]};
    for (const bool porTecla : {false, true}) {
        SCOPED_TRACE(porTecla ? "Alt+V" : "clic");
        elegirDelMenu("Documentos/Final de Obra/Editar actual ficha de Estadística de Final de Obra");
        auto* ficha = abierta<FormPlantilla>();
        ASSERT_TRUE(ficha);
        auto* valor = ficha->findChild<QLineEdit*>("valor_liq");
        ASSERT_TRUE(valor);
        QApplication::setActiveWindow(ventana.get());
        QTest::mouseClick(valor, Qt::LeftButton);
        teclear(porTecla ? "23456.78" : "12345.67");
        if (porTecla) {
            pulsar(Qt::Key_V, Qt::AltModifier);
            // The access key presses the button as a click would, a moment later.
            QTest::qWait(300);
        } else
            clic(ficha->boton("Cmdvalidar1"));
        EXPECT_TRUE(guion.cumplido());
        const Record r = app.db.first(final_ob, where(final_ob.cod_expte, "00002")).value();
        EXPECT_EQ(r[final_ob.valor_liq], *Decimal::parse(porTecla ? u"23456.78" : u"12345.67"));
        EXPECT_EQ(r[final_ob.liquidacio], *Decimal::parse(porTecla ? u"23.5" : u"12.3"));
        clic(ficha->boton("Cmdcancelar1"));
        QApplication::processEvents();
    }
}

} // namespace
} // namespace tavorix::test
