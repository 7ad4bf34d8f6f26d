#include "clases/lista.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/marco.h"
#include "clases/pantallas/participantes.h"
#include "clases/pantallas/salida.h"
#include "forms/documents/ficha_certificado.h"
#include "forms/documents/ficha_documento.h"
#include "forms/documents/ficha_estudio.h"
#include "forms/documents/ficha_finalobra.h"
#include "forms/documents/ficha_presentacion.h"
#include "forms/documents/paginas_documento.h"
#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "platform/report/engine.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/documentos/catalogo.h"
#include "prgs/documentos/final_obra.h"
#include "prgs/output/informe.h"
#include "prgs/output/peticion.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <limits>

namespace tavorix::test {
namespace {

// Base of the card tests. The tests lean on the rows loaded here: commission 00001 starts with no
// document, certificate, sheet or study, while 00002 has documents 00001 (page 25) and 00002 (page
// 10) and one of each other paper. Changing those rows shifts the expected codes, since the next
// free document code, 00003, follows from them.
class FichaDocumentoTest : public ConPantallas {
protected:
    FichaDocumentoTest()
    {
        // The catalogue of models is read from the data file of the source tree rather than from
        // made-up rows, so the tests meet the real pages and model names. It goes in as one
        // transaction, and require() insists on its result before the documents are loaded.
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
    }

    // Opens the document card, on commission 00001 unless told otherwise. The parameters run
    // action, commission, code, whereas the request is filled as action, code, commission; both
    // are strings, so swapping them compiles and opens something else. An empty code leaves the
    // card to find the commission's document itself.
    std::unique_ptr<FichaDocumento> abrir(Accion accion, const QString& encargo = "00001",
                                          const QString& codigo = {})
    {
        return abrirFicha<FichaDocumento>(pantallas::fichaDocumento, {accion, codigo, encargo});
    }

    /// The key of the first model of a page.
    QString modeloDePagina(int pagina)
    {
        // Catalogue rows with opciones unset are folders, which may carry a page number too, so
        // they are passed over. The first match in catalogue order wins. A page without a model
        // gives an empty key, which the catalogue test rules out for pages 1 to 28.
        for (const Modelo& m : leerCatalogo(app.db, "D"))
            if (m.opciones && m.pagina == pagina)
                return m.key;
        return {};
    }

    /// A new document of the current commission, as the Documentos menu opens it, on the first model of the
    /// page, chosen with the mouse in the tree; the page it shows.
    QWidget* nuevoEnPagina(std::unique_ptr<FichaDocumento>& ficha, int pagina)
    {
        // The commission is made current and the request below leaves code and commission empty,
        // so the card has to take its commission from the environment. The title is read from the
        // stored row, because the tests that follow compare it with what the card shows or saves.
        app.encargo = {"00001", app.db.find(encargos.codigo, "00001").value()[encargos.titulo]};
        ficha = abrirFicha<FichaDocumento>(pantallas::fichaDocumento, {Accion::Nuevo, {}, {}});
        // The function returns a pointer, so the ASSERT macros, which need a void function, cannot
        // be used here. Failures come back as null instead, and the caller asserts on the result.
        if (!ficha)
            return nullptr;
        // A real click needs the node to have a place on screen: an item inside a closed branch
        // has no visual rectangle, so the tree is opened first, and each candidate is then
        // scrolled into the viewport before its centre is computed.
        QTreeWidget* arbol = ficha->arbol();
        arbol->expandAll();
        for (QTreeWidgetItem* nodo : arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
            if (nodo->data(0, Qt::UserRole).toString() == modeloDePagina(pagina)) {
                arbol->scrollToItem(nodo);
                QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(nodo).center());
                break;
            }
        // Reports null when the click did not bring up the wanted page, whether no node matched or
        // the card stayed where it was. The page returned belongs to the card held in the caller's
        // pointer, so it must not be used after that card is reset or replaced.
        if (ficha->paginaMostrada() != pagina)
            return nullptr;
        return ficha->findChild<QTabWidget*>()->currentWidget();
    }

    /// Clicks into a box of the page and types the text over what it holds.
    static void escribirEn(QWidget* pagina, const char* nombre, const QString& texto)
    {
        // Names repeat between pages, so the search is limited to the page given. A date box is a
        // composite of a line and a calendar button; the click and the typing have to go to its
        // inner line, hence the unwrapping before the null check.
        QWidget* caja = pagina->findChild<QWidget*>(nombre);
        if (auto* fecha = dynamic_cast<CajaFecha*>(caja))
            caja = fecha->texto();
        ASSERT_TRUE(caja) << nombre;
        QTest::mouseClick(caja, Qt::LeftButton);
        // The old content is selected so that typing replaces it. An empty text types nothing and
        // leaves the selection standing, so a caller who wants the box cleared has to press Delete
        // afterwards. Boxes that are not line edits get the text wherever the click put the
        // cursor.
        if (auto* linea = qobject_cast<QLineEdit*>(caja))
            linea->selectAll();
        teclear(texto);
    }
};

TEST_F(FichaDocumentoTest, TheCatalogueTreeIsSortedAtTheTopAndKeepsEachFoldersOrder)
{
    // The fields are key, parent, name, type and page, the last one being the flag that marks a
    // model. The rows are out of order on purpose for the checks: Zeta comes before Alfa at the
    // top, segundo before primero inside B, and X names a parent that is not there.
    const std::vector<Modelo> filas{
        {"B", "100_", "Zeta"},        {"A", "100_", "Alfa"},      {"B1", "B", "segundo", "02", 2, {}, {}, true},
        {"B0", "B", "primero", "01"}, {"X", "ninguno", "suelto"},
    };
    // Below the root 100_ there are two nodes, not three: X hangs on no known parent and is left
    // out. Alfa is sorted ahead of Zeta, while the children of Zeta keep the order of the rows, so
    // segundo stays first although its name and type sort later.
    const std::vector<NodoModelo> arbol = arbolDeModelos(filas, "100_");
    ASSERT_EQ(arbol.size(), 2u);
    EXPECT_EQ(arbol[0].modelo.concepto, "Alfa");
    ASSERT_EQ(arbol[1].hijos.size(), 2u);
    EXPECT_EQ(arbol[1].hijos[0].modelo.concepto, "segundo");
    // A model is looked up by its name, blanks around it ignored, together with its type. The name
    // alone is not enough: segundo with type 03 finds nothing, where 02 finds B1.
    EXPECT_EQ(modeloDe(filas, " segundo ", "02")->key, "B1");
    EXPECT_FALSE(modeloDe(filas, "segundo", "03"));
}

TEST_F(FichaDocumentoTest, ShippedCatalogueGivesEveryPageAModelThatFitsTheDocument)
{
    // The catalogue is read once for the row checks below, while the page loop goes through the
    // helper that the other tests depend on. A page without a model would make those tests fail
    // for a reason unrelated to what they check.
    const std::vector<Modelo> filas = leerCatalogo(app.db, "D");
    for (int pagina = 1; pagina <= 28; ++pagina)
        EXPECT_FALSE(modeloDePagina(pagina).isEmpty()) << pagina;
    for (const Modelo& m : filas) {
        EXPECT_LE(m.concepto.size(), 100);
        // A stored document keeps the name and type of its model, not its key, so reopening
        // depends on finding the model again by that pair. A model that this lookup missed could
        // be saved but would come back without its page.
        if (m.opciones) {
            EXPECT_TRUE(modeloDe(filas, m.concepto, m.tipo)) << m.key.toStdString();
        }
    }
}

TEST_F(FichaDocumentoTest, WithoutACommissionTheCardDoesNotOpen)
{
    // Both sources of a commission are emptied: the current one here and the one in the request
    // below. With either of them filled the card would have something to open on, and the refusal
    // would not be reached.
    app.encargo = {};
    guion.espera("No existe Encargo seleccionado.");
    EXPECT_TRUE(abrir(Accion::Nuevo, {})->cerradoAlAbrir());
}

TEST_F(FichaDocumentoTest, ANewDocumentNeedsAModelAndItsDatesAndSetsTheCommissionsFlagInTheSameSave)
{
    // The new card must offer a tree with more than one top node and start with values nobody
    // typed: the authority addressed and the name of the commission's member. They are checked
    // before any model is chosen, so they cannot come from a page.
    auto ficha = abrir(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    EXPECT_GT(ficha->arbol()->topLevelItemCount(), 1);
    EXPECT_EQ(ficha->fila()[documen.autoridad], "Alcalde-Presidente");
    EXPECT_EQ(ficha->fila()[documen.sl_col], "Begoña Núñez Arroyo");

    // The first attempt to save has no model, and the refusal for that comes ahead of the one
    // about dates. The dates are not looked at until a model has been chosen, which is why the
    // second refusal needs elegirNodo first.
    guion.espera("Debe seleccionar un modelo de documento");
    clic(ficha->boton("Cmdvalidar1"));

    // Page 25: its own act date must be typed; the other pages' dates are filled, not this one's.
    ficha->elegirNodo(modeloDePagina(25));
    EXPECT_EQ(ficha->paginaMostrada(), 25);
    // Both dates are emptied straight in the row, without passing through their boxes, so no rule
    // for entering or leaving a box has run when the save looks at them.
    ficha->fila().setValue(documen.fecha, Date());
    ficha->fila().setValue(documen.fecha_fo, Date());
    guion.espera("Debe introducir la fecha correspondiente del documento");
    clic(ficha->boton("Cmdvalidar1"));
    // The refusal moves the keyboard into the missing date, and entering the act date of this page
    // proposes today. The row therefore changes although the save was refused, while the table
    // still holds no document for the commission.
    EXPECT_EQ(ficha->paginaMostrada(), 25);
    EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), app.hoy()) << "its empty box, entered, takes today";
    EXPECT_TRUE(app.db.select(documen, where(documen.cod_expte, "00001")).empty());

    // With the dates the page asks for in place, the same button stores the document. A single row
    // is expected, since the two refused attempts must not have left anything behind, and its type
    // must be filled from the chosen model rather than left blank.
    ficha->fila().setValue(documen.fecha, app.hoy());
    ficha->fila().setValue(documen.fecha_fo, app.hoy());
    ficha->fila().setValue(documen.sl_licenc, app.hoy());
    clic(ficha->boton("Cmdvalidar1"));
    const Records guardados = app.db.select(documen, where(documen.cod_expte, "00001"));
    ASSERT_EQ(guardados.size(), 1u);
    EXPECT_FALSE(guardados.front()[documen.tipo].trimmed().isEmpty());
    // Validar too marks the commission, so the document is found in the tree of documents.
    EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.documentos]);
}

// A new document brings none of the page's own dates: a certificate or a request is not dated today behind
// the user's back, and Aceptar waits until they are entered.
TEST_F(FichaDocumentoTest, ANewDocumentLeavesThePagesDatesForTheUserToEnter)
{
    // Pairs a page with the date columns that must still be empty once one of its models is
    // chosen. Pointers to the column descriptions are kept, so the same loop can read columns of
    // different pages from the row and print their names on failure.
    struct Caso {
        int pagina;
        std::vector<const FieldBase*> fechas;
    };
    const Caso casos[]{
        {5, {&documen.fecha_fo}},
        {7, {&documen.fecha, &documen.fecha_fo, &documen.fecha_arq}},
        {9, {&documen.fecha_fo, &documen.fecha_arq}},
        {10, {&documen.sl_fecha, &documen.sl_licenc}},
        {11, {&documen.sr_fecha}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pagina);
        auto ficha = abrir(Accion::Nuevo);
        ASSERT_TRUE(ficha);
        // Choosing the model comes before the dates are read, because the page is what decides
        // which dates matter. After the refused Aceptar the table must still be empty, so the next
        // case starts from the same state without any clearing.
        ficha->elegirNodo(modeloDePagina(caso.pagina));
        ASSERT_EQ(ficha->paginaMostrada(), caso.pagina);
        for (const FieldBase* fecha : caso.fechas) {
            EXPECT_TRUE(ficha->fila().value(*fecha).toDate().isEmpty()) << fecha->name().toStdString();
        }
        guion.espera("Debe introducir la fecha correspondiente del documento");
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_TRUE(app.db.select(documen, where(documen.cod_expte, "00001")).empty());
    }
}

// The page of the model chosen stands flush under the class of the document or sheet: its boxes start at the
// same left edge as the box above, with no frame of a hidden tab between them.
TEST_F(FichaDocumentoTest, ThePageOfTheModelLinesUpWithTheClassAboveIt)
{
    // The left edge, inside the card, of the leftmost thing the page shows.
    const auto izquierda = [](QWidget* pagina, QWidget* ficha) {
        // The search starts from the largest integer, so a page with no visible label or tick box
        // returns that value and fails the comparison instead of agreeing by accident. Positions
        // are mapped to the card, as widgets inside the tab and the label above it have different
        // parents.
        int borde = std::numeric_limits<int>::max();
        for (QWidget* hijo : pagina->findChildren<QWidget*>())
            if (hijo->isVisible() && (qobject_cast<QLabel*>(hijo) || qobject_cast<QCheckBox*>(hijo)))
                borde = std::min(borde, hijo->mapTo(ficha, QPoint()).x());
        return borde;
    };
    // Finds a label by its exact text, since these captions are looked up by what the user reads
    // and not by an object name. Null means the caption is missing, and the callers assert on it
    // before taking its position.
    const auto etiqueta = [](QWidget* ficha, const QString& texto) -> QWidget* {
        for (auto* rotulo : ficha->findChildren<QLabel*>())
            if (rotulo->text() == texto)
                return rotulo;
        return nullptr;
    };
    std::unique_ptr<FichaDocumento> documento;
    // Two pages of different make-up are measured against the same caption. The card is reset at
    // the end of the round, before the next one opens, and the page and label pointers die with
    // it.
    for (int numero : {3, 10}) {
        SCOPED_TRACE(numero);
        QWidget* pagina = nuevoEnPagina(documento, numero);
        ASSERT_TRUE(pagina);
        QWidget* clase = etiqueta(documento.get(), "Clase de Documento:");
        ASSERT_TRUE(clase);
        EXPECT_EQ(izquierda(pagina, documento.get()), clase->mapTo(documento.get(), QPoint()).x());
        documento.reset();
    }
    // The presentation sheet has its own card and caption, so the same measure is taken there on
    // the page shown at opening, without choosing a model first.
    auto hoja = abrirFicha<FichaPresentacion>(pantallas::fichaHojaPresentacion, {Accion::Nuevo, {}, "00001"});
    ASSERT_TRUE(hoja);
    QWidget* clase = etiqueta(hoja.get(), "Clase de Hoja:");
    ASSERT_TRUE(clase);
    EXPECT_EQ(izquierda(hoja->findChild<QTabWidget*>()->currentWidget(), hoja.get()),
              clase->mapTo(hoja.get(), QPoint()).x());
}

TEST_F(FichaDocumentoTest, ASavedDocumentReopensOnItsModelAndAChangeOfModelIsAskedFirst)
{
    {
        // The first card is destroyed at the end of this block. What the second one shows
        // therefore comes from what was stored, and not from widgets still alive.
        auto ficha = abrir(Accion::Nuevo);
        ficha->elegirNodo(modeloDePagina(10));
        ficha->fila().set(documen.sl_lic_exp, "LIC-7");
        ficha->fila().setValue(documen.sl_fecha, app.hoy());
        ficha->fila().setValue(documen.sl_licenc, app.hoy());
        clic(ficha->boton("Cmdaceptar1"));
    }
    // No code is given: the commission has just one document, so the card opens on it without
    // having to ask which. The page, 10, is not stored by this test but found again from the name
    // and type of the model.
    auto ficha = abrir(Accion::Editar);
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->paginaMostrada(), 10);
    EXPECT_EQ(ficha->fila()[documen.sl_lic_exp], "LIC-7");

    // The answer decides whether the choice stands. After No the page stays at 10 although node 3
    // was asked for; after Sí it moves to 3. The change to 4 that follows has no message queued,
    // since an accepted change is not questioned again while the card is open.
    guion.espera("Ha cambiado a otro modelo de Documento", Respuesta::No);
    ficha->elegirNodo(modeloDePagina(3));
    EXPECT_EQ(ficha->paginaMostrada(), 10);
    guion.espera("Ha cambiado a otro modelo de Documento", Respuesta::Si);
    ficha->elegirNodo(modeloDePagina(3));
    EXPECT_EQ(ficha->paginaMostrada(), 3);
    ficha->elegirNodo(modeloDePagina(4)); // asked once only
    EXPECT_EQ(ficha->paginaMostrada(), 4);
}

TEST_F(FichaDocumentoTest, SeeingACommissionWithoutDocumentsRefusesAndEditingOffersANewOne)
{
    // The same lack of documents is met in two ways. Looking has nothing to show, so the card
    // closes while opening; editing puts a question, and Sí turns the card into a new document,
    // seen in its action being Nuevo although Editar was asked for.
    guion.espera("No hay Documento para el Encargo seleccionado");
    EXPECT_TRUE(abrir(Accion::Ver)->cerradoAlAbrir());
    guion.espera("No hay Documentos para el Encargo seleccionado", Respuesta::Si);
    auto ficha = abrir(Accion::Editar);
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->accion(), Accion::Nuevo);
}

TEST_F(FichaDocumentoTest, ANewCertificateTakesThePlaceOfTheWorksAndEverySaveMarksTheCommission)
{
    // The new certificate starts with the town of the works and an asterisk for cod_prom before
    // anything is typed. The subject is filled next so that the blank town is the one thing left
    // for the save to refuse.
    auto ficha = abrirFicha<FichaCertificado>(pantallas::fichaCertificado, {Accion::Nuevo, {}, "00001"});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[certific.localidad], "SALAMANCA");
    EXPECT_EQ(ficha->fila()[certific.cod_prom], "*");
    ficha->fila().set(certific.asunto, "Estado de la obra");
    ficha->fila().set(certific.localidad, "");
    guion.espera("Localidad desconocida");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_TRUE(app.db.select(certific, where(certific.cod_expte, "00001")).empty());

    // Once the town is known again the certificate is stored and the commission's certifica mark
    // is set by Validar, without waiting for Aceptar. The mark is read back from the table and not
    // from the card.
    ficha->fila().set(certific.localidad, "Salamanca");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_EQ(app.db.select(certific, where(certific.cod_expte, "00001")).size(), 1u);
    EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.certifica]);
}

// Documents are numbered across the commissions that still exist: one whose commission is gone neither
// raises the next code nor leaves gaps to offer.
TEST_F(FichaDocumentoTest, ADocumentWhoseCommissionIsGoneIsNotCountedByTheNumbering)
{
    // The orphan holds code 00007 under commission 00009, which does not exist. Counted, it would
    // push the next code to 00008 or open the gap from 00003 to 00006. Left out, the highest code
    // is 00002 and the new document gets 00003 without a question.
    app.db.execute("INSERT INTO documen (cod_expte, cod_hoja, concepto) VALUES ('00009', '00007', 'Huérfano')");
    auto ficha = abrir(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_EQ(ficha->fila()[documen.cod_hoja], "00003");
}

// A new record of an automatically numbered list is offered each missing code in turn: Sí takes it, No
// offers the next, Cancelar adds after the highest. The documents, certificates and presentation sheets ask
// alike.
TEST_F(FichaDocumentoTest, ANewRecordIsOfferedTheCodesOfDeletedOnes)
{
    // Documents 00001 and 00004: 00002 and 00003 are missing.
    app.db.execute("UPDATE documen SET cod_hoja = '00004' WHERE cod_hoja = '00002'");
    const struct {
        std::vector<Respuesta> respuestas;
        QString codigo;
    } casos[] = {
        {{Respuesta::Si}, "00002"},
        {{Respuesta::No, Respuesta::Si}, "00003"},
        {{Respuesta::No, Respuesta::No}, "00005"},
        {{Respuesta::Cancelar}, "00005"},
    };
    // No case saves its card, so each starts from codes 00001 and 00004. Answering No twice runs
    // out of holes and gives 00005, the same as Cancelar at the first question. The answers are
    // queued before opening, because the questions come while the card is being opened.
    for (const auto& caso : casos) {
        for (const Respuesta respuesta : caso.respuestas)
            guion.espera("Hay registros eliminados.", respuesta);
        auto ficha = abrir(Accion::Nuevo);
        ASSERT_TRUE(ficha);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(ficha->fila()[documen.cod_hoja], caso.codigo) << caso.codigo.toStdString();
    }
    // The log still begins with the first question of the first case, whose title carries the code
    // being offered. That is 00002, the lowest hole, and not the code the new record would have
    // had otherwise.
    EXPECT_EQ(guion.mensajes.front().titulo, "Registro vacio: 00002");

    // The key column has a different name in each table, so it is chosen along with the table.
    // Adding 00003 beside the stored 00001 leaves 00002 as the single hole, which both cards must
    // then offer.
    for (const auto* tabla : {"certific", "presenta"}) {
        const QString clave = QString(tabla) == "certific" ? "cod_certif" : "cod_hoja";
        app.db.execute(QString("INSERT INTO %1 (%2, cod_expte) VALUES ('00003', '00002')").arg(tabla, clave));
    }
    guion.espera("¿Desea agregar con el nº de orden 00002?", Respuesta::Si);
    auto certificado = abrirFicha<FichaCertificado>(pantallas::fichaCertificado, {Accion::Nuevo, {}, "00001"});
    ASSERT_TRUE(certificado);
    EXPECT_EQ(certificado->fila()[certific.cod_certif], "00002");
    guion.espera("¿Desea agregar con el nº de orden 00002?", Respuesta::Si);
    auto hoja = abrirFicha<FichaPresentacion>(pantallas::fichaHojaPresentacion, {Accion::Nuevo, {}, "00001"});
    ASSERT_TRUE(hoja);
    EXPECT_EQ(hoja->fila()[presenta.cod_hoja], "00002");
}

// Numbered by hand, a list with gaps offers none of them: the new record takes the highest code plus one,
// unasked, and its code box is there to type another.
TEST_F(FichaDocumentoTest, ANewRecordNumberedByHandFollowsTheHighestCodeWithoutOfferingGaps)
{
    // The card, its table, the key column and the name of its counter are kept together, since
    // switching one list to manual numbering must go with clearing and filling the same list's
    // table.
    const struct {
        const char* tabla;
        const char* clave;
        Ficha pantalla;
        const char* lista;
    } casos[] = {
        {"documen", "cod_hoja", pantallas::fichaDocumento, "VRDOCUMENTOSLISTA"},
        {"certific", "cod_certif", pantallas::fichaCertificado, "VRCERTIFICADOSLISTA"},
        {"presenta", "cod_hoja", pantallas::fichaHojaPresentacion, "VRPRESENTACIONLISTA"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tabla);
        // The counter is found by the name of its list and changed in the shared settings, so it
        // has to be done before the card opens and picks a code. The search result is used
        // directly: a misspelt list name would have no counter to change.
        std::ranges::find(app.ajustes._acontador, QString(caso.lista), &Contador::lista)->automatico = false;
        app.db.execute(QString("DELETE FROM %1").arg(caso.tabla));
        // With 00001 and 00004 stored, automatic numbering would offer 00002 and 00003. Here the
        // expected code is 4 + 1 = 00005 with an empty message log, and the box must be both
        // enabled and writable, since either of the two alone would still block typing.
        app.db.execute(QString("INSERT INTO %1 (%2, cod_expte) VALUES ('00001', '00002'), ('00004', '00002')")
                           .arg(caso.tabla, caso.clave));
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(ficha);
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        auto* codigo = ficha->findChild<QLineEdit*>(caso.clave);
        ASSERT_TRUE(codigo);
        EXPECT_EQ(codigo->text(), "00005");
        EXPECT_TRUE(codigo->isEnabled() && !codigo->isReadOnly());
    }
}

// The numbering counts a document once however many rows carry its code: with 00001, 00002 twice and 00004,
// three documents stand below the highest code 4, so 00003 is missing and offered.
TEST_F(FichaDocumentoTest, TheNumberingCountsADocumentOfTwoRowsOnce)
{
    // The tables end up with four rows and a highest code of 4. Comparing rows with the highest
    // code would find 4 = 4 and no gap; counting different codes finds 3 < 4, and 00003 is
    // offered.
    app.db.execute("INSERT INTO documen (cod_expte, cod_hoja, concepto) VALUES ('00002', '00002', 'Copia'), "
                   "('00001', '00004', 'Acta')");
    guion.espera("Hay registros eliminados.", Respuesta::Si);
    auto ficha = abrir(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->fila()[documen.cod_hoja], "00003");
}

// Document codes run across every commission; a document whose commission is gone no longer counts, so the
// new one follows the highest code of the others and no gap below that orphan is offered.
TEST_F(FichaDocumentoTest, ANewDocumentFollowsTheCodesOfEveryCommissionButNotOfOnesThatAreGone)
{
    // Codes 00001 and 00002 belong to commission 00002 and 00003 to 00001, so the next is 00004
    // although the card opens on 00001. The orphan 00009 would give 00010 if it were counted.
    app.db.execute("INSERT INTO documen (cod_expte, cod_hoja, concepto) VALUES ('00001', '00003', 'Acta'), "
                   "('00077', '00009', 'De un encargo borrado')");
    // The number of messages is noted before the opening and compared afterwards, so an unwanted
    // offer of a gap shows up as a difference, with its text in the failure.
    const std::size_t antes = guion.mensajes.size();
    auto ficha = abrir(Accion::Nuevo, "00001");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[documen.cod_hoja], "00004");
    EXPECT_EQ(guion.mensajes.size(), antes) << guion.mensajes.back().texto.toStdString();
}

