/*
 * Drives the browser that lists the records of commissions as a tree, both as a register with a
 * button bar and as a picker that answers with a choice. One fixture opens it directly and
 * registers a fake card, whose factory logs the request and then calls a replaceable function that
 * stands in for the user's work in the card. The other fixture opens the browser from the menu of
 * the main window and works the real cards through a callback set up before the button is pressed.
 * In both, a test changes the tables, opens the browser, clicks, and then compares the tree with
 * the requests, messages or rows left behind. Data must be in place before the browser opens,
 * since the tree goes on showing what it loaded until a card hands back a new code or a record is
 * deleted.
 */
#include "clases/pantallas/encargos.h"
#include "forms/commissions/arbol_registros.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/vistas/contratos.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"
#include "varios/barra.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <optional>

namespace tavorix::test {
namespace {

// A card that needs no user: its result is fixed when it is built, and it ends by itself once
// shown. The browser therefore runs its whole path of opening a card and coming back from it
// without a real form.
class FichaFingida : public Formulario {
public:
    FichaFingida(Contexto& app, QString resultado) : Formulario(app) { setResultado(std::move(resultado)); }

protected:
    // The zero timer puts the ending off until the event loop runs again, so that the card is not
    // finished while it is still being shown.
    void alMostrar() override { QTimer::singleShot(0, this, &Formulario::terminar); }
};

/// A card that refuses to open, as one does for a commission that no longer exists.
class FichaRehusada : public Formulario {
public:
    // The refusal is set while the card is being built, so it already holds when the browser tries
    // to show the card.
    explicit FichaRehusada(Contexto& app) : Formulario(app) { cerrarAlAbrir(); }
};

// Opens the browser without a main window and catches every certificate card it asks for. A test
// chooses what the card does by assigning `ficha`, and reads what was asked in `aperturas`.
class ArbolRegistrosTest : public ConPantallas {
protected:
    // Leaves one commission flagged for certificates and one certificate under each of two
    // commissions, so that the tests can tell filtering by the flag from filtering by the records.
    ArbolRegistrosTest()
    {
        // The comparison yields 1 for 00001 and 0 for the rest, so only that commission is flagged
        // for certificates. The contract model is set on every commission.
        app.db.execute("UPDATE encargos SET certifica = (codigo = '00001'), mcontrato = 'contrato01'");
        // Certificate 00001 carries the same code as its commission, which lets a test notice when
        // one is taken for the other. Certificate 00002 belongs to a commission that is not
        // flagged, and must stay out of the tree.
        app.db.execute(
            "INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES "
            "('00001', '00001', 'Certificado final de obra'), ('00002', '00002', 'Informe de cubierta')");
        // The request is logged before `ficha` runs, and `ficha` is read at each opening, so a
        // test may replace it after the browser is open. It runs while the card is being built,
        // hence before the card shows.
        registro.registrar(Ficha{"ficha_certificado"}, [this](Contexto& app, const Apertura& apertura) {
            aperturas.push_back(apertura);
            return new FichaFingida(app, ficha(apertura));
        });
    }

    // Opens the browser and gives it back under its own type. The cast is unchecked and holds
    // because this screen is built as an `ArbolRegistros`. A browser that refused to open can
    // still come back as an object, which the tests ask through `cerradoAlAbrir`.
    std::unique_ptr<ArbolRegistros> abrirArbol(const pantallas::PeticionArbol& peticion)
    {
        // Ownership passes from the general pointer to the new one in a single expression, so the
        // window is still destroyed once, at the end of the test.
        return std::unique_ptr<ArbolRegistros>(
            static_cast<ArbolRegistros*>(abrir(pantallas::buscarL, peticion).release()));
    }

    // Gives the text of the node and of everything below it, parents before children and siblings
    // in tree order. The node must not be null. A root with one commission holding one certificate
    // gives three texts.
    static QStringList textos(QTreeWidgetItem* nodo)
    {
        QStringList todos{nodo->text(0)};
        for (int i = 0; i < nodo->childCount(); ++i)
            todos << textos(nodo->child(i));
        return todos;
    }

