/*
 * Drives the document cards through the main window's menu, its toolbar and the cards' own
 * buttons, and checks what an action leaves behind: what was printed, stored, shown and enabled.
 * The fixture loads the document data and puts a recorder in place of the screen that takes print
 * requests, so a print ends as an entry in a vector. Each message box is scripted in `guion`
 * before the click that raises it, and `cumplido()` afterwards tells whether the script was played
 * out.
 */
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "forms/documents/ficha_certificado.h"
#include "forms/documents/ficha_documento.h"
#include "forms/documents/ficha_presentacion.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"
#include "varios/barra.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace tavorix::test {
namespace {

class TrasLaAccion : public ConVentana {
protected:
    TrasLaAccion()
    {
        cargarDocumentos(app);
        // The recorder keeps the request and returns a null form, so a print opens nothing and the
        // test can go on to look at the card that asked for it.
        registro.registrar(pantallas::imcopias,
                           [this](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                               impresas.push_back(peticion);
                               return nullptr;
                           });
    }

    // The commission comes before the certificate's code here, but the request takes them the
    // other way round: certificado(Accion::Editar, "00002", "00001") opens certificate 00001 of
    // commission 00002.
    std::unique_ptr<FichaCertificado> certificado(Accion accion, const QString& encargo, const QString& codigo)
    {
        return abrirFicha<FichaCertificado>(pantallas::fichaCertificado, {accion, codigo, encargo});
    }

    // The name may belong to the line edit itself or to a larger widget that holds one, so the
    // widget is tried first and its children next. Null means that neither was found.
    static QLineEdit* linea(QWidget& ficha, const char* nombre)
    {
        QWidget* w = ficha.findChild<QWidget*>(nombre);
        if (auto* l = qobject_cast<QLineEdit*>(w))
            return l;
        return w ? w->findChild<QLineEdit*>() : nullptr;
    }

    /// Clicks into the box, types over what it holds (nothing empties it) and leaves it with Tab.
    static void escribir(QWidget& ficha, const char* nombre, const QString& texto)
    {
        QLineEdit* l = linea(ficha, nombre);
        // ASSERT_TRUE leaves only this helper, which has to return void for it; the calling test
        // is marked as failed but carries on.
        ASSERT_TRUE(l) << nombre;
        QTest::mouseClick(l, Qt::LeftButton);
        // Selecting everything first makes Delete clear the whole box, wherever the click put the
        // cursor.
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        if (!texto.isEmpty())
            teclear(texto);
        // Leaving the box moves the focus on, so whatever the card does when a field is left
        // happens before the test's next step.
        pulsar(Qt::Key_Tab);
    }