// A list that has reached its last code gives a new record none, in either numbering mode: the record is
// dropped, and the card only shows, with nothing to store, print or write, and hands back nothing.
TEST_F(FichaDocumentoTest, ANewRecordOfAFullListIsDroppedAndTheCardOnlyShows)
{
    // Adds to the table, key, card and counter the numbering mode and the message of the print
    // button. Automatic numbering has one hundred thousand less one codes to fill in principle,
    // yet a single row at 99999 is enough to reach the end.
    const struct {
        const char* tabla;
        const char* clave;
        Ficha pantalla;
        const char* lista;
        bool automatico;
        Mensaje impresion; ///< what Imprimir says, since there is nothing to print
    } casos[] = {
        {"documen",
         "cod_hoja",
         pantallas::fichaDocumento,
         "VRDOCUMENTOSLISTA",
         true,
         {"No es posible imprimir un Documento inexistente", "Documentos", Icono::Stop}},
        {"certific",
         "cod_certif",
         pantallas::fichaCertificado,
         "VRCERTIFICADOSLISTA",
         true,
         {"No se ha redactado el Informe o Certificado correspondiente", "Imprimir Informe o Certificado",
          Icono::Aviso}},
        {"presenta",
         "cod_hoja",
         pantallas::fichaHojaPresentacion,
         "VRPRESENTACIONLISTA",
         true,
         {"No es posible imprimir una Hoja de Presentación inexistente", "Hoja de Presentación de Documentos",
          Icono::Stop}},
        {"documen",
         "cod_hoja",
         pantallas::fichaDocumento,
         "VRDOCUMENTOSLISTA",
         false,
         {"No es posible imprimir un Documento inexistente", "Documentos", Icono::Stop}},
        {"presenta",
         "cod_hoja",
         pantallas::fichaHojaPresentacion,
         "VRPRESENTACIONLISTA",
         false,
         {"No es posible imprimir una Hoja de Presentación inexistente", "Hoja de Presentación de Documentos",
          Icono::Stop}},
    };
    // The print dialog is replaced by a counter. It must stay at zero, since with no record the
    // print button has to stop at its own message and not get as far as asking for copies.
    int impresas = 0;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion&) -> Formulario* {
        ++impresas;
        return nullptr;
    });
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.tabla) + (caso.automatico ? " automatic" : " manual"));
        std::ranges::find(app.ajustes._acontador, QString(caso.lista), &Contador::lista)->automatico =
            caso.automatico;
        app.db.execute(QString("DELETE FROM %1").arg(caso.tabla));
        app.db.execute(
            QString("INSERT INTO %1 (%2, cod_expte) VALUES ('99999', '00002')").arg(caso.tabla, caso.clave));
        guion.espera("Se ha alcanzado el límite de admitido de 99999 registros");
        // The log is shared by all the rounds, so the expected total is worked out from its
        // present size: one more for the limit message that opening brings. The single print
        // message adds another, which gives the avisos + 1 compared at the end of the round.
        const std::size_t avisos = guion.mensajes.size() + 1;
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(ficha);
        EXPECT_TRUE(guion.cumplido());
        // Opened to add, the card ends in Ver with an empty cursor. The buttons that would store,
        // undo or write something are hidden, and the code box is shut, so the user cannot type a
        // code into a record that is not there.
        EXPECT_EQ(ficha->accion(), Accion::Ver);
        EXPECT_TRUE(ficha->cursor().isEmpty());
        for (const char* oculto : {"Cmdaceptar1", "Cmdvalidar1", "Cmdcancelar1", "Cmdword1"})
            EXPECT_TRUE(ficha->boton(oculto)->isHidden()) << oculto;
        auto* codigo = ficha->findChild<QLineEdit*>(caso.clave);
        ASSERT_TRUE(codigo);
        EXPECT_FALSE(codigo->isEnabled());
        // A card that only shows offers its print, which finds nothing to print.
        ASSERT_TRUE(ficha->boton("Cmdimprimir1")->isVisible());
        // The message is matched by its text on the way and its title and icon are compared
        // afterwards, because the three kinds of card word them differently. The card must still
        // be standing after it: a print that finds nothing does not close it.
        guion.espera(caso.impresion.texto);
        clic(ficha->boton("Cmdimprimir1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, caso.impresion.titulo);
        EXPECT_EQ(guion.mensajes.back().icono, caso.impresion.icono);
        EXPECT_EQ(impresas, 0);
        EXPECT_TRUE(ficha->isVisible());
        clic(ficha->boton("Cmdsalir1"));
        // Salir gives back an empty value here, unlike a card on show with a record, which gives
        // its commission. The table keeps its one row, so nothing was added for the dropped
        // record.
        EXPECT_EQ(ficha->valorSalida(), "");
        EXPECT_EQ(app.db.scalar(QString("SELECT count(*) FROM %1").arg(caso.tabla)).toNumber(), 1);
        EXPECT_EQ(guion.mensajes.size(), avisos + 1) << guion.mensajes.back().texto.toStdString();
    }
}

// A new document's site direction date is its commission's date, not the day it is made; a new end-of-works
// sheet starts with none of its three choices made, and saving it asks for the first.
TEST_F(FichaDocumentoTest, ANewRecordTakesItsCommissionsValuesAndLeavesItsChoicesBlank)
{
    auto documento = abrir(Accion::Nuevo);
    ASSERT_TRUE(documento);
    // The commission's date is first required to differ from today. If they were equal, a card
    // that wrongly took today would pass the comparison that follows.
    const Record encargo = *app.db.find(encargos.codigo, "00001");
    ASSERT_NE(encargo[encargos.fecha], app.hoy());
    EXPECT_EQ(documento->fila()[documen.fecha_do], encargo[encargos.fecha]);

    auto hoja = abrirFicha<FichaFinalObra>(pantallas::fichaFinalObra, {Accion::Nuevo, {}, "00001"});
    ASSERT_TRUE(hoja);
    // Zero stands for no choice in these three columns. They are checked before the keyboard
    // touches the card, as moving through a list could select an entry.
    for (const Integer* eleccion : {&final_ob.tipo_ob, &final_ob.promotor, &final_ob.ejecucion})
        EXPECT_EQ(hoja->fila()[*eleccion], 0) << eleccion->name().toStdString();
    // The date goes through its box, with slashes and then Tab, so that it is taken in as a user's
    // entry. The total and the dwellings' surface are both 100, so the sum agrees and the missing
    // type of works is what stops the save.
    QWidget* fin = hoja->control(final_ob.fecha_f_o)->widget();
    fin->setFocus();
    teclear("01/05/2024");
    pulsar(Qt::Key_Tab);
    hoja->fila().set(final_ob.sup_total, 100);
    hoja->fila().set(final_ob.s_vivien, 100);
    guion.espera("Tipo de Obra DESCONOCIDO");
    clic(hoja->boton("Cmdvalidar1"));
    EXPECT_TRUE(app.db.select(final_ob, where(final_ob.cod_expte, "00001")).empty());
}

TEST(FinalObra, TheChecksStopInOrderAndTheLastTwoMayBeAccepted)
{
    // A set of figures that passes the checks; 150 is the total surface and 120 + 30 its parts.
    // The cases change as little of it as possible, so the message obtained can be laid at the
    // door of that change.
    const CifrasFinalObra buena{true, 150, 120, 30, 1, 1, 1, 1, 12};
    EXPECT_FALSE(avisoFinalObra(buena));
    struct Caso {
        CifrasFinalObra cifras;
        QString mensaje;
        bool aceptable;
    };
    // Returns a changed copy, leaving the good figures as they were for the next case. The change
    // is passed as a function so that one case can alter two figures at once, as the last one
    // does.
    auto con = [&](auto cambio) {
        CifrasFinalObra c = buena;
        cambio(c);
        return c;
    };
    // A total of 140 against parts of 150 breaks the sum. The last flag tells a refusal from a
    // warning the user may accept: no buildings, or 2 dwellings in 3 buildings, can be let
    // through, while a missing date, sum or promoter cannot.
    const std::vector<Caso> casos{
        {con([](auto& c) { c.conFecha = false; }), "FECHA de Final de Obra DESCONOCIDA", false},
        {con([](auto& c) { c.supTotal = 140; }), " La SUMA de Superficies", false},
        {con([](auto& c) { c.promotor = 0; }), "Clase de Promotor DESCONOCIDO", false},
        {con([](auto& c) { c.edificios = 0; }), "Nº de Edificios DESCONOCIDO", true},
        {con([](auto& c) { c.edificios = 3, c.viviendas = 2; }), "Nº de Viviendas menor de nº de Edificios",
         true},
    };
    for (const Caso& caso : casos) {
        const auto aviso = avisoFinalObra(caso.cifras);
        ASSERT_TRUE(aviso) << caso.mensaje.toStdString();
        EXPECT_TRUE(aviso->mensaje.texto.startsWith(caso.mensaje));
        EXPECT_EQ(aviso->aceptable, caso.aceptable);
    }
    // Euros are counted in thousands and pesetas in millions, to one decimal: 12,345.67 gives 12.3
    // and 123,456,789 gives 123.5. The euro is recognised in spite of the blanks and the small
    // letter; taken for pesetas, the first amount would have come to 0.0.
    EXPECT_EQ(liquidacionEstadistica(*Decimal::parse(u"12345.67"), " euro "), *Decimal::parse(u"12.3"));
    EXPECT_EQ(liquidacionEstadistica(Decimal(123456789), "PTA"), *Decimal::parse(u"123.5"));
}

TEST_F(FichaDocumentoTest, EditingASheetThatIsMissingMakesOneAndNewOnAnExistingSheetEditsIt)
{
    // Asked to edit a sheet that does not exist, the card becomes a new one and takes the
    // college's file number from the commission. No question is queued, as the change is made
    // without asking.
    auto nueva = abrirFicha<FichaFinalObra>(pantallas::fichaFinalObra, {Accion::Editar, {}, "00001"});
    ASSERT_TRUE(nueva);
    EXPECT_EQ(nueva->accion(), Accion::Nuevo);
    EXPECT_EQ(nueva->fila()[final_ob.expte_col].trimmed(), "24/0117");

    // In the opposite case the card says that the commission already has its sheet and opens that
    // one. The surface of 120 proves it is the stored row, as a new one would not have that
    // figure.
    guion.espera("Ya existe Ficha de estadística F.O. para el encargo seleccionado: 00002");
    auto existente = abrirFicha<FichaFinalObra>(pantallas::fichaFinalObra, {Accion::Nuevo, {}, "00002"});
    ASSERT_TRUE(existente);
    EXPECT_EQ(existente->accion(), Accion::Editar);
    EXPECT_EQ(existente->fila()[final_ob.sup_total], 120);
}

// Each card is captioned by its commission's stored title, or says it has none; the works name typed on a
// document is the commission's title only once the user confirms it.
TEST_F(FichaDocumentoTest, EachCardIsCaptionedByItsCommissionsTitle)
{
    struct Caso {
        Ficha pantalla;
        const char* conTitulo;
        const char* sinTitulo;
    };
    // The title is read trimmed, because the column may be padded and the captions are compared
    // whole. The title of the other commission is then emptied, so that the loop meets the
    // captions of cards without one.
    const QString titulo = app.db.find(encargos.codigo, "00002").value()[encargos.titulo].trimmed();
    app.db.execute("UPDATE encargos SET titulo = '' WHERE codigo = '00001'");
    for (const Caso& caso :
         {Caso{pantallas::fichaDocumento, "Documento: ", "Documento   [Nuevo]"},
          Caso{pantallas::fichaHojaPresentacion, "Hoja de Presentación: ", "Hoja de Presentación   [Nuevo]"},
          Caso{pantallas::fichaCertificado, "Informes del Encargo: ", "Informes y Certificados   [Nuevo]"},
          Caso{pantallas::fichaEstudio,
               "Estudio y Análisis de Proyecto: ", "Estudio y Análisis de Proyecto  [Nuevo]"},
          Caso{pantallas::fichaFinalObra, "Ficha estadistica F.O.: ", "Ficha estadística F.O. [Nuevo]"}}) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto sinTitulo = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(sinTitulo);
        EXPECT_EQ(sinTitulo->windowTitle(), caso.sinTitulo);
    }

    // The row and the caption must part ways here: the typed words go into the document's denomina
    // as soon as the box is left, while the caption keeps the commission's title, which has not
    // been changed.
    auto ficha = abrir(Accion::Editar, "00002", "00002");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->windowTitle(), "Documento: " + titulo);
    auto* obra = ficha->findChild<QWidget*>("TituloEncargo");
    ASSERT_TRUE(obra && obra->isVisible());
    QTest::mouseClick(obra, Qt::LeftButton);
    pulsar(Qt::Key_End);
    teclear(" y patio");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[documen.denomina].trimmed(), titulo + " y patio");
    EXPECT_EQ(ficha->windowTitle(), "Documento: " + titulo);
}

// A new document or sheet gives the keyboard to the tree of models, and then to the code box when the user
// is to type the code.
TEST_F(FichaDocumentoTest, UnderManualNumberingANewRecordsCodeBoxTakesTheKeyboard)
{
    // Holds the position of the card's counter in the settings' list of counters: 4 for documents,
    // 7 for presentation sheets and 1 for certificates. These are indexes, so reordering that list
    // would switch the mode of some other kind of record.
    struct Caso {
        Ficha pantalla;
        int contador;
        const char* codigo;
        const char* sinCodigo; ///< where the keyboard goes under automatic numbering
    };
    for (const Caso& caso : {Caso{pantallas::fichaDocumento, 4, "cod_hoja", "oleTree"},
                             Caso{pantallas::fichaHojaPresentacion, 7, "cod_hoja", "oleTree"},
                             Caso{pantallas::fichaCertificado, 1, "cod_certif", "tipo"}}) {
        for (const bool automatico : {true, false}) {
            SCOPED_TRACE(std::string(caso.pantalla.nombre) + (automatico ? " automatic" : " manual"));
            // The mode is set in the settings before the card opens, as it decides where the
            // keyboard lands. A certificate has no tree of models, so under automatic numbering it
            // starts on its type instead.
            app.ajustes._acontador[caso.contador].automatico = automatico;
            auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Nuevo, {}, "00002"});
            ASSERT_TRUE(ficha);
            EXPECT_EQ(enfocado(), automatico ? caso.sinCodigo : caso.codigo);
        }
    }
}

// The study and the end-of-works sheet are one a commission: shown for a commission that has none, the card
// opens empty, prints nothing and answers no code.
TEST_F(FichaDocumentoTest, SeeingAStudyOrASheetThatIsMissingShowsAnEmptyCard)
{
    struct Caso {
        Ficha pantalla;
        const char* sinRegistro;
    };
    // The request leaves out both code and commission, so the cards must look up the current
    // commission, which has neither paper. They open with no record instead of closing, which sets
    // them apart from the document card in the same situation.
    app.encargo = {"00001", app.db.find(encargos.codigo, "00001").value()[encargos.titulo]};
    for (const Caso& caso :
         {Caso{pantallas::fichaEstudio, "No se ha redactado el ESTUDIO correspondiente"},
          Caso{pantallas::fichaFinalObra, "No se han rellenado los datos de Final de Obra"}}) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Ver, {}, {}});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        // Only showing is possible, so Aceptar is gone while Salir remains. Salir gives back an
        // empty value because there is no record whose commission it could answer.
        EXPECT_TRUE(ficha->boton("Cmdaceptar1")->isHidden());
        ASSERT_FALSE(ficha->boton("Cmdsalir1")->isHidden());
        guion.espera(caso.sinRegistro);
        clic(ficha->boton("Cmdimprimir1"));
        clic(ficha->boton("Cmdsalir1"));
        EXPECT_EQ(ficha->valorSalida().trimmed(), "");
        EXPECT_TRUE(guion.cumplido());
    }
    // Opening and printing must not have created the missing record, as editing would. Both tables
    // are still without a row for the commission.
    EXPECT_TRUE(app.db.select(estudio, where(estudio.cod_expte, "00001")).empty());
    EXPECT_TRUE(app.db.select(final_ob, where(final_ob.cod_expte, "00001")).empty());
}

// The end-of-works sheet's value is in its commission's currency: the caption beside it and the figure in
// thousands follow the commission's, whatever the sheet stored before.
TEST_F(FichaDocumentoTest, TheSheetsValueIsCaptionedAndCountedInTheCommissionsCurrency)
{
    // The commission and the sheet are given opposite currencies on purpose: with equal ones, a
    // card that read the sheet's own column would give the same caption and figure as one that
    // reads the commission's.
    struct Caso {
        const char* delEncargo;
        const char* deLaFicha;
        const char* rotulo;
        const char* liquidacion;
    };
    // The same amount of 12345.67 is typed in both rounds. Counted in thousands it gives 12.3 and
    // in millions 0.012, which becomes 0.0 with one decimal, so the stored figure tells which unit
    // was used.
    for (const Caso& caso : {Caso{"Euro", "PTA", "Euros", "12.3"}, Caso{"PTA", "Euro", "Ptas", "0.0"}}) {
        SCOPED_TRACE(caso.delEncargo);
        app.db.execute("UPDATE encargos SET moneda = ? WHERE codigo = '00002'", {QString(caso.delEncargo)});
        app.db.execute("UPDATE final_ob SET moneda = ? WHERE cod_expte = '00002'", {QString(caso.deLaFicha)});
        auto ficha = abrirFicha<FichaFinalObra>(pantallas::fichaFinalObra, {Accion::Editar, {}, "00002"});
        ASSERT_TRUE(ficha);
        // The caption has no known name, so the labels are searched by text. It must also be
        // visible: a hidden label with the right text does not count.
        bool rotulado = false;
        for (const QLabel* etiqueta : ficha->findChildren<QLabel*>())
            rotulado = rotulado || (etiqueta->text() == caso.rotulo && etiqueta->isVisible());
        EXPECT_TRUE(rotulado);
        auto* valor = ficha->findChild<QLineEdit*>("valor_liq");
        // The click selects the box and Tab leaves it; the figure in thousands is computed on
        // leaving, so reading the row before Tab would find the earlier value.
        QTest::mouseClick(valor, Qt::LeftButton);
        teclear("12345.67");
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila()[final_ob.liquidacio], *Decimal::parse(QString(caso.liquidacion)));
    }
}

TEST_F(FichaDocumentoTest, APresentationSheetNeedsAModelAndMarksItsCommission)
{
    // The a_nota tick is on by default in a new sheet. The first Validar has no model chosen, so
    // it is refused and must not reach the table, where one row is counted at the end.
    auto ficha = abrirFicha<FichaPresentacion>(pantallas::fichaHojaPresentacion, {Accion::Nuevo, {}, "00001"});
    ASSERT_TRUE(ficha);
    EXPECT_TRUE(ficha->fila()[presenta.a_nota]);
    guion.espera("Hoja de Presentación de Documentos desconocida");
    clic(ficha->boton("Cmdvalidar1"));

    // The loop does not stop at the first hit, so the last model of page 6 is the one used. Any of
    // them serves, since the check is on the page and its boxes.
    QString modelo;
    for (const Modelo& m : leerCatalogo(app.db, "P"))
        if (m.opciones && m.pagina == 6)
            modelo = m.key;
    ficha->elegirNodo(modelo);
    EXPECT_EQ(ficha->paginaMostrada(), 6);
    // "Final de obra parcial" governs the boxes of the partial completion.
    auto* copias = ficha->findChild<QWidget*>("eefejempla");
    ASSERT_TRUE(copias);
    EXPECT_FALSE(copias->isEnabled());
    // The governing tick is set in the row and not with the mouse. After the save there is exactly
    // one sheet for the commission, and the commission's hoja_pres mark is set in the same step.
    ficha->fila().set(presenta.eefinalp, true);
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_EQ(app.db.select(presenta, where(presenta.cod_expte, "00001")).size(), 1u);
    EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.hoja_pres]);
}

TEST_F(FichaDocumentoTest, AStudyIsOneACommissionAndValidarMarksTheCommission)
{
    // A commission has one study, so New on 00002 turns into editing the stored one, after a
    // message. The instruction EHE-08 is a value of that stored study and shows that no new row
    // was started.
    guion.espera("Ya existe Estudio y Análisis de Proyecto para el encargo seleccionado: 00002");
    auto existente = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Nuevo, {}, "00002"});
    ASSERT_TRUE(existente);
    EXPECT_EQ(existente->accion(), Accion::Editar);
    EXPECT_EQ(existente->fila()[estudio.pro_est_in], "EHE-08");

    // The reverse change: editing a study that is missing starts one. It begins as type 1 and with
    // enc_antes ticked, both of which are values given by the card and not by the user.
    auto nuevo = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Editar, {}, "00001"});
    ASSERT_TRUE(nuevo);
    EXPECT_EQ(nuevo->accion(), Accion::Nuevo);
    EXPECT_TRUE(nuevo->fila()[estudio.enc_antes]);
    EXPECT_EQ(nuevo->fila()[estudio.tipo], 1);
    // A service that is missing takes a proposal; once it is there, the proposal goes.
    nuevo->findChild<QTabWidget*>()->setCurrentIndex(3);
    auto* propuesta = nuevo->findChild<QWidget*>("ser_acce_p");
    ASSERT_TRUE(propuesta);
    EXPECT_FALSE(propuesta->isEnabled());
    clic(nuevo->findChild<QCheckBox*>("ser_acceno"));
    EXPECT_TRUE(propuesta->isEnabled());
    // A proposal is written so that there is something to lose. Ticking that the access exists
    // must clear the text and untick the opposite box, otherwise the study would hold a proposal
    // for something it says is there.
    nuevo->fila().set(estudio.ser_acce_p, "Por detrás");
    clic(nuevo->findChild<QCheckBox*>("ser_accesi"));
    EXPECT_EQ(nuevo->fila()[estudio.ser_acce_p].trimmed(), "");
    EXPECT_FALSE(nuevo->fila()[estudio.ser_acceno]);
    clic(nuevo->boton("Cmdvalidar1"));
    EXPECT_EQ(app.db.select(estudio, where(estudio.cod_expte, "00001")).size(), 1u);
    EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.estudio]);
}

// The study's tick boxes open, close and empty the entries that hang on them, as each pair's rule says.
TEST_F(FichaDocumentoTest, TheStudysTicksGovernTheirEntries)
{
    auto ficha = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Editar, {}, "00002"});
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    // The tab is clicked with the mouse at the centre of its header, so the page changes as it
    // does for a user, including what happens to the box that had the keyboard.
    const auto irA = [&](int pagina) {
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(pagina).center());
    };
    // Boxes are looked for inside the page in front and not in the whole card, since some names
    // are used on more than one page of the study.
    const auto marcar = [&](const char* nombre) {
        clic(paginas->currentWidget()->findChild<QCheckBox*>(nombre));
    };
    const auto caja = [&](const char* nombre) { return paginas->currentWidget()->findChild<QWidget*>(nombre); };
    // A multi-line box takes its mouse events in its viewport and not in the widget itself, so the
    // click is sent there. The assertion leaves this helper alone and not the test, whose next
    // check then reports the missing text.
    const auto escribir = [&](const char* nombre, const QString& texto) {
        auto* renglones = qobject_cast<QPlainTextEdit*>(caja(nombre));
        ASSERT_TRUE(renglones) << nombre;
        QTest::mouseClick(renglones->viewport(), Qt::LeftButton);
        teclear(texto);
    };
    // A reference to the card's live row and not a copy: every comparison below reads what the
    // last click left in it.
    const Record& f = ficha->fila();

    // What was done before the study: the two ticks stay opposite while the second is clicked.
    irA(0);
    // Ticking that something was done after the study unticks the opposite box and opens the text.
    // Unticking it restores the opposite one and shuts the text, but keeps what was written, in
    // case the tick was a slip.
    marcar("enc_post");
    EXPECT_FALSE(f[estudio.enc_antes]);
    EXPECT_TRUE(caja("enc_postt")->isEnabled());
    escribir("enc_postt", "Catas");
    marcar("enc_post");
    EXPECT_TRUE(f[estudio.enc_antes]);
    EXPECT_FALSE(caja("enc_postt")->isEnabled());
    EXPECT_EQ(f[estudio.enc_postt], "Catas") << "unticked, the text is kept";
    // The second way of closing the text: ticking enc_antes directly. Here the text is dropped as
    // well, so the two ways of reaching the same pair of ticks differ in what they leave behind.
    marcar("enc_post");
    marcar("enc_antes");
    EXPECT_FALSE(f[estudio.enc_post]);
    EXPECT_EQ(f[estudio.enc_postt], "");
    EXPECT_FALSE(caja("enc_postt")->isEnabled());

    // A finding unticked loses its text.
    irA(1);
    // The box is opened, filled and closed with the same tick. In contrast with the text of the
    // first page, unticking the finding empties its explanation at once.
    marcar("sol_varia");
    EXPECT_TRUE(caja("sol_variat")->isEnabled());
    escribir("sol_variat", "Retranqueo");
    marcar("sol_varia");
    EXPECT_EQ(f[estudio.sol_variat], "");
    EXPECT_FALSE(caja("sol_variat")->isEnabled());

    // Water: the study has it; missing, it takes a proposal, which its being there again empties.
    irA(3);
    // The stored study must have water ticked as present, or the first click would not be a change
    // from yes to no. The assertion guards that starting point.
    ASSERT_TRUE(f[estudio.ser_aguasi]);
    marcar("ser_aguano");
    EXPECT_FALSE(f[estudio.ser_aguasi]);
    EXPECT_TRUE(caja("ser_agua_p")->isEnabled());
    escribir("ser_agua_p", "Pozo");
    marcar("ser_aguasi");
    EXPECT_FALSE(f[estudio.ser_aguano]);
    EXPECT_EQ(f[estudio.ser_agua_p], "");
    EXPECT_FALSE(caja("ser_agua_p")->isEnabled());
    // A click on the ticked box takes it away without ticking the other one, so the pair has a
    // third state with neither set. Code that treats one as the opposite of the other would get
    // this wrong.
    marcar("ser_aguasi");
    EXPECT_FALSE(f[estudio.ser_aguasi]);
    EXPECT_FALSE(f[estudio.ser_aguano]);

    // The moulds unticked keep their number, shut.
    irA(4);
    // The number of moulds starts at 6 with its box open. Unticking shuts the box but leaves the 6
    // in the row, so shutting a box and emptying it are separate effects in this card.
    ASSERT_TRUE(caja("ed_n_prob")->isEnabled());
    marcar("ed_probeta");
    EXPECT_FALSE(caja("ed_n_prob")->isEnabled());
    EXPECT_EQ(f[estudio.ed_n_prob], 6);
}

