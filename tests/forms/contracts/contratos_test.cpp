/*
 * Drives the contract screens as a user would: the pickers, the clause preview and ordering, the
 * new model dialog, the contract card, the clause editor and the tree that leads to them. A test
 * opens a window, acts on it by clicks and keys, and then reads its result, the messages raised or
 * the tables. What is to happen inside a window opened by a click is given to alAbrirse, and the
 * replies to questions to guion, before that click, because the click returns after the window has
 * closed. A window opened from another needs its alAbrirse set inside the outer one's function.
 */
#include "clases/controles/cajas.h"
#include "clases/lista.h"
#include "clases/pantallas/contratos.h"
#include "clases/pantallas/impresion.h"
#include "forms/contracts/arbol_contratos.h"
#include "forms/contracts/clausula.h"
#include "forms/contracts/ficha_contrato.h"
#include "forms/contracts/ordenar.h"
#include "forms/contracts/simulacion.h"
#include "prgs/contratos/arbol.h"
#include "prgs/contratos/clausulas.h"
#include "prgs/database/tablas/catalogos.h"

#include "prgs/contratos/contrato.h"
#include "prgs/database/tablas/contratos.h"
#include "support/pantallas/pantallas.h"
#include "support/practica/practica.h"
#include "support/rutas.h"
#include <QAbstractScrollArea>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class PantallasContratos : public ConPantallas {
protected:
    // GoogleTest builds the fixture anew for each TEST_F, so the reference data is loaded before a
    // test body runs; the codes, titles and counts expected below come from it.
    PantallasContratos() { cargarReferencia(app); }
};

TEST_F(PantallasContratos, TheModelPickerAnswersTitleAndCodeAndStandsOnTheFirstWhenTheCodeIsUnknown)
{
    auto lista = abrir(pantallas::listaContrato, {"contrato03"});
    aceptarLista(*lista);
    // The answer is one fixed-width string: 120 characters of title padded with spaces, then 10 of
    // code, 130 in all. That is why the title has to be trimmed and the code is taken from the
    // right.
    const QString elegido = std::any_cast<QString>(lista->resultado());
    ASSERT_EQ(elegido.size(), 130);
    EXPECT_EQ(elegido.left(120).trimmed(), "Proyecto y dirección de obra");
    EXPECT_EQ(elegido.right(10), "contrato03");

    // No model has this code, so the list stays on its first row. The rows go by title, which puts
    // Coordinación before Dirección, Informe and Proyecto.
    auto otra = abrir(pantallas::listaContrato, {"nadie"});
    aceptarLista(*otra);
    EXPECT_EQ(std::any_cast<QString>(otra->resultado()).left(120).trimmed(),
              "Coordinación de seguridad y salud");

    // Leaving by Escape answers an empty string, which a caller can tell from a choice because a
    // chosen model gives 130 characters.
    auto cancelada = abrir(pantallas::listaContrato, {});
    pulsar(Qt::Key_Escape);
    EXPECT_EQ(std::any_cast<QString>(cancelada->resultado()), "");

    // Without Cancelar, the close box chooses too.
    auto forzada = abrir(pantallas::listaContrato, {"contrato04", true});
    // A dynamic_cast to a reference throws std::bad_cast when the window is of another class, so a
    // wrong screen fails the test at this line instead of going on with a null pointer.
    EXPECT_TRUE(dynamic_cast<FormLista&>(*forzada).boton("CmdCancelar")->isHidden());
    pulsar(Qt::Key_Escape);
    EXPECT_EQ(std::any_cast<QString>(forzada->resultado()).right(10), "contrato04");
}

TEST_F(PantallasContratos, TheContractPickerListsTheCommissionsContractsOrRefuses)
{
    // Commission 00002 has no contract in the reference data. The refusal comes as a message and
    // an empty answer, so registro.abrir is called directly: there is no window to work on.
    guion.espera("Debe seleccionar un contrato");
    EXPECT_EQ(registro.abrir(app, pantallas::listaContratosEncargo, {"00002"}), "");

    auto lista = abrir(pantallas::listaContratosEncargo, {"00001"});
    EXPECT_EQ(lista->windowTitle(), "Selecionar contrato del encargo 00001");
    aceptarLista(*lista);
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "contrato02");
}

TEST_F(PantallasContratos, ThePreviewShowsSampleValues)
{
    // Three cases in one text: the type takes the title passed, in capitals; the town takes a
    // sample value; a name the preview does not know stays as written, braces included.
    auto vista = abrir(pantallas::clausver, {"{TIPO_CONTRATO} / {MUNICIPIO} / {OTRO}", "Peritaje"});
    EXPECT_EQ(dynamic_cast<Simulacion&>(*vista).texto(), "PERITAJE / SALAMANCA / {OTRO}");
}

TEST_F(PantallasContratos, DraggingTheThirdClauseToTheTopGivesItTheFirstPosition)
{
    const Records antes = clausulasDe(app.db, "contrato01", "D");
    // The code is passed with a space at its end, and the dialog must still find the three
    // declarations of contrato01.
    auto dialogo = abrir(pantallas::ordenar, {"contrato01 ", "D"});
    QListWidget* lista = dynamic_cast<Ordenar&>(*dialogo).lista();
    ASSERT_EQ(lista->count(), 3);
    // takeItem removes the row and hands it to the caller, and insertItem takes it back. Rows 0,
    // 1, 2 become 2, 0, 1, which is the order the three comparisons below expect.
    lista->insertItem(0, lista->takeItem(2));
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    EXPECT_TRUE(std::any_cast<bool>(dialogo->resultado()));
    // The clauses are read again from the database, so the check is on the stored positions and
    // not on the rows of the list widget.
    const Records despues = clausulasDe(app.db, "contrato01", "D");
    EXPECT_EQ(despues[0].key(), antes[2].key());
    EXPECT_EQ(despues[1].key(), antes[0].key());
    EXPECT_EQ(despues[2].key(), antes[1].key());
}

// The ordering dialog closed by its close box keeps every position and answers false; the preview has no close
// box of its own.
TEST_F(PantallasContratos, TheOrderClosedByItsBoxKeepsThePositionsAndThePreviewHasNoCloseBox)
{
    const Records antes = clausulasDe(app.db, "contrato01", "E");
    // With a single clause, moving the last one to the top would change nothing and the test would
    // prove nothing.
    ASSERT_GE(antes.size(), 2u);
    auto dialogo = abrir(pantallas::ordenar, {"contrato01", "E"});
    QListWidget* lista = dynamic_cast<Ordenar&>(*dialogo).lista();
    lista->insertItem(0, lista->takeItem(lista->count() - 1));
    // The rows have already been moved in the list when the dialog is closed, so this shows that
    // moving them writes nothing by itself; the writing belongs to CmdAceptar.
    dialogo->close();
    EXPECT_FALSE(std::any_cast<bool>(dialogo->resultado()));
    const Records despues = clausulasDe(app.db, "contrato01", "E");
    ASSERT_EQ(despues.size(), antes.size());
    // Both the key and the position are compared: the same sequence of clauses could also come out
    // of rows that had been renumbered, and the key alone would not show it.
    for (std::size_t i = 0; i < antes.size(); ++i) {
        EXPECT_EQ(despues[i].key(), antes[i].key());
        EXPECT_EQ(despues[i][clausul.orden], antes[i][clausul.orden]);
    }

    auto vista = abrir(pantallas::clausver, {"", ""});
    EXPECT_FALSE(vista->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dynamic_cast<Simulacion&>(*vista).texto(), "");
}