    // What the card does and hands back, as the code of the record it stored. The default stores
    // nothing and returns an empty code, which the browser takes as nothing new to stand on.
    std::function<QString(const Apertura&)> ficha = [](const Apertura&) { return QString(); };
    // The certificate cards asked for, oldest first. It is not emptied between the passes of a
    // loop, so such tests compare sizes or look at the last one.
    std::vector<Apertura> aperturas;
};

// The flag on the commission decides what is listed: certificate 00002 exists, yet neither it nor
// its commission appears. The second half covers contracts, and the last part the kinds that are
// refused.
TEST_F(ArbolRegistrosTest, OnlyCommissionsFlaggedForTheKindAreShownWithTheirRecords)
{
    // With only the kind given, the browser opens as a register, not as a picker.
    auto arbol = abrirArbol({"CERTIFICADO"});
    EXPECT_EQ(arbol->windowTitle(), "Gestión de Certificados");
    EXPECT_EQ(textos(arbol->arbol()->topLevelItem(0)),
              QStringList({"Archivo de Encargos",
                           "[00001]  Edificio de 12 viviendas y garaje en la calle Peña de Francia",
                           "[00001]  Certificado final de obra"}));

    // Contracts need no flag set here, because the fixture gave both commissions a contract model.
    app.db.execute("INSERT INTO contrato (cod_orden, contrato, tipo_contr, cod_expte) VALUES "
                   "('00002/0001', 'contrato01', 'Dirección de obra', '00002')");
    // The fields are the kind, the code to open on, the view that is read and whether to pick. The
    // empty code means opening on none.
    auto contratos = abrirArbol({"CONTRATO", {}, "vrcontratoslista", true});
    // The lookup finds records as well as commissions: this code belongs to a contract.
    QTreeWidgetItem* contrato = contratos->nodoDe("00002/0001");
    ASSERT_TRUE(contrato);
    EXPECT_EQ(contrato->text(0), "[00002/0001]  Dirección de obra");
    contratos->pulsarNodo(contrato);
    contratos->aceptar();
    EXPECT_EQ(std::any_cast<pantallas::ElegidoEnArbol>(contratos->resultado()).codigo, "00002/0001");

    // A kind in small letters is refused without a message, so nothing is expected from the script
    // here, while the empty kind below does give one.
    EXPECT_TRUE(abrirArbol({"certificado"})->cerradoAlAbrir());
    // The answer is prepared before opening, because the message comes up while the browser opens
    // and not afterwards.
    guion.espera("No es posible mostrar los datos de la tabla solicitada");
    EXPECT_TRUE(abrirArbol({""})->cerradoAlAbrir());
}

// The register shows its bar without printing and without the fold buttons; the picker shows only Aceptar,
// Cancelar and the two fold buttons. Both open on the root, expanded, with each commission under it.
TEST_F(ArbolRegistrosTest, TheRegisterShowsItsBarAndThePickerOnlyItsChoiceAndFoldButtons)
{
    // The buttons that belong to the register. They must be gone in the picker, which is why the
    // check below compares visibility with the opposite of the mode.
    const QStringList barra{"cmd_nueva", "cmd_editar", "cmd_salir", "cmd_ver", "cmd_borrar"};
    for (const bool seleccion : {false, true}) {
        SCOPED_TRACE(seleccion);
        auto arbol = abrirArbol({"CERTIFICADO", {}, "vrcertificadoslista", seleccion});
        for (const QString& nombre : barra)
            EXPECT_EQ(arbol->boton(nombre)->isVisible(), !seleccion) << nombre.toStdString();
        // A print button that does not exist passes as well as a hidden one. The first operand
        // keeps the second from using a null pointer.
        EXPECT_FALSE(arbol->boton("cmd_imprimir") && arbol->boton("cmd_imprimir")->isVisible());
        EXPECT_EQ(arbol->boton("cmd_salir")->toolTip(), "Salir");
        // These two are expected in both modes, so the loop does not depend on `seleccion`.
        for (const char* nombre : {"CmdAceptar", "CmdCancelar"})
            EXPECT_TRUE(arbol->boton(nombre)->isVisible()) << nombre;
        const struct {
            const char* nombre;
            const char* ayuda;
        } pliegues[] = {{"cmdExpandAll", "Expandir todo"}, {"cmdCollapseAll", "Contraer todo"}};
        for (const auto& p : pliegues) {
            auto* boton = arbol->findChild<QPushButton*>(p.nombre);
            ASSERT_TRUE(boton) << p.nombre;
            // The fold buttons exist in both modes and differ only in being shown, so they are
            // looked up first and then compared with the mode.
            EXPECT_EQ(boton->isVisible(), seleccion) << p.nombre;
            EXPECT_EQ(boton->toolTip(), p.ayuda);
        }
        EXPECT_EQ(arbol->focusWidget(), arbol->arbol()) << "the keyboard starts on the tree";
        QTreeWidgetItem* raiz = arbol->arbol()->topLevelItem(0);
        ASSERT_TRUE(raiz);
        EXPECT_EQ(arbol->arbol()->topLevelItemCount(), 1);
        EXPECT_EQ(raiz->text(0), "Archivo de Encargos");
        EXPECT_TRUE(raiz->isExpanded());
        EXPECT_EQ(arbol->arbol()->currentItem(), raiz);
        // One child and not two, because only commission 00001 carries the certificate flag.
        ASSERT_EQ(raiz->childCount(), 1);
        EXPECT_EQ(raiz->child(0)->text(0),
                  "[00001]  Edificio de 12 viviendas y garaje en la calle Peña de Francia");
    }
}

// A commission clicked is not a record chosen. The picker answers with an empty code, and the
// register asks for a record instead of opening a card.
TEST_F(ArbolRegistrosTest, ACommissionNodeChoosesNoRecord)
{
    auto arbol = abrirArbol({"CERTIFICADO", {}, "vrcertificadoslista", true});
    EXPECT_TRUE(arbol->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(arbol->boton("CmdAceptar")->isVisible());
    EXPECT_FALSE(arbol->boton("cmd_editar")->isVisible());
    // The commission's code is also a certificate's code; it must not be taken for it.
    arbol->pulsarNodo(arbol->arbol()->topLevelItem(0)->child(0));
    arbol->aceptar();
    // The value form of `any_cast` throws when the result holds something else, so this also
    // proves that Aceptar left an answer, though one without a code.
    EXPECT_TRUE(std::any_cast<pantallas::ElegidoEnArbol>(arbol->resultado()).codigo.isEmpty());

    auto lista = abrirArbol({"CERTIFICADO"});
    // The commission becomes the current item without a click, and Editar must refuse it just the
    // same.
    lista->arbol()->setCurrentItem(lista->arbol()->topLevelItem(0)->child(0));
    guion.espera("Seleccione un Documento o Informe");
    clic(lista->boton("cmd_editar"));
    EXPECT_TRUE(aperturas.empty());
}

// Unfolding the tree also resizes the picker to the height of the main window, while folding is
// only checked on the tree.
TEST_F(ArbolRegistrosTest, ExpandingEveryNodeStretchesThePickerOverTheMainWindowsHeight)
{
    QMainWindow principal;
    // The position and height are the numbers the picker is measured against. With top 30 and
    // height 700 the last row is 30 + 700 - 1 = 729, and the picker's frame may not pass it.
    principal.setGeometry(40, 30, 1000, 700);
    principal.show();
    auto arbol = abrirArbol({"CERTIFICADO", {}, "vrcertificadoslista", true});
    // Folded first, so that the expanded commission found below can only come from the button.
    arbol->arbol()->collapseAll();
    clic(arbol->findChild<QPushButton*>("cmdExpandAll"));
    EXPECT_TRUE(arbol->arbol()->topLevelItem(0)->child(0)->isExpanded());
    EXPECT_EQ(arbol->window()->frameGeometry().top(), 30);
    // Well over the 390 the picker opens with, and a little under the 700 of the main window,
    // which leaves room for differences in the window frame.
    EXPECT_GT(arbol->window()->frameGeometry().height(), 650);
    EXPECT_LE(arbol->window()->frameGeometry().bottom(), principal.geometry().bottom());

    clic(arbol->findChild<QPushButton*>("cmdCollapseAll"));
    // Folding everything closes the root too, so not even the commissions remain in sight.
    EXPECT_FALSE(arbol->arbol()->topLevelItem(0)->isExpanded());
}

// Follows one record through its life: refused without a commission, stored for the commission of
// the current record, then deleted. It shows which node the browser stands on after each reload.
TEST_F(ArbolRegistrosTest, NewRecordsGoToTheChosenCommissionAndDeletingReloadsTheTree)
{
    auto arbol = abrirArbol({"CERTIFICADO"});
    // On opening the current node is the root, which belongs to no commission, so Nuevo has
    // nowhere to put the record.
    guion.espera("Seleccione un Encargo antes de agregar un nuevo registro");
    clic(arbol->boton("cmd_nueva"));

    // Plays a card that stores a certificate for the commission it was given and hands back its
    // code. That code makes the browser read the tree again and look for the new node.
    ficha = [this](const Apertura& apertura) {
        app.db.execute("INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES ('00003', ?, 'Otro')",
                       {apertura.encargo});
        return QString("00003");
    };
    // Standing on a record is enough for Nuevo: the commission is taken from the node above it, as
    // the request checked below shows.
    arbol->arbol()->setCurrentItem(arbol->nodoDe("00001")->child(0));
    clic(arbol->boton("cmd_nueva"));
    ASSERT_EQ(aperturas.size(), 1u);
    EXPECT_EQ(aperturas[0].opcion, Accion::Nuevo);
    EXPECT_EQ(aperturas[0].encargo, "00001");
    EXPECT_EQ(arbol->arbol()->currentItem()->text(0), "[00003]  Otro");

    // Deletes by commission and not by code, so certificates 00001 and 00003 go together and the
    // commission is left without records.
    ficha = [this](const Apertura& apertura) {
        app.db.execute("DELETE FROM certific WHERE cod_expte = ?", {apertura.encargo});
        return QString();
    };
    // No click is needed before deleting, since the reload left the new record 00003 as the chosen
    // one.
    clic(arbol->boton("cmd_borrar"));
    EXPECT_EQ(aperturas.back().opcion, Accion::Borrar);
    EXPECT_EQ(aperturas.back().codigo, "00003");
    // With no record left under the commission the browser falls back to the root. The commission
    // itself stays in the tree, since its flag and not its records puts it there.
    EXPECT_EQ(arbol->arbol()->currentItem(), arbol->arbol()->topLevelItem(0));
    EXPECT_EQ(arbol->nodoDe("00001")->childCount(), 0);
}

// An empty archive gets its own message, different from the one shown when commissions exist but
// none is chosen.
TEST_F(ArbolRegistrosTest, WithNoCommissionOfTheKindNuevoSaysThereIsNoneToAddTo)
{
    app.db.execute("UPDATE encargos SET certifica = 0");
    auto arbol = abrirArbol({"CERTIFICADO"});
    ASSERT_EQ(arbol->arbol()->topLevelItemCount(), 1);
    // The root is shown even with nothing under it, so the tree always has a top item to stand on
    // here.
    EXPECT_EQ(arbol->arbol()->topLevelItem(0)->childCount(), 0);

    guion.espera("No existen Encargos para poder agregar un nuevo registro");
    clic(arbol->boton("cmd_nueva"));
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_TRUE(aperturas.empty());
}

// The browser steps aside while a record's card is open for Nuevo, Editar and Ver; the deletion card opens over
// it.
TEST_F(ArbolRegistrosTest, TheBrowserIsHiddenWhileARecordsCardIsOpen)
{
    auto arbol = abrirArbol({"CERTIFICADO"});
    std::vector<bool> visible;
    // The visibility is noted while the card is being built, which shows that the browser is
    // already hidden by then and not only once the card appears.
    ficha = [&](const Apertura&) {
        visible.push_back(arbol->isVisible());
        return QString();
    };
    clicNodo(arbol->arbol(), arbol->nodoDe("00001")->child(0));
    for (const char* boton : {"cmd_editar", "cmd_ver", "cmd_nueva"})
        clic(arbol->boton(boton));
    // The record is clicked again so that the deletion has one chosen, wherever Nuevo left the
    // tree.
    clicNodo(arbol->arbol(), arbol->nodoDe("00001")->child(0));
    clic(arbol->boton("cmd_borrar"));
    ASSERT_EQ(aperturas.size(), 4u);
    EXPECT_EQ(aperturas[2].opcion, Accion::Nuevo);
    EXPECT_EQ(aperturas[2].encargo, "00001");
    EXPECT_EQ(aperturas[3].opcion, Accion::Borrar);
    // In the order of the clicks: Editar, Ver and Nuevo find the browser hidden, Eliminar finds it
    // still visible.
    EXPECT_EQ(visible, std::vector<bool>({false, false, false, true}));
    EXPECT_TRUE(arbol->isVisible());
}

// A double click on a record acts as Editar. It differs from the button on a commission, where the
// button gives a message and the double click stays silent.
TEST_F(ArbolRegistrosTest, ADoubleClickEditsARecordAndSaysNothingOnACommission)
{
    auto arbol = abrirArbol({"CERTIFICADO"});
    // On a commission the double click is Editar without its message: nothing opens, nothing is said.
    clicNodo(arbol->arbol(), arbol->nodoDe("00001"), true);
    EXPECT_TRUE(aperturas.empty());
    EXPECT_TRUE(guion.mensajes.empty());

    // The card changes the subject; the tree is not read again after an edit.
    ficha = [this](const Apertura& apertura) {
        app.db.execute("UPDATE certific SET asunto = 'Cambiado' WHERE cod_certif = ?", {apertura.codigo});
        return apertura.codigo;
    };
    // The node is kept by pointer across the edit, which works because an edit does not rebuild
    // the tree.
    QTreeWidgetItem* certificado = arbol->nodoDe("00001")->child(0);
    clicNodo(arbol->arbol(), certificado, true);
    ASSERT_EQ(aperturas.size(), 1u);
    EXPECT_EQ(aperturas[0].opcion, Accion::Editar);
    EXPECT_EQ(aperturas[0].codigo, "00001");
    EXPECT_EQ(aperturas[0].encargo, "00001");
    EXPECT_TRUE(arbol->isVisible());
    EXPECT_EQ(arbol->focusWidget(), arbol->arbol());
    // The row now says Cambiado, but the node keeps the text it was loaded with.
    EXPECT_EQ(arbol->arbol()->currentItem()->text(0), "[00001]  Certificado final de obra");

    // Pressed without another click: the record is still the chosen one after the edit, and the
    // request carries its code and commission again.
    clic(arbol->boton("cmd_ver"));
    ASSERT_EQ(aperturas.size(), 2u);
    EXPECT_EQ(aperturas[1].opcion, Accion::Ver);
    EXPECT_EQ(aperturas[1].codigo, "00001");
    EXPECT_EQ(aperturas[1].encargo, "00001");
    EXPECT_EQ(arbol->focusWidget(), arbol->arbol());
}

// With a record left under the commission, the browser stands on the commission after a deletion
// and not on the root.
TEST_F(ArbolRegistrosTest, DeletingOneOfTwoRecordsStandsOnTheirCommissionOpened)
{
    // Gives commission 00001 a second certificate, so that one remains after the deletion.
    app.db.execute("INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES ('00003', '00001', 'Otro')");
    auto arbol = abrirArbol({"CERTIFICADO"});
    ficha = [this](const Apertura& apertura) {
        app.db.execute("DELETE FROM certific WHERE cod_certif = ?", {apertura.codigo});
        return QString();
    };
    // Everything is folded and then only the path to the record is opened, as a user would do it.
    arbol->arbol()->collapseAll();
    arbol->arbol()->expandItem(arbol->arbol()->topLevelItem(0));
    arbol->arbol()->expandItem(arbol->nodoDe("00001"));
    // The second child is certificate 00003, since the records under a commission come by their
    // codes.
    clicNodo(arbol->arbol(), arbol->nodoDe("00001")->child(1));
    clic(arbol->boton("cmd_borrar"));
    ASSERT_EQ(aperturas.size(), 1u);
    EXPECT_EQ(aperturas[0].opcion, Accion::Borrar);
    EXPECT_EQ(aperturas[0].codigo, "00003");
    // The node is looked up again after the deletion, because reading the tree anew may replace
    // its items and leave earlier pointers dangling.
    QTreeWidgetItem* encargo = arbol->nodoDe("00001");
    ASSERT_TRUE(encargo);
    EXPECT_EQ(arbol->arbol()->currentItem(), encargo);
    EXPECT_TRUE(encargo->isExpanded());
    EXPECT_EQ(encargo->childCount(), 1);
}

// The picker of sheets answers with the kind of the sheet besides its code. The three pickers
// cover a click with Aceptar, a double click, and a commission clicked after a record.
TEST_F(ArbolRegistrosTest, APickedPresentationSheetGivesItsKindAndACommissionNodeTheFirst)
{
    app.db.execute("UPDATE encargos SET hoja_pres = (codigo = '00002')");
    // The two sheets have different kinds, neither of them the A that is given when no sheet is
    // chosen, so each answer can be told apart.
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, concepto, tipo) VALUES "
                   "('00007', '00002', 'Hoja de fin de obra', 'J'), ('00008', '00002', 'Hoja de visado', 'C')");
    // The last field replaces the title that the browser gives itself for the kind.
    const pantallas::PeticionArbol hojas{
        "HOJA_PRESENTACION", {}, "vrpresentacionlista", true, "Seleccionar Hoja de Presentacion"};
    auto arbol = abrirArbol(hojas);
    EXPECT_EQ(arbol->windowTitle(), "Seleccionar Hoja de Presentacion");
    clicNodo(arbol->arbol(), arbol->nodoDe("00002")->child(0));
    clic(arbol->boton("CmdAceptar"));
    auto elegido = std::any_cast<pantallas::ElegidoEnArbol>(arbol->resultado());
    EXPECT_EQ(elegido.codigo, "00007");
    EXPECT_EQ(elegido.tipoHoja, "J");