TEST_F(FichaDocumentoTest, TheStudysSentencesRunOverSeveralLinesAndAreStoredOnOneWithinTheirWidth)
{
    auto ficha = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Editar, {}, "00002"});
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    // Pastes a text into the named box of a page and gives the box back, or null when there is
    // none to use. The whole content is selected first, so the paste replaces it. The clipboard is
    // used because typing a line break would be taken as Enter by these boxes.
    const auto pegar = [&](int pagina, const char* nombre, const QString& texto) {
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(pagina).center());
        // The title and the observations stand in the simplified set too: the box is the one on the page.
        QPlainTextEdit* caja = nullptr;
        for (QPlainTextEdit* una : ficha->findChildren<QPlainTextEdit*>(nombre))
            if (una->isVisible())
                caja = una;
        EXPECT_TRUE(caja && caja->isEnabled()) << nombre;
        if (!caja)
            return caja;
        QTest::mouseClick(caja->viewport(), Qt::LeftButton);
        QApplication::clipboard()->setText(texto);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_V, Qt::ControlModifier);
        return caja;
    };
    // The text has both kinds of line break, and each must turn into one blank: 23 characters of
    // words plus 150 x make 173 on a single line, more than the columns hold, so the cut at the
    // column's width is put to the test as well.
    const QString pegado = "Apuntalar\r\nla\nmedianera " + QString(150, 'x');
    const QString enUna = "Apuntalar la medianera " + QString(150, 'x');
    // Page, the tick box that opens the text (none for the title of the works, nor for the access, which the
    // study already has as not available), and the text.
    const std::tuple<int, const char*, const FieldBase*> casos[] = {
        {0, nullptr, &estudio.denomina},         {0, "enc_post", &estudio.enc_postt},
        {1, "sol_servid", &estudio.sol_ser_me},  {1, "sol_varia", &estudio.sol_variat},
        {1, "sol_nocomp", &estudio.sol_nomoti},  {3, "ser_aguano", &estudio.ser_agua_p},
        {3, "ser_elecno", &estudio.ser_elect_p}, {3, nullptr, &estudio.ser_acce_p},
    };
    for (const auto& [pagina, casilla, campo] : casos) {
        // The page must be in front before its tick is clicked, and the tick must be on before
        // pasting, since the text boxes it governs are shut until then. Clicking the tab again
        // inside pegar does no harm.
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(pagina).center());
        if (casilla)
            clic(ficha->findChild<QCheckBox*>(casilla));
        QPlainTextEdit* caja = pegar(pagina, qPrintable(campo->name()), pegado);
        if (!caja)
            continue;
        // Enter goes on to the next box, as from a one-line box, and breaks nothing.
        pulsar(Qt::Key_Return);
        EXPECT_NE(enfocado(), campo->name());
        // The expected text is cut to the width of each column, and both the row and the box must
        // show it. A box that went on showing the longer text would mislead the user about what is
        // going to be stored.
        EXPECT_EQ(ficha->fila().value(*campo).toText(), enUna.left(campo->width()))
            << qPrintable(campo->name());
        EXPECT_EQ(caja->toPlainText(), enUna.left(campo->width())) << qPrintable(campo->name());
    }
    // The observations are free text, and keep their breaks.
    pegar(6, "observacio", "Primera\r\nSegunda");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[estudio.observacio], "Primera\nSegunda");

    clic(ficha->boton("Cmdvalidar1"));
    const Record guardado = app.db.select(estudio, where(estudio.cod_expte, "00002")).front();
    // The widths are written out here as a check on the column definitions: 125 characters leave
    // 102 of the x after the 23 of words, and 100 leave 77. The values are read again from the
    // table, after the save.
    EXPECT_EQ(guardado[estudio.denomina], enUna.left(125));
    EXPECT_EQ(guardado[estudio.ser_agua_p], enUna.left(100));
}

TEST_F(FichaDocumentoTest, SwitchingTheStudysTypeAndBackReturnsToTheFirstPageWithEveryAnswerKept)
{
    auto ficha = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Editar, {}, "00002"});
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    // Finds the list of types that is on show at the moment of the call. Each set of pages has its
    // own list of that name, and changing the type swaps the sets, so a pointer kept from before
    // the change would be to the hidden one.
    const auto tipo = [&] {
        for (QComboBox* lista : ficha->findChildren<QComboBox*>("tipo"))
            if (lista->isVisible())
                return lista;
        return static_cast<QComboBox*>(nullptr);
    };
    ASSERT_TRUE(tipo());
    // One step down selects type 2 and brings the simplified page to the front. Its title box is a
    // different widget from the one of the full study, yet it has to show the same column of the
    // row.
    QTest::keyClick(tipo(), Qt::Key_Down);
    EXPECT_EQ(paginas->tabText(paginas->currentIndex()), "Estudio simplificado");
    auto* titulo = paginas->currentWidget()->findChild<QPlainTextEdit*>("denomina");
    ASSERT_TRUE(titulo);
    EXPECT_EQ(titulo->toPlainText(), ficha->fila()[estudio.denomina]);
    // Going back uses the list of the simplified page, found anew by the call. The tab in front
    // must be the first of the full set, and the answers checked at the end belong to pages that
    // were hidden in between.
    QTest::keyClick(tipo(), Qt::Key_Up);
    EXPECT_EQ(paginas->tabText(paginas->currentIndex()), "Encargo-Fecha");
    EXPECT_EQ(ficha->fila()[estudio.tipo], 1);
    EXPECT_TRUE(ficha->fila()[estudio.ser_acceno]);
    EXPECT_EQ(ficha->fila()[estudio.pro_est_in], "EHE-08");
}

// Entering the concrete instruction proposes the one in force over any other, for the user to overtype.
TEST_F(FichaDocumentoTest, TheStudysConcreteInstructionIsProposedOnEveryEntry)
{
    auto ficha = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Editar, {}, "00002"});
    ASSERT_TRUE(ficha);
    // The stored value has to differ from the one proposed, EHE-98, otherwise entering the box
    // would change nothing that could be seen.
    ASSERT_EQ(ficha->fila()[estudio.pro_est_in], "EHE-08");
    auto* paginas = ficha->findChild<QTabWidget*>();
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(2).center());
    auto* instruccion = paginas->currentWidget()->findChild<QLineEdit*>("pro_est_in");
    ASSERT_TRUE(instruccion);
    // Reached by a click or by the keyboard, it stands selected, and what is typed replaces it.
    QTest::mouseClick(instruccion, Qt::LeftButton, {}, {4, instruccion->height() / 2});
    EXPECT_EQ(instruccion->text(), "EHE-98");
    // Pending events are run before typing, so that a selection made after the click has been
    // dealt with is in place when the first key arrives.
    QApplication::processEvents();
    teclear("EHE-08");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[estudio.pro_est_in], "EHE-08");
    // Going back with the keyboard enters the box a second time, and the proposal replaces even
    // the value the user has just typed. It is already in the row at this point, before the box is
    // left, so passing through the box without typing changes the study.
    pulsar(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), instruccion);
    EXPECT_EQ(ficha->fila()[estudio.pro_est_in], "EHE-98");
    teclear("EHE-08");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[estudio.pro_est_in], "EHE-08");
}

TEST_F(FichaDocumentoTest, APrintWhoseSaveIsRefusedPrintsNothingAndKeepsWhatWasTyped)
{
    auto ficha = abrir(Accion::Nuevo);
    ficha->fila().set(documen.sl_lic_exp, "LIC-9");
    // Two messages are expected in this order: the reason for the refusal and then the notice that
    // the document was not updated. Printing saves first, so a save that fails has to stop it.
    guion.espera("Debe seleccionar un modelo de documento");
    guion.espera("Ha ocurrido un error en la actualización de los datos del documento actual");
    clic(ficha->boton("Cmdimprimir1"));
    // The card stays open with the licence number still in its row, so the user can choose a model
    // and try again without typing it once more.
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(ficha->fila()[documen.sl_lic_exp], "LIC-9");
    EXPECT_TRUE(app.db.select(documen, where(documen.cod_expte, "00001")).empty());
}

TEST_F(FichaDocumentoTest, ADateTypedIsKeptWhenAPickerFillsAnotherBox)
{
    // The directory's picker is replaced by one that answers code 00001 straight away, so the
    // click on the builder's button returns with a choice made and no window to operate.
    registro.registrar(pantallas::buscarC, [](Contexto& app, const pantallas::PeticionDirectorio&) {
        return new Contesta(app, QString("00001"));
    });
    auto ficha = abrir(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    ficha->elegirNodo(modeloDePagina(13));
    QWidget* pagina = ficha->findChild<QTabWidget*>()->currentWidget();
    auto* fecha = pagina->findChild<CajaFecha*>("fecha_fo");
    ASSERT_TRUE(fecha);

    // Tab from the date reaches its calendar button, still inside the same box.
    QTest::mouseClick(fecha->texto(), Qt::LeftButton);
    fecha->texto()->selectAll();
    teclear("04-07-2009");
    pulsar(Qt::Key_Tab);
    // The pick rewrites the row and the page shows it again. If the date had not reached the row
    // by then, this refresh would put the old date back in the box, which is why both the text and
    // the row are compared.
    clic(pagina->findChild<QToolButton*>("cmdconstructor"));

    EXPECT_EQ(ficha->fila()[documen.construc], "Construcciones del Tormes, S.A.");
    EXPECT_EQ(fecha->texto()->text(), "04-07-2009");
    EXPECT_EQ(ficha->fila().value(documen.fecha_fo).toDate(), Date(2009, 7, 4));
}

TEST_F(FichaDocumentoTest, ARefusedDateIsFocusedOnThePageShownAndTheDateTypedThereIsStored)
{
    // The request's date is bound on page 10 too; the user is on page 15.
    auto ficha = abrir(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    // The column sl_fecha has a box on page 10 and another on page 15. Looking for it by column
    // alone could give the keyboard to the hidden one, so the test looks up the box inside the
    // page in front and expects the keyboard there.
    ficha->elegirNodo(modeloDePagina(15));
    ficha->fila().setValue(documen.sl_fecha, Date());
    guion.espera("Debe introducir la fecha correspondiente del documento");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_EQ(ficha->paginaMostrada(), 15);
    auto* fecha = ficha->findChild<QTabWidget*>()->currentWidget()->findChild<CajaFecha*>("sl_fecha");
    ASSERT_TRUE(fecha);
    EXPECT_TRUE(fecha->isAncestorOf(QApplication::focusWidget()));

    // The date is typed without a click, relying on the refusal having put the keyboard in the
    // box. The click on Validar then takes the keyboard away, and the date has to be in the row
    // before the save reads it.
    teclear("04-07-2009");
    clic(ficha->boton("Cmdvalidar1"));
    const Records guardados = app.db.select(documen, where(documen.cod_expte, "00001"));
    ASSERT_EQ(guardados.size(), 1u);
    EXPECT_EQ(guardados.front().value(documen.sl_fecha).toDate(), Date(2009, 7, 4));
}

// The director of pages 12 and 14 comes from the directory's list of technicians, which the user may also
// add to; page 16's picker offers the commission's members too.
TEST_F(FichaDocumentoTest, TheDirectorOfPages12And14IsPickedFromTheDirectorysTechnicians)
{
    std::vector<pantallas::PeticionDirectorio> pedidas;
    registro.registrar(pantallas::buscarC, [&pedidas](Contexto& app, const pantallas::PeticionDirectorio& p) {
        pedidas.push_back(p);
        return new Contesta(app, QString("00001"));
    });
    const QString nombre = app.db.find(tecnicos.codigo, "00001").value()[tecnicos.nombre].trimmed();
    auto ficha = abrir(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    for (const int pagina : {12, 14}) {
        // The director is emptied before each page, as the same column serves both: without this
        // the name left by page 12 would satisfy the check on page 14 even if its button did
        // nothing.
        ficha->fila().setValue(documen.vc_dir_eje, QString());
        ficha->elegirNodo(modeloDePagina(pagina));
        QWidget* hoja = ficha->findChild<QTabWidget*>()->currentWidget();
        QToolButton* boton = nullptr;
        // A page may have several technician buttons with the same name. The right one is told by
        // its neighbourhood: its parent is also an ancestor of the director's box.
        for (QToolButton* b : hoja->findChildren<QToolButton*>("cmdtecnico"))
            if (b->parentWidget()->isAncestorOf(hoja->findChild<QLineEdit*>("vc_dir_eje")))
                boton = b;
        ASSERT_TRUE(boton) << pagina;
        clic(boton);
        // One click makes one request, so the total is 1 after page 12 and 2 after page 14. The
        // request asks for technicians and does not limit the picker to selecting, which keeps its
        // buttons for adding one.
        ASSERT_EQ(pedidas.size(), pagina == 12 ? 1u : 2u);
        EXPECT_EQ(pedidas.back().opcion, "TECNICO");
        EXPECT_EQ(pedidas.back().tabla, "VRTecnicosLista");
        EXPECT_FALSE(pedidas.back().seleccion) << "its own buttons stay";
        EXPECT_EQ(ficha->fila()[documen.vc_dir_eje], nombre);
    }
}

TEST_F(FichaDocumentoTest, TheStatisticsPageHasItsLegalisationBox)
{
    auto ficha = abrir(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    ficha->elegirNodo(modeloDePagina(28));
    // The tick is looked for on the page in front. It has to start off, so that the mouse click
    // turns it on and the row shows true.
    auto* legal = ficha->findChild<QTabWidget*>()->currentWidget()->findChild<QCheckBox*>("fo_legal");
    ASSERT_TRUE(legal);
    EXPECT_EQ(legal->text(), "Legalización de obra");
    EXPECT_FALSE(legal->isChecked());
    QTest::mouseClick(legal, Qt::LeftButton);
    EXPECT_TRUE(ficha->fila()[documen.fo_legal]);
}

// A new document's lists and ticks are nobody's choice until the user makes one: none of the table's defaults
// for a new row shows, and a list left alone stores none and prints none.
TEST_F(FichaDocumentoTest, ANewDocumentsListsAndTicksStartUnchosen)
{
    // Covers lists and tick boxes with one shape: tecleado is null for a tick box, and guardado is
    // the text of the stored value. A typed R chooses the third type of works and a P the third
    // kind of execution, while a box left alone is stored as 0.
    struct Caso {
        int pagina;
        const char* caja;
        const char* tecleado; ///< typed into the list, choosing the row it begins
        QString guardado;
    };
    const Caso casos[]{
        {16, "est_ss_tip", "N", "N"},     {28, "fo_tipo_ob", "R", "3"},   {28, "fo_ejec", "P", "3"},
        {20, "fl_rel_ctl", nullptr, "0"}, {28, "fo_legal", nullptr, "0"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caja);
        app.db.execute("DELETE FROM documen WHERE cod_expte = '00001'");
        std::unique_ptr<FichaDocumento> ficha;
        QWidget* pagina = nuevoEnPagina(ficha, caso.pagina);
        ASSERT_TRUE(pagina);
        QWidget* caja = pagina->findChild<QWidget*>(caso.caja);
        // The kind of widget found decides the branch. A list must have no row selected, index -1,
        // which is different from showing its first row; then the keyboard enters it and a letter
        // chooses. A tick box is just checked to be off.
        if (auto* lista = qobject_cast<QComboBox*>(caja)) {
            EXPECT_EQ(lista->currentIndex(), -1);
            lista->setFocus(Qt::TabFocusReason);
            teclear(caso.tecleado);
        } else {
            auto* casilla = qobject_cast<QCheckBox*>(caja);
            ASSERT_TRUE(casilla);
            EXPECT_FALSE(casilla->isChecked());
        }
        // The page's dates are taken from its definition and typed in one by one, because Aceptar
        // refuses a document whose dates are missing and the lists could not be checked in the
        // table.
        for (const CajaPagina& otra : paginaDocumento(caso.pagina)->cajas)
            if (esFecha(otra.tipo))
                escribirEn(pagina, qPrintable(otra.campo->name()), "04-07-2009");
        pulsar(Qt::Key_Tab);
        clic(ficha->boton("Cmdaceptar1"));
        const Records guardados = app.db.select(documen, where(documen.cod_expte, "00001"));
        ASSERT_EQ(guardados.size(), 1u);
        EXPECT_EQ(guardados.front().value(QString(caso.caja)).toText(), caso.guardado);
        if (caso.pagina == 28) {
            // A list left alone is stored as none, and printed as none.
            const Record& hoja = guardados.front();
            // One list was used in the rounds that typed something and none in the round of the
            // tick box. Adding the two comparisons counts how many of the lists hold a code, so a
            // default slipping into the untouched list gives one too many.
            const int elegidas = caso.tecleado ? 1 : 0;
            EXPECT_EQ((hoja[documen.fo_ejec] != 0) + (hoja[documen.fo_tipo_ob] != 0), elegidas);
            const QString codigo = hoja[documen.cod_hoja];
            // The report is composed in memory from its template and the stored row, without
            // printer or file, so that the texts on its first page can be read.
            const auto impreso = componerInforme(
                app,
                {report::findTemplate(app.carpetas.trabajo, "d_mod28"), "", {"cod_hoja", codigo}, {}, codigo});
            ASSERT_TRUE(impreso) << impreso.error().message.toStdString();
            QStringList textos;
            for (const auto& elemento : impreso->pages.front().elements)
                textos << elemento.text();
            // The names of the lists' entries are searched among the printed texts, and as many
            // must appear as lists were used. A list stored as 0 must not be printed as its first
            // entry.
            EXPECT_EQ(
                textos.filter(QRegularExpression("Total|Parcialmente|Obra nueva|Ampliación|Reforma")).size(),
                elegidas)
                << textos.join('|').toStdString();
        }
    }
}

// The days of notice of a stoppage propose fifteen when the box is entered holding none; what the user typed
// stays on the next visit. Neither the days nor the share of the works executed take a sign.
TEST_F(FichaDocumentoTest, AStoppagesNoticeProposesFifteenDaysOnEntryAndItsFiguresTakeNoSign)
{
    for (const int numero : {22, 23}) {
        SCOPED_TRACE(numero);
        std::unique_ptr<FichaDocumento> ficha;
        QWidget* pagina = nuevoEnPagina(ficha, numero);
        ASSERT_TRUE(pagina);
        auto* dias = pagina->findChild<QLineEdit*>("pr_notif");
        ASSERT_TRUE(dias);
        // Before being entered the box shows 0. The click both fills in 15 and writes it to the
        // row, so the proposal counts even if the user types nothing more.
        EXPECT_EQ(dias->text(), "0");
        QTest::mouseClick(dias, Qt::LeftButton);
        EXPECT_EQ(dias->text(), "15");
        EXPECT_EQ(ficha->fila()[documen.pr_notif], 15);
        // The proposal is replaced by the typed 30. On the second click the box holds a number
        // other than zero and is left as it is, so the proposal depends on the value and not on
        // this being the first visit.
        teclear("30");
        pulsar(Qt::Key_Tab);
        QTest::mouseClick(dias, Qt::LeftButton);
        EXPECT_EQ(dias->text(), "30");
        // Emptying the box stores 0, which is the same as holding none, and the next entry
        // proposes 15 again.
        pulsar(Qt::Key_Delete);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila()[documen.pr_notif], 0);
        QTest::mouseClick(dias, Qt::LeftButton);
        EXPECT_EQ(dias->text(), "15");
        // The sign is dropped and the digits stay: -7 is kept as 7 and -12.5 as 12.5. Moving on to
        // the second box is what makes the first one deliver its value.
        teclear("-7");
        escribirEn(pagina, "pr_porc_ob", "-12.5");
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila()[documen.pr_notif], 7);
        EXPECT_EQ(ficha->fila()[documen.pr_porc_ob], *Decimal::parse(u"12.5"));
    }
}

// The act date of a stoppage, start or reception, left with a year before 1900, dates the act today, as every
// document date does; entering it puts today in it, even over an act's stored date, and the save keeps today.
TEST_F(FichaDocumentoTest, AnActDateTakesTodayOnEntryAndBefore1900OnLeaving)
{
    for (const int numero : {21, 24}) {
        SCOPED_TRACE(numero);
        std::unique_ptr<FichaDocumento> ficha;
        QWidget* pagina = nuevoEnPagina(ficha, numero);
        ASSERT_TRUE(pagina);
        // Typing the old date does not change it yet, and the box goes on showing it. The date box
        // has two stops, the line and the calendar button, so the first Tab is still inside it and
        // the second is the one that leaves and applies the rule.
        escribirEn(pagina, "fecha", "01-01-1850");
        EXPECT_EQ(pagina->findChild<CajaFecha*>("fecha")->texto()->text(), "01-01-1850");
        pulsar(Qt::Key_Tab); // to its calendar
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), app.hoy());
    }
    auto acta = abrir(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(acta);
    // The stored act must be on its page and hold a date other than today's, so that the change on
    // entering the box can be seen.
    ASSERT_EQ(acta->paginaMostrada(), 25);
    ASSERT_EQ(acta->fila().value(documen.fecha).toDate(), Date(2024, 3, 1));
    QWidget* pagina = acta->findChild<QTabWidget*>()->currentWidget();
    auto* fecha = pagina->findChild<CajaFecha*>("fecha")->texto();
    // The box is reached with Tab from the one before it, not with the mouse, to show that the
    // rule belongs to the entry itself. Today is in the text at once, selected, and goes to the
    // row when the keyboard moves on.
    QTest::mouseClick(pagina->findChild<QLineEdit*>("sl_lic_exp"), Qt::LeftButton);
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), fecha);
    EXPECT_EQ(fecha->text(), app.hoy().toString());
    EXPECT_EQ(fecha->selectedText(), fecha->text()) << "for the user to overtype";
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(acta->fila().value(documen.fecha).toDate(), app.hoy());
    clic(acta->boton("Cmdvalidar1"));
    EXPECT_EQ(app.db.select(documen, where(documen.cod_hoja, "00001")).front().value(documen.fecha).toDate(),
              app.hoy());
}