TEST_F(PantallasContratos, TheNewModelDialogAnswersItsStringAndForgetsAnUntickedModel)
{
    auto dialogo = abrir(pantallas::carpeta, {});
    // Accepting without a title raises this message and leaves the result empty. The dialog stays
    // usable, and the test goes on in the same window.
    guion.espera("Titulo del tipo de Contrato desconocido");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    EXPECT_EQ(std::any_cast<QString>(dialogo->resultado()), "");

    dialogo->findChild<QLineEdit*>()->setText("Peritaje");
    auto* copiar = dialogo->findChild<QCheckBox*>();
    copiar->setChecked(true);
    // Set before the tool button is pressed, because that press opens the list of models; the list
    // is accepted on the row it stands on.
    alAbrirse([](QWidget& lista) { aceptarLista(lista); });
    dialogo->findChild<QToolButton*>()->click();
    // The model was chosen while the box was ticked. Clearing the box afterwards must drop that
    // choice from the answer, although the choice itself was never undone.
    copiar->setChecked(false);
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    const QString cadena = std::any_cast<QString>(dialogo->resultado());
    // The answer is again a fixed-width string, here of 300 characters. The last 10, from position
    // 290, are the place of the model to copy, and they are blank when nothing is to be copied.
    ASSERT_EQ(cadena.size(), 300);
    EXPECT_EQ(leerModeloNuevo(cadena).titulo, "Peritaje");
    EXPECT_EQ(cadena.mid(290), QString(10, ' '));
}

TEST_F(PantallasContratos, TheNewModelDialogSendsTheUserBackToAnEmptyTitle)
{
    auto dialogo = abrir(pantallas::carpeta, {});
    EXPECT_EQ(enfocado(), "titulo");
    // The cursor is first moved away from the title, where the dialog starts. Without this the
    // last check would pass even if the refusal did not move the focus.
    auto* descripcion = dialogo->findChild<QAbstractScrollArea*>("descripcion");
    ASSERT_TRUE(descripcion);
    // A scroll area receives its mouse events through its viewport, so the click goes there and
    // not to the text box itself.
    QTest::mouseClick(descripcion->viewport(), Qt::LeftButton);
    ASSERT_EQ(enfocado(), "descripcion");
    teclear("Sin título");
    guion.espera("Titulo del tipo de Contrato desconocido");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(enfocado(), "titulo");
}

TEST_F(PantallasContratos, TheCardSavesANewContractWithItsNodeAndRefusesAnEmptyDate)
{
    // crearModelo gives the key of the model's node and codigoDeModelo turns it into the model's
    // code. The two differ: a node 21_ goes with the code con_000021.
    const QString clave = *crearModelo(app.db, {"Mi modelo", "", "contrato01"});
    const QString modelo = codigoDeModelo(clave);
    // The title padded to 120 characters and followed by the code is the same layout that the
    // model picker answers with.
    auto ficha = abrir(pantallas::fichaContrato,
                       pantallas::aperturaDeContrato(
                           {"00001", modelo, 1, 1, QString("Mi modelo").leftJustified(120) + modelo, false}));
    auto& card = dynamic_cast<FichaContrato&>(*ficha);
    ASSERT_FALSE(card.cerradoAlAbrir());
    EXPECT_EQ(card.windowTitle(), "[Nuevo Contrato]");
    // The contract's code joins the commission with the model's number in four digits: con_000021
    // gives 00001-0021, just as contrato02 gives 00001-0002 further down.
    EXPECT_EQ(card.fila()[contrato.cod_orden], "00001-0021");
    // The college's number in two digits stands beside its name; the title of the works takes 120.
    EXPECT_EQ(card.findChild<QLineEdit*>("demarcacion")->text(), "37");
    EXPECT_EQ(qobject_cast<QLineEdit*>(card.control(contrato.denomina)->widget())->maxLength(), 120);

    guion.espera("Fecha del contrato desconocida");
    clic(card.boton("cmdvalidar"));
    // The refusal must come before anything is written, so the contract is looked for in the
    // database and not on the card.
    EXPECT_FALSE(contratoDe(app.db, "00001", modelo));

    // Entering the empty date proposes today's.
    QFocusEvent entrada(QEvent::FocusIn);
    // sendEvent delivers the event at once and does not take ownership, so it can live on the
    // stack. Sending FocusIn directly also spares the test from having to make the card the active
    // window.
    QApplication::sendEvent(card.control(contrato.fecha_cont)->widget(), &entrada);
    EXPECT_EQ(card.fila()[contrato.fecha_cont], app.hoy());
    clic(card.boton("Cmdaceptar"));
    // On success the card answers the contract's code; after being closed by its box it answers an
    // empty string, as a later test shows.
    EXPECT_EQ(std::any_cast<QString>(card.resultado()), "00001-0021");
    EXPECT_TRUE(contratoDe(app.db, "00001", modelo));
    EXPECT_TRUE(app.db.exists(arbol.file, modelo));
}

// A commission that already has a node of the model in the tree gets no second one: the card warns, under the
// title of a new contract, and stays open with what was typed.
TEST_F(PantallasContratos, ASecondNodeOfTheSameModelIsAWarningAboutTheNewContract)
{
    const QString clave = *crearModelo(app.db, {"Mi modelo", "", "contrato01"});
    const QString modelo = codigoDeModelo(clave);
    // This node belongs to the model and the commission but has no row in the contract table. The
    // card therefore opens without asking about an existing contract, and the check of the tree is
    // what stops the save.
    app.db.execute("INSERT INTO arbol (key, parent, text, file, cod_expte, image) VALUES (?, ?, ?, ?, ?, ?)",
                   {"99_", clave, "Encargo: 00001 huérfano", modelo, "00001", "dot"});
    auto ficha = abrir(pantallas::fichaContrato,
                       pantallas::aperturaDeContrato(
                           {"00001", modelo, 1, 1, QString("Mi modelo").leftJustified(120) + modelo, false}));
    auto& card = dynamic_cast<FichaContrato&>(*ficha);
    ASSERT_FALSE(card.cerradoAlAbrir());
    // The date is filled in directly because an empty one would be refused with its own message,
    // and the test would not get to the warning about the node.
    card.fila().set(contrato.fecha_cont, app.hoy());
    guion.espera(
        "ADVERTENCIA.\nYa existe Contrato para el encargo seleccionado: 00001\nModelo: Encargo: 00001");
    clic(card.boton("cmdvalidar"));
    // guion keeps the messages shown, so after the click the last one can be examined for its
    // title and icon as well as for the text that was awaited.
    EXPECT_EQ(guion.mensajes.back().titulo, "Nuevo Contrato");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_TRUE(card.isVisible());
}