    // Requests in the order they arrived. Each test has its own fixture, so it starts empty.
    std::vector<PeticionImpresion> impresas;
};

// A certificate whose save is refused before its print is not printed: the card stays open with what was typed
// and the keyboard in the box the message names.
TEST_F(TrasLaAccion, ACertificateRefusedByTheSaveBeforeItsPrintIsNotPrinted)
{
    auto ficha = certificado(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(ficha);
    // Emptying the box does two jobs: it is a change, which brings up the question about saving,
    // and it is a value that the save refuses.
    escribir(*ficha, "localidad", "");
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
    guion.espera("Localidad desconocida");
    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(impresas.empty());
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(enfocado(), "localidad");
    EXPECT_EQ(linea(*ficha, "localidad")->text(), "");
    // The box is empty while the row still holds BÉJAR, so the refused text stayed on the screen
    // and did not reach the table.
    EXPECT_EQ(app.db.first(certific, where(certific.cod_certif, "00001")).value()[certific.localidad], "BÉJAR");
}

// No to the question of a print drops the change: the stored certificate is printed and the card then closes,
// handing back nothing.
TEST_F(TrasLaAccion, AChangeDroppedAtThePrintPrintsTheStoredCertificateAndClosesTheCard)
{
    auto ficha = certificado(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(ficha);
    escribir(*ficha, "asunto", "Otro asunto");
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(impresas.size(), 1u);
    EXPECT_EQ(impresas.front().condcampo, "00001");
    // The label carries the stored subject and not "Otro asunto", which shows that the print did
    // not use the dropped text. A request without a label compares as "" and fails here.
    EXPECT_EQ(impresas.front().etiqueta.value_or(""), "Certificado Estado de la cubierta");
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "");
    EXPECT_EQ(app.db.first(certific, where(certific.cod_certif, "00001")).value()[certific.asunto],
              "Estado de la cubierta");
}

// A card that does not open (no commission, or nothing of its kind to show) gives back its toolbar button and
// its menu entries, as a card that closes does.
TEST_F(TrasLaAccion, ACardThatDoesNotOpenLeavesItsButtonAndEntriesAvailable)
{
    app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
        .require();
    struct Caso {
        const char* encargo;
        const char* menu;
        const char* entrada;
        const char* boton;
        const char* aviso;
    };
    // The first five rows have no current commission; the last three have commission 00001, which
    // holds no paper of the kind asked for.
    const Caso casos[] = {
        {"", "Documentos/Documentos/", "Ver Documento actual", "CmdDocumentos",
         "No existe Encargo seleccionado."},
        {"", "Documentos/Estudio y Análisis de Proyecto/", "Ver actual Estudio y Análisis de Proyecto",
         "CmdEstudios", "No existe Encargo seleccionado."},
        {"", "Documentos/Hoja de Presentación de documentos/", "Ver actual Hoja de Presentación", "CmdHojas",
         "No existe Encargo seleccionado."},
        {"", "Documentos/Certificados - Informes/", "Ver actual Certificado o Informe", "CmdCertificados",
         "No existe Encargo seleccionado."},
        {"", "Documentos/Final de Obra/", "Ver actual ficha de Estadística de Final de Obra", "CmdFinal_O",
         "No existe Encargo seleccionado."},
        {"00001", "Documentos/Documentos/", "Ver Documento actual", "CmdDocumentos",
         "No hay Documento para el Encargo seleccionado"},
        {"00001", "Documentos/Hoja de Presentación de documentos/", "Ver actual Hoja de Presentación",
         "CmdHojas", "No hay Hoja de Presentación para el Encargo seleccionado"},
        {"00001", "Documentos/Certificados - Informes/", "Ver actual Certificado o Informe", "CmdCertificados",
         "No hay Informes para el Encargo seleccionado"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.entrada) + " " + caso.encargo);
        const QString encargo = caso.encargo;
        // The title is looked up only for a real code: `find` gives an optional, and `value()` on
        // an empty one throws.
        app.encargo = {encargo, encargo.isEmpty()
                                    ? QString()
                                    : app.db.find(encargos.codigo, encargo).value()[encargos.titulo]};
        guion.espera(caso.aviso);
        elegirDelMenu(QString(caso.menu) + caso.entrada);
        QApplication::processEvents();
        ASSERT_TRUE(guion.cumplido());
        // FormPlantilla is a base of the cards, so this catches a card of whichever kind was left
        // open.
        EXPECT_FALSE(abierta<FormPlantilla>());
        QAction* boton = ventana->barra()->findChild<QAction*>(caso.boton);
        ASSERT_TRUE(boton);
        EXPECT_TRUE(boton->isEnabled());
        QAction* entrada = entradaDelMenu(QString(caso.menu) + caso.entrada);
        EXPECT_TRUE(entrada && entrada->isEnabled());
    }

    // The toolbar's buttons edit, and offer a new paper where there is none: refused, they stay available.
    app.encargo = {"00001", app.db.find(encargos.codigo, "00001").value()[encargos.titulo]};
    for (const auto& [boton, pregunta] :
         {std::pair{"CmdDocumentos", "¿Desea editar un Documento?"},
          std::pair{"CmdHojas", "¿Desea realizar una Hoja de Presentación?"},
          std::pair{"CmdCertificados", "¿Desea realizar un Informe o Certificado?"}}) {
        SCOPED_TRACE(boton);
        QAction* accion = ventana->barra()->findChild<QAction*>(boton);
        ASSERT_TRUE(accion);
        guion.espera(pregunta, Respuesta::No);
        clic(qobject_cast<QAbstractButton*>(ventana->barra()->widgetForAction(accion)));
        QApplication::processEvents();
        ASSERT_TRUE(guion.cumplido());
        EXPECT_FALSE(abierta<FormPlantilla>());
        EXPECT_TRUE(accion->isEnabled());
    }
}

// The toolbar's offer of a new paper where the commission has none opens it with every default a new one
// takes from its commission and the settings, as Nuevo does.
TEST_F(TrasLaAccion, APaperOfferedByTheToolbarTakesTheDefaultsOfANewOne)
{
    app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
        .require();
    app.ajustes._ncolegio = 12;
    app.db.execute("UPDATE encargos SET cobro_col = 1, mcontrato = 'MOD01', estudio = 1, f_o_estadi = 1 "
                   "WHERE codigo = '00001'");
    // Read after the update, this record is the source of the values expected in the document
    // further down.
    const Record encargo = app.db.find(encargos.codigo, "00001").value();
    app.encargo = {"00001", encargo[encargos.titulo]};
    entradaDelMenu("Documentos/Documentos/Nuevo Documento"); // the main window, with its toolbar
    // Null stands for a missing button as well as for no card opened, and the caller's ASSERT_TRUE
    // catches both. Inside, EXPECT_TRUE is used because an ASSERT cannot return from a lambda that
    // gives back a pointer.
    const auto ofrecida = [&](const char* boton, const char* pregunta) -> FormPlantilla* {
        QAction* accion = ventana->barra()->findChild<QAction*>(boton);
        if (!accion)
            return nullptr;
        guion.espera(pregunta, Respuesta::Si);
        clic(qobject_cast<QAbstractButton*>(ventana->barra()->widgetForAction(accion)));
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        return abierta<FormPlantilla>();
    };

    auto* hojaPres =
        dynamic_cast<FichaPresentacion*>(ofrecida("CmdHojas", "¿Desea realizar una Hoja de Presentación?"));
    ASSERT_TRUE(hojaPres);
    EXPECT_EQ(hojaPres->accion(), Accion::Nuevo);
    {
        // A reference into the open card, kept in its own block so that it is not used once the
        // card is cancelled.
        const Record& r = hojaPres->fila();
        EXPECT_EQ(r[presenta.cod_expte], "00001");
        // Commission 00001 had no sheet, yet the new one is 00002: codes are not counted per
        // commission. The document's 00003 below shows the same.
        EXPECT_EQ(r[presenta.cod_hoja], "00002");
        // The sheet takes this number from the settings changed above, whereas the document
        // further down takes its own from the commission.
        EXPECT_EQ(r[presenta.colegio], 12);
        EXPECT_EQ(r[presenta.fecha], Date(2024, 3, 15));
        EXPECT_TRUE(r[presenta.a_nota]);
        EXPECT_TRUE(r[presenta.cobro_col]);
        EXPECT_TRUE(r[presenta.a_minuta]);
        EXPECT_TRUE(r[presenta.a_contrato]);
        EXPECT_TRUE(r[presenta.adestudio]);
        EXPECT_TRUE(r[presenta.feficha]);
    }
    // The sheet is closed before the next offer, so that `abierta` finds the document's card and
    // not this one.
    clic(hojaPres->boton("Cmdcancelar1"));
    QApplication::processEvents();

    auto* documento = dynamic_cast<FichaDocumento*>(ofrecida("CmdDocumentos", "¿Desea editar un Documento?"));
    ASSERT_TRUE(documento);
    EXPECT_EQ(documento->accion(), Accion::Nuevo);
    {
        const Record& r = documento->fila();
        EXPECT_EQ(r[documen.cod_expte], "00001");
        EXPECT_EQ(r[documen.cod_hoja], "00003");
        EXPECT_EQ(r[documen.colegio], encargo[encargos.colegio]);
        EXPECT_EQ(r[documen.denomina], encargo[encargos.titulo]);
        EXPECT_EQ(r[documen.localidad], encargo[encargos.e_muni]);
        EXPECT_EQ(r[documen.fecha_do], encargo[encargos.fecha]);
        // This and the next value are fixed texts, unlike their neighbours, which are compared
        // with the commission's record.
        EXPECT_EQ(r[documen.autoridad], "Alcalde-Presidente");
        EXPECT_EQ(r[documen.institucio], "Ayuntamiento");
        EXPECT_EQ(r[documen.sr_pem], encargo[encargos.pem]);
    }
    clic(documento->boton("Cmdcancelar1"));
}

} // namespace
} // namespace tavorix::test