// The technician button starts the picker on the one its box names, among the directory's technicians or else
// the commission's members, and writes the one picked into the box; a member who is not the commission's is
// refused.
TEST_F(FichaDocumentoTest, TheTechnicianPickStartsOnTheNamedOneAndTakesOnlyTheCommissionsMembers)
{
    std::vector<pantallas::PeticionParticipante> pedidas;
    std::optional<pantallas::ParticipanteElegido> respuesta;
    registro.registrar(pantallas::selLinea, [&](Contexto& app, const pantallas::PeticionParticipante& p) {
        pedidas.push_back(p);
        return new Contesta(app, respuesta);
    });
    // An answer comes from one of two lists, told apart by tablaApas: the directory's technicians
    // or the commission's members. The technician's answer carries just a code, so the name
    // written into the box has to be looked up by the card.
    const auto tecnico = [](const QString& codigo) { return pantallas::ParticipanteElegido{.codigo = codigo}; };
    const auto miembro = [](const QString& codigo) {
        return pantallas::ParticipanteElegido{
            .codigo = codigo, .nombre = "Pedro", .apellido1 = "Gil", .apellido2 = "Sanz", .tablaApas = true};
    };
    struct Caso {
        QString escrito;
        QString inicio;
        QString titulacion;
        bool deLosMiembros;
        std::optional<pantallas::ParticipanteElegido> elegido;
        QString queda;
        bool refusado = false;
    };
    // The start is the code of the person named in the box, found without regard to case, or three
    // asterisks when the name is empty or unknown. The first case runs with the box still empty;
    // in the last the pick is cancelled and the typed name stays.
    const Caso casos[] = {
        {{}, "***", {}, false, miembro("00009"), {}, true},
        {"lucía sáez montero", "00001", "Arquitecta", false, tecnico("00001"), "Lucía Sáez Montero"},
        {"Andrés Ortega Peña", "00002", {}, true, miembro("00001"), "Begoña Núñez Arroyo"},
        {"Nadie Conocido", "***", {}, false, std::nullopt, "Nadie Conocido"},
    };
    std::unique_ptr<FichaDocumento> ficha;
    QWidget* pagina = nuevoEnPagina(ficha, 21);
    ASSERT_TRUE(pagina);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.escrito.toStdString());
        // Nothing is typed when the case has no name. Going through the box would be one more
        // event, and the first case is meant to find it as the new document left it.
        if (!caso.escrito.isEmpty())
            escribirEn(pagina, "vc_coor_ss", caso.escrito);
        respuesta = caso.elegido;
        if (caso.refusado)
            guion.espera("El Arquitecto Técnico Pedro Gil Sanz\n no corresponde al encargo 00001");
        clic(pagina->findChild<QToolButton*>("cmdtecnico"));
        ASSERT_FALSE(pedidas.empty());
        EXPECT_EQ(pedidas.back().opcion, "TECNICO");
        EXPECT_EQ(pedidas.back().codigo, caso.inicio);
        EXPECT_EQ(pedidas.back().titulacion, caso.titulacion);
        EXPECT_EQ(pedidas.back().tablaApas, caso.deLosMiembros);
        EXPECT_EQ(pedidas.back().porcentaje, Decimal(0));
        // The row and the box are compared separately, as a pick that reached the row without
        // refreshing the page would store a name the user does not see.
        EXPECT_EQ(ficha->fila()[documen.vc_coor_ss], caso.queda);
        EXPECT_EQ(pagina->findChild<QLineEdit*>("vc_coor_ss")->text(), caso.queda) << "shown at once";
    }
    // One message is expected in the whole loop, the refusal of the first case, so the front of
    // the log is the one whose title is read.
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.front().titulo, "Seleccionar Arquitecto Técnico");
    EXPECT_TRUE(guion.cumplido());
}

// The member button offers the commission's members and writes the one picked into its page's boxes: his name
// and number, and on the accreditation his code too; a cancelled pick changes nothing.
TEST_F(FichaDocumentoTest, TheMemberPickFillsTheBoxesOfItsPage)
{
    std::vector<pantallas::PeticionSeleccion> pedidas;
    QString respuesta;
    registro.registrar(pantallas::listaColegiados, [&](Contexto& app, const pantallas::PeticionSeleccion& p) {
        pedidas.push_back(p);
        return new Contesta(app, respuesta);
    });
    // The name and number are references to column descriptions, since page 11 writes to columns
    // of its own while pages 10 and 15 share theirs.
    struct Caso {
        int pagina;
        const Text& nombre;
        const Integer& numero;
        QString codigo; ///< the member code kept after the pick
    };
    // The column sl_cod_apa is the one watched in the three cases. It changes to the picked 00002
    // on page 15 alone; on the others it keeps the 00001 it had from the start.
    const Caso casos[] = {
        {10, documen.sl_col, documen.sl_ncol, "00001"},
        {11, documen.sr_col, documen.sr_ncol, "00001"},
        {15, documen.sl_col, documen.sl_ncol, "00002"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pagina);
        std::unique_ptr<FichaDocumento> ficha;
        QWidget* pagina = nuevoEnPagina(ficha, caso.pagina);
        ASSERT_TRUE(pagina);
        auto* boton = pagina->findChild<QToolButton*>("cmdcolegiado");
        ASSERT_TRUE(boton);
        // An empty answer is what a cancelled pick returns. The values checked after it are those
        // the new document took from its commission, so they show that the cancel neither cleared
        // nor replaced them.
        respuesta.clear();
        clic(boton);
        EXPECT_EQ(ficha->fila()[caso.nombre], "Begoña Núñez Arroyo");
        EXPECT_EQ(ficha->fila()[caso.numero], 1204);
        respuesta = "00002";
        clic(boton);
        ASSERT_FALSE(pedidas.empty());
        // The request names the view of the commission's members and the commission itself, so
        // that the picker does not offer people from outside it.
        EXPECT_EQ(pedidas.back().vista, "vrEncargo_apas");
        EXPECT_EQ(pedidas.back().encargo, "00001");
        EXPECT_EQ(pedidas.back().titulo, "Seleccionar Colegiado");
        EXPECT_EQ(ficha->fila()[caso.nombre], "Andrés Ortega Peña");
        EXPECT_EQ(ficha->fila()[caso.numero], 1377);
        EXPECT_EQ(ficha->fila()[documen.sl_cod_apa], caso.codigo);
        EXPECT_EQ(pagina->findChild<QLineEdit*>(caso.nombre.name())->text(), "Andrés Ortega Peña");
    }
}

// A notes button edits its own section of the notes, offering its default text; a cancelled edit changes
// nothing.
TEST_F(FichaDocumentoTest, ANotesButtonEditsItsOwnSection)
{
    std::vector<pantallas::PeticionMemo> pedidas;
    QString respuesta;
    registro.registrar(pantallas::editmemo, [&](Contexto& app, const pantallas::PeticionMemo& p) {
        pedidas.push_back(p);
        return new Contesta(app, respuesta);
    });
    std::unique_ptr<FichaDocumento> ficha;
    QWidget* pagina = nuevoEnPagina(ficha, 25);
    ASSERT_TRUE(pagina);
    // The notes start with a section that belongs to none of the page's buttons. It must travel to
    // the editor untouched, and it is there to be lost if a button sent only its own part.
    ficha->fila().set(documen.notas, "[#OTRA]\nQueda");
    // The three buttons share a name and are told apart by their order on the page: index 1 is the
    // builder's guarantee and index 2 the reservations. Adding a button before them would move
    // these positions.
    const QList<QToolButton*> botones = pagina->findChildren<QToolButton*>("cmdeditmemo");
    ASSERT_EQ(botones.size(), 3);
    respuesta = "[#OTRA]\nQueda\n[#ENTREGA DE GARANTIA DEL CONSTRUCTOR]\nAval";
    clic(botones[1]);
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas.back().memo, "[#OTRA]\nQueda");
    EXPECT_EQ(pedidas.back().clave, "ENTREGA DE GARANTIA DEL CONSTRUCTOR");
    EXPECT_EQ(pedidas.back().porDefecto, "- La retención del 5% del coste de ejecución material de la obra");
    EXPECT_EQ(ficha->fila()[documen.notas], respuesta);
    const QString guardado = respuesta;
    // The empty reply now stands for a cancelled edit. The request is still made, with the key and
    // default text of the third section, but the notes must keep the value from before.
    respuesta.clear();
    clic(botones[2]);
    EXPECT_EQ(pedidas.back().clave, "RESERVAS A LA RECEPCIÓN DEL EDIFICIO");
    EXPECT_EQ(pedidas.back().porDefecto, "Detalle de los defectos observados:");
    EXPECT_EQ(ficha->fila()[documen.notas], guardado);
}

// Leaving a date box runs its page's rule: a document date dates the document (today when it is empty or before
// 1900) and keeps what was typed; a licence date, and the execution director's date of the liquidation, become
// today themselves; a works-end date has no rule.
TEST_F(FichaDocumentoTest, LeavingADateBoxRunsTheRuleOfItsPage)
{
    const Date antes(2024, 1, 10);
    // A case types one or two dates in order and then looks at two columns: that of the last box
    // left, and the date of the document. The order matters on page 14, where the same two dates
    // give a different result when reversed.
    struct Caso {
        int pagina;
        std::vector<std::pair<const char*, QString>> tecleado; ///< in the order the boxes are left
        const FieldBase* campo;                                ///< the last box left
        Date queda;
        Date fecha;
    };
    const Date hoy = app.hoy();
    const Caso casos[] = {
        {1, {{"fecha_do", "05-02-2024"}}, &documen.fecha_do, Date(2024, 2, 5), Date(2024, 2, 5)},
        {1, {{"fecha_do", ""}}, &documen.fecha_do, Date(), hoy},
        {17, {{"fecha_do", "01-01-1850"}}, &documen.fecha_do, Date(1850, 1, 1), hoy},
        {14,
         {{"si_fecha", "01-02-2024"}, {"si_f_acta", "03-02-2024"}},
         &documen.si_f_acta,
         Date(2024, 2, 3),
         Date(2024, 2, 3)},
        {14,
         {{"si_f_acta", "03-02-2024"}, {"si_fecha", "01-02-2024"}},
         &documen.si_fecha,
         Date(2024, 2, 1),
         Date(2024, 2, 1)},
        {20, {{"sl_licenc", ""}}, &documen.sl_licenc, hoy, antes},
        {20, {{"sl_licenc", "01-01-1850"}}, &documen.sl_licenc, hoy, antes},
        {20, {{"fecha_fo", ""}}, &documen.fecha_fo, Date(), antes},
        {27, {{"fecha_arq", ""}}, &documen.fecha_arq, Date(), antes},
        {27, {{"fecha", ""}}, &documen.fecha, hoy, hoy},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pagina);
        SCOPED_TRACE(caso.campo->name().toStdString());
        std::unique_ptr<FichaDocumento> ficha;
        QWidget* pagina = nuevoEnPagina(ficha, caso.pagina);
        ASSERT_TRUE(pagina);
        // The document is given a known date, neither today nor one of those typed. When a case
        // expects it back, the box left had no say in the date of the document; when it expects
        // today, the rule has replaced it.
        ficha->fila().set(documen.fecha, antes);
        for (const auto& [nombre, texto] : caso.tecleado) {
            escribirEn(pagina, nombre, texto);
            // Typing an empty text leaves the old date selected but still there, so Delete is what
            // actually clears the box before it is left.
            if (texto.isEmpty())
                pulsar(Qt::Key_Delete);
            pulsar(Qt::Key_Tab); // to its calendar
            pulsar(Qt::Key_Tab);
        }
        EXPECT_EQ(ficha->fila().value(*caso.campo).toDate(), caso.queda);
        EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), caso.fecha);
    }
}

// The addressee's boxes follow one another in the order of their page: the site-direction notices and the
// renunciation name the authority first, the notices to the town hall the institution.
TEST_F(FichaDocumentoTest, TheAddresseesBoxesAreTabbedInTheOrderOfTheirPage)
{
    // The same five columns appear in two opposite orders, and page 11 has no town, so a single
    // fixed tab order could not serve the four pages.
    const std::pair<int, QStringList> casos[] = {
        {1, {"localidad", "autoridad", "tratam_aut", "institucio", "tratam_ins"}},
        {11, {"autoridad", "tratam_aut", "institucio", "tratam_ins"}},
        {17, {"localidad", "tratam_ins", "institucio", "tratam_aut", "autoridad"}},
        {18, {"localidad", "tratam_ins", "institucio", "tratam_aut", "autoridad"}},
    };
    for (const auto& [numero, orden] : casos) {
        SCOPED_TRACE(numero);
        std::unique_ptr<FichaDocumento> ficha;
        QWidget* pagina = nuevoEnPagina(ficha, numero);
        ASSERT_TRUE(pagina);
        // The walk starts with a click on the first box and notes the name of the widget with the
        // keyboard after each Tab, until there are as many names as expected. A stray stop between
        // two boxes shifts the rest and shows in the comparison.
        QTest::mouseClick(pagina->findChild<QLineEdit*>(orden.front()), Qt::LeftButton);
        QStringList recorrido{enfocado()};
        while (recorrido.size() < orden.size()) {
            pulsar(Qt::Key_Tab);
            recorrido << enfocado();
        }
        EXPECT_EQ(recorrido, orden);
    }
}

// The builder is chosen from the builders' list with its own buttons, so that one may be added first; his name
// is cut to the document's box, and on the acts and notices his code is kept too.
TEST_F(FichaDocumentoTest, TheBuilderIsPickedFromTheFullListAndFitsTheBox)
{
    std::vector<pantallas::PeticionDirectorio> pedidas;
    registro.registrar(pantallas::buscarC, [&pedidas](Contexto& app, const pantallas::PeticionDirectorio& p) {
        pedidas.push_back(p);
        return new Contesta(app, QString("00001"));
    });
    // The name is longer than the document's 35 characters. The cut falls just after Alto, on a
    // blank, so trimming matters: 35 characters are taken and 34 are left.
    const QString largo = "Construcciones y Reformas del Alto Tormes, S.A.";
    app.db.execute("UPDATE contrata SET c_nombre = ? WHERE codigo = '00001'", {largo});
    // Page 26 keeps the builder's code beside the name and page 27 keeps just the name, so the
    // code column must be 00001 in the first round and empty in the second.
    for (const auto& [numero, codigo] : {std::pair{26, "00001"}, std::pair{27, ""}}) {
        SCOPED_TRACE(numero);
        std::unique_ptr<FichaDocumento> ficha;
        QWidget* pagina = nuevoEnPagina(ficha, numero);
        ASSERT_TRUE(pagina);
        clic(pagina->findChild<QToolButton*>("cmdconstructor"));
        ASSERT_FALSE(pedidas.empty());
        EXPECT_EQ(pedidas.back().opcion, "CONTRATA");
        EXPECT_EQ(pedidas.back().tabla, "VRContratasLista");
        EXPECT_FALSE(pedidas.back().seleccion) << "its own buttons stay";
        EXPECT_EQ(ficha->fila()[documen.construc], largo.left(35).trimmed());
        EXPECT_EQ(ficha->fila()[documen.constr_cod], codigo);
    }
    // The subcontractor is picked from the same list, into his own box alone.
    {
        std::unique_ptr<FichaDocumento> ficha;
        QWidget* pagina = nuevoEnPagina(ficha, 12);
        ASSERT_TRUE(pagina);
        // The builder is noted before the click, since both people come from the same list and a
        // button bound to the wrong box would overwrite it. The subcontractor's name is stored
        // whole, with no cut at 35.
        const QString constructor = ficha->fila()[documen.construc];
        clic(pagina->findChild<QToolButton*>("cmdsubcontrata"));
        EXPECT_EQ(pedidas.back().opcion, "CONTRATA");
        EXPECT_EQ(ficha->fila()[documen.vc_subcont], largo);
        EXPECT_EQ(ficha->fila()[documen.construc], constructor);
    }
    // The study's builder is picked from the same list.
    auto estudio = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Editar, {}, "00002"});
    ASSERT_TRUE(estudio);
    auto* paginas = estudio->findChild<QTabWidget*>();
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(5).center());
    // The earlier requests are cleared so that the count of one refers to the study's button and
    // nothing else.
    pedidas.clear();
    clic(paginas->currentWidget()->findChild<QToolButton*>("cmdconstructor"));
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas.back().opcion, "CONTRATA");
    EXPECT_EQ(pedidas.back().tabla, "VRContratasLista");
    EXPECT_FALSE(pedidas.back().seleccion) << "its own buttons stay";
    // The local variable estudio, the card, hides the table of the same name, so the table is
    // named with its namespace.
    EXPECT_EQ(estudio->fila()[tavorix::estudio.construc], largo.left(35).trimmed());
}

// A title changed on a document and confirmed renames the current commission: the caption follows at once
// and the next start opens with the new title.
TEST_F(FichaDocumentoTest, ARenamedCommissionIsTheOneTheNextStartOpensWith)
{
    app.encargo = {"00001", app.db.find(encargos.codigo, "00001").value()[encargos.titulo]};
    int avisos = 0;
    // Counts the notices of a change in the environment, which is how other parts learn that the
    // current commission has another title. At least one is required; more would be harmless.
    app.alCambiar = [&] { ++avisos; };
    auto ficha = abrir(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    ficha->elegirNodo(modeloDePagina(13));
    // Page 13 needs this date for Aceptar. It is set in the row, so the title is the one thing
    // changed by typing.
    ficha->fila().setValue(documen.fecha_fo, app.hoy());
    auto* titulo = ficha->findChild<QLineEdit*>("TituloEncargo");
    ASSERT_TRUE(titulo);
    QTest::mouseClick(titulo, Qt::LeftButton);
    titulo->selectAll();
    teclear("Nave de aperos en Béjar");
    guion.espera("El título del Encargo ha sido modificado", Respuesta::Si);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.encargo.titulo, "Nave de aperos en Béjar");
    EXPECT_GE(avisos, 1);

    // A second environment that shares the folders of the first stands for the next start of the
    // program. It reads the settings from there, so the new title must have been written to them
    // and not just kept in memory.
    Entorno siguiente(guion);
    siguiente.carpetas = app.carpetas;
    ajustes::var_leer(siguiente, false);
    EXPECT_EQ(siguiente.encargo.codigo, "00001");
    EXPECT_EQ(siguiente.encargo.titulo, "Nave de aperos en Béjar");
}

// Closing a document or a study with its works name changed and saving it, as Aceptar does, asks whether the
// commission takes the new title; Sí renames the current commission.
TEST_F(FichaDocumentoTest, ClosingWithANewWorksNameAsksAboutTheCommissionsTitle)
{
    struct Caso {
        Ficha pantalla;
        QString codigo;
        const char* caja;
    };
    app.encargo = {"00002", app.db.find(encargos.codigo, "00002").value()[encargos.titulo]};
    const QString antes = app.encargo.titulo.trimmed();
    int veces = 0;
    for (const Caso& caso : {Caso{pantallas::fichaDocumento, "00002", "TituloEncargo"},
                             Caso{pantallas::fichaEstudio, {}, "denomina"}}) {
        SCOPED_TRACE(caso.pantalla.nombre);
        // The rounds add one and then two plus signs to the original title. The expected text is
        // different in each, so the second round cannot pass on the title left by the first.
        const QString nuevo = antes + QString(++veces, u'+');
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, caso.codigo, {}});
        ASSERT_TRUE(ficha);
        QWidget* obra = nullptr;
        // The study has two boxes called denomina, one for each type of study, and the one on show
        // is the one to type in. The document has a different name for its box.
        for (QWidget* caja : ficha->findChildren<QWidget*>(caso.caja))
            if (caja->isVisible())
                obra = caja;
        ASSERT_TRUE(obra);
        QTest::mouseClick(obra, Qt::LeftButton);
        pulsar(Qt::Key_End);
        teclear(QString(veces, u'+'));
        // Closing brings two questions, in this order: whether to keep the changes, and then
        // whether the commission takes the new title. The second makes sense only once the
        // document or study has been saved.
        guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
        guion.espera("¿Desea confirmar la modificación del título del Encargo?", Respuesta::Si);
        EXPECT_TRUE(ficha->close());
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.titulo].trimmed(), nuevo);
        EXPECT_EQ(app.encargo.titulo.trimmed(), nuevo);
    }
}

// A document or study of a commission other than the current one renames its own commission on Yes; the
// program never shows the current commission under the other one's title: either the current one keeps its
// title, or the renamed one becomes current with its new title.
TEST_F(FichaDocumentoTest, ANewWorksNameOfAnotherCommissionNeverNamesTheCurrentOne)
{
    struct Caso {
        Ficha pantalla;
        QString codigo;
        const char* caja;
    };
    const QString propio = QString(app.db.find(encargos.codigo, "00001").value()[encargos.titulo]).trimmed();
    const QString antes = QString(app.db.find(encargos.codigo, "00002").value()[encargos.titulo]).trimmed();
    int veces = 0;
    for (const Caso& caso : {Caso{pantallas::fichaDocumento, "00002", "TituloEncargo"},
                             Caso{pantallas::fichaEstudio, {}, "denomina"}}) {
        SCOPED_TRACE(caso.pantalla.nombre);
        // The first commission is made current again in each round, because a round may
        // legitimately end with the renamed one as current.
        app.encargo = {"00001", propio};
        const QString nuevo = antes + QString(++veces, u'+');
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        QWidget* obra = nullptr;
        for (QWidget* caja : ficha->findChildren<QWidget*>(caso.caja))
            if (caja->isVisible())
                obra = caja;
        ASSERT_TRUE(obra);
        QTest::mouseClick(obra, Qt::LeftButton);
        pulsar(Qt::Key_End);
        teclear(QString(veces, u'+'));
        guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
        guion.espera("¿Desea confirmar la modificación del título del Encargo?", Respuesta::Si);
        EXPECT_TRUE(ficha->close());
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.titulo].trimmed(), nuevo);
        // Code and title are compared as a pair. Checking them one by one would let through the
        // mixture that must not happen, the code of one commission with the title of the other.
        const std::pair actual{app.encargo.codigo, app.encargo.titulo.trimmed()};
        EXPECT_TRUE(actual == std::pair(QString("00001"), propio) ||
                    actual == std::pair(QString("00002"), nuevo))
            << actual.first.toStdString() << " " << actual.second.toStdString();
    }
}

// Each model of the catalogue is made on a new document, stored, opened again just as it was stored and
// printed over its own row.
TEST_F(FichaDocumentoTest, EveryModelIsMadeStoredReopenedUnchangedAndPrinted)
{
    std::vector<PeticionImpresion> pedidas;
    registro.registrar(pantallas::imcopias,
                       [&pedidas](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return nullptr;
                       });
    int modelos = 0;
    for (const Modelo& modelo : leerCatalogo(app.db, "D")) {
        if (!modelo.opciones)
            continue;
        SCOPED_TRACE(modelo.concepto.toStdString());
        ++modelos;
        // Emptying the whole table makes every round start alike, with the commission owning just
        // the document about to be made.
        app.db.execute("DELETE FROM documen");
        {
            // The card lives in its own block so that it is gone before the stored row is read and
            // reopened. Dates are filled from the definition of the page, and only where they are
            // empty, keeping those the document took from its commission.
            auto ficha = abrir(Accion::Nuevo);
            ficha->elegirNodo(modelo.key);
            // A new document brings no dates of its own: the user enters those of the page.
            if (const PaginaDocumento* pagina = paginaDocumento(modelo.pagina))
                for (const CajaPagina& caja : pagina->cajas)
                    if (esFecha(caja.tipo) && ficha->fila().value(*caja.campo).toDate().isEmpty())
                        ficha->fila().setValue(*caja.campo, app.hoy());
            clic(ficha->boton("Cmdaceptar1"));
        }
        const Records guardados = app.db.select(documen, where(documen.cod_expte, "00001"));
        ASSERT_EQ(guardados.size(), 1u);
        const Record& guardado = guardados.front();
        EXPECT_EQ(guardado[documen.concepto].trimmed(), modelo.concepto.trimmed());
        const QString codigo = guardado[documen.cod_hoja];

        // Reopened by its code, the document has to find its page through the stored name and type
        // of its model. The print is then made from this second card, so it works on a stored row
        // that nobody has changed.
        auto ficha = abrir(Accion::Editar, "00001", codigo);
        ASSERT_TRUE(ficha);
        EXPECT_EQ(ficha->paginaMostrada(), modelo.pagina);
        EXPECT_EQ(ficha->fila()[documen.concepto].trimmed(), modelo.concepto.trimmed());
        clic(ficha->boton("Cmdimprimir1"));
        ASSERT_FALSE(pedidas.empty());
        const PeticionImpresion pedida = pedidas.back();
        // The report file comes from the model. Only the base name is compared, as the folder and
        // the extension are not part of the catalogue's entry.
        EXPECT_EQ(QFileInfo(pedida.archivo).baseName(), modelo.ficheros.trimmed());
        // The card is destroyed before the row is read again, so that a change made on closing
        // would show too. The comparison goes over the columns one by one and names the one that
        // differs.
        ficha.reset();
        // Opening, printing and closing changed nothing that was stored.
        const Record releido = app.db.select(documen, where(documen.cod_expte, "00001")).front();
        for (const Columns::Column& columna : guardado.columns())
            EXPECT_EQ(releido.value(columna.name), guardado.value(columna.name)) << columna.name.toStdString();

        const QString plantilla = report::findTemplate(app.carpetas.trabajo, pedida.archivo);
        // The template is looked up in the working folder and filtered with the column and code of
        // the request, the way the print would do it. One page is expected, bearing the document's
        // own code among its texts.
        const auto impreso = componerInforme(
            app, {plantilla, modelo.concepto, {pedida.campo, pedida.condcampo}, {}, pedida.condcampo});
        ASSERT_TRUE(impreso) << impreso.error().message.toStdString();
        ASSERT_EQ(impreso->pages.size(), 1u);
        bool conSuNumero = false;
        for (const auto& elemento : impreso->pages.front().elements)
            conSuNumero = conSuNumero || elemento.text() == codigo;
        EXPECT_TRUE(conSuNumero);
    }
    // Guards against a loop that passes because the catalogue was empty or had lost a model.
    EXPECT_EQ(modelos, 28);
}