// The economic page shows the commission's currency by its picture beside its plural name.
TEST_F(PantallasContratos, TheEconomicPageShowsTheCurrencysPicture)
{
    // The update has no WHERE, so whichever currency the commission has gets the red square. With
    // imagen left blank, the picture has to come from bmp.
    app.db.execute("UPDATE moneda SET imagen = '', bmp = ?", {cuadroEnBase64(Qt::red)});
    auto ficha =
        abrir(pantallas::fichaContrato, pantallas::aperturaDeContrato({"00001", "contrato02", 0, 1, {}, true}));
    const auto* dibujo = ficha->findChild<QLabel*>("imagen_moneda");
    ASSERT_TRUE(dibujo);
    const QImage mostrada = dibujo->pixmap().toImage();
    ASSERT_FALSE(mostrada.isNull());
    // The middle pixel is read so that a border or the scaling of the edges does not matter.
    EXPECT_EQ(mostrada.pixelColor(mostrada.width() / 2, mostrada.height() / 2), QColor(Qt::red));
}

// Putting the cursor in the date box replaces the date with today's, a stored one too; a date typed over the
// proposal is the one kept.
TEST_F(PantallasContratos, TheDateBoxTakesTodayEachTimeTheCursorIsPutInIt)
{
    const QString clave = *crearModelo(app.db, {"Mi modelo", "", "contrato01"});
    const QString modelo = codigoDeModelo(clave);
    auto ficha = abrir(pantallas::fichaContrato,
                       pantallas::aperturaDeContrato(
                           {"00001", modelo, 1, 1, QString("Mi modelo").leftJustified(120) + modelo, false}));
    auto& card = dynamic_cast<FichaContrato&>(*ficha);
    // The date control is made of several widgets; clicks and keys have to reach the line edit
    // inside it.
    auto* texto = card.control(contrato.fecha_cont)->widget()->findChild<QLineEdit*>();
    ASSERT_TRUE(texto);
    // Qt gives keyboard focus, and the focus events that go with it, to widgets of the active
    // window. Without this the click would not bring today's date into the box.
    QApplication::setActiveWindow(&card);
    QTest::mouseClick(texto, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(texto->text(), app.hoy().toString());
    // The text typed takes the place of the proposed date and is not added to it, which the next
    // check on the whole text confirms.
    teclear("15/03/2027");
    EXPECT_EQ(texto->text(), "15/03/2027");
    // cmdvalidar stores the contract and leaves the card open, so the rest of the test can enter
    // the date box again with a date already saved.
    clic(card.boton("cmdvalidar"));
    const std::optional<Record> guardado = contratoDe(app.db, "00001", modelo);
    ASSERT_TRUE(guardado);
    EXPECT_EQ((*guardado)[contrato.fecha_cont], Date(2027, 3, 15));

    auto* titulo = qobject_cast<QLineEdit*>(card.control(contrato.denomina)->widget());
    ASSERT_TRUE(titulo);
    // Moving to another field must leave the typed date alone. Entering the date box again, a few
    // lines below, replaces it both on screen and in the card's row.
    QTest::mouseClick(titulo, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(card.fila()[contrato.fecha_cont], Date(2027, 3, 15));
    QTest::mouseClick(texto, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(texto->text(), app.hoy().toString());
    EXPECT_EQ(card.fila()[contrato.fecha_cont], app.hoy());
}

TEST_F(PantallasContratos, ANewContractOfAModelTheCommissionHasAsksAndNoEditsTheExistingOne)
{
    // Commission 00001 already has a contract of contrato02. The question is raised while the card
    // is opening, so the reply has to be queued before abrir is called.
    guion.espera(
        "ADVERTENCIA\nYa existe Contrato para el encargo seleccionado basado en el modelo:\nCOORDINACIÓN DE "
        "SEGURIDAD Y SALUD\n\n¿Desea crear otro contrato para el mismo encargo profesional?",
        Respuesta::No);
    auto ficha = abrir(pantallas::fichaContrato,
                       pantallas::aperturaDeContrato({"00001", "contrato02", 1, 1, {}, false}));
    auto& card = dynamic_cast<FichaContrato&>(*ficha);
    // The opening asked for a new contract, but after No the card is on the stored one: its title,
    // its code and nuevo() must agree on that.
    EXPECT_FALSE(card.nuevo());
    EXPECT_EQ(card.windowTitle(), "Contrato");
    EXPECT_EQ(card.fila()[contrato.cod_orden], "00001-0002");

    // Validar stores; the close box afterwards answers false all the same.
    ASSERT_TRUE(card.aceptar(false));
    EXPECT_EQ(std::any_cast<QString>(card.resultado()), "00001-0002");
    pulsar(Qt::Key_Escape);
    EXPECT_EQ(std::any_cast<QString>(card.resultado()), "");
}

// The Word button writes the contract with the stored configuration applied, the stored user as its author.
TEST_F(PantallasContratos, TheWordDocumentCarriesTheStoredConfiguration)
{
    app.usuario = {.id = "PEDRO GIL", .identificado = true};
    guion.espera(
        "ADVERTENCIA\nYa existe Contrato para el encargo seleccionado basado en el modelo:\nCOORDINACIÓN DE "
        "SEGURIDAD Y SALUD\n\n¿Desea crear otro contrato para el mismo encargo profesional?",
        Respuesta::No);
    auto ficha = abrir(pantallas::fichaContrato,
                       pantallas::aperturaDeContrato({"00001", "contrato02", 1, 1, {}, false}));
    auto& card = dynamic_cast<FichaContrato&>(*ficha);
    const QString destino = test::outputFolder("samples") + "/contrato.doc";
    // A file left by an earlier run would let the test pass without anything being written.
    QFile::remove(destino);
    // The function captures destino by reference. That holds because it runs during the click on
    // cmdword below, while the variable is still alive.
    alAbrirse([&](QWidget& dialogo) {
        // What the contract proposes: justified text, the page number in the footer's right, no logo.
        auto* logo = dialogo.findChild<QCheckBox*>("logo");
        EXPECT_FALSE(logo->isEnabled());
        EXPECT_FALSE(logo->isChecked());
        EXPECT_TRUE(dialogo.findChild<QCheckBox*>("numeropagina")->isChecked());
        EXPECT_TRUE(dialogo.findChild<QAbstractButton*>("posicion6")->isChecked());
        EXPECT_TRUE(dialogo.findChild<QAbstractButton*>("alinear4")->isChecked());
        EXPECT_FALSE(dialogo.findChild<QCheckBox*>("abrirword")->isChecked());
        // The proposed path is the DOCS folder under the working folder, with the commission's
        // code in brackets. It is checked first and then replaced, so the document goes to the
        // folder of test output.
        auto* caja = dialogo.findChild<QLineEdit*>("destino");
        EXPECT_EQ(caja->text(), QDir(app.carpetas.trabajo).filePath("DOCS/Mi Contrato [00001].doc"));
        caja->setText(destino);
        clic(dialogo.findChild<QAbstractButton*>("cmdaceptar"));
    });
    clic(card.boton("cmdword"));
    QFile escrito(destino);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    // Although its name ends in .doc, the file holds RTF. The heading and the author group are
    // therefore plain bytes that can be searched for without Word.
    const QByteArray contenido = escrito.readAll();
    EXPECT_TRUE(contenido.contains("REUNIDOS:"));
    EXPECT_TRUE(contenido.contains("{\\author PEDRO GIL}"));
}

// Expanding the whole tree in the main window takes the window to the top of it and gives it all its height.
TEST_F(PantallasContratos, ExpandingTheWholeTreeTakesTheMainWindowsHeight)
{
    QMdiArea escritorio;
    escritorio.resize(900, 700);
    escritorio.show();
    // crear builds the window and gives it to the caller as an owning pointer. release gives up
    // that ownership because the MDI subwindow becomes the parent and destroys it.
    auto* arbol = dynamic_cast<ArbolContratos*>(registro.crear(app, pantallas::arbolcon, {}).release());
    ASSERT_TRUE(arbol);
    QMdiSubWindow* marco = escritorio.addSubWindow(arbol);
    // The starting place differs from the expected one in both y and height, so neither check can
    // pass by chance: y goes from 120 to 0 and the height grows from 400, while x keeps its 40.
    marco->setGeometry(40, 120, 560, 400);
    marco->show();
    QApplication::processEvents();
    clic(arbol->findChild<QToolButton*>("cmdExpandir"));
    EXPECT_EQ(marco->y(), 0);
    // The viewport is the part of the area where subwindows are placed, so its height is the one
    // to reach; the area's own height may include a frame.
    EXPECT_EQ(marco->height(), escritorio.viewport()->height());
    EXPECT_EQ(marco->x(), 40);
}

TEST_F(PantallasContratos, TheTreeSortsItsTopLevelAndKeepsEachNodesChildrenAsStored)
{
    // Parent 0 puts this node at the top level. Its key, 90_, comes after that of the models'
    // folder, 20_, so finding Anexos first shows that the sorting goes by text and not by key.
    app.db.executeScript("INSERT INTO arbol (key, parent, text, descript, file, image, cod_expte) VALUES "
                         "('90_', '0', 'Anexos', '', '', 'car_', '')");
    auto ventana = abrir(pantallas::arbolcon, {});
    QTreeWidget* arbol = dynamic_cast<ArbolContratos&>(*ventana).vista();
    ASSERT_EQ(arbol->topLevelItemCount(), 2);
    EXPECT_EQ(arbol->topLevelItem(0)->text(0), "Anexos");
    QTreeWidgetItem* modelos = arbol->topLevelItem(1);
    ASSERT_EQ(modelos->text(0), "Modelos de Contratos");
    QStringList hijos;
    for (int i = 0; i < modelos->childCount(); ++i)
        hijos << modelos->child(i)->text(0);
    // This is the order of the codes contrato01, contrato02 and contrato03. By title, Coordinación
    // would come first, so sorting the children as well would fail here.
    EXPECT_EQ(hijos.mid(0, 3),
              (QStringList{"Dirección de la ejecución de la obra", "Coordinación de seguridad y salud",
                           "Proyecto y dirección de obra"}));
}

TEST_F(PantallasContratos, TheTreeEnablesButtonsByKindAndKeepsBaseModels)
{
    // The contract is stored without going through the card, so that the base model has exactly
    // one child when the tree is filled.
    Record fila = *contratoNuevo(app, "00001", "contrato01", "Dirección");
    fila.set(contrato.fecha_cont, Date(2024, 3, 15));
    guardarContrato(app, fila).require();

    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    QTreeWidgetItem* carpeta = arbol.vista()->topLevelItem(0);
    ASSERT_TRUE(carpeta);
    EXPECT_TRUE(carpeta->isExpanded());
    for (const char* nombre :
         {"cmdNuevoContrato", "cmdEditarContrato", "cmdEliminarModelo", "cmdImprimirContrato"})
        EXPECT_FALSE(arbol.boton(nombre)->isEnabled()) << nombre;

    QTreeWidgetItem* base = nullptr;
    // The model is looked for by its text, because its place among the children is not what this
    // test is about.
    for (int i = 0; i < carpeta->childCount(); ++i)
        if (carpeta->child(i)->text(0) == "Dirección de la ejecución de la obra")
            base = carpeta->child(i);
    ASSERT_TRUE(base);
    ASSERT_EQ(base->childCount(), 1);
    arbol.vista()->setCurrentItem(base);
    // setCurrentItem changes the current row but does not emit itemClicked, which Qt emits for
    // mouse clicks. The signal is emitted by hand so that the tree reacts as it would to a click.
    emit arbol.vista()->itemClicked(base, 0);
    EXPECT_TRUE(arbol.boton("cmdEliminarModelo")->isEnabled());
    EXPECT_FALSE(arbol.boton("cmdEditarContrato")->isEnabled());
    // The delete button is enabled for a base model too; the refusal comes on pressing it, with
    // this message.
    guion.espera("No es posible eliminar Modelo base de Contrato");
    clic(arbol.boton("cmdEliminarModelo"));

    // The contract reached with the arrow keys has its buttons as a clicked one has.
    QApplication::setActiveWindow(&arbol);
    arbol.vista()->setFocus();
    // With the node collapsed, the Down key would go to the next model; expanded, it goes to the
    // contract below it.
    base->setExpanded(true);
    ASSERT_EQ(arbol.vista()->currentItem(), base);
    pulsar(Qt::Key_Down);
    ASSERT_EQ(arbol.vista()->currentItem(), base->child(0));
    EXPECT_TRUE(arbol.boton("cmdEditarContrato")->isEnabled());
    EXPECT_FALSE(arbol.boton("cmdEliminarModelo")->isEnabled());
    pulsar(Qt::Key_Up);
    EXPECT_TRUE(arbol.boton("cmdEliminarModelo")->isEnabled());

    // After Expand all the selected contract keeps its own buttons, and deleting it takes its row too.
    emit arbol.vista()->itemClicked(base->child(0), 0);
    clic(arbol.boton("cmdExpandir"));
    EXPECT_TRUE(arbol.boton("cmdEditarContrato")->isEnabled());
    EXPECT_FALSE(arbol.boton("cmdNuevoContrato")->isEnabled());
    guion.espera(
        "¿Desea eliminar el Contrato?\nEncargo: 00001 Edificio de 12 viviendas y garaje en la calle Peña de "
        "Francia",
        Respuesta::Si);
    clic(arbol.boton("cmdEliminarContrato"));
    EXPECT_FALSE(contratoDe(app.db, "00001", "contrato01"));
    // The same item pointer is read after the deletion. This relies on the tree removing just the
    // contract's row: filling the tree again would destroy base and leave the pointer dangling.
    EXPECT_EQ(base->childCount(), 0);
}

TEST_F(PantallasContratos, TheClauseEditorKeepsEachKindApartAndInsertsPlaceholdersAtTheCursor)
{
    auto ventana = abrir(pantallas::clausula, {"contrato01", "Dirección de la ejecución de la obra"});
    auto& editor = dynamic_cast<Clausula&>(*ventana);
    // The editor opens on the declarations, kind D, of which this model has three. elegirTipo(1)
    // then moves it to the stipulations, kind E, and the cursor must hold that kind alone.
    EXPECT_EQ(editor.cursor().size(), 3);
    EXPECT_EQ(editor.findChild<QTabWidget*>()->tabText(1), "LISTA");
    editor.elegirTipo(1);
    EXPECT_EQ(editor.findChild<QTabWidget*>()->tabText(0), "CONTENIDO ESTIPULACIONES");
    EXPECT_EQ(editor.cursor().size(), int(clausulasDe(app.db, "contrato01", "E").size()));
    for (const Record& fila : editor.cursor())
        EXPECT_EQ(fila[clausul.tipo], "E");

    ASSERT_TRUE(editor.boton("cmdAdd")->isEnabled());
    // cmdAdd works in two steps: the first click starts a new row and a second one, further down,
    // stores it. Ordering is unavailable in between.
    clic(editor.boton("cmdAdd"));
    ASSERT_TRUE(editor.agregando());
    EXPECT_FALSE(editor.findChild<QPushButton*>("cmdOrdenar")->isEnabled());
    editor.fila().set(clausul.orden, 20);
    editor.fila().set(clausul.textsimple, "Nueva");
    auto* caja = dynamic_cast<QPlainTextEdit*>(editor.control(clausul.clausula)->widget());
    caja->setPlainText("texto");
    // textCursor returns a copy, so moving it has no effect on the box until setTextCursor puts it
    // back. The start is chosen to tell an insertion at the cursor from one at the end of the
    // text.
    QTextCursor inicio = caja->textCursor();
    inicio.movePosition(QTextCursor::Start);
    caja->setTextCursor(inicio);
    // The names are offered while the clause text is being written, and taken away in the order's box.
    QApplication::setActiveWindow(&editor);
    auto* marcas = editor.findChild<QComboBox*>("marcas");
    // The list of names follows the focus, so the test first goes to the order box, where it must
    // be empty, and then to the clause text, where it must be filled.
    editor.control(clausul.orden)->widget()->setFocus();
    EXPECT_FALSE(marcas->isEnabled());
    EXPECT_EQ(marcas->count(), 0);
    caja->setFocus();
    ASSERT_TRUE(marcas->isEnabled());
    ASSERT_GE(marcas->count(), 2);
    // The name is kept before choosing it, because the box goes back to its first entry once the
    // name has been inserted.
    const QString segunda = marcas->itemText(1);
    marcas->setFocus();
    pulsar(Qt::Key_Down);
    // The name goes in between braces at position 0, in front of the existing text, which gives
    // the form that the preview replaces.
    EXPECT_EQ(caja->toPlainText(), "{" + segunda + "}texto");
    // Returning to the first entry lets the same name be chosen again, since picking the entry
    // already shown would change nothing.
    EXPECT_EQ(marcas->currentIndex(), 0);
    EXPECT_EQ(enfocado(), "clausula");
    clic(editor.boton("cmdAdd"));
    bool guardada = false;
    // The test filled in the order and the texts. Finding the row among those of kind E and under
    // contrato01 shows that the editor supplied the kind and the model itself.
    for (const Record& fila : clausulasDe(app.db, "contrato01", "E"))
        guardada = guardada || (fila[clausul.textsimple] == "Nueva" && fila[clausul.contrato] == "contrato01");
    EXPECT_TRUE(guardada);
}

// Agregar and Modificar take the user straight to the clause text, with the names ready to be put into it;
// the order box takes them away again.
TEST_F(PantallasContratos, AddingOrEditingAClauseStartsInItsTextWithTheNamesOffered)
{
    auto ventana = abrir(pantallas::clausula, {"contrato01", "Dirección de la ejecución de la obra"});
    auto& editor = dynamic_cast<Clausula&>(*ventana);
    QApplication::setActiveWindow(&editor);
    auto* marcas = editor.findChild<QComboBox*>("marcas");
    for (const char* nombre : {"cmdAdd", "cmdEdit"}) {
        // Adds the button's name to the failures of this turn of the loop, which would otherwise
        // look the same for both buttons.
        SCOPED_TRACE(nombre);
        clic(editor.boton(nombre));
        ASSERT_TRUE(editor.editable());
        EXPECT_EQ(enfocado(), "clausula");
        EXPECT_TRUE(marcas->isEnabled());
        EXPECT_GE(marcas->count(), 2);
        QTest::mouseClick(editor.control(clausul.orden)->widget(), Qt::LeftButton);
        EXPECT_FALSE(marcas->isEnabled());
        // Leaving the new row unsaved: Modificar gives it up, and a stored clause is edited next.
        clic(editor.boton("cmdEdit"));
        ASSERT_FALSE(editor.editable());
    }
}

TEST_F(PantallasContratos, TheCardAndTheTreeObeyTheUsersRights)
{
    // The four rights are denied together with _password on, and the card and the tree are then
    // opened under the same user.
    app.ajustes._password = true;
    app.usuario._user_add = false;
    app.usuario._user_edit = false;
    app.usuario._user_del = false;
    app.usuario._user_print = false;
    const QString modelo = QString("Dirección").leftJustified(120) + "contrato01";
    // crear is used because this card closes itself while opening: a new contract needs the right
    // to add, and nothing remains to be shown or driven.
    auto nueva = registro.crear(app, pantallas::fichaContrato,
                                pantallas::aperturaDeContrato({"00001", "contrato01", 1, 1, modelo, false}));
    EXPECT_TRUE(nueva->cerradoAlAbrir());

    auto existente =
        abrir(pantallas::fichaContrato, pantallas::aperturaDeContrato({"00001", "contrato02", 0, 1, {}, true}));
    auto& card = dynamic_cast<FichaContrato&>(*existente);
    // A stored contract can still be opened without the right to edit. The card is then for
    // reading, and aceptar returns false instead of storing.
    EXPECT_FALSE(card.editable());
    EXPECT_FALSE(card.aceptar(false));
    // The button is kept in sight but disabled, so both conditions are checked: a hidden button
    // would pass the second alone.
    EXPECT_TRUE(card.boton("cmdimprimir")->isVisible());
    EXPECT_FALSE(card.boton("cmdimprimir")->isEnabled());

    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    EXPECT_FALSE(arbol.boton("cmdNuevoModelo")->isEnabled());
}

QTreeWidgetItem* nodoConTexto(QTreeWidget* arbol, const QString& texto)
{
    // The search has to be recursive, since without that flag findItems looks at the top level and
    // the models hang below it. Null means that no node has the text, which the tests use to check
    // that a model is gone.
    const auto nodos = arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
    return nodos.isEmpty() ? nullptr : nodos.front();
}

TEST_F(PantallasContratos, ANewModelCopiesTheChosenModelsClausesAndDeletingItAsksFirst)
{
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    // The dialog starts with the cursor in the title, so the first teclear needs no click; the
    // description has to be given the focus before it is typed.
    alAbrirse([](QWidget& carpeta) {
        teclear("Peritaje de humedades");
        carpeta.findChild<QPlainTextEdit*>("descripcion")->setFocus();
        teclear("Para la compañía aseguradora");
        clic(carpeta.findChild<QCheckBox*>("copiar"));
        // The models in the order of their titles: the third is the report's.
        alAbrirse([](QWidget& lista) {
            // Rows count from 0, so 2 is the third title: Coordinación, Dirección, Informe.
            clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 2);
            aceptarLista(lista);
        });
        clic(carpeta.findChild<QAbstractButton*>("cmdModelo"));
        EXPECT_EQ(carpeta.findChild<QLineEdit*>("modelo")->text(), "Informe, dictamen o valoración");
        clic(carpeta.findChild<QPushButton*>("CmdAceptar"));
    });
    clic(arbol.boton("cmdNuevoModelo"));

    // The five columns are joined with bars so that one scalar brings the whole row. In SQL a null
    // column would make the joined text null, and the count of five parts below would catch it.
    const QString fila =
        app.db
            .scalar("SELECT parent || '|' || text || '|' || descript || '|' || image || '|' || "
                    "file FROM arbol WHERE text = 'Peritaje de humedades'")
            .toText();
    const QStringList campos = fila.split('|');
    ASSERT_EQ(campos.size(), 5) << fila.toStdString();
    EXPECT_EQ(campos.mid(0, 4),
              QStringList({"20_", "Peritaje de humedades", "Para la compañía aseguradora", "car_"}));
    const QString modelo = campos[4].trimmed();
    // The code is con_ and six digits, 10 characters like contrato04, which is the width the
    // fixed-width answers keep for a code.
    EXPECT_TRUE(QRegularExpression("^con_\\d{6}$").match(modelo).hasMatch()) << modelo.toStdString();
    // Turns a model's clauses into one text of kind, position and short text. The inner query
    // sorts them first, so two models with equal clauses give equal texts and can be compared
    // directly.
    const auto clausulas = [&](const QString& codigo) {
        return app.db
            .scalar("SELECT group_concat(tipo || orden || textsimple, ';') FROM "
                    "(SELECT * FROM clausul WHERE trim(contrato) = ? ORDER BY tipo, orden)",
                    {codigo})
            .toText();
    };
    // Checked first because two models without clauses would also compare as equal.
    EXPECT_FALSE(clausulas("contrato04").isEmpty());
    EXPECT_EQ(clausulas(modelo), clausulas("contrato04"));
    QTreeWidgetItem* nuevo = nodoConTexto(arbol.vista(), "Peritaje de humedades");
    ASSERT_TRUE(nuevo);
    EXPECT_EQ(nuevo->parent(), arbol.vista()->topLevelItem(0));
    // After the dialog the focus must be back in the tree, so that the arrow keys go on working on
    // the nodes.
    EXPECT_EQ(arbol.focusWidget(), arbol.vista());

    // Deleting it asks first; No keeps it, Yes takes the model, its node and its clauses.
    clicNodo(arbol.vista(), nuevo);
    // Unlike a base model, a model made by the user gets as far as the question when it is
    // deleted.
    ASSERT_TRUE(arbol.boton("cmdEliminarModelo")->isEnabled());
    const QString pregunta = "Se dispone a eliminar el modelo de Contrato seleccionado\ny todos los Contratos "
                             "creados con ese modelo.\n¿Desea continuar?";
    guion.espera(pregunta, Respuesta::No);
    clic(arbol.boton("cmdEliminarModelo"));
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().texto, pregunta);
    EXPECT_EQ(guion.mensajes.back().titulo, "Eliminar modelo de Contrato");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_NE(guion.mensajes.back().porDefecto, Respuesta::No) << "Sí is the default";
    // The node is looked for again by its text, both after No and after Yes; the pointer found
    // earlier is not used once a deletion may have taken place.
    EXPECT_TRUE(nodoConTexto(arbol.vista(), "Peritaje de humedades"));
    guion.espera(pregunta, Respuesta::Si);
    clic(arbol.boton("cmdEliminarModelo"));
    EXPECT_FALSE(nodoConTexto(arbol.vista(), "Peritaje de humedades"));
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM arbol WHERE text = 'Peritaje de humedades'").toText(), "0");
    EXPECT_TRUE(clausulas(modelo).isEmpty());
}

// Models and contracts share one sequence of keys. With only the folder and the base models, a user's model
// is 21_ with the code con_000021; a contract of it is 22_ under it with the code "commission-0021"; once that
// contract is deleted its number is free, so the next model is 22_ again, con_000022.
TEST_F(PantallasContratos, ModelsAndContractsMadeFromTheTreeTakeTheNextKeyAndTheirCodes)
{
    // The keys are texts such as 20_, and the cast takes their leading digits. Compared as texts,
    // 9_ would come after 20_ and the maximum would be wrong.
    ASSERT_EQ(app.db.scalar("SELECT max(CAST(key AS INTEGER)) FROM arbol").toNumber(), 20_d);
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    // Creates a model from the tree and returns its node's columns joined by bars. The last
    // column, the commission, is empty for a model, which is why the expected texts end in a bar.
    const auto nuevoModelo = [&](const QString& titulo) {
        alAbrirse([&](QWidget& carpeta) {
            teclear(titulo);
            clic(carpeta.findChild<QPushButton*>("CmdAceptar"));
        });
        clic(arbol.boton("cmdNuevoModelo"));
        return app.db
            .scalar(
                "SELECT trim(key) || '|' || trim(parent) || '|' || trim(file) || '|' || trim(image) || '|' || "
                "cod_expte FROM arbol WHERE text = ?",
                {titulo})
            .toText();
    };
    EXPECT_EQ(nuevoModelo("EJEMPLO Modelo propio"), "21_|20_|con_000021|car_|");

    QTreeWidgetItem* modelo = nodoConTexto(arbol.vista(), "EJEMPLO Modelo propio");
    ASSERT_TRUE(modelo);
    clicNodo(arbol.vista(), modelo);
    // Accepting the list of commissions opens the card, so the function for the card is set before
    // the list is accepted. Row 1 is commission 00002.
    alAbrirse([&](QWidget& lista) {
        alAbrirse([&](QWidget& ventanaFicha) {
            auto* ficha = dynamic_cast<FichaContrato*>(&ventanaFicha);
            ASSERT_TRUE(ficha);
            QWidget* fecha = ficha->control(contrato.fecha_cont)->widget();
            // When the date control is the composite box, the click has to reach the text inside
            // it, since that is where entering proposes a date.
            if (auto* compuesta = dynamic_cast<CajaFecha*>(fecha))
                fecha = compuesta->texto();
            // Clicking the box is enough to date the contract today; without a date Cmdaceptar
            // would refuse to store it.
            QTest::mouseClick(fecha, Qt::LeftButton);
            clic(ficha->boton("Cmdaceptar"));
        });
        clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 1);
        aceptarLista(lista);
    });
    clic(arbol.boton("cmdNuevoContrato"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(
        app.db
            .scalar("SELECT trim(key) || '|' || trim(parent) || '|' || trim(file) || '|' || trim(image) || "
                    "'|' || text FROM arbol WHERE cod_expte = '00002'")
            .toText(),
        "22_|21_|con_000021|dot|Encargo: 00002 Reforma de cubierta en Béjar");
    EXPECT_EQ(
        app.db.scalar("SELECT cod_orden FROM contrato WHERE cod_expte = '00002' AND contrato = 'con_000021'")
            .toText(),
        "00002-0021");

    // The node is found again because the tree is filled anew after a contract is made, and the
    // earlier pointer no longer stands for a live item.
    modelo = nodoConTexto(arbol.vista(), "EJEMPLO Modelo propio");
    ASSERT_TRUE(modelo);
    ASSERT_EQ(modelo->childCount(), 1);
    clicNodo(arbol.vista(), modelo->child(0));
    guion.espera("¿Desea eliminar el Contrato?\nEncargo: 00002 Reforma de cubierta en Béjar", Respuesta::Si);
    clic(arbol.boton("cmdEliminarContrato"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Eliminar Contrato");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM contrato WHERE cod_expte = '00002'").toNumber(), 0_d);

    // The next number is the highest key in use plus one, not a running counter: with 22_ deleted
    // the highest is 21, so 22 is given out again.
    EXPECT_EQ(nuevoModelo("EJEMPLO Segundo modelo"), "22_|20_|con_000022|car_|");
}

TEST_F(PantallasContratos, PrintingAContractAsksForItsReportWithThreeCopiesUnderItsNodesText)
{
    Record fila = *contratoNuevo(app, "00001", "contrato01", "Dirección");
    fila.set(contrato.fecha_cont, Date(2024, 3, 15));
    guardarContrato(app, fila).require();
    std::optional<PeticionImpresion> impresion;
    // The printing screen is replaced by a function that keeps the request and opens nothing, so
    // the test can examine what would be printed. It must be registered before the button is
    // pressed.
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion& p) -> Formulario* {
        impresion = p;
        return nullptr;
    });
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    QTreeWidgetItem* base = nodoConTexto(arbol.vista(), "Dirección de la ejecución de la obra");
    ASSERT_TRUE(base);
    ASSERT_EQ(base->childCount(), 1);
    // The contract is a child of the model and has to be in view for clicNodo to click it.
    base->setExpanded(true);
    clicNodo(arbol.vista(), base->child(0));
    clic(arbol.boton("cmdImprimirContrato"));
    ASSERT_TRUE(impresion);
    const QString codigo =
        app.db.scalar("SELECT cod_orden FROM contrato WHERE cod_expte = '00001' AND contrato = 'contrato01'")
            .toText();
    // The template's name is compared in capitals, so the case in which it is written does not
    // matter.
    EXPECT_EQ(plantillaDe(impresion->archivo).toUpper(), "I_CONTRA.FRX");
    EXPECT_FALSE(impresion->logoyes);
    EXPECT_EQ(impresion->campo, "cod_orden");
    EXPECT_EQ(impresion->condcampo, codigo);
    // There are three copies, each with its own heading; the fourth place of the array stays
    // empty.
    EXPECT_EQ(impresion->titulos,
              (std::array<QString, 4>{"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL CLIENTE",
                                      "EJEMPLAR PARA EL COLEGIADO", ""}));
    EXPECT_FALSE(impresion->euro);
    EXPECT_FALSE(impresion->dato);
    EXPECT_FALSE(impresion->fechas);
    EXPECT_EQ(impresion->etiqueta, base->child(0)->text(0));
    EXPECT_FALSE(impresion->ejemplares);
    EXPECT_EQ(impresion->pctiposalida, "11111100");
    EXPECT_EQ(arbol.focusWidget(), arbol.vista());
}