    // A double click accepts in pick mode; a commission clicked last chooses nothing, of the first kind.
    auto otro = abrirArbol(hojas);
    clicNodo(otro->arbol(), otro->nodoDe("00002")->child(1), true);
    // The double click alone closed the picker, without Aceptar.
    EXPECT_FALSE(otro->isVisible());
    elegido = std::any_cast<pantallas::ElegidoEnArbol>(otro->resultado());
    EXPECT_EQ(elegido.codigo, "00008");
    EXPECT_EQ(elegido.tipoHoja, "C");

    auto tercero = abrirArbol(hojas);
    clicNodo(tercero->arbol(), tercero->nodoDe("00002")->child(0));
    // The last click counts: going back to the commission drops the sheet chosen before, so the
    // code is empty and the kind falls back to A.
    clicNodo(tercero->arbol(), tercero->nodoDe("00002"));
    clic(tercero->boton("CmdAceptar"));
    elegido = std::any_cast<pantallas::ElegidoEnArbol>(tercero->resultado());
    EXPECT_EQ(elegido.codigo, "");
    EXPECT_EQ(elegido.tipoHoja, "A");
}

// The sixth field of the request narrows the documents by the beginning of their concept. An empty
// one lets all of them through.
TEST_F(ArbolRegistrosTest, ADocumentTypeShowsOnlyTheDocumentsWhoseConceptBeginsWithIt)
{
    cargarDocumentos(app);
    app.db.execute("UPDATE encargos SET documentos = (codigo = '00002')");
    auto todos = abrirArbol({"DOCUMENTO", {}, "vrdocumentoslista", true, "Seleccionar Documento"});
    EXPECT_EQ(textos(todos->nodoDe("00002")), QStringList({"[00002]  Reforma de cubierta en Béjar",
                                                           "[00001]  Acta de recepción de edificio terminado",
                                                           "[00002]  Solicitud de libro de órdenes"}));
    // Of the two documents only the Acta begins with the text asked for. The commission is shown
    // as before, since the text filters its documents and not the commission.
    auto actas = abrirArbol({"DOCUMENTO", {}, "vrdocumentoslista", true, "Seleccionar Documento", "Acta"});
    EXPECT_EQ(textos(actas->nodoDe("00002")),
              QStringList({"[00002]  Reforma de cubierta en Béjar",
                           "[00001]  Acta de recepción de edificio terminado"}));
}

/// The browser as the menu opens it, over the real certificate card.
class ArbolDesdeMenuTest : public ConVentana {
protected:
    ArbolDesdeMenuTest() { cargarReferencia(app); }
};

// The menu's browser opens 500 by 390, in a frame that can be maximised.
TEST_F(ArbolDesdeMenuTest, TheMenusBrowserOpensAtItsSizeAndCanBeMaximised)
{
    app.db.execute("UPDATE encargos SET certifica = 1");
    elegirDelMenu("Documentos/Certificados - Informes/Gestión de Certificados e Informes");
    auto* arbol = abierta<ArbolRegistros>();
    ASSERT_TRUE(arbol);
    // Opened from the menu, the browser lives inside a subwindow of the main window. The maximise
    // button belongs to that frame, while the size checked below is that of the browser within it.
    auto* marco = qobject_cast<QMdiSubWindow*>(arbol->parentWidget());
    ASSERT_TRUE(marco);
    EXPECT_TRUE(marco->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(arbol->size(), QSize(500, 390));
    EXPECT_TRUE(arbol->arbol()->topLevelItem(0)->isExpanded());
    EXPECT_EQ(arbol->arbol()->topLevelItem(0)->text(0), "Archivo de Encargos");
}

// The whole round with the real card: the menu opens the browser, Nuevo opens the card for the
// clicked commission, and the stored certificate is found both in the table and in the tree.
TEST_F(ArbolDesdeMenuTest, ANewCertificateIsStoredForTheClickedCommissionAndStandsInTheTree)
{
    app.db.execute("UPDATE encargos SET certifica = 1");
    // The path of the entry is kept because it serves three times: to open the browser and to
    // check that its entry is off while it is open and on again afterwards.
    const QString ruta = "Documentos/Certificados - Informes/Gestión de Certificados e Informes";
    elegirDelMenu(ruta);
    auto* arbol = abierta<ArbolRegistros>();
    ASSERT_TRUE(arbol);
    EXPECT_EQ(arbol->windowTitle(), "Gestión de Certificados");
    EXPECT_FALSE(arbol->isModal());
    EXPECT_FALSE(entradaDelMenu(ruta)->isEnabled());

    clicNodo(arbol->arbol(), arbol->nodoDe("00002"));
    // The callback has to be in place before Nuevo is pressed: it does the user's part once the
    // card opens, and the lines after the click already look at the stored row.
    alAbrirse([](QWidget& ficha) {
        auto* asunto = ficha.findChild<QLineEdit*>("asunto");
        ASSERT_TRUE(asunto);
        asunto->setFocus();
        teclear("Informe de humedades");
        clic(ficha.findChild<QAbstractButton*>("Cmdaceptar1"));
    });
    clic(arbol->boton("cmd_nueva"));

    // Every row of the table is joined into one text, so the comparison proves that exactly one
    // certificate exists as well as what it holds. Its code 00001 is the first number of an empty
    // table.
    EXPECT_EQ(app.db
                  .scalar("SELECT group_concat(cod_certif || '|' || cod_expte || '|' || asunto, ';') "
                          "FROM certific")
                  .toText(),
              "00001|00002|Informe de humedades");
    EXPECT_TRUE(arbol->isVisible());
    ASSERT_TRUE(arbol->arbol()->currentItem());
    EXPECT_EQ(arbol->arbol()->currentItem()->text(0), "[00001]  Informe de humedades");
    // The commission above the node is checked too, since the text of the node names only the
    // certificate.
    EXPECT_EQ(arbol->arbol()->currentItem()->parent(), arbol->nodoDe("00002"));
    EXPECT_EQ(arbol->focusWidget(), arbol->arbol());

    clic(arbol->boton("cmd_salir"));
    EXPECT_TRUE(entradaDelMenu(ruta)->isEnabled());
}

// A new certificate closed by its close box and stored on Sí to the card's question hands back its code as
// Aceptar does: the tree is read again and stands on it.
TEST_F(ArbolDesdeMenuTest, ACertificateStoredFromTheCloseBoxStandsInTheTree)
{
    app.db.execute("UPDATE encargos SET certifica = 1");
    elegirDelMenu("Documentos/Certificados - Informes/Gestión de Certificados e Informes");
    auto* arbol = abierta<ArbolRegistros>();
    ASSERT_TRUE(arbol);
    clicNodo(arbol->arbol(), arbol->nodoDe("00002"));
    alAbrirse([&](QWidget& ficha) {
        auto* asunto = ficha.findChild<QLineEdit*>("asunto");
        ASSERT_TRUE(asunto);
        asunto->setFocus();
        teclear("Informe de grietas");
        // The answer is prepared before closing, because the question comes up inside `close`.
        guion.espera("Se han realizado cambios", Respuesta::Si);
        ficha.close();
    });
    clic(arbol->boton("cmd_nueva"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    // Counted by subject, because what matters here is that Sí stored the typed text, and stored
    // it once.
    EXPECT_EQ(app.db.count(certific, where(certific.asunto, "Informe de grietas")), 1);
    ASSERT_TRUE(arbol->isVisible());
    ASSERT_TRUE(arbol->arbol()->currentItem());
    EXPECT_EQ(arbol->arbol()->currentItem()->text(0), "[00001]  Informe de grietas");
    EXPECT_EQ(arbol->arbol()->currentItem()->parent(), arbol->nodoDe("00002"));
    clic(arbol->boton("cmd_salir"));
}

// After a deletion the tree stands on the commission when it still holds records of the kind, expanded to show
// them; a new record the tree does not list leaves it on the root, expanded.
TEST_F(ArbolRegistrosTest, AfterADeletionTheTreeStandsOnTheCommissionWhileItKeepsRecords)
{
    app.db.execute("INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES ('00003', '00001', 'Otro')");
    auto arbol = abrirArbol({"CERTIFICADO"});
    QTreeWidget* vista = arbol->arbol();
    // The text is kept and not the item, because the tree is read again before the comparison.
    const QString encargo = arbol->nodoDe("00001")->text(0);
    // The nodes must be unfolded before the click below: a node inside a folded branch has no
    // rectangle on the view to aim at.
    vista->expandAll();
    QTreeWidgetItem* primero = arbol->nodoDe("00001")->child(0);
    ASSERT_EQ(primero->text(0), "[00001]  Certificado final de obra");
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualItemRect(primero).center());

    ficha = [this](const Apertura& apertura) {
        app.db.execute("DELETE FROM certific WHERE cod_certif = ?", {apertura.codigo});
        return QString();
    };
    clic(arbol->boton("cmd_borrar"));
    ASSERT_EQ(aperturas.back().codigo, "00001");
    ASSERT_TRUE(vista->currentItem());
    EXPECT_EQ(vista->currentItem()->text(0), encargo);
    EXPECT_TRUE(vista->currentItem()->isExpanded());
    EXPECT_EQ(textos(vista->currentItem()), QStringList({encargo, "[00003]  Otro"}));

    // The certificate that is left is clicked, so the browser is standing on a record of the
    // commission when Nuevo is pressed.
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                      vista->visualItemRect(vista->currentItem()->child(0)).center());
    // Hands back a code that was never stored, so the reloaded tree has no node for it and the
    // browser falls back to the root.
    ficha = [](const Apertura&) { return QString("00099"); };
    clic(arbol->boton("cmd_nueva"));
    EXPECT_EQ(aperturas.back().opcion, Accion::Nuevo);
    EXPECT_EQ(vista->currentItem(), vista->topLevelItem(0));
    EXPECT_TRUE(vista->topLevelItem(0)->isExpanded());
}

// After a deletion the tree stands on a commission or on its root, and so no record is chosen any longer: the
// record buttons say so rather than open the deleted record again.
TEST_F(ArbolRegistrosTest, AfterADeletionTheDeletedRecordIsChosenNoLonger)
{
    // The first pass leaves a certificate under the commission, so the tree ends on the
    // commission. The second leaves none and it ends on the root. Neither place may keep the
    // deleted record chosen.
    for (const bool quedan : {true, false}) {
        SCOPED_TRACE(quedan);
        // Removes what the first pass added, so that the second starts with certificate 00001
        // alone.
        app.db.execute("DELETE FROM certific WHERE cod_certif = '00003'");
        if (quedan)
            app.db.execute(
                "INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES ('00003', '00001', 'Otro')");
        auto arbol = abrirArbol({"CERTIFICADO"});
        arbol->arbol()->expandAll();
        clicNodo(arbol->arbol(), arbol->nodoDe("00001")->child(0));
        ficha = [this](const Apertura& apertura) {
            app.db.execute("DELETE FROM certific WHERE cod_certif = ?", {apertura.codigo});
            return QString();
        };
        clic(arbol->boton("cmd_borrar"));
        ASSERT_EQ(aperturas.back().codigo, "00001");
        // The list of requests grows over both passes, so the number reached is remembered and
        // compared, not a fixed count.
        const std::size_t abiertas = aperturas.size();
        for (const char* boton : {"cmd_editar", "cmd_ver", "cmd_borrar"}) {
            SCOPED_TRACE(boton);
            // One answer is prepared for each button. The check after the click would fail if a
            // button opened a card instead of giving its message.
            guion.espera("Seleccione un Documento o Informe");
            clic(arbol->boton(boton));
            EXPECT_TRUE(guion.cumplido());
        }
        EXPECT_EQ(aperturas.size(), abiertas);
        // Puts back the certificate that the pass deleted, since the next one starts by clicking
        // it.
        app.db.execute("INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES "
                       "('00001', '00001', 'Certificado final de obra')");
    }
}

// Without a record chosen, each of Editar, Ver and Eliminar only says so; in pick mode nothing clicked, or
// Cancelar, chooses nothing.
TEST_F(ArbolRegistrosTest, WithoutARecordChosenTheButtonsSaySoAndPickingGivesNothing)
{
    auto arbol = abrirArbol({"CERTIFICADO"});
    for (const char* boton : {"cmd_editar", "cmd_ver", "cmd_borrar"}) {
        SCOPED_TRACE(boton);
        guion.espera("Seleccione un Documento o Informe");
        clic(arbol->boton(boton));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    }
    EXPECT_TRUE(aperturas.empty());
    EXPECT_TRUE(arbol->isVisible());

    // Either button closes the picker with nothing chosen, so the loop covers the two ways of
    // leaving without a click in the tree.
    for (const char* boton : {"CmdAceptar", "CmdCancelar"}) {
        SCOPED_TRACE(boton);
        auto eleccion = abrirArbol({"CERTIFICADO", {}, "vrcertificadoslista", true});
        clic(eleccion->boton(boton));
        EXPECT_FALSE(eleccion->isVisible());
        // The pointer form of `any_cast` gives null instead of throwing, so a picker that left no
        // result passes as well as one that left an empty code.
        const auto* elegido = std::any_cast<pantallas::ElegidoEnArbol>(&eleccion->resultado());
        EXPECT_TRUE(!elegido || elegido->codigo.isEmpty());
    }
    // Cancelar after a record was clicked still chooses nothing.
    auto cancelado = abrirArbol({"CERTIFICADO", {}, "vrcertificadoslista", true});
    clicNodo(cancelado->arbol(), cancelado->nodoDe("00001")->child(0));
    clic(cancelado->boton("CmdCancelar"));
    const auto* elegido = std::any_cast<pantallas::ElegidoEnArbol>(&cancelado->resultado());
    EXPECT_TRUE(!elegido || elegido->codigo.isEmpty());
}

// A card that refuses to open leaves the browser as it was: shown, on the same record, with the same tree.
TEST_F(ArbolRegistrosTest, ACardThatRefusesToOpenLeavesTheBrowserAsItWas)
{
    // Takes the place of the card registered by the fixture. It still logs each request, which
    // shows that the buttons reached the card and that the refusal came from there.
    registro.registrar(Ficha{"ficha_certificado"}, [this](Contexto& app, const Apertura& apertura) {
        aperturas.push_back(apertura);
        return new FichaRehusada(app);
    });
    auto arbol = abrirArbol({"CERTIFICADO"});
    // The same pointer is compared after each refusal. It stays valid because a card that does not
    // open gives no reason to read the tree again.
    QTreeWidgetItem* certificado = arbol->nodoDe("00001")->child(0);
    clicNodo(arbol->arbol(), certificado);
    for (const char* boton : {"cmd_editar", "cmd_ver", "cmd_nueva"}) {
        SCOPED_TRACE(boton);
        clic(arbol->boton(boton));
        EXPECT_TRUE(arbol->isVisible());
        EXPECT_EQ(arbol->arbol()->currentItem(), certificado);
        EXPECT_EQ(arbol->focusWidget(), arbol->arbol());
    }
    EXPECT_EQ(aperturas.size(), 3u);
    // The refusal is the card's own affair: the browser adds no message to it.
    EXPECT_TRUE(guion.mensajes.empty());
}

// Cerrar presses Aceptar: the register closes.
TEST_F(ArbolRegistrosTest, CerrarClosesTheRegister)
{
    auto arbol = abrirArbol({"CERTIFICADO"});
    clicNodo(arbol->arbol(), arbol->nodoDe("00001")->child(0));
    clic(arbol->boton("cmd_salir"));
    EXPECT_FALSE(arbol->isVisible());
    EXPECT_TRUE(aperturas.empty());
}

// A card that hands back no code leaves the tree as it was loaded, even when a record was stored meanwhile.
TEST_F(ArbolRegistrosTest, ANewRecordsCardThatHandsBackNoCodeLeavesTheTreeAsLoaded)
{
    auto arbol = abrirArbol({"CERTIFICADO"});
    // Stores a second certificate but returns an empty code, as a card does when it is left
    // without an answer.
    ficha = [this](const Apertura& apertura) {
        app.db.execute("INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES ('00003', ?, 'Otro')",
                       {apertura.encargo});
        return QString();
    };
    clicNodo(arbol->arbol(), arbol->nodoDe("00001"));
    clic(arbol->boton("cmd_nueva"));
    ASSERT_EQ(aperturas.size(), 1u);
    EXPECT_EQ(aperturas[0].encargo, "00001");
    // The table now holds two certificates for this commission, yet the tree shows the one it was
    // loaded with, because without a code it is not read again.
    EXPECT_EQ(arbol->nodoDe("00001")->childCount(), 1);
    EXPECT_EQ(arbol->arbol()->currentItem(), arbol->nodoDe("00001"));
    EXPECT_EQ(arbol->focusWidget(), arbol->arbol());
}

// A code handed back that the tree does not hold, as a record stored for a commission not shown, leaves the
// user on the root, opened.
TEST_F(ArbolRegistrosTest, ANewRecordTheTreeDoesNotShowLeavesTheRootChosen)
{
    auto arbol = abrirArbol({"CERTIFICADO"});
    ficha = [this](const Apertura&) {
        // Commission 00002 is not flagged for certificates, so its new record is in the table but
        // not in the reloaded tree.
        app.db.execute(
            "INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES ('00009', '00002', 'Fuera')");
        return QString("00009");
    };
    // The root is folded beforehand, so that finding it expanded at the end shows that the
    // fallback opened it.
    arbol->arbol()->collapseAll();
    clicNodo(arbol->arbol(), arbol->nodoDe("00001"));
    clic(arbol->boton("cmd_nueva"));
    ASSERT_EQ(aperturas.size(), 1u);
    EXPECT_EQ(arbol->arbol()->currentItem(), arbol->arbol()->topLevelItem(0));
    EXPECT_TRUE(arbol->arbol()->topLevelItem(0)->isExpanded());
    EXPECT_EQ(arbol->focusWidget(), arbol->arbol());
}

// Opened on a code, the picker still chooses only what is clicked in it.
TEST_F(ArbolRegistrosTest, APickerOpenedOnACodeChoosesOnlyWhatIsClicked)
{
    // The second field is the code to open on. In pick mode it does not count as a choice, unlike
    // in the register, where Editar opens that record at once.
    auto arbol = abrirArbol({"CERTIFICADO", "00001", "vrcertificadoslista", true});
    clic(arbol->boton("CmdAceptar"));
    const auto* elegido = std::any_cast<pantallas::ElegidoEnArbol>(&arbol->resultado());
    EXPECT_TRUE(!elegido || elegido->codigo.isEmpty());
}

// Each kind's buttons open that kind's own card, with the record clicked and its commission.
TEST_F(ArbolRegistrosTest, EachKindOpensItsOwnCard)
{
    // The document and the sheet both have code 00001 and belong to commission 00002, so a request
    // with the two codes exchanged would be noticed.
    cargarDocumentos(app);
    app.db.execute("UPDATE encargos SET documentos = (codigo = '00002'), hoja_pres = (codigo = '00002')");
    // Holds the name of the card beside each request, since two different cards write into the
    // same list.
    std::vector<std::pair<std::string, Apertura>> abiertas;
    // The name is captured by value, because the loop variable changes before the card is opened,
    // while the list is shared by reference.
    for (const char* nombre : {"ficha_documento", "ficha_hoja_presentacion"})
        registro.registrar(Ficha{nombre}, [&abiertas, nombre](Contexto& app, const Apertura& apertura) {
            abiertas.emplace_back(nombre, apertura);
            return new FichaFingida(app, apertura.codigo);
        });
    const struct {
        const char* opcion;
        const char* vista;
        const char* ficha;
        const char* titulo;
    } casos[] = {
        {"DOCUMENTO", "vrdocumentoslista", "ficha_documento", "Gestión de Documentos"},
        {"HOJA_PRESENTACION", "vrpresentacionlista", "ficha_hoja_presentacion",
         "Gestión de Hojas de Presentación cumplimentadas"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.opcion);
        abiertas.clear();
        auto arbol = abrirArbol({caso.opcion, {}, caso.vista});
        EXPECT_EQ(arbol->windowTitle(), caso.titulo);
        ASSERT_TRUE(arbol->nodoDe("00002"));
        ASSERT_GT(arbol->nodoDe("00002")->childCount(), 0);
        clicNodo(arbol->arbol(), arbol->nodoDe("00002")->child(0));
        // One click serves for the three buttons. Eliminar goes last, because after a deletion no
        // record is chosen any longer.
        for (const char* boton : {"cmd_editar", "cmd_ver", "cmd_borrar"})
            clic(arbol->boton(boton));
        ASSERT_EQ(abiertas.size(), 3u);
        const Accion acciones[] = {Accion::Editar, Accion::Ver, Accion::Borrar};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(abiertas[i].first, caso.ficha);
            EXPECT_EQ(abiertas[i].second.opcion, acciones[i]);
            EXPECT_EQ(abiertas[i].second.codigo, "00001");
            EXPECT_EQ(abiertas[i].second.encargo, "00002");
        }
        // The fixture's certificate card is still registered and logs into its own list, so a
        // browser opening the wrong card would show up here.
        EXPECT_TRUE(aperturas.empty()) << "no certificate card";
    }
}

// The picker opens at the browser's size, 500 by 390, centred on the screen, and can be maximised.
TEST_F(ArbolRegistrosTest, ThePickerOpensAtItsSizeCentred)
{
    auto arbol =
        abrirArbol({"CERTIFICADO", {}, "vrcertificadoslista", true, "Seleccionar Certificado/Informe"});
    EXPECT_EQ(arbol->size(), QSize(500, 390));
    const QPoint centro = arbol->screen()->availableGeometry().center();
    // The distance is the sum of the horizontal and vertical offsets. Four pixels are allowed for
    // rounding and for the window frame.
    EXPECT_LE((arbol->frameGeometry().center() - centro).manhattanLength(), 4);
    EXPECT_TRUE(arbol->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// Opened in list mode on a record's code, the browser offers no Eliminar, and that record is the one chosen
// before any click: Editar opens it.
TEST_F(ArbolRegistrosTest, OpenedOnACodeTheBrowserHidesEliminarAndEditsThatRecord)
{
    // The code is given without pick mode. That combination is what takes Eliminar away and makes
    // the record chosen from the start.
    auto arbol = abrirArbol({"CERTIFICADO", QString("00001")});
    ASSERT_TRUE(arbol);
    EXPECT_TRUE(arbol->boton("cmd_borrar")->isHidden());
    for (const char* boton : {"cmd_nueva", "cmd_editar", "cmd_salir", "cmd_ver"})
        EXPECT_FALSE(arbol->boton(boton)->isHidden()) << boton;
    // Pressed with no click in the tree, so the code in the request can only come from the one the
    // browser was opened on.
    clic(arbol->boton("cmd_editar"));
    ASSERT_EQ(aperturas.size(), 1u);
    EXPECT_EQ(aperturas[0].opcion, Accion::Editar);
    EXPECT_EQ(aperturas[0].codigo, "00001");
    EXPECT_TRUE(guion.mensajes.empty());
}

// Only the four kinds in capitals open the browser: without a kind it says why, with any other text it stays
// closed without a word.
TEST_F(ArbolRegistrosTest, OnlyAKindInCapitalsOpensTheBrowser)
{
    const struct {
        const char* opcion;
        // Whether the refusal comes with a message. Only the empty kind has one.
        bool aviso;
    } casos[] = {{"", true}, {"certificado", false}, {"Documento", false}, {"FACTURA", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.opcion);
        // The messages pile up from case to case, so they are emptied to let the checks below
        // count only those of this one.
        guion.mensajes.clear();
        if (caso.aviso)
            guion.espera("No es posible mostrar los datos de la tabla solicitada");
        auto arbol = abrirArbol({caso.opcion});
        // No window at all and a window that is not shown both count as closed.
        EXPECT_TRUE(!arbol || !arbol->isVisible());
        ASSERT_TRUE(guion.cumplido());
        if (caso.aviso) {
            ASSERT_EQ(guion.mensajes.size(), 1u);
            EXPECT_EQ(guion.mensajes.back().titulo, "Error de parámetros");
            EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        } else {
            EXPECT_TRUE(guion.mensajes.empty());
        }
    }
}

// A contract is known by its ten characters: its node shows them between the brackets and clicking it picks it.
TEST_F(ArbolRegistrosTest, AContractNodeShowsAndPicksItsTenCharacterCode)
{
    cargarReferencia(app);
    // Only commission 00001 keeps a contract model. The empty model leaves the others out of the
    // tree, so the root has a single child.
    app.db.execute("UPDATE encargos SET mcontrato = CASE codigo WHEN '00001' THEN 'contrato02' ELSE '' END");
    auto arbol = abrirArbol(
        {"CONTRATO", {}, "vrcontratoslista", true, "Seleccionar contrato de prestación de servicios"});
    ASSERT_TRUE(arbol);
    ASSERT_EQ(arbol->arbol()->topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = arbol->arbol()->topLevelItem(0);
    ASSERT_EQ(raiz->childCount(), 1);
    QTreeWidgetItem* encargo = raiz->child(0);
    EXPECT_EQ(encargo->text(0), "[00001]  Edificio de 12 viviendas y garaje en la calle Peña de Francia");
    ASSERT_GE(encargo->childCount(), 1);
    // The code joins the five characters of the commission, a dash and four more, here 0002 for
    // the model contrato02: ten characters in all.
    EXPECT_EQ(encargo->child(0)->text(0), "[00001-0002]  Coordinación de seguridad y salud");
    clicNodo(arbol->arbol(), encargo->child(0));
    clic(arbol->boton("CmdAceptar"));
    EXPECT_FALSE(arbol->isVisible());
    EXPECT_EQ(std::any_cast<pantallas::ElegidoEnArbol>(arbol->resultado()).codigo, "00001-0002");
}

// The order code of a model whose last two characters are a digit and a blank ends in that blank: the node
// shows the ten characters as stored, and picking it answers them all, so the contract is found by the code.
TEST_F(ArbolRegistrosTest, AContractCodeEndingInABlankIsShownAndPickedWhole)
{
    app.db.execute("UPDATE encargos SET mcontrato = CASE codigo WHEN '00001' THEN 'contrato7 ' ELSE '' END");
    // Leaves the contract stored next as the only one, so the query for its code needs no
    // condition and the node has one child.
    app.db.execute("DELETE FROM contrato");
    app.db.execute("INSERT INTO contrato (contrato, cod_orden, tipo_contr, cod_expte) VALUES "
                   "('contrato7 ', ?, 'Peritaje de fachada', '00001')",
                   {codigoDeOrden("00001", "contrato7 ")});
    // Makes sure the final blank was stored before the tree is looked at. Without it the checks
    // below would not be testing a code that ends in a blank.
    ASSERT_EQ(app.db.scalar("SELECT cod_orden FROM contrato").toText(), "00001-007 ");
    auto arbol = abrirArbol({"CONTRATO", {}, "vrcontratoslista", true});
    ASSERT_TRUE(arbol);
    QTreeWidgetItem* encargo = arbol->arbol()->topLevelItem(0)->child(0);
    ASSERT_TRUE(encargo);
    ASSERT_EQ(encargo->childCount(), 1);
    EXPECT_EQ(encargo->child(0)->text(0), "[00001-007 ]  Peritaje de fachada");
    clicNodo(arbol->arbol(), encargo->child(0));
    clic(arbol->boton("CmdAceptar"));
    const QString elegido = std::any_cast<pantallas::ElegidoEnArbol>(arbol->resultado()).codigo;
    EXPECT_EQ(elegido, "00001-007 ");
    // Trimming the code anywhere on its way through the tree would make it nine characters long
    // and this search by the whole code would find nothing.
    EXPECT_EQ(app.db.count(contrato, where(contrato.cod_orden, elegido)), 1);
}

// From the menu, each kind's browser goes by its own caption, keeps its menu entry off while it is open, and
// opens its own card on the record clicked, the commission's, coming back to the tree.
TEST_F(ArbolDesdeMenuTest, TheSheetsAndDocumentsBrowsersOpenTheirOwnCardsOnTheRecordClicked)
{
    cargarDocumentos(app);
    app.db.execute("UPDATE encargos SET hoja_pres = 1, documentos = 1");
    const struct {
        const char* ruta;
        const char* titulo;
        const char* nodo;
        const char* boton;
    } casos[] = {
        {"Documentos/Hoja de Presentación de documentos/Gestión de Hojas de Presentación de Documentos",
         "Gestión de Hojas de Presentación cumplimentadas",
         "[00001]  Hoja de presentación. Documentación de fin de obra", "cmd_ver"},
        {"Documentos/Documentos/Gestión de Documentos", "Gestión de Documentos",
         "[00001]  Acta de recepción de edificio terminado", "cmd_editar"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.titulo);
        elegirDelMenu(caso.ruta);
        auto* arbol = abierta<ArbolRegistros>();
        ASSERT_TRUE(arbol);
        EXPECT_EQ(arbol->windowTitle(), caso.titulo);
        EXPECT_FALSE(entradaDelMenu(caso.ruta)->isEnabled());
        QTreeWidgetItem* encargo = arbol->nodoDe("00002");
        ASSERT_TRUE(encargo);
        // The record is looked for by its full text and not by its position, so other records
        // under the commission do not disturb the test.
        QTreeWidgetItem* registro = nullptr;
        for (int i = 0; i < encargo->childCount(); ++i)
            if (encargo->child(i)->text(0) == caso.nodo)
                registro = encargo->child(i);
        ASSERT_TRUE(registro);
        clicNodo(arbol->arbol(), registro);
        QString abierta;
        bool oculto = false;
        alAbrirse([&](QWidget& ficha) {
            abierta = ficha.objectName();
            oculto = !arbol->isVisible();
            // The way out depends on how the card was opened: Cmdsalir1 is used when it is shown,
            // and Cmdcancelar1 otherwise. One of them must be pressed, or the card would stay
            // open.
            auto* salir = ficha.findChild<QAbstractButton*>("Cmdsalir1");
            auto* cancelar = ficha.findChild<QAbstractButton*>("Cmdcancelar1");
            clic(salir && salir->isVisible() ? salir : cancelar);
        });
        clic(arbol->boton(caso.boton));
        QApplication::processEvents();
        // An empty name would mean that no card ever opened, since the callback is what fills it
        // in.
        EXPECT_FALSE(abierta.isEmpty());
        EXPECT_TRUE(oculto);
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();
        EXPECT_TRUE(arbol->isVisible());
        EXPECT_EQ(arbol->focusWidget(), arbol->arbol());
        // The same item is still the current one, so a card that was only looked at or cancelled
        // did not cause the tree to be read again.
        EXPECT_EQ(arbol->arbol()->currentItem(), registro);
        clic(arbol->boton("cmd_salir"));
        QApplication::processEvents();
        EXPECT_TRUE(entradaDelMenu(caso.ruta)->isEnabled());
    }
}

// A commission removed by another workstation after the browser was loaded: Nuevo on its node opens the real
// certificate card, which says the commission is missing and does not open; the browser stays as it was.
TEST_F(ArbolDesdeMenuTest, NuevoOnACommissionRemovedMeanwhileIsRefusedByTheCard)
{
    app.db.execute("UPDATE encargos SET certifica = 1");
    elegirDelMenu("Documentos/Certificados - Informes/Gestión de Certificados e Informes");
    auto* arbol = abierta<ArbolRegistros>();
    ASSERT_TRUE(arbol);
    QTreeWidgetItem* nodo = arbol->nodoDe("00002");
    ASSERT_TRUE(nodo);
    clicNodo(arbol->arbol(), nodo);
    // Deleted behind the browser's back: the node is still in the tree and still chosen, but its
    // row is gone when the card looks for it.
    app.db.execute("DELETE FROM encargos WHERE codigo = '00002'");
    guion.espera("No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada.");
    clic(arbol->boton("cmd_nueva"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes.front().titulo, "TAVORIX");
    EXPECT_EQ(guion.mensajes.front().icono, Icono::Aviso);
    // The reference data brings no certificates, so any row here would come from the refused card.
    EXPECT_EQ(app.db.count(certific), 0);
    EXPECT_TRUE(arbol->isVisible());
    // The node of the missing commission is still there, because a refused card does not cause a
    // reload.
    EXPECT_EQ(arbol->arbol()->currentItem(), nodo);
    clic(arbol->boton("cmd_salir"));
}

// A new presentation sheet made from its browser on a commission clicked: its model chosen in the card's tree
// and accepted, the sheet is stored for that commission under the next number, and the browser, read again,
// stands on it.
TEST_F(ArbolDesdeMenuTest, ANewSheetMadeFromItsBrowserStandsInTheTree)
{
    cargarDocumentos(app);
    // Loads the models of sheets from the data file, so that the card's tree has some to choose
    // from.
    app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
        .require();
    app.db.execute("UPDATE encargos SET hoja_pres = 1");
    elegirDelMenu(
        "Documentos/Hoja de Presentación de documentos/Gestión de Hojas de Presentación de Documentos");
    auto* arbol = abierta<ArbolRegistros>();
    ASSERT_TRUE(arbol);
    clicNodo(arbol->arbol(), arbol->nodoDe("00001"));
    // Stays false if the card never opens or a check in the callback ends it early, and the test
    // then stops before it reads the table.
    bool aceptada = false;
    alAbrirse([&](QWidget& ficha) {
        auto* modelos = ficha.findChild<QTreeWidget*>("oleTree");
        ASSERT_TRUE(modelos);
        modelos->expandAll();
        QTreeWidgetItem* hoja = nullptr;
        // The wildcard with the recursive search visits the nodes at every depth. The first one
        // without children is taken as the model, since the nodes above it only group others.
        for (QTreeWidgetItem* nodo : modelos->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
            if (!hoja && nodo->childCount() == 0)
                hoja = nodo;
        ASSERT_TRUE(hoja);
        // The click below is aimed at a place on the screen, so the node has to be scrolled into
        // view first.
        modelos->scrollToItem(hoja);
        QTest::mouseClick(modelos->viewport(), Qt::LeftButton, {}, modelos->visualItemRect(hoja).center());
        clic(ficha.findChild<QAbstractButton*>("Cmdaceptar1"));
        aceptada = !ficha.isVisible();
    });
    clic(arbol->boton("cmd_nueva"));
    QApplication::processEvents();
    ASSERT_TRUE(aceptada) << (guion.mensajes.empty() ? "" : guion.mensajes.back().texto.toStdString());
    const std::optional<Record> nueva = app.db.first(presenta, where(presenta.cod_expte, "00001"));
    ASSERT_TRUE(nueva);
    // The documents loaded above already include sheet 00001, so the next number is 00002.
    EXPECT_EQ((*nueva)[presenta.cod_hoja], "00002");
    ASSERT_TRUE(arbol->isVisible());
    ASSERT_TRUE(arbol->arbol()->currentItem());
    // The stored concept is trimmed before comparing, because the node shows it without blanks at
    // the end.
    EXPECT_EQ(arbol->arbol()->currentItem()->text(0), "[00002]  " + (*nueva)[presenta.concepto].trimmed());
    EXPECT_EQ(arbol->arbol()->currentItem()->parent(), arbol->nodoDe("00001"));
    clic(arbol->boton("cmd_salir"));
}

// A card opened from a browser holds off its toolbar button while it is open, as it does from the toolbar,
// and gives it back when it closes.
TEST_F(ArbolDesdeMenuTest, ACardOpenedFromTheBrowserHoldsOffItsToolbarButton)
{
    cargarDocumentos(app);
    app.db.execute("UPDATE encargos SET hoja_pres = 1, documentos = 1, certifica = 1");
    const struct {
        const char* ruta;
        const char* nodo;
        const char* boton;
    } casos[] = {
        {"Documentos/Hoja de Presentación de documentos/Gestión de Hojas de Presentación de Documentos",
         "[00001]  Hoja de presentación. Documentación de fin de obra", "CmdHojas"},
        {"Documentos/Documentos/Gestión de Documentos", "[00001]  Acta de recepción de edificio terminado",
         "CmdDocumentos"},
        {"Documentos/Certificados - Informes/Gestión de Certificados e Informes",
         "[00001]  Estado de la cubierta", "CmdCertificados"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        elegirDelMenu(caso.ruta);
        auto* arbol = abierta<ArbolRegistros>();
        ASSERT_TRUE(arbol);
        QTreeWidgetItem* encargo = arbol->nodoDe("00002");
        ASSERT_TRUE(encargo);
        QTreeWidgetItem* registro = nullptr;
        for (int i = 0; i < encargo->childCount(); ++i)
            if (encargo->child(i)->text(0) == caso.nodo)
                registro = encargo->child(i);
        ASSERT_TRUE(registro);
        clicNodo(arbol->arbol(), registro);
        QAction* boton = ventana->barra()->findChild<QAction*>(caso.boton);
        ASSERT_TRUE(boton);
        ASSERT_TRUE(boton->isEnabled());
        // Three states are needed: unset means that the card never opened, which would otherwise
        // pass for a button that is off.
        std::optional<bool> encendido;
        alAbrirse([&](QWidget& ficha) {
            // The main window is refreshed while the card is open, so that the state read next is
            // the current one. The same is done after the card closes.
            ventana->actualizar();
            encendido = boton->isEnabled();
            clic(ficha.findChild<QAbstractButton*>("Cmdcancelar1"));
        });
        clic(arbol->boton("cmd_editar"));
        QApplication::processEvents();
        ASSERT_TRUE(encendido.has_value());
        EXPECT_FALSE(*encendido);
        ventana->actualizar();
        EXPECT_TRUE(boton->isEnabled());
        clic(arbol->boton("cmd_salir"));
        QApplication::processEvents();
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Under its commission each kind lists its records by their codes, whatever order they were stored in.
TEST_F(ArbolRegistrosTest, RecordsComeByTheirCodes)
{
    app.db.execute("UPDATE encargos SET hoja_pres = 1");
    // Stored with 12 before 3, and the fixture already added 1, so the expected order 1, 3, 12
    // cannot come from the order of storing. The codes are padded with zeros, so comparing them as
    // text gives the same order as comparing the numbers.
    app.db.execute("INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES "
                   "('00012', '00001', 'Informe de patologías'), ('00003', '00001', 'Certificado de solidez')");
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, concepto, tipo) VALUES "
                   "('00010', '00001', 'Hoja de visado', 'C'), ('00002', '00001', 'Hoja de fin de obra', 'J')");
    // A null node gives an empty list, so a missing commission fails the comparison instead of
    // stopping the run.
    const auto hijos = [](QTreeWidgetItem* nodo) {
        QStringList textos;
        for (int i = 0; nodo && i < nodo->childCount(); ++i)
            textos << nodo->child(i)->text(0);
        return textos;
    };
    const struct {
        pantallas::PeticionArbol peticion;
        QStringList registros;
    } casos[] = {
        {{"CERTIFICADO", {}, "vrcertificadoslista"},
         {"[00001]  Certificado final de obra", "[00003]  Certificado de solidez",
          "[00012]  Informe de patologías"}},
        {{"HOJA_PRESENTACION", {}, "vrpresentacionlista"},
         {"[00002]  Hoja de fin de obra", "[00010]  Hoja de visado"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.peticion.opcion.toStdString());
        auto arbol = abrirArbol(caso.peticion);
        EXPECT_EQ(hijos(arbol->nodoDe("00001")), caso.registros);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Two commissions of the same title keep their nodes apart, each with its own sheets.
TEST_F(ArbolRegistrosTest, CommissionsOfTheSameTitleKeepTheirOwnSheets)
{
    // Every commission gets the same title and the flag, so only the code can keep their nodes
    // apart.
    app.db.execute("UPDATE encargos SET hoja_pres = 1, titulo = 'Reforma de cubierta'");
    // The sheet of the second commission is stored first, so matching sheets to commissions by
    // position would exchange them.
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, concepto, tipo) VALUES "
                   "('00004', '00002', 'Hoja de visado', 'C'), ('00003', '00001', 'Hoja de fin de obra', 'J')");
    auto arbol = abrirArbol({"HOJA_PRESENTACION", {}, "vrpresentacionlista"});
    for (const auto& [encargo, hoja] :
         {std::pair{"00001", "[00003]  Hoja de fin de obra"}, {"00002", "[00004]  Hoja de visado"}}) {
        SCOPED_TRACE(encargo);
        QTreeWidgetItem* nodo = arbol->nodoDe(encargo);
        ASSERT_TRUE(nodo);
        // Exactly one sheet each: had the nodes been merged by title, one of them would hold both.
        ASSERT_EQ(nodo->childCount(), 1);
        EXPECT_EQ(nodo->child(0)->text(0), hoja);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Deleting the documents of a commission one by one through the menu's browser and their own card: after the
// first the tree stands on the commission, opened on the one left; after the last on its root, the commission
// still shown without records.
TEST_F(ArbolDesdeMenuTest, TheDocumentsDeletedThroughTheirCardLeaveTheTreeOnWhatRemains)
{
    cargarDocumentos(app);
    app.db.execute("UPDATE encargos SET documentos = 1");
    elegirDelMenu("Documentos/Documentos/Gestión de Documentos");
    auto* arbol = abierta<ArbolRegistros>();
    ASSERT_TRUE(arbol);
    // These are the two documents of commission 00002, so the first pass leaves one behind and the
    // second leaves none.
    for (const char* codigo : {"00001", "00002"}) {
        SCOPED_TRACE(codigo);
        // Looked up in each pass, because the deletion in the pass before had the tree read again.
        QTreeWidgetItem* encargo = arbol->nodoDe("00002");
        ASSERT_TRUE(encargo);
        QTreeWidgetItem* registro = nullptr;
        // Compares the code with both brackets, so it matches the whole code and not the beginning
        // of a longer one.
        for (int i = 0; i < encargo->childCount(); ++i)
            if (encargo->child(i)->text(0).startsWith(QString("[") + codigo + "]"))
                registro = encargo->child(i);
        ASSERT_TRUE(registro);
        arbol->arbol()->expandItem(encargo);
        clicNodo(arbol->arbol(), registro);
        // The card asks before it deletes, so the answer has to be ready before its button is
        // pressed.
        guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
        alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QAbstractButton*>("Cmdeliminar1")); });
        clic(arbol->boton("cmd_borrar"));
        QApplication::processEvents();
        ASSERT_TRUE(guion.cumplido());
        EXPECT_FALSE(app.db.exists(documen.cod_hoja, codigo));
        encargo = arbol->nodoDe("00002");
        ASSERT_TRUE(encargo) << "the commission keeps its mark";
        // One document is left after 00001, so the tree stands on the commission. After 00002
        // nothing is left and it stands on the root.
        if (QString(codigo) == "00001") {
            EXPECT_EQ(arbol->arbol()->currentItem(), encargo);
            EXPECT_TRUE(encargo->isExpanded());
            EXPECT_EQ(encargo->childCount(), 1);
        } else {
            EXPECT_EQ(arbol->arbol()->currentItem(), arbol->arbol()->topLevelItem(0));
            EXPECT_TRUE(arbol->arbol()->topLevelItem(0)->isExpanded());
            EXPECT_EQ(encargo->childCount(), 0);
        }
        EXPECT_EQ(arbol->focusWidget(), arbol->arbol());
        // Editar is pressed after each deletion to show that the node the tree now stands on does
        // not count as a record, whether it is the commission or the root.
        guion.espera("Seleccione un Documento o Informe");
        clic(arbol->boton("cmd_editar"));
        EXPECT_TRUE(guion.cumplido()) << "no record is chosen after the deletion";
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A document made from the menu's browser for the commission clicked is stored for it under the model chosen on
// its card, and the tree, read again, stands on it.
TEST_F(ArbolDesdeMenuTest, ADocumentMadeFromTheBrowserStandsInTheTreeUnderItsCommission)
{
    cargarDocumentos(app);
    app.db.execute("UPDATE encargos SET documentos = 1");
    elegirDelMenu("Documentos/Documentos/Gestión de Documentos");
    auto* arbol = abierta<ArbolRegistros>();
    ASSERT_TRUE(arbol);
    clicNodo(arbol->arbol(), arbol->nodoDe("00001"));
    alAbrirse([&](QWidget& ficha) {
        auto* modelos = ficha.findChild<QTreeWidget*>("oleTree");
        // The model is found by its whole text at any depth, since it is the text that the new
        // document must show in the browser.
        const QList<QTreeWidgetItem*> nodos = modelos->findItems(
            "Comunicación de dirección de obra del colegiado", Qt::MatchExactly | Qt::MatchRecursive);
        // Reported without leaving the callback, because the card still has to be closed. When the
        // model is missing or repeated the card is cancelled, and the test fails further on
        // without a window left open.
        EXPECT_EQ(nodos.size(), 1);
        if (nodos.size() == 1)
            clicNodo(modelos, nodos.front());
        clic(ficha.findChild<QAbstractButton*>(nodos.size() == 1 ? "Cmdaceptar1" : "Cmdcancelar1"));
    });
    clic(arbol->boton("cmd_nueva"));
    QApplication::processEvents();
    const Records nuevos = app.db.select(documen, where(documen.cod_expte, "00001"));
    // Commission 00001 had no documents before, so the single row is the new one.
    ASSERT_EQ(nuevos.size(), 1u);
    // The number is read from the stored row, so the test does not depend on how many documents
    // were loaded beforehand.
    const QString codigo = nuevos.front()[documen.cod_hoja];
    ASSERT_TRUE(arbol->arbol()->currentItem());
    EXPECT_EQ(arbol->arbol()->currentItem()->text(0),
              "[" + codigo + "]  Comunicación de dirección de obra del colegiado");
    EXPECT_EQ(arbol->arbol()->currentItem()->parent(), arbol->nodoDe("00001"));
    EXPECT_EQ(arbol->focusWidget(), arbol->arbol());
}

} // namespace
} // namespace tavorix::test