// The Word button writes the study of the commission into a document that word processors open.
TEST_F(FichaDocumentoTest, TheStudyPrintsWithTheTemplateOfItsTypeAndOffersTheOutputsOfAStudy)
{
    std::vector<PeticionImpresion> pedidas;
    registro.registrar(pantallas::imcopias,
                       [&pedidas](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return nullptr;
                       });
    auto ficha = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Ver, {}, "00002"});
    ASSERT_TRUE(ficha);
    // The type decides the template: 1 the detailed study and 2 the simplified one. The type is
    // changed in the row of a card already open, so the choice has to be made when printing and
    // not when opening.
    for (const auto& [tipo, plantilla] : {std::pair{1, "i_estudd"}, std::pair{2, "i_estuds"}}) {
        ficha->fila().set(estudio.tipo, tipo);
        clic(ficha->boton("Cmdimprimir1"));
        ASSERT_FALSE(pedidas.empty());
        EXPECT_EQ(QFileInfo(pedidas.back().archivo).baseName(), plantilla);
        EXPECT_EQ(pedidas.back().condcampo, "00002");
        // Preview, printer, PDF and plain text; no HTML, word-processor or spreadsheet file.
        EXPECT_EQ(pedidas.back().pctiposalida, "11100010");
        EXPECT_EQ(pedidas.back().nopciones, 2);
        // Clearing the list makes the next round's check for a request meaningful, since a
        // leftover would satisfy it.
        pedidas.clear();
    }
}

// Printing a certificate with changes asks to keep them: Sí stores and prints it and the card stays; No cancels
// the card, which prints what is stored (a new certificate is none) and closes.
TEST_F(FichaDocumentoTest, ACertificatesChangesDroppedBeforePrintingCloseTheCard)
{
    std::vector<PeticionImpresion> pedidas;
    registro.registrar(pantallas::imcopias,
                       [&pedidas](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return nullptr;
                       });
    // A null label stands for a print that yields nothing, and decides both the extra message
    // expected and the number of requests. The flag abierta tells whether the card must still be
    // on screen.
    struct Caso {
        Accion accion;
        QString codigo;
        Respuesta respuesta;
        const char* impreso; ///< the label printed; none when nothing is
        bool abierta;
    };
    // The stored subject is Estado de la cubierta. With No the printed label goes back to it, with
    // Sí it is the typed Tejado. The saved change comes last, as it alters the row that the second
    // case needs as stored.
    for (const Caso& caso :
         {Caso{Accion::Nuevo, {}, Respuesta::No, nullptr, false},
          Caso{Accion::Editar, "00001", Respuesta::No, "Certificado Estado de la cubierta", false},
          Caso{Accion::Editar, "00001", Respuesta::Si, "Certificado Tejado", true}}) {
        SCOPED_TRACE(caso.impreso ? caso.impreso : "nuevo");
        pedidas.clear();
        auto ficha =
            abrirFicha<FichaCertificado>(pantallas::fichaCertificado, {caso.accion, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        auto* asunto = ficha->findChild<QLineEdit*>("asunto");
        QTest::mouseClick(asunto, Qt::LeftButton);
        asunto->selectAll();
        teclear("Tejado");
        // The question about the changes comes before the print, and for a new certificate dropped
        // with No there is a second message, that there is nothing drawn up to print.
        guion.espera("¿Desea grabar los cambios realizados?", caso.respuesta);
        if (!caso.impreso)
            guion.espera("No se ha redactado el Informe o Certificado correspondiente");
        clic(ficha->boton("Cmdimprimir1"));
        EXPECT_TRUE(guion.cumplido());
        ASSERT_EQ(pedidas.size(), caso.impreso ? 1u : 0u);
        if (caso.impreso) {
            EXPECT_EQ(pedidas.front().etiqueta, caso.impreso);
        }
        EXPECT_EQ(ficha->isVisible(), caso.abierta);
        if (!caso.abierta) {
            EXPECT_EQ(ficha->valorSalida(), "");
        }
    }
    // One certificate at the end: the new one answered No was not stored, and the edit answered Sí
    // replaced the row instead of adding another.
    EXPECT_EQ(app.db.select(certific, where(certific.cod_expte, "00002")).size(), 1u);
}

TEST_F(FichaDocumentoTest, TheStudiesAndTheCertificateProposeJustifiedTextToTheWordProcessor)
{
    std::vector<PeticionDocumento> pedidas;
    registro.registrar(pantallas::configword,
                       [&pedidas](Contexto&, const PeticionDocumento& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return nullptr;
                       });
    // The page number asked for depends on the type of study, 5 for the detailed one and 0 for the
    // simplified. The type is changed in the table before the card opens, so it arrives with the
    // stored row.
    for (const auto& [tipo, pagina] : {std::pair{1, 5}, std::pair{2, 0}}) {
        app.db.execute("UPDATE estudio SET tipo = ? WHERE cod_expte = '00002'", {tipo});
        auto ficha = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Ver, {}, "00002"});
        ASSERT_TRUE(ficha);
        ficha->word();
        ASSERT_EQ(pedidas.size(), 1u);
        EXPECT_EQ(pedidas.back().alineacion, 4) << "justified";
        EXPECT_EQ(pedidas.back().pospagina, pagina);
        EXPECT_EQ(pedidas.back().incluirlogo, "N");
        EXPECT_EQ(pedidas.back().docname, "Mi_Estudio [00002]");
        EXPECT_EQ(guion.notas.count("Abriendo sesión de Word de Microsoft Office..."), 1);
        // Both the requests and the notes are cleared, as the next round expects exactly one of
        // each.
        pedidas.clear();
        guion.notas.clear();
    }

    auto certificado = abrirFicha<FichaCertificado>(pantallas::fichaCertificado, {Accion::Nuevo, {}, "00001"});
    ASSERT_TRUE(certificado);
    // The certificate asks for the same alignment and page 0 but includes the logo, where the
    // study leaves it out. It is a new, unsaved one, so the request is made without a stored row.
    certificado->convertirWord();
    EXPECT_TRUE(guion.notas.contains("Abriendo sesión de Word de Microsoft Office..."));
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas.back().alineacion, 4) << "justified";
    EXPECT_EQ(pedidas.back().pospagina, 0);
    EXPECT_EQ(pedidas.back().incluirlogo, "S");
    EXPECT_TRUE(guion.notas.contains("Abriendo sesión de Word de Microsoft Office..."));
}

TEST_F(FichaDocumentoTest, TheStudyReachesAWordProcessorFile)
{
    auto ficha = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Ver, {}, "00002"});
    ASSERT_TRUE(ficha);
    const QString destino = test::outputFolder("samples") + "/estudio.doc";
    // Any file left by an earlier run is removed, so that the one read below was written by this
    // card.
    QFile::remove(destino);
    // The answer for the save dialog is prepared before the call that opens it. It is needed once
    // for each saving, which is why it is repeated further down.
    alGuardarComo(destino);
    ficha->word();
    QFile escrito(destino);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    const QByteArray contenido = escrito.readAll();
    // The file has the extension of a Word document but its content is rich text, recognised by
    // its opening mark.
    EXPECT_TRUE(contenido.startsWith("{\\rtf"));
    EXPECT_TRUE(contenido.contains("ESTUDIO Y ANALISIS DE PROYECTO"));
    escrito.close();

    // Saved again over it, unasked, the same document is written anew: the file's date tells when it was saved.
    const QDateTime ayer = QDateTime::currentDateTime().addDays(-1);
    // The file is opened to change its date, as Qt sets the time of an open file. It is closed
    // again before the card writes over it.
    ASSERT_TRUE(escrito.open(QIODevice::ReadWrite));
    ASSERT_TRUE(escrito.setFileTime(ayer, QFileDevice::FileModificationTime));
    escrito.close();
    alGuardarComo(destino);
    clic(ficha->boton("Cmdword1"));
    EXPECT_TRUE(guion.cumplido());
    // The content must come out the same, so it cannot tell whether the file was written again;
    // the date does. The margin of one hour over yesterday's time leaves room for a coarse clock
    // in the file system.
    EXPECT_EQ(*os::readFile(destino), contenido);
    EXPECT_GT(QFileInfo(destino).lastModified(), ayer.addSecs(3600));
}

// The Word button of the study and of the certificate, to the file the settings dialog proposes in the working
// folder's DOCS, in the format chosen there: plain text is text, a web page is HTML, each under its extension.
TEST_F(FichaDocumentoTest, TheStudyAndTheCertificateAreWrittenInTheFormatChosen)
{
    const QDir docs(QDir(app.carpetas.trabajo).filePath("DOCS"));
    ASSERT_TRUE(docs.mkpath("."));
    // The format is reached by pressing Down from the first entry, 2 times for plain text and 3
    // for a web page. The check looks at the content as well as the extension: plain text must
    // have neither the mark of rich text nor an angle bracket.
    const struct {
        int pulsaciones; // Down from "Documento de Word"
        QString extension;
        std::function<bool(const QByteArray&)> formato;
    } tipos[] = {
        {2, ".txt", [](const QByteArray& c) { return !c.contains("{\\rtf") && !c.contains('<'); }},
        {3, ".htm", [](const QByteArray& c) { return c.toLower().contains("<html"); }},
    };
    for (const auto& tipo : tipos) {
        SCOPED_TRACE(tipo.extension.toStdString());
        for (const bool certificado : {false, true}) {
            SCOPED_TRACE(certificado ? "certificate" : "study");
            const QString nombre = certificado ? "Mi Certificado [00002]" : "Mi_Estudio [00002]";
            const QString esperado = docs.filePath(nombre + tipo.extension);
            QString propuesto;
            // Runs when the settings dialog opens. It notes the file proposed at first, then moves
            // through the formats with the keyboard and expects the extension to follow, with the
            // name and folder unchanged.
            alAbrirse([&](QWidget& dialogo) {
                propuesto = dialogo.findChild<QLineEdit*>("destino")->text();
                dialogo.findChild<QComboBox*>("tipoarchivo")->setFocus();
                for (int i = 0; i < tipo.pulsaciones; ++i)
                    pulsar(Qt::Key_Down);
                EXPECT_EQ(dialogo.findChild<QLineEdit*>("destino")->text(), esperado);
                clic(dialogo.findChild<QAbstractButton*>("cmdaceptar"));
            });
            // Keeps the card of either kind alive until the end of the round, through their common
            // base. The typed pointer is moved into it after the click, so nothing is owned twice.
            std::unique_ptr<Formulario> ficha;
            if (certificado) {
                auto c = abrirFicha<FichaCertificado>(pantallas::fichaCertificado, {Accion::Ver, {}, "00002"});
                ASSERT_TRUE(c);
                clic(c->boton("Cmdword1"));
                ficha = std::move(c);
            } else {
                auto e = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Ver, {}, "00002"});
                ASSERT_TRUE(e);
                clic(e->boton("Cmdword1"));
                ficha = std::move(e);
            }
            EXPECT_EQ(propuesto, docs.filePath(nombre + ".doc"));
            const Result<QByteArray> escrito = os::readFile(esperado);
            ASSERT_TRUE(escrito) << esperado.toStdString();
            EXPECT_TRUE(tipo.formato(*escrito)) << escrito->left(200).toStdString();
        }
    }
}

// The end-of-works sheet and the study open the print dialog with their copies and outputs; the sheet, sent
// to a PDF under its label in the working folder's listings folder, is written there.
TEST_F(FichaDocumentoTest, TheEndOfWorksSheetAndTheStudyPrintWithTheirCopies)
{
    // The listings folder is removed so that printing to a file has to ask whether to create it.
    // That question is queued further down, for the sheet alone.
    QDir(QDir(app.carpetas.trabajo).filePath("Listados e Informes")).removeRecursively();
    struct Caso {
        bool finalObra;
        QStringList copias;
        QString etiqueta, ofrecidas;
    };
    for (const Caso& caso :
         {Caso{true,
               {"COPIA: Mº FOMENTO", "COPIA: COLEGIO", "COPIA: COLEGIADO"},
               "Ficha estadística Final de Obra",
               "11111100111"},
          Caso{false,
               {"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL COLEGIADO", "EJEMPLAR PARA EL CLIENTE"},
               "Estudio y Análisis de Proyecto",
               "11100010111"}}) {
        SCOPED_TRACE(caso.etiqueta.toStdString());
        const QString pdf =
            QDir(app.carpetas.trabajo).filePath("Listados e Informes/" + caso.etiqueta + ".PDF");
        // The checks on the dialog are inside a handler that runs only if the dialog opens. This
        // flag turns a dialog that never came into a failure.
        bool visto = false;
        alAbrirse([&](QWidget& dialogo) {
            visto = true;
            EXPECT_EQ(dialogo.windowTitle(), "Imprimir");
            EXPECT_TRUE(dialogo.findChild<QCheckBox*>("logo")->isChecked());
            for (int i = 0; i < 3; ++i) {
                auto* fila = dialogo.findChild<QCheckBox*>(QString("ejemplar%1").arg(i + 1));
                EXPECT_EQ(fila->text(), caso.copias[i]);
                EXPECT_TRUE(fila->isChecked());
            }
            // The dialog has room for a fourth copy, which must be hidden as these papers have
            // three. Visibility is asked relative to the dialog, so the result does not depend on
            // the dialog itself being on screen.
            EXPECT_FALSE(dialogo.findChild<QCheckBox*>("ejemplar4")->isVisibleTo(&dialogo));
            auto* salidas = dialogo.findChild<QListWidget*>("salidas");
            // Builds a string with one digit for each output in the order of the list, 1 where it
            // can be chosen. For the study the first eight are the 11100010 of its print request,
            // followed by three more outputs.
            QString ofrecidas;
            for (int i = 0; i < salidas->count(); ++i)
                ofrecidas += salidas->item(i)->flags() & Qt::ItemIsEnabled ? '1' : '0';
            EXPECT_EQ(ofrecidas, caso.ofrecidas);
            clicCelda(salidas, int(Salida::Pdf));
            EXPECT_EQ(dialogo.findChild<QLineEdit*>("archivo")->text(), pdf);
            // The sheet goes through to the file, and the study is cancelled after its dialog has
            // been checked. The file's existence is then expected to match, so the cancelled print
            // shows that nothing is written by merely choosing PDF.
            if (caso.finalObra) {
                guion.espera("¿Permite que TAVORIX cree dicha carpeta?", Respuesta::Si);
                clic(dialogo.findChild<QPushButton*>("aceptar"));
            } else {
                clic(dialogo.findChild<QPushButton*>("cancelar"));
            }
        });
        std::unique_ptr<Formulario> ficha;
        if (caso.finalObra) {
            auto f = abrirFicha<FichaFinalObra>(pantallas::fichaFinalObra, {Accion::Ver, {}, "00002"});
            ASSERT_TRUE(f);
            clic(f->boton("Cmdimprimir1"));
            ficha = std::move(f);
        } else {
            auto e = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Ver, {}, "00002"});
            ASSERT_TRUE(e);
            clic(e->boton("Cmdimprimir1"));
            ficha = std::move(e);
        }
        ASSERT_TRUE(visto);
        EXPECT_EQ(QFileInfo(pdf).isFile(), caso.finalObra);
        if (caso.finalObra) {
            EXPECT_GT(QFileInfo(pdf).size(), 1000);
        }
    }
}