TEST_F(PantallasContratos, TheTreesModelOpensItsClauseEditorWhoseKindOrderAndPreviewGoByTheModel)
{
    // The declarations of the model stand at 5, 10 and 20.
    app.db.execute("UPDATE clausul SET orden = orden * 5 WHERE contrato = 'contrato01' AND tipo = 'D'");
    app.db.execute("UPDATE clausul SET clausula = 'Contrato de {TIPO_CONTRATO} y {NO_HAY}' "
                   "WHERE contrato = 'contrato01' AND tipo = 'D' AND orden = 5");
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    QTreeWidgetItem* modelo = nodoConTexto(arbol.vista(), "Dirección de la ejecución de la obra");
    ASSERT_TRUE(modelo);
    clicNodo(arbol.vista(), modelo);

    // The checks inside alAbrirse run if the window opens at all, and an ASSERT there leaves just
    // that function. The flag, read after the click, makes the test fail when the editor never
    // appeared.
    bool visto = false;
    alAbrirse([&](QWidget& ventanaEditor) {
        auto* editor = dynamic_cast<Clausula*>(&ventanaEditor);
        ASSERT_TRUE(editor);
        visto = true;
        EXPECT_EQ(editor->findChild<QLineEdit*>("tipo_contrato")->text(),
                  "TIPO CONTRATO: Dirección de la ejecución de la obra");

        // The preview shows the clause text with the model's title in capitals; an unknown name stays.
        alAbrirse([](QWidget& simulacion) {
            EXPECT_EQ(simulacion.windowTitle(), "Simulación");
            auto* texto = simulacion.findChild<QPlainTextEdit*>("texto");
            ASSERT_TRUE(texto);
            EXPECT_EQ(texto->toPlainText(), "Contrato de DIRECCIÓN DE LA EJECUCIÓN DE LA OBRA y {NO_HAY}");
            // The text of all the labels is gathered into one string, a line for each, so the
            // check does not depend on which label carries which part of the notice.
            const QString todo = [&] {
                QString t;
                for (QLabel* l : simulacion.findChildren<QLabel*>())
                    t += l->text() + '\n';
                return t;
            }();
            EXPECT_TRUE(
                todo.contains("El contenido de la ventana es una SIMULACION con datos no reales, que muestra"));
            EXPECT_TRUE(todo.contains(
                "el texto fusionado con los campos utilizados de la lista de macro-sustituciones"));
            // The preview has no close box, so it is left through its visible button; until it
            // closes, the click on cmdFind does not return.
            for (QPushButton* b : simulacion.findChildren<QPushButton*>())
                if (b->isVisible())
                    clic(b);
        });
        clic(editor->boton("cmdFind"));

        // Ordenar with the order as it stands numbers the declarations 1, 2, 3 and shows them so.
        alAbrirse([](QWidget& ordenar) {
            EXPECT_EQ(ordenar.windowTitle(), "Ordenar Declaraciones - Estipulaciones de Contratos");
            auto* lista = ordenar.findChild<QListWidget*>();
            ASSERT_TRUE(lista);
            EXPECT_EQ(lista->count(), 3);
            // Nothing is moved before accepting: the renumbering has to take place even when the
            // order stays as it was.
            clic(ordenar.findChild<QPushButton*>("CmdAceptar"));
        });
        clic(editor->findChild<QPushButton*>("cmdOrdenar"));
        EXPECT_EQ(app.db
                      .scalar("SELECT group_concat(orden, ',') FROM (SELECT orden FROM clausul WHERE "
                              "contrato = 'contrato01' AND tipo = 'D' ORDER BY orden)")
                      .toText(),
                  "1,2,3");
        // The editor was showing the first declaration, at 5. Its order box must be read again
        // after the dialog, or it would go on showing the old number.
        EXPECT_EQ(editor->control(clausul.orden)->valor().toText(), "1");

        // On the list page the kind chosen leaves only Eliminar of the bar's row buttons.
        auto* paginas = editor->findChild<QTabWidget*>();
        // A tab has no widget of its own to click, so the click is aimed at the middle of its
        // rectangle in the tab bar.
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(1).center());
        auto* tipo = editor->findChild<QComboBox*>("tipo");
        tipo->setFocus();
        pulsar(Qt::Key_Down);
        EXPECT_EQ(tipo->currentText(), "ESTIPULACIONES");
        EXPECT_EQ(paginas->tabText(0), "CONTENIDO ESTIPULACIONES");
        for (const char* nombre : {"cmdTop", "cmdPrev", "cmdNext", "cmdEnd", "cmdAdd", "cmdEdit"})
            EXPECT_FALSE(editor->boton(nombre)->isEnabled()) << nombre;
        EXPECT_TRUE(editor->boton("cmdDelete")->isEnabled());
        for (const Record& fila : editor->cursor())
            EXPECT_EQ(fila[clausul.tipo], "E");
        // The editor is closed from inside the function, because the click on cmdClausulas below
        // returns once the editor is gone.
        editor->close();
    });
    clic(arbol.boton("cmdClausulas"));
    EXPECT_TRUE(visto);
    EXPECT_EQ(arbol.focusWidget(), arbol.vista());
}