// F1 on each card opens the topic of that card, and the help folder has a page for it.
TEST_F(FichaDocumentoTest, EachCardOfACommissionsPapersOpensItsOwnHelpTopic)
{
    const std::vector<std::pair<Ficha, QString>> casos{
        {pantallas::fichaDocumento, "Documentos"},
        {pantallas::fichaHojaPresentacion, "Hoja de Presentación"},
        {pantallas::fichaCertificado, "Certificados e Informes"},
        {pantallas::fichaEstudio, "Estudio y Análisis de Proyecto"},
        {pantallas::fichaFinalObra, "Ficha de estadística de Final de Obra"},
    };
    for (const auto& [pantalla, tema] : casos) {
        // The base class is named because the fixture has its own abrir for documents, which hides
        // the general one taking a screen and a request.
        std::unique_ptr<Formulario> ficha = ConPantallas::abrir(pantalla, Apertura{Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(ficha) << tema.toStdString();
        EXPECT_EQ(ficha->ayuda(), tema);
    }
}

// A count of buildings, dwellings or copies takes the digits its form has room for, and no sign.
TEST_F(FichaDocumentoTest, CountsTakeTheDigitsOfTheirFormAndNoSign)
{
    struct Caso {
        const Integer& campo;
        const char* tecleado;
        int guardado;
    };
    // Types each text into the box of its column and compares what arrives in the row after Tab.
    // The box is found through the card's control for the column, so it works for cards of
    // different kinds.
    const auto comprobar = [](FormPlantilla& ficha, std::initializer_list<Caso> casos) {
        for (const Caso& caso : casos) {
            ficha.control(caso.campo)->widget()->setFocus();
            teclear(QString::fromLatin1(caso.tecleado));
            pulsar(Qt::Key_Tab);
            EXPECT_EQ(ficha.fila()[caso.campo], caso.guardado)
                << caso.campo.name().toStdString() << " " << caso.tecleado;
        }
    };
    auto hoja = abrirFicha<FichaFinalObra>(pantallas::fichaFinalObra, {Accion::Nuevo, {}, "00001"});
    ASSERT_TRUE(hoja);
    // Digits beyond the width are not taken: 123 in two places gives 12 and 1234 in three gives
    // 123. The sign of -45 is ignored and does not use up a place.
    comprobar(
        *hoja,
        {{final_ob.num_edif, "123", 12}, {final_ob.num_vivie, "1234", 123}, {final_ob.num_vpo, "-45", 45}});
    hoja.reset();

    auto presentacion =
        abrirFicha<FichaPresentacion>(pantallas::fichaHojaPresentacion, {Accion::Nuevo, {}, "00001"});
    ASSERT_TRUE(presentacion);
    QString segunda;
    for (const Modelo& m : leerCatalogo(app.db, "P"))
        if (m.opciones && m.pagina == 2 && segunda.isEmpty())
            segunda = m.key;
    auto* arbol = presentacion->findChild<QTreeWidget*>();
    ASSERT_TRUE(arbol);
    // The node is searched by the model's key, kept in its user data. The branches must be open
    // and the node scrolled into view before its rectangle can be clicked.
    QTreeWidgetItem* nodo = nullptr;
    for (QTreeWidgetItem* i : arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
        if (i->data(0, Qt::UserRole).toString() == segunda)
            nodo = i;
    ASSERT_TRUE(nodo);
    arbol->expandAll();
    arbol->scrollToItem(nodo);
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(nodo).center());
    ASSERT_EQ(presentacion->paginaMostrada(), 2);
    // The same box is filled twice. The second entry ends as 12 and not as 71, so entering the box
    // lets the typing replace the 7 from before.
    comprobar(*presentacion, {{presenta.apejemplar, "-7", 7}, {presenta.apejemplar, "123", 12}});
    // A sheet's count of copies is also stepped with its arrows, within 0 and 99.
    QWidget* copias = presentacion->control(presenta.apejemplar)->widget();
    copias->setFocus();
    // From 12 the arrow gives 13, and the row has it at once, before the box is left.
    pulsar(Qt::Key_Up);
    EXPECT_EQ(presentacion->fila()[presenta.apejemplar], 13);
    // Replaces the content, presses one arrow, leaves the box and returns to it for the next call.
    // At the limits the arrow has no effect: 99 stays 99 and 0 stays 0, instead of going to 100,
    // to -1 or round to the other end.
    const auto pasar = [&](const char* tecleado, Qt::Key flecha) {
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(QString::fromLatin1(tecleado));
        pulsar(flecha);
        pulsar(Qt::Key_Tab);
        copias->setFocus();
        return presentacion->fila()[presenta.apejemplar];
    };
    EXPECT_EQ(pasar("99", Qt::Key_Up), 99);
    EXPECT_EQ(pasar("0", Qt::Key_Down), 0);
}

// A card that only shows its record still prints it, and writes it to Word where it can; in BORRAR only
// Salir and Eliminar are left. The buttons beside the boxes go in both.
// A card that only shows keeps its print and Word buttons, and Salir answers the commission's code.
TEST_F(FichaDocumentoTest, ACardThatOnlyShowsKeepsItsPrintAndWordButtonsAndSalirAnswersTheCommission)
{
    // Gives the names of the buttons on show as one sorted line, so that an extra button fails as
    // well as a missing one. Tick boxes are also buttons for Qt and are left out by the type
    // check; buttons without a name are skipped.
    const auto visibles = [](const FormPlantilla& ficha) {
        QStringList nombres;
        for (const QAbstractButton* b : ficha.findChildren<QAbstractButton*>())
            if (b->isVisibleTo(&ficha) && !b->objectName().isEmpty() &&
                (qobject_cast<const QPushButton*>(b) || qobject_cast<const QToolButton*>(b)))
                nombres << b->objectName();
        nombres.sort();
        return nombres.join(' ');
    };
    struct Caso {
        Ficha pantalla;
        Accion accion;
        const char* botones;
        QString codigo = {};
    };
    // The document's row is the one with a code, since its commission has two documents, and it is
    // the one with an extra button, which leads to the commission's other documents.
    const Caso casos[]{
        {pantallas::fichaEstudio, Accion::Ver, "Cmdimprimir1 Cmdsalir1 Cmdword1"},
        {pantallas::fichaEstudio, Accion::Borrar, "Cmdeliminar1 Cmdsalir1"},
        {pantallas::fichaFinalObra, Accion::Ver, "Cmdimprimir1 Cmdsalir1"},
        {pantallas::fichaCertificado, Accion::Ver, "Cmdimprimir1 Cmdsalir1 Cmdword1"},
        {pantallas::fichaCertificado, Accion::Borrar, "Cmdeliminar1 Cmdsalir1"},
        {pantallas::fichaHojaPresentacion, Accion::Ver, "Cmdimprimir1 Cmdsalir1"},
        {pantallas::fichaHojaPresentacion, Accion::Borrar, "Cmdeliminar1 Cmdsalir1"},
        {pantallas::fichaDocumento, Accion::Ver, "Cmdimprimir1 Cmdsalir1 cmdBuscar", "00001"},
    };
    for (const Caso& caso : casos) {
        std::unique_ptr<Formulario> abierta =
            ConPantallas::abrir(caso.pantalla, Apertura{caso.accion, caso.codigo, "00002"});
        // The screens open as general forms; the cast gives access to the buttons and the exit
        // value that the cards have in common. The name of the base class is needed because the
        // fixture's own abrir opens documents only.
        auto* ficha = dynamic_cast<FormPlantilla*>(abierta.get());
        ASSERT_TRUE(ficha) << caso.botones;
        EXPECT_EQ(visibles(*ficha), caso.botones) << ficha->objectName().toStdString();
        clic(ficha->boton("Cmdsalir1"));
        EXPECT_EQ(ficha->valorSalida(), "00002") << ficha->objectName().toStdString();
    }
}

// A new sheet opens its first two branches; on page 6 the count of the partial completion goes grey with its
// caption; a sheet on show in VER greys its page.
TEST_F(FichaDocumentoTest, APresentationSheetShowsItsTreeAndPageAsItsStateSays)
{
    auto ficha = abrirFicha<FichaPresentacion>(pantallas::fichaHojaPresentacion, {Accion::Nuevo, {}, "00001"});
    ASSERT_TRUE(ficha);
    auto* arbol = ficha->findChild<QTreeWidget*>();
    // Three branches are needed at least, so that the closed third one shows that opening stops
    // after the second.
    ASSERT_GE(arbol->topLevelItemCount(), 3);
    EXPECT_TRUE(arbol->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(arbol->topLevelItem(1)->isExpanded());
    EXPECT_FALSE(arbol->topLevelItem(2)->isExpanded());

    QString sexta;
    for (const Modelo& m : leerCatalogo(app.db, "P"))
        if (m.opciones && m.pagina == 6 && sexta.isEmpty())
            sexta = m.key;
    ficha->elegirNodo(sexta);
    QWidget* copias = ficha->control(presenta.eefejempla)->widget();
    QLabel* rotulo = nullptr;
    // The caption has no fixed name and is found by its buddy, the widget it labels. It must
    // follow the state of its box, grey while the partial completion is not ticked.
    for (QLabel* l : ficha->findChildren<QLabel*>())
        if (l->buddy() == copias)
            rotulo = l;
    ASSERT_TRUE(rotulo);
    EXPECT_FALSE(rotulo->isEnabled());
    QAbstractButton* parcial = ficha->findChild<QAbstractButton*>("eefinalp");
    ASSERT_TRUE(parcial);
    // Qt reacts to a click on a tick box only over its mark and text, and the widget can be wider
    // than both, so the click is aimed near the left edge and not at the centre.
    QTest::mouseClick(parcial, Qt::LeftButton, {}, QPoint(8, parcial->height() / 2));
    EXPECT_TRUE(copias->isEnabled());
    EXPECT_TRUE(rotulo->isEnabled());
    clic(ficha->boton("Cmdaceptar1"));

    // The sheet just stored is shown without giving its code, as it is the commission's only one.
    // Its count box was enabled when it was saved, so the grey caption now comes from the card
    // being on show and not from the tick.
    auto ver = abrirFicha<FichaPresentacion>(pantallas::fichaHojaPresentacion, {Accion::Ver, {}, "00001"});
    ASSERT_TRUE(ver);
    EXPECT_EQ(ver->paginaMostrada(), 6);
    QWidget* guardadas = ver->control(presenta.eefejempla)->widget();
    for (QLabel* l : ver->findChildren<QLabel*>()) {
        if (l->buddy() == guardadas) {
            EXPECT_FALSE(l->isEnabled());
        }
    }
}

// Base of the picker tests. It does not load the documents by itself; the tests that need those of
// commission 00002 call cargarDocumentos first, and others fill the tables with rows of their own.
class SeleccionTest : public ConPantallas {
protected:
    // Opens a picker and returns it as a list form, or null if the screen is of another kind. The
    // type is tested before ownership is released, so a form of the wrong kind is still destroyed
    // by its first owner.
    std::unique_ptr<FormLista> abrirLista(Pantalla<pantallas::PeticionSeleccion, QString> pantalla,
                                          const pantallas::PeticionSeleccion& peticion)
    {
        std::unique_ptr<Formulario> formulario = abrir(pantalla, peticion);
        if (!dynamic_cast<FormLista*>(formulario.get()))
            return nullptr;
        return std::unique_ptr<FormLista>(static_cast<FormLista*>(formulario.release()));
    }
};

// The document card asks the members picker for its three columns without headers: the picker's own ones
// stand, and the shares read as the settings write numbers.
TEST_F(SeleccionTest, TheMembersPickerKeepsItsOwnHeadersAndAnswersTheChosenMember)
{
    // The fields are the view, its three columns, the commission, the starting code and the title.
    // The empty headers ask for the picker's own captions, and the empty start for the first row.
    const pantallas::PeticionSeleccion peticion{"vrEncargo_apas",
                                                {{{"COL_ID", {}}, {"PORC_PAR", {}}, {"COL_NOMBRE", {}}}},
                                                "00001",
                                                {},
                                                "Seleccionar Colegiado"};
    auto picker = abrirLista(pantallas::listaColegiados, peticion);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->windowTitle(), "Seleccionar Colegiado");
    // The window has no close button, so the user leaves it through its own buttons, which set the
    // result.
    EXPECT_FALSE(picker->windowFlags() & Qt::WindowCloseButtonHint);
    const ModeloLista& modelo = picker->modelo();
    EXPECT_EQ(modelo.headerData(0, Qt::Horizontal, Qt::DisplayRole), "Código");
    EXPECT_EQ(modelo.headerData(1, Qt::Horizontal, Qt::DisplayRole), "% Partic.");
    EXPECT_EQ(modelo.headerData(2, Qt::Horizontal, Qt::DisplayRole), "Colegiado");
    ASSERT_GE(modelo.rowCount(), 1);
    // The share is a number in the table and is shown with two decimals and the decimal comma of
    // the settings. Aceptar without moving gives back the first member.
    EXPECT_EQ(modelo.texto(0, 1), "60,00");
    EXPECT_EQ(modelo.texto(0, 2), "Begoña Núñez Arroyo");
    EXPECT_EQ(modelo.texto(0, 0), "00001");
    clic(picker->boton("CmdAceptar"));
    EXPECT_EQ(std::any_cast<QString>(picker->resultado()), "00001");
}

// The members picker writes the shares with the decimal point of the settings, also where it is not the comma.
TEST_F(SeleccionTest, TheMembersPickerWritesTheSharesWithTheSeparatorsOfTheSettings)
{
    // The separators are exchanged before the picker opens. A share of 62.5 is used so that both
    // the decimal point and the added zero can be seen in 62.50.
    app.ajustes._separadormiles = ",";
    app.ajustes._separadordec = ".";
    app.db.execute("UPDATE enc_apas SET porc_par = 62.5 WHERE codigo = '00001' AND col_id = '00001'");
    const pantallas::PeticionSeleccion peticion{"vrEncargo_apas",
                                                {{{"COL_ID", {}}, {"PORC_PAR", {}}, {"COL_NOMBRE", {}}}},
                                                "00001",
                                                {},
                                                "Seleccionar Colegiado"};
    auto picker = abrirLista(pantallas::listaColegiados, peticion);
    ASSERT_TRUE(picker);
    ASSERT_GE(picker->modelo().rowCount(), 1);
    EXPECT_EQ(picker->modelo().texto(0, 1), "62.50");
}

// The members picker lists the commission's members in the order they were stored, neither by code nor by name.
TEST_F(SeleccionTest, TheMembersPickerListsTheMembersInTheirStoredOrder)
{
    // The members are stored again in an order that is neither that of their codes nor that of the
    // size of their shares. 00002 comes first, so sorting by code would swap the two rows.
    app.db.execute("DELETE FROM enc_apas WHERE codigo = '00001'");
    app.db.execute("INSERT INTO enc_apas (codigo, porc_par, col_id, col_nombre, colegiado, cod_col) VALUES "
                   "('00001', 40, '00002', 'Andrés Ortega Peña', 1377, 37), "
                   "('00001', 60, '00001', 'Begoña Núñez Arroyo', 1204, 37)");
    const pantallas::PeticionSeleccion peticion{"vrEncargo_apas",
                                                {{{"COL_ID", {}}, {"PORC_PAR", {}}, {"COL_NOMBRE", {}}}},
                                                "00001",
                                                {},
                                                "Seleccionar Colegiado"};
    auto picker = abrirLista(pantallas::listaColegiados, peticion);
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->modelo().rowCount(), 2);
    EXPECT_EQ(picker->modelo().texto(0, 0), "00002");
    EXPECT_EQ(picker->modelo().texto(1, 0), "00001");
}

// The members picker stands on the first member whose code begins with its start, blanks and letter case aside;
// an empty start takes the first member and a start no member begins leaves none, so Aceptar hands back
// nothing.
TEST_F(SeleccionTest, TheMembersPickerStandsOnItsStartOrOnNoneAndAceptarHandsBackThatRow)
{
    app.db.execute("DELETE FROM enc_apas WHERE codigo = '00001'");
    app.db.execute("INSERT INTO enc_apas (codigo, porc_par, col_id, col_nombre, colegiado, cod_col) VALUES "
                   "('00001', 40, '00002', 'Andrés Ortega Peña', 1377, 37), "
                   "('00001', 60, '00001', 'Begoña Núñez Arroyo', 1204, 37)");
    // The rows are 00002 at 0 and 00001 at 1, so the first case has to leave the first row to
    // succeed. Row -1 means that none is current, and Aceptar then hands back an empty code and
    // not that of the first member.
    const struct {
        const char* inicio;
        int fila;
        const char* devuelto;
    } casos[] = {{" 00001 ", 1, "00001"}, {"", 0, "00002"}, {"00009", -1, ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.inicio);
        const pantallas::PeticionSeleccion peticion{"vrEncargo_apas",
                                                    {{{"COL_ID", {}}, {"PORC_PAR", {}}, {"COL_NOMBRE", {}}}},
                                                    "00001",
                                                    QString(caso.inicio),
                                                    "Seleccionar Colegiado"};
        auto picker = abrirLista(pantallas::listaColegiados, peticion);
        ASSERT_TRUE(picker);
        ASSERT_EQ(picker->modelo().rowCount(), 2);
        EXPECT_EQ(picker->rejilla()->filaActual(), caso.fila);
        clic(picker->boton("CmdAceptar"));
        EXPECT_EQ(std::any_cast<QString>(picker->resultado()).trimmed(), caso.devuelto);
    }
}

// The commission's records picker stands on the row its start begins, on none when no row does, and its grid is
// searched by typing in a column as every list is.
TEST_F(SeleccionTest, TheRecordsPickerStandsOnItsStartAndIsSearchedByTyping)
{
    cargarDocumentos(app);
    pantallas::PeticionSeleccion peticion{
        "vrhoja_documento",
        {{{"cod_hoja", "Nº Orden"}, {"Fecha", "Fecha"}, {"concepto", "Documentos"}}},
        "00002",
        "00002",
        "Seleccionar Documento Encargo actual"};
    auto picker = abrirLista(pantallas::listaCertificados, peticion);
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->modelo().rowCount(), 2);
    EXPECT_EQ(picker->codigoActual(), "00002");
    EXPECT_EQ(picker->modelo().texto(0, 1), "01-03-2024");

    // Typing in the documents' column finds the act of reception; Aceptar hands back its code.
    picker->rejilla()->setCurrentIndex(picker->modelo().index(1, 2));
    // The first letter typed in the grid opens the search window, which already has it. The
    // handler adds the rest, making Acta, and Enter closes it, leaving the grid on the row found.
    alAbrirse([](QWidget&) {
        teclear("cta");
        pulsar(Qt::Key_Return);
    });
    teclear("A");
    EXPECT_EQ(picker->codigoActual(), "00001");
    aceptarLista(*picker);
    EXPECT_EQ(std::any_cast<QString>(picker->resultado()), "00001");

    // A start that no code begins with leaves the grid without a current row. The request is
    // reused with that one change, and Aceptar returns nothing.
    peticion.posicion = "00009";
    auto fuera = abrirLista(pantallas::listaCertificados, peticion);
    ASSERT_TRUE(fuera);
    EXPECT_EQ(fuera->rejilla()->filaActual(), -1);
    clic(fuera->boton("CmdAceptar"));
    EXPECT_EQ(std::any_cast<QString>(fuera->resultado()).trimmed(), "");
}

// The start is matched against the first column's field, trimmed and without regard to case, as the beginning
// of its value; Aceptar still hands back the row's code, whichever field the first column shows.
TEST_F(SeleccionTest, TheRecordsPickerMatchesItsStartAgainstTheBeginningOfTheFirstColumn)
{
    cargarDocumentos(app);
    // The name is the first column here, so the start is compared with names. Blanks and case are
    // ignored in acta DE; a start longer than the name finds nothing, and neither does a word from
    // the middle of it, as órdenes is.
    const struct {
        const char* inicio;
        int fila;
        const char* codigo;
    } casos[] = {
        {"", 0, "00001"},          {"  acta DE ", 0, "00001"},
        {"SOLICITUD", 1, "00002"}, {"solicitud de libro de órdenes y más", -1, ""},
        {"órdenes", -1, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.inicio);
        pantallas::PeticionSeleccion peticion{
            "vrhoja_documento",
            {{{"concepto", "Documentos"}, {"Fecha", "Fecha"}, {"cod_hoja", "Nº Orden"}}},
            "00002",
            caso.inicio,
            "Seleccionar Documento Encargo actual"};
        auto picker = abrirLista(pantallas::listaCertificados, peticion);
        ASSERT_TRUE(picker);
        ASSERT_EQ(picker->modelo().rowCount(), 2);
        EXPECT_EQ(picker->rejilla()->filaActual(), caso.fila);
        clic(picker->boton("CmdAceptar"));
        EXPECT_EQ(std::any_cast<QString>(picker->resultado()).trimmed(), caso.codigo);
    }
}

// Editing the current commission's presentation sheet from the menu, when it has several, asks which: the
// picker lists that commission's sheets alone, by their number, and the card opens on the one chosen.
TEST_F(SeleccionTest, EditingTheSheetOfACommissionWithSeveralPicksItAmongThatCommissionsSheets)
{
    cargarDocumentos(app);
    // With the sheet already stored, commission 00002 has three, inserted out of order, and 00001
    // has number 00002. The list expected, 00001, 00003 and 00012, shows the filter and the
    // sorting at the same time.
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto) VALUES "
                   "('00012', '00002', '2024-03-12', 'Hoja de licencia de primera ocupación'), "
                   "('00002', '00001', '2024-03-07', 'Hoja de otro encargo'), "
                   "('00003', '00002', '2024-03-08', 'Hoja de certificado final de obra')");
    // The commission's mark for presentation sheets is set along with the rows, since these are
    // inserted directly and no card has set it. The main window is told to bring itself up to date
    // after being shown.
    app.db.execute("UPDATE encargos SET hoja_pres = 1 WHERE codigo = '00002'");
    ajustes::hacerActual(app, {"00002", app.db.find(encargos.codigo, "00002").value()[encargos.titulo]});
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ventana.actualizar();

    QString titulo;
    QStringList cabeceras;
    QStringList codigos;
    // Runs while the picker is open and copies what it shows into the variables above, because the
    // picker is gone when they are compared. It then picks the second row and accepts.
    alAbrirse([&](QWidget& ventanaModal) {
        auto* picker = dynamic_cast<FormLista*>(&ventanaModal);
        ASSERT_TRUE(picker);
        titulo = picker->windowTitle();
        const ModeloLista& modelo = picker->modelo();
        for (int columna = 0; columna < modelo.columnCount(); ++columna)
            cabeceras << modelo.headerData(columna, Qt::Horizontal, Qt::DisplayRole).toString();
        for (int fila = 0; fila < modelo.rowCount(); ++fila)
            codigos << modelo.texto(fila, 0);
        clicCelda(picker->rejilla(), 1, 0);
        aceptarLista(*picker);
    });
    // The action is triggered by its path in the menu. The call returns after the picker has been
    // answered, and the events still waiting are run so that the card is in place when it is
    // searched.
    ventana.accion("Documentos/Hoja de Presentación de documentos/Editar actual Hoja de Presentación")
        ->trigger();
    QApplication::processEvents();
    EXPECT_EQ(titulo, "Seleccionar Hoja de Presentación de Documentos");
    EXPECT_EQ(cabeceras, QStringList({"Nº Orden", "Fecha", "Hoja de Presentación de Documentos"}));
    EXPECT_EQ(codigos, QStringList({"00001", "00003", "00012"}));
    auto* ficha = ventana.findChild<FichaPresentacion*>();
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[presenta.cod_hoja], "00003");
    EXPECT_EQ(ficha->fila()[presenta.concepto], "Hoja de certificado final de obra");
}

/// The end-of-works sheet as the menu opens it for the current commission.
class FinalObraDesdeMenuTest : public ConVentana {
protected:
    // Loads the reference tables the sheet draws on. This fixture works with the main window, so
    // cards are opened from its menu and belong to it, instead of being held by the test.
    FinalObraDesdeMenuTest() { cargarReferencia(app); }

    static void escribir(QWidget* caja, const QString& texto)
    {
        // The keyboard goes to the active window, so the box's window is activated before it gets
        // the focus. The content is then replaced, and Tab leaves the box so that its value
        // reaches the row.
        QApplication::setActiveWindow(caja->window());
        caja->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(texto);
        pulsar(Qt::Key_Tab);
    }
};

TEST_F(FinalObraDesdeMenuTest, ASheetTypedFromTheMenuIsCheckedAndStoredWithItsFiguresAndItsCommissionsMark)
{
    // The current commission is given a short title that is not the stored one. The caption is
    // expected to have the stored title, so the card must read it from the table.
    app.encargo = {"00001", "Edificio"};
    ASSERT_FALSE((*app.db.find(encargos.codigo, "00001"))[encargos.f_o_estadi]);
    // The mark is checked to be off beforehand, as it has to be set by the save further down. The
    // sheet opened from the menu is not modal, so the main window stays usable.
    elegirDelMenu("Documentos/Final de Obra/Nueva ficha de Estadística de Final de Obra");
    auto* hoja = abierta<FichaFinalObra>();
    ASSERT_TRUE(hoja);
    EXPECT_FALSE(hoja->isModal());
    EXPECT_EQ(hoja->windowTitle(),
              "Ficha estadistica F.O.: Edificio de 12 viviendas y garaje en la calle Peña de Francia");
    auto caja = [&](const FieldBase& campo) { return hoja->control(campo)->widget(); };

    QWidget* fecha = caja(final_ob.fecha_f_o);
    if (auto* compuesta = dynamic_cast<CajaFecha*>(fecha))
        fecha = compuesta->texto();
    escribir(fecha, "15-06-2012");
    // One press of Down in a list without a choice takes its first entry, which is stored as 1.
    for (const Integer* eleccion : {&final_ob.tipo_ob, &final_ob.ejecucion, &final_ob.promotor}) {
        caja(*eleccion)->setFocus();
        pulsar(Qt::Key_Down);
    }
    // The figures agree in the surfaces, 150 = 120 + 30, and have 3 buildings for 2 dwellings.
    // That leaves one warning, which the user may accept, as the thing standing between the sheet
    // and the table.
    escribir(caja(final_ob.num_edif), "3");
    escribir(caja(final_ob.num_vivie), "2");
    escribir(caja(final_ob.sup_total), "150");
    escribir(caja(final_ob.s_vivien), "120");
    escribir(caja(final_ob.s_otros_u), "30");
    escribir(caja(final_ob.valor_liq), "12345.67");

    // More buildings than dwellings is asked about; Cancelar stores nothing.
    guion.espera("Nº de Viviendas menor de nº de Edificios", Respuesta::Cancelar);
    clic(hoja->boton("Cmdvalidar1"));
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "Posible Error de Datos");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::AceptarCancelar);
    EXPECT_EQ(app.db.count(final_ob, where(final_ob.cod_expte, "00001")), 0);

    // Validar stores the sheet and stays; the commission is marked with it, so that deleting the commission
    // takes the stored sheet along even when the card is left without Aceptar.
    guion.espera("Nº de Viviendas menor de nº de Edificios");
    clic(hoja->boton("Cmdvalidar1"));
    EXPECT_TRUE(hoja->isVisible());
    std::optional<Record> fila = app.db.first(final_ob, where(final_ob.cod_expte, "00001"));
    ASSERT_TRUE(fila);
    EXPECT_TRUE((*app.db.find(encargos.codigo, "00001"))[encargos.f_o_estadi]);

    // The warning is raised again by Aceptar, since the figures are the same and an earlier
    // acceptance is not remembered. The row is replaced, not repeated: the count is still 1.
    guion.espera("Nº de Viviendas menor de nº de Edificios");
    clic(hoja->boton("Cmdaceptar1"));
    EXPECT_FALSE(hoja->isVisible());
    EXPECT_TRUE((*app.db.find(encargos.codigo, "00001"))[encargos.f_o_estadi]);
    EXPECT_EQ(app.db.count(final_ob, where(final_ob.cod_expte, "00001")), 1);
    fila = app.db.first(final_ob, where(final_ob.cod_expte, "00001"));
    const Record& r = *fila;
    EXPECT_EQ(r[final_ob.fecha_f_o], Date(2012, 6, 15));
    // Month 6 and year 12, in two digits, are derived from the date typed. The file number, the
    // college and the municipality at the end were not typed either; the card fills them in.
    EXPECT_EQ(r[final_ob.mes_term], 6);
    EXPECT_EQ(r[final_ob.ano_term], 12);
    EXPECT_EQ(r[final_ob.tipo_ob], 1);
    EXPECT_EQ(r[final_ob.ejecucion], 1);
    EXPECT_EQ(r[final_ob.promotor], 1);
    EXPECT_EQ(r[final_ob.num_edif], 3);
    EXPECT_EQ(r[final_ob.num_vivie], 2);
    EXPECT_EQ(r[final_ob.sup_total], 150);
    EXPECT_EQ(r[final_ob.valor_liq], *Decimal::parse(u"12345.67"));
    // 12.345,67 euros in thousands, to one decimal.
    EXPECT_EQ(r[final_ob.liquidacio], *Decimal::parse(u"12.3"));
    EXPECT_EQ(r[final_ob.expte_col].trimmed(), "24/0117");
    EXPECT_EQ(r[final_ob.colegio], 37);
    EXPECT_EQ(r[final_ob.cod_muni], 274);
}

// Each page prints under its own title, with its own copies and how many of each; page 16 prints under its
// model's name and without the logo.
TEST_F(FichaDocumentoTest, EachPagePrintsWithItsTitleCopiesAndFooter)
{
    std::vector<PeticionImpresion> pedidas;
    registro.registrar(pantallas::imcopias,
                       [&pedidas](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return nullptr;
                       });
    const QString colegio = "EJEMPLAR PARA EL COLEGIO", admin = "EJEMPLAR PARA LA ADMINISTRACIÓN",
                  colegiado = "EJEMPLAR PARA EL COLEGIADO", promotor = "EJEMPLAR PARA EL PROMOTOR",
                  propietario = "EJEMPLAR PARA EL PROPIETARIO", contratista = "EJEMPLAR PARA EL CONTRATISTA",
                  facultativa = "EJEMPLAR PARA LA DIRECCION FACULTATIVA",
                  director = "EJEMPLAR PARA EL DIRECTOR DE OBRA",
                  ejecucion = "EJEMPLAR PARA EL DIRECTOR DE EJECUCIÓN DE LA OBRA";
    // The four copies are positions on the print dialog: those not listed are empty, while a
    // single blank in the second place is a different value and has to arrive as such. An empty
    // title means that the page prints under the name of its model.
    struct Caso {
        int pagina;
        QString titulo; ///< none: the model's name
        std::array<QString, 4> copias;
        QString pie;
    };
    const Caso casos[] = {
        {1, "Dirección de obra. Comunicación del Colegiado", {colegio, admin, colegiado}, ""},
        {2, "Dirección de obra. Comunicación del Promotor", {colegio, admin, promotor}, ""},
        {3, "Dirección de obra. Certificado del Colegio", {colegio, admin, colegiado}, ""},
        {4, "Comunicación de nombramiento de Inspección de Obra", {colegio, admin, promotor}, ""},
        {5,
         "Certificado Final de la Dirección de Obra (Arquitecto Técnico)",
         {colegio, admin, promotor, colegiado},
         "01030101"},
        {6, "Certificado de Legalización de Edificación", {colegio, admin, promotor, colegiado}, "01030101"},
        {7,
         "Certificado Final de la Dirección de la Obra (Conjunta)",
         {colegio, " ", propietario, colegiado},
         "02010301"},
        {8,
         "Certificado Final de la Dirección de la Obra (Autor de Proyecto: Ingeniero)",
         {colegio, admin, propietario, colegiado},
         "01030101"},
        {9,
         "Certificado de la Liquidacion Final de la Obra",
         {colegio, admin, promotor, colegiado},
         "02010301"},
        {10, "Solicitud de Libro de Ordenes", {colegio, colegiado}, ""},
        {11, "Renuncia a la continuidad de la actuación profesional", {colegio, colegiado, admin}, ""},
        {12,
         "Comunicación de la finalización de los trabajos de Coordinación de S.S.",
         {colegio, promotor, colegiado},
         ""},
        {13,
         "Certificado Final de la Demolición de la Obra",
         {colegio, admin, promotor, colegiado},
         "01010101"},
        {14, "Solicitud de Libro de Incidencias", {colegio, colegiado}, ""},
        {15,
         "Acreditación. Comunicación al Colegio de Acogida de Trabajo Profesional",
         {colegio, colegiado},
         ""},
        {16, "", {colegio, admin, promotor, colegiado}, "01010201"},
        {17, "Comunicación visado encargo al Ayuntamiento", {colegio, admin, colegiado}, ""},
        {18, "Comunicación Nombramiento Coordinador S.S. al Ayuntamiento", {colegio, admin, colegiado}, ""},
        {19, "Comunicación de nombramiento de Dirección de Obra", {colegio, admin, promotor}, ""},
        {20,
         "Certificado Final de Obra - C.T.E.- (Conjunta)",
         {colegio, " ", propietario, colegiado},
         "02010301"},
        {21,
         "Modificaciones respecto del Proyecto",
         {"EJEMPLAR PARA EL DIRECTOR EJECUCIÓN", promotor, contratista, director},
         "02010101"},
        {22,
         "Acta de paralización de obra por decisión del promotor",
         {promotor, contratista, facultativa},
         "01010301"},
        {23,
         "Acta de paralización de obra por abandono del contratista",
         {promotor, contratista, facultativa},
         "01010301"},
        {24,
         "Acta de inicio de obra",
         {promotor, contratista, facultativa, "EJEMPLAR PARA EL COORDINADOR S.S."},
         "01010201"},
        {25,
         "Acta de Recepción de edificio terminado",
         {promotor, contratista, director, ejecucion},
         "01010101"},
        {26,
         "Notificación al promotor de la finalización de la obra",
         {promotor, director, ejecucion},
         "01010101"},
        {27, "Liquidación económica final de obra", {colegio, " ", propietario, colegiado}, "02010301"},
        {28, "Estadística de final de obra", {colegio, colegiado}, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pagina);
        pedidas.clear();
        std::unique_ptr<FichaDocumento> ficha;
        ASSERT_TRUE(nuevoEnPagina(ficha, caso.pagina));
        // Printing saves the document first, and the save refuses a page whose dates are missing,
        // so the empty ones are filled from the definition of the page.
        if (const PaginaDocumento* pagina = paginaDocumento(caso.pagina))
            for (const CajaPagina& caja : pagina->cajas)
                if (esFecha(caja.tipo) && ficha->fila().value(*caja.campo).toDate().isEmpty())
                    ficha->fila().setValue(*caja.campo, app.hoy());
        clic(ficha->boton("Cmdimprimir1"));
        ASSERT_EQ(pedidas.size(), 1u);
        const PeticionImpresion& p = pedidas.front();
        const QString titulo =
            caso.titulo.isEmpty() ? ficha->findChild<QLineEdit*>("txtconcepto")->text().trimmed() : caso.titulo;
        // The title and the footer are optional in the request. They are compared through
        // value_or, so an absent one and an empty one count as the same.
        EXPECT_EQ(p.etiqueta.value_or(""), titulo);
        EXPECT_EQ(p.titulos, caso.copias);
        EXPECT_EQ(p.ejemplares.value_or(""), caso.pie);
        // Page 16 is the exception for the logo as well as for the title. The rest of the request
        // is common to the 28 pages: the key column, the code, the outputs offered and no remote
        // view.
        EXPECT_EQ(p.logoyes, caso.pagina != 16);
        EXPECT_EQ(p.campo, "cod_hoja");
        EXPECT_EQ(p.condcampo, ficha->fila()[documen.cod_hoja]);
        EXPECT_EQ(p.pctiposalida.value_or(""), "11111100");
        EXPECT_EQ(p.nopciones, 0);
        EXPECT_TRUE(p.buscaren.isEmpty() && p.vistaremota.isEmpty());
        app.db.execute("DELETE FROM documen WHERE cod_expte = '00001'");
    }
}

// A day picked with the calendar of a box never entered does not date the document; leaving the box does.
TEST_F(FichaDocumentoTest, ACalendarPickDatesTheDocumentOnlyWhenTheBoxIsLeft)
{
    auto ficha = abrir(Accion::Editar, "00002", "00002");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 10);
    QWidget* pagina = ficha->findChild<QTabWidget*>()->currentWidget();
    auto* licencia = pagina->findChild<CajaFecha*>("sl_licenc");
    ASSERT_TRUE(licencia);
    // The day after the one shown, picked with the keys.
    alCaerCalendario(licencia->findChild<QToolButton*>(), [](QWidget& calendario) {
        QWidget* rejilla = calendario.findChild<QCalendarWidget*>()->focusWidget();
        QTest::keyClick(rejilla, Qt::Key_Right);
        QTest::keyClick(rejilla, Qt::Key_Return);
    });
    EXPECT_EQ(licencia->texto()->text(), "02-02-2024");
    // The save comes while the box has not been entered with the keyboard. The licence date is the
    // one picked, but the document keeps its stored date.
    clic(ficha->boton("Cmdvalidar1"));
    Record guardado = app.db.first(documen, where(documen.cod_hoja, "00002")).value();
    EXPECT_EQ(guardado[documen.sl_licenc], Date(2024, 2, 2));
    EXPECT_EQ(guardado[documen.fecha], Date(2024, 2, 29));

    QApplication::setActiveWindow(ficha.get());
    // Now the box is entered, and left by its second stop, the calendar button. Nothing is typed,
    // so it is the leaving itself that gives the document the licence date already in the box.
    QTest::mouseClick(licencia->texto(), Qt::LeftButton);
    pulsar(Qt::Key_Tab); // to its calendar
    pulsar(Qt::Key_Tab);
    clic(ficha->boton("Cmdvalidar1"));
    guardado = app.db.first(documen, where(documen.cod_hoja, "00002")).value();
    EXPECT_EQ(guardado[documen.fecha], Date(2024, 2, 2));
}

// A notes section edited twice in the editor stays one section under its key, and the other sections stay as
// they were.
TEST_F(FichaDocumentoTest, ANotesSectionEditedTwiceStaysOneSection)
{
    auto ficha = abrir(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 25);
    QWidget* pagina = ficha->findChild<QTabWidget*>()->currentWidget();
    const QList<QToolButton*> botones = pagina->findChildren<QToolButton*>("cmdeditmemo");
    ASSERT_EQ(botones.size(), 3);
    QStringList titulos;
    // The second text contains the first, so a section that was added to instead of replaced would
    // still include the right words. That is why the number of headings is counted as well.
    for (const QString& texto : {QString("Aval bancario"), QString("Aval bancario del 5%")}) {
        alAbrirse([&](QWidget& editor) {
            titulos << editor.windowTitle();
            auto* caja = editor.findChild<QPlainTextEdit*>("Edit1");
            ASSERT_TRUE(caja);
            caja->setFocus();
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear(texto);
            clic(editor.findChild<QAbstractButton*>("CmdAceptar"));
        });
        clic(botones[1]);
    }
    // The window title tells whether the section existed: the first edit is marked as new and the
    // second is not, so the editor found what the first had written in the row, before any save.
    EXPECT_EQ(titulos, QStringList({"Editar ENTREGA DE GARANTIA DEL CONSTRUCTOR [NUEVO]",
                                    "Editar ENTREGA DE GARANTIA DEL CONSTRUCTOR"}));
    clic(ficha->boton("Cmdvalidar1"));
    // Carriage returns are removed, so the expected text can be written with plain line feeds
    // whatever break the editor stored.
    const QString notas =
        app.db.first(documen, where(documen.cod_hoja, "00001")).value()[documen.notas].remove(u'\r');
    EXPECT_EQ(notas.count("[#ENTREGA DE GARANTIA DEL CONSTRUCTOR]"), 1) << notas.toStdString();
    EXPECT_TRUE(notas.contains("[#ENTREGA DE GARANTIA DEL CONSTRUCTOR]\nAval bancario del 5%"));
    EXPECT_TRUE(notas.contains("[#RECEPCIÓN DE LA OBRA CON RESERVA]\n- Que recibe la obra sin reservas."));
}

// In VER nothing on a page can be picked, dated or edited: the page's buttons are gone and its boxes are shut.
TEST_F(FichaDocumentoTest, InVerNoPickerCalendarOrNotesButtonIsReachable)
{
    auto ficha = abrir(Accion::Ver, "00002", "00001");
    ASSERT_TRUE(ficha);
    QWidget* pagina = ficha->findChild<QTabWidget*>()->currentWidget();
    // A button passes if it is hidden or disabled, and a box if it is disabled or read-only. What
    // matters is that it cannot be used, not how the card prevents it.
    for (QToolButton* boton : pagina->findChildren<QToolButton*>())
        EXPECT_FALSE(boton->isVisible() && boton->isEnabled()) << boton->objectName().toStdString();
    for (QLineEdit* caja : pagina->findChildren<QLineEdit*>())
        EXPECT_TRUE(!caja->isEnabled() || caja->isReadOnly()) << caja->objectName().toStdString();
    EXPECT_FALSE(ficha->arbol()->isEnabled());
}

// A commission without certificates opens the picker on an empty grid, whose Aceptar picks nothing; Cancelar
// picks nothing on a full grid too.
TEST_F(SeleccionTest, APickerPicksNothingFromAnEmptyGridOrWhenCancelled)
{
    cargarDocumentos(app);
    pantallas::PeticionSeleccion peticion{
        "vrHoja_Certificado",
        {{{"cod_certif", "Nº Orden"}, {"Fecha", "Fecha"}, {"asunto", "Asunto"}}},
        "00001",
        "",
        "Seleccionar Informe del Encargo actual"};
    // Commission 00001 has no certificate. Aceptar on the empty grid must still close with an
    // empty result instead of trying to read a row.
    auto vacia = abrirLista(pantallas::listaCertificados, peticion);
    ASSERT_TRUE(vacia);
    EXPECT_EQ(vacia->modelo().rowCount(), 0);
    clic(vacia->boton("CmdAceptar"));
    EXPECT_EQ(std::any_cast<QString>(vacia->resultado()).trimmed(), "");

    peticion.encargo = "00002";
    auto llena = abrirLista(pantallas::listaCertificados, peticion);
    ASSERT_TRUE(llena);
    ASSERT_EQ(llena->modelo().rowCount(), 1);
    EXPECT_EQ(llena->modelo().texto(0, 1), "05-03-2024");
    EXPECT_EQ(llena->modelo().texto(0, 2), "Estado de la cubierta");
    EXPECT_EQ(llena->rejilla()->filaActual(), 0) << "an empty start stands on the first row";
    // The grid stands on its only row, so an accept would have returned that code. Cancelar has to
    // ignore the current row.
    clic(llena->boton("CmdCancelar"));
    EXPECT_EQ(std::any_cast<QString>(llena->resultado()), "");
}

// A document whose model has left the catalogue still opens, with no model, and takes the one the user
// chooses.
TEST_F(FichaDocumentoTest, ADocumentWhoseModelIsGoneOpensAndTakesANewOne)
{
    // Both the name and the type are replaced, since the model is found by the pair. The document
    // is still in its table and can be opened by its code.
    app.db.execute("UPDATE documen SET concepto = 'Modelo retirado', tipo = 'ZZ' WHERE cod_hoja = '00002'");
    auto ficha = abrir(Accion::Editar, "00002", "00002");
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    const QString modelo = modeloDePagina(10);
    QTreeWidgetItem* nodo = nullptr;
    ficha->arbol()->expandAll();
    for (QTreeWidgetItem* n : ficha->arbol()->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
        if (n->data(0, Qt::UserRole).toString() == modelo)
            nodo = n;
    // The node is clicked after its branch has been opened. The question about changing the model
    // comes here as well, although the old model no longer exists, and Sí lets the new one take
    // its place.
    ASSERT_TRUE(nodo);
    guion.espera(
        "Ha cambiado a otro modelo de Documento\n¿Desea modificar el anterior modelo por el nuevo elegido?",
        Respuesta::Si);
    clicNodo(ficha->arbol(), nodo);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->paginaMostrada(), 10);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    const Record r = app.db.first(documen, where(documen.cod_hoja, "00002")).value();
    // The chosen model's name and type must both have replaced the old ones; with one of them
    // left, the next opening would again find no model.
    EXPECT_NE(r[documen.concepto], "Modelo retirado");
    EXPECT_NE(r[documen.tipo], "ZZ");
}

// A liquidation's amount typed on page 27 stays when the model turns to the statistics of page 28, whose lists
// store the position of the text chosen and show it again when the document is reopened.
TEST_F(FichaDocumentoTest, TheLiquidationAmountCarriesToTheStatisticsWhoseListsStoreTheirPositions)
{
    std::unique_ptr<FichaDocumento> ficha;
    QWidget* liquidacion = nuevoEnPagina(ficha, 27);
    ASSERT_TRUE(liquidacion);
    // The amount is typed with a point and one decimal. The two pages share the column fl_pem, so
    // turning to page 28 has to show it in that page's own box, written with the separators of the
    // settings as 12.345,60.
    auto* importe = liquidacion->findChild<QLineEdit*>("fl_pem");
    ASSERT_TRUE(importe);
    QTest::mouseClick(importe, Qt::LeftButton);
    teclear("12345.6");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[documen.fl_pem], *Decimal::parse(u"12345.60"));

    QString estadistica;
    for (const Modelo& m : leerCatalogo(app.db, "D"))
        if (m.opciones && m.pagina == 28 && estadistica.isEmpty())
            estadistica = m.key;
    QTreeWidgetItem* nodo = nullptr;
    for (QTreeWidgetItem* n : ficha->arbol()->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
        if (n->data(0, Qt::UserRole).toString() == estadistica)
            nodo = n;
    ASSERT_TRUE(nodo);
    clicNodo(ficha->arbol(), nodo);
    ASSERT_EQ(ficha->paginaMostrada(), 28);
    QWidget* pagina = ficha->findChild<QTabWidget*>()->currentWidget();
    EXPECT_EQ(pagina->findChild<QLineEdit*>("fl_pem")->text(), "12.345,60");
    auto* ejecucion = pagina->findChild<QComboBox*>("fo_ejec");
    auto* tipo = pagina->findChild<QComboBox*>("fo_tipo_ob");
    ASSERT_TRUE(ejecucion && tipo);
    EXPECT_EQ(ejecucion->currentText(), "");
    EXPECT_EQ(tipo->currentText(), "");
    // Steps down until the wanted text is current, with a limit of four presses, so a text that is
    // not in the list ends in a failed comparison and not in an endless loop.
    const auto elegir = [](QComboBox* lista, const QString& texto) {
        lista->setFocus();
        for (int i = 0; i < 4 && lista->currentText() != texto; ++i)
            pulsar(Qt::Key_Down);
        EXPECT_EQ(lista->currentText(), texto);
    };
    elegir(ejecucion, "Parcialmente");
    elegir(tipo, "Reforma y/o Restauración");
    clic(pagina->findChild<QCheckBox*>("fo_legal"));
    // The date is typed just when the page has the box and it is empty. Page 27 came first, and a
    // date filled there must not be overwritten here.
    if (auto* fin = pagina->findChild<CajaFecha*>("fecha_fo"); fin && fin->fecha().isEmpty()) {
        QTest::mouseClick(fin->texto(), Qt::LeftButton);
        teclear("01-03-2024");
        pulsar(Qt::Key_Tab);
        pulsar(Qt::Key_Tab);
    }
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    const Record r = app.db.first(documen, where(documen.cod_expte, "00001")).value();
    EXPECT_EQ(r[documen.fl_pem], *Decimal::parse(u"12345.60"));
    // Parcialmente and Reforma are the third entries of their lists, and 3 is what the table gets:
    // positions count from 1, which leaves 0 for no choice. The reopened document must turn them
    // back into the same texts.
    EXPECT_EQ(r[documen.fo_ejec], 3);
    EXPECT_EQ(r[documen.fo_tipo_ob], 3);
    EXPECT_TRUE(r[documen.fo_legal]);

    auto otra = abrir(Accion::Editar, "00001", r[documen.cod_hoja]);
    ASSERT_TRUE(otra);
    QWidget* reabierta = otra->findChild<QTabWidget*>()->currentWidget();
    EXPECT_EQ(reabierta->findChild<QComboBox*>("fo_ejec")->currentText(), "Parcialmente");
    EXPECT_EQ(reabierta->findChild<QComboBox*>("fo_tipo_ob")->currentText(), "Reforma y/o Restauración");
}

// A stored statistics document shows the text of each list's code, none for 0, and saving it unchanged keeps
// the code; the first text of either list is code 1.
TEST_F(FichaDocumentoTest, AStoredStatisticsShowsTheTextOfEachCodeAndKeepsIt)
{
    const QString modelo = modeloDePagina(28);
    ASSERT_FALSE(modelo.isEmpty());
    // The name and type are taken from the catalogue row of a page 28 model and written into the
    // document, so that it is recognised on opening without having been made through the card.
    const Record hoja = app.db.find(hojas.key, modelo).value();
    app.db.execute("DELETE FROM documen WHERE cod_expte = '00001'");
    app.db.execute("INSERT INTO documen (cod_expte, cod_hoja, tipo, concepto, denomina, fecha, fecha_fo) "
                   "SELECT '00001', '00090', ?, ?, titulo, '2024-03-01', '2024-02-26' FROM encargos "
                   "WHERE codigo = '00001'",
                   {hoja[hojas.tipo], hoja[hojas.concepto]});
    const struct {
        int codigo;
        const char *ejecucion, *tipo;
    } casos[]{{0, "", ""}, {1, "Total.Una fase", "Obra nueva"}, {2, "Total. Varias fases", "Ampliación"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        // Both lists get the same code, set in the table before the card opens. With 0 they must
        // show an empty text and store 0 again; treating the stored number as an index from 0
        // would show the second entry for 1.
        app.db.execute("UPDATE documen SET fo_ejec = ?, fo_tipo_ob = ? WHERE cod_hoja = '00090'",
                       {caso.codigo, caso.codigo});
        auto ficha = abrir(Accion::Editar, "00001", "00090");
        ASSERT_TRUE(ficha);
        ASSERT_EQ(ficha->paginaMostrada(), 28);
        QWidget* pagina = ficha->findChild<QTabWidget*>()->currentWidget();
        EXPECT_EQ(pagina->findChild<QComboBox*>("fo_ejec")->currentText(), caso.ejecucion);
        EXPECT_EQ(pagina->findChild<QComboBox*>("fo_tipo_ob")->currentText(), caso.tipo);
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_FALSE(ficha->isVisible());
        const Record r = app.db.find(documen.cod_hoja, "00090").value();
        EXPECT_EQ(r[documen.fo_ejec], caso.codigo);
        EXPECT_EQ(r[documen.fo_tipo_ob], caso.codigo);
    }

    // Picking the first text of a list stores 1.
    app.db.execute("UPDATE documen SET fo_ejec = 0, fo_tipo_ob = 3 WHERE cod_hoja = '00090'");
    auto ficha = abrir(Accion::Editar, "00001", "00090");
    ASSERT_TRUE(ficha);
    auto* tipo = ficha->findChild<QTabWidget*>()->currentWidget()->findChild<QComboBox*>("fo_tipo_ob");
    tipo->setFocus(Qt::TabFocusReason);
    teclear("O");
    EXPECT_EQ(tipo->currentText(), "Obra nueva");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(documen.cod_hoja, "00090").value()[documen.fo_tipo_ob], 1);
}

// A site-direction notice of a dated commission is accepted at once; without the commission's date, or with
// the date cleared, Aceptar asks for it, keyboard in the box, while leaving it empty dates the document today.
TEST_F(FichaDocumentoTest, ASiteDirectionNoticeNeedsOnlyTheDateItTakesFromItsCommission)
{
    {
        // Nothing is typed: the date the page needs was taken from the commission when the
        // document was made. The document is then deleted, so the second half starts with none.
        std::unique_ptr<FichaDocumento> ficha;
        ASSERT_TRUE(nuevoEnPagina(ficha, 1));
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_FALSE(ficha->isVisible());
        const Record r = app.db.first(documen, where(documen.cod_expte, "00001")).value();
        EXPECT_EQ(r[documen.fecha_do], Date(2024, 1, 22));
        app.db.execute("DELETE FROM documen WHERE cod_expte = '00001'");
    }
    app.db.execute("UPDATE encargos SET fecha = '' WHERE codigo = '00001'");
    std::unique_ptr<FichaDocumento> ficha;
    QWidget* pagina = nuevoEnPagina(ficha, 1);
    ASSERT_TRUE(pagina);
    auto* direccion = pagina->findChild<CajaFecha*>("fecha_do");
    ASSERT_TRUE(direccion);
    // An empty date box may still show the separators of its mask. They are removed before the
    // comparison, so what is checked is that there are no digits.
    EXPECT_EQ(direccion->texto()->text().remove(QRegularExpression("[-_ ]")), "");
    guion.espera("Debe introducir la fecha correspondiente del documento");
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Error: Fecha desconocida");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), direccion->texto());
    EXPECT_EQ(app.db.count(documen, where(documen.cod_expte, "00001")), 0);

    // Leaving the box empty gives the document today's date, but the box itself stays empty. The
    // two are separate columns, and Aceptar looks at the second, so it asks again.
    pulsar(Qt::Key_Tab); // to its calendar
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), app.hoy());
    guion.espera("Debe introducir la fecha correspondiente del documento");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(ficha->isVisible());

    QTest::mouseClick(direccion->texto(), Qt::LeftButton);
    // With a date typed the save goes through, and leaving the box has replaced the document's
    // date by the same one, instead of the today it had from the empty visit.
    teclear("01-02-2024");
    pulsar(Qt::Key_Tab);
    pulsar(Qt::Key_Tab);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    const Record r = app.db.first(documen, where(documen.cod_expte, "00001")).value();
    EXPECT_EQ(r[documen.fecha_do], Date(2024, 2, 1));
    EXPECT_EQ(r[documen.fecha], Date(2024, 2, 1));
}

// The incident book's two dates both date the document: the one left last is its date.
TEST_F(FichaDocumentoTest, TheIncidentBookIsDatedByTheDateLeftLast)
{
    for (const bool solicitudPrimero : {true, false}) {
        SCOPED_TRACE(solicitudPrimero);
        std::unique_ptr<FichaDocumento> ficha;
        QWidget* pagina = nuevoEnPagina(ficha, 14);
        ASSERT_TRUE(pagina);
        // Each date is typed and the box left for its calendar; the mouse then goes to the next box, or to
        // Aceptar, which leaves the box.
        const auto escribirFecha = [&](const char* nombre, const QString& texto) {
            auto* caja = pagina->findChild<CajaFecha*>(nombre);
            ASSERT_TRUE(caja) << nombre;
            QTest::mouseClick(caja->texto(), Qt::LeftButton);
            caja->texto()->selectAll();
            teclear(texto);
            pulsar(Qt::Key_Tab); // to its calendar
        };
        if (solicitudPrimero) {
            escribirFecha("si_fecha", "04-03-2024");
            escribirFecha("si_f_acta", "08-03-2024");
        } else {
            escribirFecha("si_f_acta", "08-03-2024");
            escribirFecha("si_fecha", "04-03-2024");
        }
        clic(ficha->boton("Cmdaceptar1"));
        ASSERT_FALSE(ficha->isVisible());
        const Record r = app.db.first(documen, where(documen.cod_expte, "00001")).value();
        // The dates are the same in both rounds and only the order changes. The document takes the
        // 8th when the act was last and the 4th when the request was, while both columns keep
        // their own.
        EXPECT_EQ(r[documen.fecha], solicitudPrimero ? Date(2024, 3, 8) : Date(2024, 3, 4));
        EXPECT_EQ(r[documen.si_fecha], Date(2024, 3, 4));
        EXPECT_EQ(r[documen.si_f_acta], Date(2024, 3, 8));
        app.db.execute("DELETE FROM documen WHERE cod_expte = '00001'");
    }
}

// A section's default text is offered while the section is empty; once stored with a text of its own, the
// editor shows that text, and the page-22 section does not stand for page 23's.
TEST_F(FichaDocumentoTest, ASectionsDefaultIsOfferedOnlyUntilItHoldsATextOfItsOwn)
{
    std::unique_ptr<FichaDocumento> ficha;
    QWidget* pagina = nuevoEnPagina(ficha, 23);
    ASSERT_TRUE(pagina);
    // The notes hold the section of page 22, whose heading is close to that of page 23. The editor
    // must offer the default of its own section, so what it shows is neither empty nor Del 22.
    ficha->fila().set(documen.notas,
                      "[#ASUME EL PROMOTOR EL DETERIORO NO OPONIBLE AL CONTRATISTA NI D.F.]\nDel 22");
    auto* boton = pagina->findChild<QToolButton*>("cmdeditmemo");
    ASSERT_TRUE(boton);
    QString mostrado;
    alAbrirse([&](QWidget& editor) {
        auto* caja = editor.findChild<QPlainTextEdit*>("Edit1");
        mostrado = caja->toPlainText();
        caja->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("El promotor asume el deterioro.");
        clic(editor.findChild<QAbstractButton*>("CmdAceptar"));
    });
    clic(boton);
    EXPECT_FALSE(mostrado.isEmpty());
    EXPECT_NE(mostrado, "Del 22");
    // The second opening reads the text and cancels. It must be the one typed before, since the
    // section now has content, and the default is not to come back over it.
    alAbrirse([&](QWidget& editor) {
        mostrado = editor.findChild<QPlainTextEdit*>("Edit1")->toPlainText();
        clic(editor.findChild<QAbstractButton*>("CmdCancelar"));
    });
    clic(boton);
    EXPECT_EQ(mostrado, "El promotor asume el deterioro.");
}

// Outside NUEVO the code box of a document or a sheet only shows its number: the keyboard goes on to the tree
// of models, also after a save.
TEST_F(FichaDocumentoTest, TheCodeBoxOfAStoredRecordPassesTheKeyboardToTheTree)
{
    // Both cards are kept in one vector through their common base. They stay open together, so
    // each is made the active window before its turn, or the keyboard would be looked for in the
    // wrong one.
    std::vector<std::unique_ptr<FormPlantilla>> fichas;
    fichas.push_back(abrirFicha<FormPlantilla>(pantallas::fichaDocumento, {Accion::Editar, "00002", "00002"}));
    fichas.push_back(
        abrirFicha<FormPlantilla>(pantallas::fichaHojaPresentacion, {Accion::Editar, "00001", "00002"}));
    for (auto& ficha : fichas) {
        ASSERT_TRUE(ficha);
        SCOPED_TRACE(ficha->objectName().toStdString());
        QApplication::setActiveWindow(ficha.get());
        QLineEdit* codigo = nullptr;
        for (QLineEdit* l : ficha->findChildren<QLineEdit*>("cod_hoja"))
            if (l->isVisible())
                codigo = l;
        // The code can be in a line of its own name or inside a counter widget. In the second case
        // the widget found may be the line itself or may contain it, and both are tried.
        if (!codigo)
            if (QWidget* w = ficha->findChild<QWidget*>("Codigocontador1"))
                codigo = qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w) : w->findChild<QLineEdit*>();
        ASSERT_TRUE(codigo);
        // The card is saved with Validar, which leaves it open, or with Aceptar where there is no
        // Validar. The click on the code box that follows must end with the keyboard in the tree.
        clic(ficha->boton(ficha->boton("Cmdvalidar1") ? "Cmdvalidar1" : "Cmdaceptar1"));
        QTest::mouseClick(codigo, Qt::LeftButton);
        EXPECT_EQ(enfocado(), "oleTree");
    }
}