TEST_F(PantallasContratos, ANewContractFromTheTreeIsConfirmedDatedStoredAndPrintedUnderItsNode)
{
    std::optional<PeticionImpresion> impresion;
    // The request to print is kept instead of being carried out, and impresion stays empty until
    // printing is really asked for. That is how the two refused attempts below are told from the
    // accepted one.
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion& p) -> Formulario* {
        impresion = p;
        return nullptr;
    });
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    QTreeWidgetItem* modelo = nodoConTexto(arbol.vista(), "Informe, dictamen o valoración");
    ASSERT_TRUE(modelo);
    clicNodo(arbol.vista(), modelo);

    const QString confirmar = "¿Desea confirmar los datos introducidos para el encargo actual?\n\nReforma de "
                              "cubierta en Béjar\nObjeto del Encargo: Proyecto y dirección";
    bool impreso = false;
    alAbrirse([&](QWidget& lista) {
        // The commission is picked from the list of commissions.
        alAbrirse([&](QWidget& ventanaFicha) {
            auto* ficha = dynamic_cast<FichaContrato*>(&ventanaFicha);
            ASSERT_TRUE(ficha);
            EXPECT_EQ(ficha->windowTitle(), "[Nuevo Contrato]");
            // Printing a new contract asks first; No does nothing.
            guion.espera(confirmar, Respuesta::No);
            clic(ficha->boton("cmdimprimir"));
            EXPECT_EQ(guion.mensajes.back().titulo, "Confirmar datos");
            EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
            EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
            EXPECT_NE(guion.mensajes.back().porDefecto, Respuesta::No) << "Sí is the default";
            EXPECT_FALSE(impresion);
            // Yes without a date is refused, on the date.
            guion.espera(confirmar, Respuesta::Si);
            guion.espera("Fecha del contrato desconocida");
            clic(ficha->boton("cmdimprimir"));
            EXPECT_EQ(guion.mensajes.back().titulo, "Faltan datos");
            EXPECT_FALSE(impresion);
            QWidget* fecha = ficha->control(contrato.fecha_cont)->widget();
            if (auto* compuesta = dynamic_cast<CajaFecha*>(fecha))
                fecha = compuesta->texto();
            QTest::mouseClick(fecha, Qt::LeftButton);
            EXPECT_EQ(ficha->fila()[contrato.fecha_cont], app.hoy());
            guion.espera(confirmar, Respuesta::Si);
            // Neither Cmdaceptar nor cmdvalidar is pressed in this test, yet the contract is found
            // in the database afterwards: confirming the print stores it first.
            clic(ficha->boton("cmdimprimir"));
            // The outcome is carried out of the nested functions in a variable, because a failed
            // ASSERT inside them would not stop the test itself.
            impreso = bool(impresion);
        });
        clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 1);
        aceptarLista(lista);
    });
    clic(arbol.boton("cmdNuevoContrato"));
    ASSERT_TRUE(impreso);

    const QString codigo =
        app.db.scalar("SELECT cod_orden FROM contrato WHERE cod_expte = '00002' AND contrato = 'contrato04'")
            .toText();
    ASSERT_FALSE(codigo.isEmpty());
    // Storing the contract also writes its model into the commission's row.
    EXPECT_EQ(app.db.scalar("SELECT mcontrato FROM encargos WHERE codigo = '00002'").toText().trimmed(),
              "contrato04");
    EXPECT_EQ(impresion->condcampo, codigo);
    // The card sends a different value here than the tree does for a stored contract, which is
    // 11111100.
    EXPECT_EQ(impresion->pctiposalida, "11100010");
    // This label has no colon after Encargo, while the text of the contract's node has one, so the
    // two cannot be compared with each other as they are.
    EXPECT_EQ(impresion->etiqueta, "Encargo 00002 Reforma de cubierta en Béjar");
    // The tree was filled again: the model's node is found anew, opened on its new contract.
    modelo = nodoConTexto(arbol.vista(), "Informe, dictamen o valoración");
    ASSERT_TRUE(modelo);
    ASSERT_EQ(modelo->childCount(), 1);
    EXPECT_EQ(modelo->child(0)->text(0), "Encargo: 00002 Reforma de cubierta en Béjar");
    EXPECT_TRUE(modelo->isExpanded());
}

TEST_F(PantallasContratos, AnOrderThatNoLongerMatchesTheClausesIsRefusedAndTheDialogStays)
{
    auto dialogo = abrir(pantallas::ordenar, {"contrato01", "D"});
    // The dialog must have read its three rows before the deletion below; the list on screen and
    // the table then differ, which is the situation under test.
    ASSERT_EQ(dynamic_cast<Ordenar&>(*dialogo).lista()->count(), 3);
    // Another workstation deletes one of the clauses listed.
    app.db.execute("DELETE FROM clausul WHERE contrato = 'contrato01' AND tipo = 'D' AND orden = 3");
    guion.espera("ERROR al establecer el orden");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    // Exactly one message is expected: the refusal must not be followed by another, and the dialog
    // stays open for the user to leave it.
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "ERROR");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Ninguno);
    EXPECT_TRUE(dialogo->isVisible());
    // After the refusal the way out is CmdCancelar, and the answer is false, as it is when the
    // dialog is closed by its box.
    clic(dialogo->findChild<QPushButton*>("CmdCancelar"));
    EXPECT_FALSE(std::any_cast<bool>(dialogo->resultado()));
    EXPECT_FALSE(dialogo->isVisible());
}

} // namespace
} // namespace tavorix::test