// A changed document is stored by its print without a question; the other-documents button asks, and the
// document it moves to prints with its own model, page and report.
TEST_F(FichaDocumentoTest, APrintStoresWithoutAskingAndTheOtherDocumentPrintsAsItsOwnModel)
{
    std::vector<PeticionImpresion> pedidas;
    registro.registrar(pantallas::imcopias,
                       [&pedidas](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return nullptr;
                       });
    auto ficha = abrir(Accion::Editar, "00002", "00002");
    ASSERT_TRUE(ficha);
    QWidget* pagina = ficha->findChild<QTabWidget*>()->currentWidget();
    escribirEn(pagina, "sl_lic_exp", "LIC-77");
    pulsar(Qt::Key_Tab);
    // The print button stores the change on its own: the message log stays empty and the table
    // already has the typed number when the print request arrives.
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(app.db.first(documen, where(documen.cod_hoja, "00002")).value()[documen.sl_lic_exp], "LIC-77");
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas.back().etiqueta.value_or(""), "Solicitud de Libro de Ordenes");

    // A second change is left unsaved, so that moving to another document has something to ask
    // about. The picker's answer is prepared first, then the question, and then the button is
    // clicked.
    escribirEn(pagina, "sl_lic_exp", "LIC-78");
    pulsar(Qt::Key_Tab);
    alAbrirse([](QWidget& ventanaModal) {
        auto* picker = dynamic_cast<FormLista*>(&ventanaModal);
        ASSERT_TRUE(picker);
        clicCelda(picker->rejilla(), 0, 0);
        aceptarLista(*picker);
    });
    guion.espera("¿Desea grabar el Documento actual ", Respuesta::Si);
    clic(ficha->findChild<QAbstractButton*>("cmdBuscar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
    EXPECT_EQ(app.db.first(documen, where(documen.cod_hoja, "00002")).value()[documen.sl_lic_exp], "LIC-78");
    // The same card now holds the other document: its code, its page and the editing action. The
    // request of the second print must follow it, with nothing left from the document before.
    EXPECT_EQ(ficha->fila()[documen.cod_hoja], "00001");
    EXPECT_EQ(ficha->paginaMostrada(), 25);
    EXPECT_EQ(ficha->accion(), Accion::Editar);
    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_EQ(pedidas.size(), 2u);
    EXPECT_EQ(pedidas.back().etiqueta.value_or(""), "Acta de Recepción de edificio terminado");
    EXPECT_EQ(pedidas.back().condcampo, "00001");
    // Several models can share a page, so the type is compared too. The file name is checked when
    // the catalogue has such a model.
    QString ficheros;
    for (const Modelo& m : leerCatalogo(app.db, "D"))
        if (m.opciones && m.pagina == 25 && m.tipo.trimmed() == "25")
            ficheros = m.ficheros.trimmed();
    if (!ficheros.isEmpty()) {
        EXPECT_EQ(QFileInfo(pedidas.back().archivo).baseName(), ficheros);
    }
}

// Under manual numbering the code typed for a new document, sheet or certificate is padded with zeros, and one
// that another commission's record has, or that is no number, is refused with the proposal put back.
TEST_F(FichaDocumentoTest, AManualCodeIsPaddedAndADuplicateOrALetterIsRefused)
{
    // Joins a card with the position of its counter, the name of its code box and its key column,
    // so that the typed code can be read both in the box and in the row.
    struct Caso {
        Ficha pantalla;
        int contador;
        const char* caja;
        const FieldBase* clave;
    };
    for (const Caso& caso : {Caso{pantallas::fichaDocumento, 4, "cod_hoja", &documen.cod_hoja},
                             Caso{pantallas::fichaHojaPresentacion, 7, "cod_hoja", &presenta.cod_hoja},
                             Caso{pantallas::fichaCertificado, 1, "cod_certif", &certific.cod_certif}}) {
        SCOPED_TRACE(caso.pantalla.nombre);
        app.ajustes._acontador[caso.contador].automatico = false;
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(ficha);
        ASSERT_EQ(enfocado(), caso.caja);
        auto* codigo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(codigo);
        // The proposed code is noted, as a refusal must put it back. Keeping the refused text
        // would leave the record with a code that is taken or is not a number.
        const QString propuesto = codigo->text();
        const struct {
            const char* tecleado;
            const char* mensaje;
            const char* titulo;
        } rechazos[] = {
            {"1", "El Código 00001 ya existe", "Código duplicado"},
            {"abc", "El Código no puede ser nulo ni contener caracteres alfabéticos", "Código inválido"},
        };
        for (const auto& rechazo : rechazos) {
            SCOPED_TRACE(rechazo.tecleado);
            // The keyboard is returned to the box in each round and its content selected, as the
            // refused entry was made by leaving it. The message is queued before Tab, because Tab
            // is what raises it.
            codigo->setFocus();
            codigo->selectAll();
            teclear(rechazo.tecleado);
            guion.espera(rechazo.mensaje);
            pulsar(Qt::Key_Tab);
            ASSERT_TRUE(guion.cumplido());
            EXPECT_EQ(guion.mensajes.back().titulo, rechazo.titulo);
            EXPECT_EQ(codigo->text(), propuesto);
        }
        codigo->setFocus();
        codigo->selectAll();
        teclear("7");
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(codigo->text(), "00007");
        EXPECT_EQ(ficha->fila().value(*caso.clave).toText(), "00007");
    }
}

// A code that names no record of the commission leaves the card closed, with the message of its kind.
TEST_F(FichaDocumentoTest, ACodeThatNamesNoRecordLeavesTheCardClosed)
{
    struct Caso {
        Ficha pantalla;
        Accion accion;
        const char* mensaje;
        const char* titulo;
    };
    const Caso casos[] = {
        {pantallas::fichaDocumento, Accion::Ver, "ERROR\nNo se ha encontrado la Hoja de Documento solicitada",
         "Documento no encontrado"},
        {pantallas::fichaDocumento, Accion::Editar, "ERROR\nNo se ha encontrado el Documento solicitado.",
         "Documento no encontrado"},
        {pantallas::fichaHojaPresentacion, Accion::Ver,
         "ERROR\nNo se ha encontrado la Hoja de Presentación solicitada", "Hoja de Presentación no encontrada"},
        {pantallas::fichaCertificado, Accion::Ver,
         "ERROR\nNo se ha encontrado el Certificado y/o Informe solicitado",
         "Informe o Certificado no encontrado"},
        {pantallas::fichaCertificado, Accion::Borrar,
         "ERROR\nNo se ha encontrado el Certificado y/o Informe solicitado",
         "Informe o Certificado no encontrado"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        guion.espera(caso.mensaje);
        // The commission exists and has papers, but none with code 00009. The message differs with
        // the kind of card, and for documents also with the action, so it is compared whole and
        // not just by its beginning.
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {caso.accion, "00009", "00002"});
        ASSERT_TRUE(guion.cumplido());
        EXPECT_TRUE(!ficha || ficha->cerradoAlAbrir());
        EXPECT_EQ(guion.mensajes.back().texto, caso.mensaje);
        EXPECT_EQ(guion.mensajes.back().titulo, caso.titulo);
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    }
}

// Coming back to a document or a sheet from another window gives the keyboard to the tree of models.
TEST_F(FichaDocumentoTest, ComingBackToTheCardGivesTheKeyboardToTheTree)
{
    std::vector<std::unique_ptr<FormPlantilla>> fichas;
    fichas.push_back(abrirFicha<FormPlantilla>(pantallas::fichaDocumento, {Accion::Editar, "00002", "00002"}));
    fichas.push_back(
        abrirFicha<FormPlantilla>(pantallas::fichaHojaPresentacion, {Accion::Editar, "00001", "00002"}));
    // A plain window to go to and come back from. The cards themselves stay open, so the change of
    // active window is the one thing that happens to them.
    QWidget otra;
    otra.resize(200, 100);
    for (auto& ficha : fichas) {
        ASSERT_TRUE(ficha);
        SCOPED_TRACE(ficha->objectName().toStdString());
        mostrarActiva(*ficha);
        CajaFecha* fecha = nullptr;
        // Takes the first date box that is visible and enabled, whatever its name, since the two
        // cards do not have the same ones.
        for (QWidget* w : ficha->findChildren<QWidget*>())
            if (auto* c = dynamic_cast<CajaFecha*>(w); c && c->isVisible() && c->isEnabled() && !fecha)
                fecha = c;
        ASSERT_TRUE(fecha);
        QLineEdit* caja = fecha->texto();
        QTest::mouseClick(caja, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), caja);
        caja->selectAll();
        // The date is typed and the window left without Tab. On return the tree has the keyboard,
        // so the box has been left on the way, and both its text and its value must be those
        // typed.
        teclear("09-03-2024");
        mostrarActiva(otra);
        mostrarActiva(*ficha);
        EXPECT_EQ(enfocado(), "oleTree");
        // What was typed before leaving the window is kept.
        EXPECT_EQ(caja->text(), "09-03-2024");
        EXPECT_EQ(fecha->fecha(), Date(2024, 3, 9));
    }
}

// A card on show closed by its close box hands back nothing, where Salir would hand back the commission.
TEST_F(FichaDocumentoTest, ACardOnShowClosedByItsCloseBoxHandsBackNothing)
{
    // The document is given by its code, as its commission has two; the others are found through
    // the commission alone.
    for (const auto& [pantalla, codigo] :
         {std::pair{pantallas::fichaDocumento, QString("00001")},
          std::pair{pantallas::fichaHojaPresentacion, QString()},
          std::pair{pantallas::fichaCertificado, QString()}, std::pair{pantallas::fichaEstudio, QString()},
          std::pair{pantallas::fichaFinalObra, QString()}}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(pantalla, {Accion::Ver, codigo, "00002"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        ficha->close();
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), "");
    }
    EXPECT_TRUE(guion.mensajes.empty());
}

// Eliminar on a document asks; either answer closes the card, and Sí deletes it and hands back its commission.
TEST_F(FichaDocumentoTest, DeletingADocumentAsksAndClosesWithEitherAnswer)
{
    // No comes first, because Sí removes the document that both rounds open. After No the row is
    // still there, though the card has closed all the same.
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        auto ficha = abrir(Accion::Borrar, "00002", "00001");
        ASSERT_TRUE(ficha);
        guion.espera("¿Confirma la eliminación del registro activo", respuesta);
        clic(ficha->boton("Cmdeliminar1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Borrar registro");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(app.db.count(documen, where(documen.cod_hoja, "00001")), respuesta == Respuesta::Si ? 0 : 1);
        if (respuesta == Respuesta::Si) {
            EXPECT_EQ(ficha->valorSalida(), "00002");
        }
    }
    // The other document of the commission is still in its place, so the deletion went by the
    // document's code and not by its commission.
    EXPECT_EQ(app.db.count(documen, where(documen.cod_hoja, "00002")), 1);
}

// In EDITAR the change-of-model question comes on a click of the document's own model too, and after No on the
// next click again.
TEST_F(FichaDocumentoTest, TheModelQuestionComesAlsoOnTheDocumentsOwnModel)
{
    auto ficha = abrir(Accion::Editar, "00002", "00002");
    ASSERT_TRUE(ficha);
    // The node clicked is the one the card itself has made current for the stored document. The
    // question therefore depends on the click and not on a comparison between the models.
    QTreeWidgetItem* propio = ficha->arbol()->currentItem();
    ASSERT_TRUE(propio);
    const QString pregunta =
        "Ha cambiado a otro modelo de Documento\n¿Desea modificar el anterior modelo por el nuevo elegido?";
    for (int vez = 0; vez < 2; ++vez) {
        guion.espera(pregunta, Respuesta::No);
        clicNodo(ficha->arbol(), propio);
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Cambio de Documento");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
        EXPECT_EQ(ficha->paginaMostrada(), 10);
    }
}

// A new document opens its tree's first node, stands on it with the keyboard, shows its page and has no model.
TEST_F(FichaDocumentoTest, ANewDocumentStandsOnTheFirstNodeOfItsTree)
{
    auto ficha = abrir(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    QTreeWidgetItem* primero = ficha->arbol()->topLevelItem(0);
    ASSERT_TRUE(primero);
    EXPECT_TRUE(primero->isExpanded());
    EXPECT_EQ(ficha->arbol()->currentItem(), primero);
    EXPECT_EQ(enfocado(), "oleTree");
    const QString key = primero->data(0, Qt::UserRole).toString();
    for (const Modelo& m : leerCatalogo(app.db, "D"))
        if (m.key == key) {
            EXPECT_EQ(ficha->paginaMostrada(), m.pagina);
        }
    EXPECT_EQ(ficha->findChild<QLineEdit*>("txtconcepto")->text(), "");
    EXPECT_EQ(ficha->fila()[documen.concepto], "");
}

// A document on show or to delete greys the label of its works name; a folder chosen in a new document hides
// the works name, its label and the heading, which a model shows again.
TEST_F(FichaDocumentoTest, TheWorksNameShowsWithAModelAndIsGreyedOnShow)
{
    // The label is visible but grey in both actions, so it is checked for being shown before being
    // checked for its state.
    for (const Accion accion : {Accion::Ver, Accion::Borrar}) {
        auto ficha = abrir(accion, "00002", "00002");
        ASSERT_TRUE(ficha);
        auto* rotulo = ficha->findChild<QLabel*>("LabelDenomina");
        ASSERT_TRUE(rotulo && rotulo->isVisible());
        EXPECT_FALSE(rotulo->isEnabled());
    }
    // A folder is added at the top level with a page number of 29 and its opciones at 0, which is
    // what makes it no model. It has to be in the table before the card opens and reads its tree.
    app.db.execute(
        "INSERT INTO hojas (key, parent, clase_hoja, concepto, tipo, pagina, ficheros, image, opciones) "
        "VALUES ('DG', '100_', 'D', 'AAA Carpeta de prueba', '', 29, '', '', 0)");
    auto ficha = abrir(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    QTreeWidgetItem* carpeta = nullptr;
    for (QTreeWidgetItem* n : ficha->arbol()->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
        if (n->data(0, Qt::UserRole).toString() == "DG")
            carpeta = n;
    ASSERT_TRUE(carpeta);
    clicNodo(ficha->arbol(), carpeta);
    for (const char* nombre : {"TituloEncargo", "LabelDenomina", "LabelTITULO"}) {
        QWidget* w = ficha->findChild<QWidget*>(nombre);
        ASSERT_TRUE(w) << nombre;
        EXPECT_FALSE(w->isVisible()) << nombre;
    }
    const QString modelo = modeloDePagina(10);
    // The model chosen after the folder must bring back the three widgets that the folder hid, so
    // the card switches them by the node chosen and does not remove them for good.
    for (QTreeWidgetItem* n : ficha->arbol()->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
        if (n->data(0, Qt::UserRole).toString() == modelo)
            clicNodo(ficha->arbol(), n);
    for (const char* nombre : {"TituloEncargo", "LabelDenomina", "LabelTITULO"})
        EXPECT_TRUE(ficha->findChild<QWidget*>(nombre)->isVisible()) << nombre;
}

// The pickers of a commission's records and members have no bar whose Salir a double click would press: a
// double click only stands on its row, and Aceptar picks it.
TEST_F(SeleccionTest, ADoubleClickInAPickerOfTheCommissionPicksNothing)
{
    cargarDocumentos(app);
    // One request for each kind of picker, in the same order as the pairs of screen and expected
    // code below, which the loop joins by index.
    const pantallas::PeticionSeleccion peticiones[] = {
        {"vrhoja_documento",
         {{{"cod_hoja", "Nº Orden"}, {"Fecha", "Fecha"}, {"concepto", "Documentos"}}},
         "00002",
         "00001",
         "Seleccionar Documento Encargo actual"},
        {"vrEncargo_apas",
         {{{"COL_ID", {}}, {"PORC_PAR", {}}, {"COL_NOMBRE", {}}}},
         "00001",
         {},
         "Seleccionar Colegiado"},
    };
    const std::pair<Pantalla<pantallas::PeticionSeleccion, QString>, QString> pickers[] = {
        {pantallas::listaCertificados, "00002"}, {pantallas::listaColegiados, "00002"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto picker = abrirLista(pickers[i].first, peticiones[i]);
        ASSERT_TRUE(picker);
        // The picker is shown before the cell's rectangle is asked for, since positions depend on
        // the layout.
        picker->show();
        ASSERT_EQ(picker->modelo().rowCount(), 2);
        const QRect celda = picker->rejilla()->visualRect(picker->modelo().index(1, 2));
        // A user's double click begins with a single one, so both are sent. The events are then
        // run, giving a picker that closed on it the time to do so before it is checked to be
        // still open.
        QTest::mouseClick(picker->rejilla()->viewport(), Qt::LeftButton, {}, celda.center());
        QTest::mouseDClick(picker->rejilla()->viewport(), Qt::LeftButton, {}, celda.center());
        QApplication::processEvents();
        EXPECT_TRUE(picker->isVisible());
        EXPECT_EQ(picker->rejilla()->filaActual(), 1);
        clic(picker->boton("CmdAceptar"));
        EXPECT_EQ(std::any_cast<QString>(picker->resultado()), pickers[i].second);
    }
}

// An act's date picked with its calendar stays the day picked, also when the user goes on with Tab: the pick
// does not enter the box that takes today on entry.
TEST_F(FichaDocumentoTest, AnActsDatePickedWithTheCalendarIsNotTurnedIntoToday)
{
    auto ficha = abrir(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 25);
    QWidget* pagina = ficha->findChild<QTabWidget*>()->currentWidget();
    auto* acta = pagina->findChild<CajaFecha*>("fecha");
    ASSERT_TRUE(acta);
    QApplication::setActiveWindow(ficha.get());
    // The calendar is worked with the keyboard: one day to the right and Enter. The stored act
    // date is the 1st, so the 2nd is expected, and today would show that the box had been entered.
    alCaerCalendario(acta->findChild<QToolButton*>(), [](QWidget& calendario) {
        QWidget* rejilla = calendario.findChild<QCalendarWidget*>()->focusWidget();
        QTest::keyClick(rejilla, Qt::Key_Right);
        QTest::keyClick(rejilla, Qt::Key_Return);
    });
    QApplication::processEvents();
    EXPECT_EQ(acta->texto()->text(), "02-03-2024");
    // Tab is pressed only if some widget has the keyboard after the calendar closes. Whatever it
    // moves to, the date picked must stand, in the box and then in the table.
    if (QApplication::focusWidget())
        pulsar(Qt::Key_Tab);
    EXPECT_EQ(acta->texto()->text(), "02-03-2024");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_EQ(app.db.first(documen, where(documen.cod_hoja, "00001")).value()[documen.fecha], Date(2024, 3, 2));
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The picker of a commission's documents, sheets or certificates lists that commission's alone, by their codes
// whatever order they were stored in, and stands on the code it is given.
TEST_F(SeleccionTest, APickerOfTheCommissionsPapersListsThemByTheirCodes)
{
    // Commission 00001 gets codes 12, 3 and 1 in that order, and 00002 gets a 5 that falls between
    // them. A missing filter would let the 5 in, and a missing sort would put 12 first.
    app.db.execute("INSERT INTO documen (cod_expte, cod_hoja, concepto) VALUES ('00001', '00012', 'Doce'), "
                   "('00002', '00005', 'Otro'), ('00001', '00003', 'Tres'), ('00001', '00001', 'Uno')");
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, concepto) VALUES ('00012', '00001', 'Doce'), "
                   "('00005', '00002', 'Otra'), ('00003', '00001', 'Tres'), ('00001', '00001', 'Uno')");
    app.db.execute("INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES ('00012', '00001', 'Doce'), "
                   "('00005', '00002', 'Otro'), ('00003', '00001', 'Tres'), ('00001', '00001', 'Uno')");
    const pantallas::PeticionSeleccion peticiones[] = {
        {"vrhoja_documento",
         {{{"cod_hoja", "Nº Orden"}, {"Fecha", "Fecha"}, {"concepto", "Documentos"}}},
         "00001",
         "00003",
         "Seleccionar Documento Encargo actual"},
        {"vrhoja_presentacion",
         {{{"cod_hoja", "Nº Orden"}, {"Fecha", "Fecha"}, {"concepto", "Hoja de Presentación de Documentos"}}},
         "00001",
         "00003",
         "Seleccionar Hoja de Presentación de Documentos"},
        {"vrHoja_Certificado",
         {{{"cod_certif", "Nº Orden"}, {"Fecha", "Fecha"}, {"asunto", "Asunto"}}},
         "00001",
         "00003",
         "Seleccionar Informe del Encargo actual"},
    };
    // The same screen serves the three kinds of paper, told apart by the view in the request. The
    // start 00003 is the second of the sorted rows, so the current row is 1 and Aceptar returns
    // that code.
    for (const auto& peticion : peticiones) {
        SCOPED_TRACE(peticion.vista.toStdString());
        auto picker = abrirLista(pantallas::listaCertificados, peticion);
        ASSERT_TRUE(picker);
        picker->show();
        QStringList filas;
        for (int fila = 0; fila < picker->modelo().rowCount(); ++fila)
            filas << picker->modelo().texto(fila, 0) + " " + picker->modelo().texto(fila, 2).trimmed();
        EXPECT_EQ(filas, QStringList({"00001 Uno", "00003 Tres", "00012 Doce"}));
        EXPECT_EQ(picker->rejilla()->filaActual(), 1);
        clic(picker->boton("CmdAceptar"));
        EXPECT_EQ(std::any_cast<QString>(picker->resultado()), "00003");
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A document or presentation sheet number that two commissions share, as an older practice may hold them: the
// card of each commission opens on its own.
TEST_F(FichaDocumentoTest, ANumberSharedByTwoCommissionsOpensEachOwn)
{
    // The number 00001 already belongs to a document and a sheet of commission 00002. The second
    // owner is inserted directly, as the cards would not give out a code that is taken.
    app.db.execute("INSERT INTO documen (cod_expte, cod_hoja, concepto, fo_porc) VALUES "
                   "('00001', '00001', 'Solicitud de libro de órdenes', 100)");
    app.db.execute(
        "INSERT INTO presenta (cod_hoja, cod_expte, concepto) VALUES ('00001', '00001', 'Del edificio')");
    for (const char* encargo : {"00001", "00002"}) {
        SCOPED_TRACE(encargo);
        auto documento = abrir(Accion::Editar, encargo, "00001");
        ASSERT_TRUE(documento);
        // The commission of the loaded row is what tells the two records apart, the code being the
        // same. A search by code alone would give the same row in both rounds.
        EXPECT_EQ(documento->fila()[documen.cod_expte], encargo);
        auto hoja =
            abrirFicha<FichaPresentacion>(pantallas::fichaHojaPresentacion, {Accion::Editar, "00001", encargo});
        ASSERT_TRUE(hoja);
        EXPECT_EQ(hoja->fila()[presenta.cod_expte], encargo);
    }
}

// A stored document accepted or validated without a change still has the empty dates of the other pages made
// today, as every save of the card does; its own dates stay as stored.
TEST_F(FichaDocumentoTest, AStoredDocumentAcceptedUntouchedFillsTheOtherPagesDates)
{
    for (const char* boton : {"Cmdaceptar1", "Cmdvalidar1"}) {
        SCOPED_TRACE(boton);
        // The four dates are emptied at the start of each round, because the save of the first one
        // fills them. They belong to pages other than the 25 on which the document opens.
        app.db.execute("UPDATE documen SET si_fecha = '', vc_fecha = '', si_f_acta = '', sr_fecha = '' "
                       "WHERE cod_hoja = '00001'");
        auto ficha = abrir(Accion::Editar, "00002", "00001");
        ASSERT_TRUE(ficha);
        ASSERT_EQ(ficha->paginaMostrada(), 25);
        clic(ficha->boton(boton));
        ASSERT_TRUE(guion.cumplido());
        const Record r = app.db.first(documen, where(documen.cod_hoja, "00001")).value();
        for (const FieldBase* otra :
             {&documen.si_fecha, &documen.vc_fecha, &documen.si_f_acta, &documen.sr_fecha})
            EXPECT_EQ(r.value(*otra).toDate(), app.hoy()) << otra->name().toStdString();
        // The page's own dates have not been entered, so neither becomes today: the proposal of
        // today on entering the act date must not be triggered by the save.
        EXPECT_EQ(r[documen.fecha], Date(2024, 3, 1));
        EXPECT_EQ(r[documen.fecha_fo], Date(2024, 2, 26));
    }
}

} // namespace
} // namespace tavorix::test
