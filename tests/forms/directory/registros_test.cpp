// The registers of colleges, professional colleges, municipalities and postal codes.
#include "clases/controles/imagen.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/salida.h"
#include "forms/directory/c_postal.h"
#include "forms/directory/col_profesionales.h"
#include "forms/directory/colegios.h"
#include "forms/directory/tablas_directorio.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"
#include "visor_mapas.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace tavorix::test {
namespace {

/// The provinces and postal codes a test works on, in place of those shipped: SQL values of (code, name) rows
/// and of (province, postal code, locality, insurer's code) rows.
void soloEstosCodigos(Database& db, const QString& provincias, const QString& codigos = {})
{
    // Both arguments are pasted into the SQL as they stand, so a caller passes complete tuples
    // separated by commas, such as ('01', 'Araba/Álava'), ('37', 'Salamanca'). The old rows go
    // first, so afterwards the tables hold just what was passed and a test can count on exact
    // numbers of rows.
    db.execute("DELETE FROM cciudad");
    db.execute("INSERT INTO cciudad (codigo, ciudad) VALUES " + provincias);
    db.execute("DELETE FROM cpostal");
    // Without codes the insert is skipped, because VALUES with nothing after it is not valid SQL.
    // The table of postal codes then stays empty, which suits a test that is only about provinces
    // or that adds its own codes.
    if (!codigos.isEmpty())
        db.execute("INSERT INTO cpostal (provincia, cp, poblacion, c_musaat) VALUES " + codigos);
}

// Fixture for the registers and, through the alias TablasTest, for the table screens as well. It
// opens a screen as its concrete class, so that a test can reach members such as provincias() or
// elegirDocumento(), and it can put a recorder in the place of the print dialog.
class RegistrosTest : public ConPantallas {
protected:
    // Ownership moves from the general form pointer to one of the concrete class. The cast is
    // checked at run time, so a screen of another class comes back as null, just as one that did
    // not open; an ASSERT_TRUE after the call catches both.
    template <class Screen>
    std::unique_ptr<Screen> abrirRegistro(Pantalla<> pantalla)
    {
        auto formulario = abrir(pantalla);
        return std::unique_ptr<Screen>(dynamic_cast<Screen*>(formulario.release()));
    }

    /// What the print dialog was asked, instead of showing it.
    std::optional<PeticionImpresion> impresion;
    // Call it before the action that prints. The handler copies the request into impresion and
    // returns no form, so nothing is shown. Until a request arrives impresion is empty, so
    // ASSERT_TRUE(impresion) also proves that the screen did ask for a print.
    void capturarImpresion()
    {
        registro.registrar(pantallas::imcopias, [this](Contexto&, const PeticionImpresion& p) -> Formulario* {
            impresion = p;
            return nullptr;
        });
    }
};

// Follows one college from the register to its card: the register stores it under 00005 without a
// name, the card refuses it until a name is typed, and the last part checks the length limit on
// the name that was stored.
TEST_F(RegistrosTest, AProfessionalCollegeIsNumberedByTheProgramAndItsNameKeptOnOneLine)
{
    app.db.execute("DELETE FROM col_prof");
    // The one row left has the code 00004, so the proposal of 00005 shows that numbering goes on
    // from the codes in use. Numbering by the count of rows would give 00002.
    app.db.execute("INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES ('00004', 'AS', 'Arquitectos')");
    auto registroCol = abrirRegistro<ColProfesionales>(pantallas::colProfesionales);
    ASSERT_TRUE(registroCol);
    EXPECT_EQ(registroCol->objectName(), "formCol_profesionales");

    // cmdAdd has two roles: while browsing it opens a new row, and while a row is being typed it
    // stores that row. cmdEdit likewise opens the current row, and pressed while a row is being
    // typed it leaves that state. The tests below lean on both, and editable() tells which state
    // the screen is in.
    clic(registroCol->boton("cmdAdd"));
    EXPECT_EQ(registroCol->control(col_prof.codigo)->valor().toText(), "00005");
    EXPECT_FALSE(registroCol->campoEditable(col_prof.codigo));
    auto* tipo = qobject_cast<QComboBox*>(registroCol->control(col_prof.tipo)->widget());
    tipo->setCurrentIndex(tipo->findText("Ingenieros Técnicos"));
    // Qt emits activated only when a user picks an entry, not on setCurrentIndex. The test emits
    // it itself, so that whatever the screen does on a pick is done here too.
    tipo->activated(tipo->currentIndex());
    // The register takes a college without a name.
    clic(registroCol->boton("cmdAdd"));
    EXPECT_FALSE(registroCol->editable());
    // The box shows "Ingenieros Técnicos" but the table keeps the short code of the type, "IT".
    EXPECT_EQ(app.db.find(col_prof.codigo, "00005").value()[col_prof.tipo], "IT");

    // The card does not, and keeps a name typed on two lines on one. Its boxes read as the register's.
    auto ficha = abrirFicha<FichaColProfesional>(pantallas::fichaColProfesional, {Accion::Editar, "00005"});
    ASSERT_TRUE(ficha);
    // Finds the caption of a box through the label's buddy, not through its position or name. A
    // box no label is tied to gives an empty string, so the comparison fails with a readable
    // message.
    const auto etiquetaDe = [](QWidget& pantalla, QWidget* caja) {
        for (auto* etiqueta : pantalla.findChildren<QLabel*>())
            if (etiqueta->buddy() == caja)
                return etiqueta->text();
        return QString();
    };
    EXPECT_EQ(etiquetaDe(*ficha, ficha->findChild<QLineEdit*>("codigo")), "Código:");
    guion.espera("Nombre de Colegio Profesional desconocido");
    clic(ficha->boton("Cmdaceptar1"));
    // The refused save has to leave the keyboard in the name box: the keys that follow are typed
    // without setting the focus first, so they would go astray otherwise.
    EXPECT_EQ(enfocado(), "c_nombre");
    teclear("Colegio de Ingenieros");
    // In this multi-line box Return is a line break, so the box holds "Colegio de Ingenieros" and
    // "Técnicos" on two lines. The stored name must have one space where the break was.
    pulsar(Qt::Key_Return);
    teclear("Técnicos");
    pulsar(Qt::Key_Tab);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(col_prof.codigo, "00005").value()[col_prof.c_nombre],
              "Colegio de Ingenieros Técnicos");

    // A name takes no more characters than the table keeps.
    auto otra = abrirFicha<FichaColProfesional>(pantallas::fichaColProfesional, {Accion::Editar, "00005"});
    auto* nombre = qobject_cast<QPlainTextEdit*>(otra->control(col_prof.c_nombre)->widget());
    nombre->setFocus();
    // Ctrl+End puts the cursor after the stored name, so the new characters are added to it. The
    // name has 30 characters and 90 more are typed, 120 in all; the box must stop at the width of
    // the column.
    pulsar(Qt::Key_End, Qt::ControlModifier);
    teclear(QString(90, 'x'));
    EXPECT_EQ(nombre->toPlainText().size(), col_prof.c_nombre.width());
}

// Adding a professional college in the register: the code box proposes the next code and, numbered by the
// program, hands the keyboard on to the type of college, which opens for the new row and closes after it.
TEST_F(RegistrosTest, AnAddedProfessionalCollegeStartsOnItsType)
{
    app.db.execute("DELETE FROM col_prof");
    app.db.execute("INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES ('00001', 'AS', 'Arquitectos')");
    auto registroCol = abrirRegistro<ColProfesionales>(pantallas::colProfesionales);
    ASSERT_TRUE(registroCol);
    QWidget* tipo = registroCol->control(col_prof.tipo)->widget();
    // While browsing, the type box is closed. This is the state the later checks compare with,
    // once adding has opened it and leaving the new row has closed it again.
    EXPECT_FALSE(tipo->isEnabled());
    // In Qt a widget has the keyboard focus only while its window is the active one, so the
    // register is activated before the test asks where the keyboard went.
    QApplication::setActiveWindow(registroCol.get());
    clic(registroCol->boton("cmdAdd"));
    QApplication::processEvents();
    EXPECT_TRUE(tipo->isEnabled());
    EXPECT_EQ(enfocado(), "tipo");
    clic(registroCol->boton("cmdEdit"));
    EXPECT_FALSE(registroCol->editable());
    EXPECT_FALSE(tipo->isEnabled());

    // Editing a stored college opens its type but not its code, so the code given when the row was
    // added stays as it is.
    clic(registroCol->boton("cmdEdit"));
    EXPECT_TRUE(tipo->isEnabled());
    EXPECT_FALSE(registroCol->control(col_prof.codigo)->widget()->isEnabled());
}

// One register is taken through a declined save, a refused close and its own exit, and then the
// card of a new college is opened. The steps depend on their order, as each starts from the page
// and state the one before left.
TEST_F(RegistrosTest, AProfessionalCollegeLeftForTheListIsAskedAboutAndTheCardNamesANewOneAsNew)
{
    app.ajustes._vistamaps = true;
    auto registroCol = abrirRegistro<ColProfesionales>(pantallas::colProfesionales);
    ASSERT_TRUE(registroCol);
    // Counted before the new row is opened, so that the same count after answering No proves that
    // nothing of it reached the table.
    const qint64 antes = app.db.count(col_prof);
    clic(registroCol->boton("cmdAdd"));
    escribirEnCampo(*registroCol, col_prof.domicilio, "Calle Mayor 1");

    // Turning to the list with a college being typed asks; No gives it up.
    const QString pregunta = "Se encontraba editando un registro\n¿Desea grabar los cambios realizados?";
    guion.espera(pregunta, Respuesta::No);
    auto* paginas = registroCol->findChild<QTabWidget*>("Pageframe1");
    ASSERT_TRUE(paginas);
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(1).center());
    // Must stop the test here if no question was asked, because back() on an empty list is
    // undefined behaviour.
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_FALSE(registroCol->editable());
    EXPECT_EQ(app.db.count(col_prof), antes);

    // Leaving the map button takes the close box away: the register closes through its own exit button.
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(0).center());
    auto* mapa = registroCol->findChild<QAbstractButton*>("cmdmaps");
    ASSERT_TRUE(mapa);
    QApplication::setActiveWindow(registroCol.get());
    mapa->setFocus();
    pulsar(Qt::Key_Tab);
    // What happens on leaving the button can be checked only if the focus really left it. Without
    // this check a Tab that went nowhere would show up as a puzzling failure of the close box.
    ASSERT_NE(registroCol->focusWidget(), mapa);
    EXPECT_FALSE(registroCol->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // close() returns false when the window turns the close event down, so the register has to be
    // still visible afterwards. The exit button then closes it in the same state, which shows that
    // only the window's own way out is shut.
    EXPECT_FALSE(registroCol->close());
    EXPECT_TRUE(registroCol->isVisible());
    clic(registroCol->boton("cmdExit"));
    EXPECT_FALSE(registroCol->isVisible());

    // The card of a new college is named as new until it has a name.
    auto ficha = abrirFicha<FichaColProfesional>(pantallas::fichaColProfesional, {Accion::Nuevo});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->windowTitle(), "Datos del Colegio Profesional  [Nuevo]");
    ficha->control(col_prof.c_nombre)->widget()->setFocus();
    teclear("Colegio de Arquitectos de León");
    pulsar(Qt::Key_Tab);
    // A second window takes the activation and the card gets it back, as when a user switches
    // between windows. The caption is read after that return, and by then it has to carry the name
    // typed.
    QWidget otra;
    otra.show();
    QApplication::setActiveWindow(&otra);
    QApplication::setActiveWindow(ficha.get());
    QApplication::processEvents();
    EXPECT_EQ(ficha->windowTitle(), "Datos del Colegio Profesional Colegio de Arquitectos de León");
}

TEST_F(RegistrosTest, PostalCodesAreKeptOneProvinceAtATime)
{
    soloEstosCodigos(
        app.db, "('01', 'Araba/Álava'), ('37', 'Salamanca')",
        "('01', '01001', 'VITORIA-GASTEIZ', '0059'), ('37', '37800', 'ALBA DE TORMES', '0008'), ('37', '37185', 'VILLAMAYOR', '0354')");
    auto registroCp = abrirRegistro<CPostalRegistro>(pantallas::cPostal);
    ASSERT_TRUE(registroCp);
    EXPECT_EQ(registroCp->windowTitle(), "Codigos Postales");
    // The register opens on the first province, 01, which has one of the three codes. A size of 3
    // here would mean that the list is not narrowed to the province shown.
    EXPECT_EQ(registroCp->cursor().size(), 1);

    // Looked up by the province's code, which the chooser keeps as item data, and not by its name.
    // The index is used again at the end to go back to Salamanca.
    const int salamanca = registroCp->provincias()->findData("37");
    ASSERT_GE(salamanca, 0);
    // Typed and left, a province is chosen.
    registroCp->provincias()->setFocus();
    // Ctrl+A selects the province shown, so the letters replace it instead of being added to it.
    // "Sala" is enough to reach Salamanca, and Tab leaves the box, which makes the choice.
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Sala");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(registroCp->cursor().size(), 2);
    EXPECT_EQ(registroCp->control(cpostal.poblacion)->valor().toText(), "ALBA DE TORMES");

    clic(registroCp->boton("cmdAdd"));
    // The chooser is closed while a row is added, so the list cannot change to another province
    // under a row that is still being typed. It opens again once the row is stored.
    EXPECT_FALSE(registroCp->provincias()->isEnabled());
    EXPECT_EQ(registroCp->fila()[cpostal.provincia], "37");
    escribirEnCampo(*registroCp, cpostal.cp, "37900");
    escribirEnCampo(*registroCp, cpostal.poblacion, "SANTA MARTA DE TORMES");
    clic(registroCp->boton("cmdAdd"));
    EXPECT_TRUE(registroCp->provincias()->isEnabled());
    // Salamanca's two codes and the one just added.
    EXPECT_EQ(registroCp->cursor().size(), 3);

    // Moved to another province, the row leaves this one's list.
    clic(registroCp->boton("cmdEdit"));
    auto* provincia = qobject_cast<QComboBox*>(registroCp->control(cpostal.provincia)->widget());
    provincia->setCurrentIndex(provincia->findData("01"));
    provincia->activated(provincia->currentIndex());
    clic(registroCp->boton("cmdAdd"));
    // Salamanca is chosen again before counting, so the result does not depend on which province
    // the register shows after the save. Three rows less the one moved to 01 leave two.
    registroCp->elegirProvincia(salamanca);
    EXPECT_EQ(registroCp->cursor().size(), 2);
}

// Leaving the province chooser chooses its province again: the list goes back to its first row and the
// focus to the bar's exit, as after picking one.
TEST_F(RegistrosTest, LeavingTheProvinceChooserStartsItsListAgainAndGoesToExit)
{
    // Araba/Álava gets no codes here, so the register opens on an empty list, and the two rows
    // found after pressing Down can only be those of Salamanca.
    soloEstosCodigos(app.db, "('01', 'Araba/Álava'), ('37', 'Salamanca')",
                     "('37', '37800', 'ALBA DE TORMES', '0008'), ('37', '37185', 'VILLAMAYOR', '0354')");
    auto registroCp = abrirRegistro<CPostalRegistro>(pantallas::cPostal);
    ASSERT_TRUE(registroCp);
    registroCp->provincias()->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(enfocado(), "cmdExit");
    ASSERT_EQ(registroCp->cursor().size(), 2);

    // Moves off the first row on purpose. If leaving the chooser did nothing, VILLAMAYOR would
    // still be shown and the last check would fail.
    clic(registroCp->boton("cmdNext"));
    EXPECT_EQ(registroCp->control(cpostal.poblacion)->valor().toText(), "VILLAMAYOR");
    registroCp->provincias()->setFocus();
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(enfocado(), "cmdExit");
    EXPECT_EQ(registroCp->control(cpostal.poblacion)->valor().toText(), "ALBA DE TORMES");
}

// The province chooser, clicked into, selects its whole text, and typing runs ahead to the first
// province in its list that begins with what was typed, in the province's own spelling, the rest of its name
// selected for the next key to replace.
TEST_F(RegistrosTest, TheProvinceChooserSelectsOnEntryAndRunsAheadToTheProvinceTyped)
{
    // Two of the names share their first two letters, so "m" and "ma" both stop at Madrid, the
    // first in the list, and only the third letter leads on to Malaga.
    soloEstosCodigos(app.db, "('28', 'Madrid'), ('29', 'Malaga'), ('37', 'Salamanca')");
    auto registroCp = abrirRegistro<CPostalRegistro>(pantallas::cPostal);
    ASSERT_TRUE(registroCp);
    QApplication::setActiveWindow(registroCp.get());
    QComboBox* provincias = registroCp->provincias();
    QLineEdit* linea = provincias->lineEdit();
    // The focus starts on another control, so that the click counts as entering the chooser. The
    // click itself lands inside the text, where a plain line edit would only place its cursor.
    registroCp->boton("cmdExit")->setFocus();
    QTest::mouseClick(linea, Qt::LeftButton, {}, QPoint(linea->width() / 3, linea->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(provincias->hasFocus());
    EXPECT_EQ(linea->selectedText(), "Madrid");
    struct Paso {
        const char* tecla;
        const char* texto;
        const char* seleccion;
    };
    // The steps build on each other, as the text left by one key is what the next key acts on.
    // After "m" the box reads Madrid with "adrid" selected; "a" replaces that selection, giving
    // "ma" and again Madrid; "l" gives "mal", which only Malaga begins with, and leaves "aga"
    // selected.
    for (const auto& [tecla, texto, seleccion] :
         {Paso{"m", "Madrid", "adrid"}, {"a", "Madrid", "drid"}, {"l", "Malaga", "aga"}}) {
        teclear(tecla);
        EXPECT_EQ(linea->text(), texto) << tecla;
        EXPECT_EQ(linea->selectedText(), seleccion) << tecla;
    }
}

TEST_F(RegistrosTest, APostalCodeSavedForAnotherProvinceLeavesTheListOfTheOneChosen)
{
    soloEstosCodigos(app.db, "('01', 'Araba/Álava'), ('24', 'León'), "
                             "('37', 'Salamanca')");
    auto registroCp = abrirRegistro<CPostalRegistro>(pantallas::cPostal);
    ASSERT_TRUE(registroCp);
    registroCp->provincias()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Sala");
    pulsar(Qt::Key_Tab);

    // Both codes are added while Salamanca is the province chosen, but the first is stored for 24
    // and the second for 37. Each row names its own province, so neither relies on the province
    // the register would propose.
    for (const auto& [codigo, provincia] : {std::pair{"37995", "24"}, {"37996", "37"}}) {
        clic(registroCp->boton("cmdAdd"));
        escribirEnCampo(*registroCp, cpostal.cp, codigo);
        escribirEnCampo(*registroCp, cpostal.poblacion, "EJEMPLO");
        registroCp->control(cpostal.provincia)->widget()->setFocus();
        teclear(provincia);
        pulsar(Qt::Key_Tab);
        clic(registroCp->boton("cmdAdd"));
        ASSERT_FALSE(registroCp->editable());
    }
    // Both rows are in the table, so the code missing from the list below was left out by its
    // province and was not lost in saving.
    EXPECT_EQ(app.db.count(cpostal), 2);

    auto* paginas = registroCp->findChild<QTabWidget*>("Pageframe1");
    QTabBar* pestanas = paginas->tabBar();
    // The list is the last page, so its index is taken from the number of pages.
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(paginas->count() - 1).center());
    ASSERT_EQ(paginas->currentIndex(), paginas->count() - 1);
    QAbstractItemModel& lista = *registroCp->rejilla()->model();
    QStringList codigos;
    for (int fila = 0; fila < lista.rowCount(); ++fila)
        codigos << lista.index(fila, 0).data().toString().trimmed();
    EXPECT_EQ(codigos, QStringList{"37996"});
}

TEST_F(RegistrosTest, ACollegesCodeGivesItsNumberAndItsCostsDocumentOpensFromCostesByName)
{
    auto registroCol = abrirRegistro<ColegiosRegistro>(pantallas::colegios);
    ASSERT_TRUE(registroCol);
    clic(registroCol->boton("cmdAdd"));
    escribirEnCampo(*registroCol, colegios.codigo, "07");
    // The number is the code read as a number, so "07" loses its leading zero and gives 7.
    EXPECT_EQ(registroCol->control(colegios.cod_provin)->valor().toText(), "7");
    escribirEnCampo(*registroCol, colegios.provincia, "BALEARES");
    EXPECT_EQ(registroCol->fila()[colegios.prov_text], "BALEARES");

    // A document from another folder is stored with its path...
    QDir(carpeta.path()).mkpath("Otros");
    QFile otro(carpeta.filePath("Otros/tarifas.pdf"));
    ASSERT_TRUE(otro.open(QIODevice::WriteOnly));
    otro.close();
    guion.espera("La carpeta de costes", Respuesta::No);
    guion.elige({otro.fileName()});
    // The answer about the missing folder and the file to pick were both queued beforehand,
    // because this call asks its questions before it returns and the script has to have the
    // answers ready.
    registroCol->elegirDocumento();
    EXPECT_EQ(registroCol->fila()[colegios.info_coste], otro.fileName());
    clic(registroCol->boton("cmdAdd"));
    EXPECT_FALSE(registroCol->editable());

    // ...but is looked for in Costes alone.
    guion.espera("No exite el archivo a visualizar");
    registroCol->verDocumento();
    EXPECT_TRUE(guion.cumplido());

    // Storing the row took the register back to browsing, where a document cannot be chosen; the
    // button's action ends in this notice.
    guion.espera("Seleccione una de las opciones AÑADIR o MODIFICAR registro");
    registroCol->elegirDocumento();
    EXPECT_TRUE(guion.cumplido());
}

// The costs document is chosen from the folder of the one the box already names; refused the missing Costes,
// the dialog opens in the working folder.
TEST_F(RegistrosTest, TheCostsDialogStartsAtTheNamedDocumentsFolderOrTheWorkingOne)
{
    auto registroCol = abrirRegistro<ColegiosRegistro>(pantallas::colegios);
    ASSERT_TRUE(registroCol);
    auto* carpetaBoton = registroCol->findChild<QAbstractButton*>("cmdcarpeta");
    ASSERT_TRUE(carpetaBoton);
    clic(registroCol->boton("cmdEdit"));
    // Costes is removed and the box is emptied, so the dialog has neither its usual folder nor
    // that of a named document. With the offer to make Costes declined, only the working folder is
    // left to start in.
    QDir(app.carpetas.ruta("Costes")).removeRecursively();
    registroCol->fila().set(colegios.info_coste, QString());
    guion.espera("La carpeta de costes", Respuesta::No);
    guion.elige({});
    clic(carpetaBoton);
    ASSERT_TRUE(guion.cumplido());
    ASSERT_FALSE(guion.peticiones.empty());
    // Compared as QDir objects rather than as text, so a difference in how the same folder is
    // written does not fail the test.
    EXPECT_EQ(QDir(guion.peticiones.back().inicial), QDir(app.carpetas.trabajo));
    EXPECT_FALSE(QDir(app.carpetas.ruta("Costes")).exists());

    const QString otros = carpeta.filePath("Otros");
    QDir().mkpath(otros);
    QFile documento(otros + "/tarifas.xls");
    ASSERT_TRUE(documento.open(QIODevice::WriteOnly));
    documento.close();
    // The cancelled choice left the box empty and Costes is still missing, so the question about
    // the folder comes again before the file can be chosen.
    guion.espera("La carpeta de costes", Respuesta::No);
    guion.elige({documento.fileName()});
    clic(carpetaBoton);
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(QDir::fromNativeSeparators(registroCol->fila()[colegios.info_coste]), documento.fileName());
    // The box now names a document in Otros, a folder that exists. The number of messages is kept,
    // because the next click must open the dialog there without asking about Costes again.
    const std::size_t mensajes = guion.mensajes.size();
    guion.elige({});
    clic(carpetaBoton);
    EXPECT_EQ(guion.mensajes.size(), mensajes) << "the named document's folder is there: nothing is asked";
    EXPECT_EQ(QDir(guion.peticiones.back().inicial), QDir(otros));
    EXPECT_TRUE(registroCol->fila()[colegios.info_coste].isEmpty()) << "a cancelled choice empties the box";
}
// "Ver información" opens the document of the costs box by its name in the working folder's Costes, whatever
// folder the box names and whatever the case of its letters; a name not there is told, and nothing opens.
TEST_F(RegistrosTest, TheCostsDocumentIsOpenedFromCostesByItsNameInAnyCase)
{
    const QDir costes(app.carpetas.trabajo + "/Costes");
    ASSERT_TRUE(costes.mkpath("."));
    QFile documento(costes.filePath("tarifas.pdf"));
    ASSERT_TRUE(documento.open(QIODevice::WriteOnly));
    documento.close();
    // Stands in for the desktop: it keeps the last file it was asked to open.
    QTextBrowser escritorio;
    // Sends every file address the program asks the desktop to open to the text browser's
    // setSource, so source() tells what would have been opened and no outside program starts.
    QDesktopServices::setUrlHandler("file", &escritorio, "setSource");
    // The order matters: the name that is not in Costes comes first, while the browser has not
    // been given any address, since that case expects its source to be empty.
    const struct {
        const char* guardado;
        bool abre;
    } casos[] = {{"aranceles.pdf", false}, {"/otra/parte/tarifas.pdf", true}, {"TARIFAS.PDF", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado);
        // No condition on the row, so whichever college the register opens on has the name under
        // test.
        app.db.execute("UPDATE colegios SET info_coste = ?", {QString(c.guardado)});
        auto registroCol = abrirRegistro<ColegiosRegistro>(pantallas::colegios);
        ASSERT_TRUE(registroCol);
        auto* ver = registroCol->findChild<QToolButton*>("cmdver");
        ASSERT_TRUE(ver);
        const std::size_t mensajes = guion.mensajes.size();
        if (!c.abre)
            guion.espera("No exite el archivo a visualizar");
        clic(ver);
        if (c.abre) {
            EXPECT_EQ(guion.mensajes.size(), mensajes);
            // Canonical paths are compared because the address opened and the path of the test's
            // file can be written differently and still lead to the same file, for example through
            // a symbolic link.
            EXPECT_EQ(QFileInfo(escritorio.source().toLocalFile()).canonicalFilePath(),
                      QFileInfo(documento).canonicalFilePath());
        } else {
            ASSERT_TRUE(guion.cumplido());
            EXPECT_EQ(guion.mensajes.back().titulo, "Información sobre costes colegiales");
            EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
            EXPECT_TRUE(escritorio.source().isEmpty()) << "nothing is opened";
        }
        // Overwrites the address after each case. Otherwise a later case that opened nothing would
        // still find tarifas.pdf from the case before and pass.
        escritorio.setSource(QUrl("file:///nada"));
    }
    // The handler is set for the whole application, while the browser is local to this test, so it
    // is taken off before the browser goes.
    QDesktopServices::unsetUrlHandler("file");
}

// A college added between two others is stored in the register's code order and stays the current one: the
// list shows it in its place, and the bar moves on to the college after it.
TEST_F(RegistrosTest, AnAddedCollegeStandsInItsPlaceInTheCodeOrder)
{
    auto registroCol = abrirRegistro<ColegiosRegistro>(pantallas::colegios);
    ASSERT_TRUE(registroCol);
    clic(registroCol->boton("cmdAdd"));
    // The register already has the codes 2, 37, 45 and 47, so 40 belongs between 37 and 45: the
    // third place, row 2 counting from 0.
    escribirEnCampo(*registroCol, colegios.codigo, "40");
    escribirEnCampo(*registroCol, colegios.provincia, "SEGOVIA");
    clic(registroCol->boton("cmdAdd"));
    ASSERT_FALSE(registroCol->editable());

    EXPECT_EQ(registroCol->control(colegios.provincia)->valor().toText(), "SEGOVIA");
    // A row simply put at the end would have nothing after it and the button would be off. That it
    // is on already shows that the college took its place among the others.
    EXPECT_TRUE(registroCol->boton("cmdNext")->isEnabled());
    auto* paginas = registroCol->findChild<QTabWidget*>("Pageframe1");
    QTabBar* pestanas = paginas->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(paginas->count() - 1).center());
    ASSERT_EQ(paginas->currentIndex(), paginas->count() - 1);
    QAbstractItemModel& lista = *registroCol->rejilla()->model();
    QStringList codigos;
    for (int fila = 0; fila < lista.rowCount(); ++fila)
        codigos << lista.index(fila, 0).data().toString().trimmed();
    EXPECT_EQ(codigos, (QStringList{"2", "37", "40", "45", "47"}));
    EXPECT_EQ(registroCol->rejilla()->currentIndex().row(), 2);

    // Back on the data page, one step on from 40 must reach 45, TOLEDO. Had the current position
    // stayed where the row was before it was sorted in, the step would end elsewhere.
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(0).center());
    clic(registroCol->boton("cmdNext"));
    EXPECT_EQ(registroCol->control(colegios.provincia)->valor().toText(), "TOLEDO");
}

// A college whose deletion the database refuses stays in the register, and the register stays on it.
TEST_F(RegistrosTest, ACollegeWhoseDeletionFailsIsStillTheOneShown)
{
    auto registroCol = abrirRegistro<ColegiosRegistro>(pantallas::colegios);
    ASSERT_TRUE(registroCol);
    // Two steps from the first college, over the codes 2, 37 and 45, lead to TOLEDO, which is row
    // 2 in the list. It has a neighbour on each side, so a register that moved after the failed
    // deletion would be seen to have moved.
    clic(registroCol->boton("cmdNext"));
    clic(registroCol->boton("cmdNext"));
    ASSERT_EQ(registroCol->control(colegios.provincia)->valor().toText(), "TOLEDO");
    estropear(app, colegios);
    // Two messages are expected, in this order: the question, answered Yes, and then the report of
    // the failure. cumplido() holds only if both came.
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si)
        .espera("Fallo al actualizar la tabla:");
    clic(registroCol->boton("cmdDelete"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(registroCol->cursor().size(), 4);
    EXPECT_EQ(registroCol->control(colegios.provincia)->valor().toText(), "TOLEDO");
    EXPECT_EQ(registroCol->rejilla()->currentIndex().row(), 2);
    EXPECT_TRUE(registroCol->boton("cmdNext")->isEnabled());
}

// A locality renamed moves to its place in the alphabetical list of its province and is still the one shown.
TEST_F(RegistrosTest, ARenamedLocalityMovesToItsPlaceAndStaysCurrent)
{
    soloEstosCodigos(app.db, "('37', 'Salamanca')",
                     "('37', '37800', 'ALBA DE TORMES', '0008'), ('37', '37185', 'VILLAMAYOR', '0354')");
    auto registroCp = abrirRegistro<CPostalRegistro>(pantallas::cPostal);
    ASSERT_TRUE(registroCp);
    registroCp->provincias()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Sala");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(registroCp->control(cpostal.poblacion)->valor().toText(), "ALBA DE TORMES");

    clic(registroCp->boton("cmdEdit"));
    // ALBA DE TORMES stands first and VILLAMAYOR second. Under its new name the locality sorts
    // after VILLAMAYOR, so it becomes row 1, the last: there is a row before it and none after it.
    escribirEnCampo(*registroCp, cpostal.poblacion, "ZARZA DE PUMAREDA");
    clic(registroCp->boton("cmdAdd"));
    ASSERT_FALSE(registroCp->editable());
    EXPECT_EQ(registroCp->control(cpostal.poblacion)->valor().toText(), "ZARZA DE PUMAREDA");
    EXPECT_TRUE(registroCp->boton("cmdPrev")->isEnabled());
    EXPECT_FALSE(registroCp->boton("cmdNext")->isEnabled());
    EXPECT_EQ(registroCp->rejilla()->currentIndex().row(), 1);
    EXPECT_EQ(registroCp->rejilla()->model()->index(0, 1).data().toString().trimmed(), "VILLAMAYOR");
}

// Goes through the button's outcomes on one open register: refused while browsing, folder missing,
// choice cancelled, file not found, file accepted. Each step starts from the box as the one before
// left it, and the accepted file is then saved and read back from the table.
TEST_F(RegistrosTest, TheCollegesCostsButtonAsksForADocumentOfCostesAndForgetsOneNotChosenOrMissing)
{
    capturarImpresion();
    auto registroCol = abrirRegistro<ColegiosRegistro>(pantallas::colegios);
    ASSERT_TRUE(registroCol);
    auto* carpetaBoton = registroCol->findChild<QAbstractButton*>("cmdcarpeta");
    ASSERT_TRUE(carpetaBoton);

    // Outside adding or editing the button only says so.
    guion.espera("Seleccione una de las opciones AÑADIR o MODIFICAR registro");
    clic(carpetaBoton);
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Información sobre costes colegiales");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Pregunta);
    EXPECT_TRUE(guion.peticiones.empty());

    // The folder Costes is missing: made on consent, and the documents are chosen there.
    clic(registroCol->boton("cmdEdit"));
    const QString costes = app.carpetas.ruta("Costes");
    // The folder is removed so that the question about it has to come. Answering Yes makes it
    // again, and the later steps rely on that: they are not asked about the folder any more.
    QDir(costes).removeRecursively();
    guion.espera("La carpeta de costes [" + QDir::toNativeSeparators(costes) + "] no existe", Respuesta::Si);
    guion.elige({});
    clic(carpetaBoton);
    EXPECT_EQ(guion.mensajes.back().titulo, "Carpeta inexistente");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_TRUE(QDir(costes).exists());
    // Exactly one dialog was opened, and this also makes sure there is an entry before the first
    // one is read.
    ASSERT_EQ(guion.peticiones.size(), 1u);
    const PeticionDeArchivo& peticion = guion.peticiones[0];
    EXPECT_EQ(peticion.clase, PeticionDeArchivo::Clase::Abrir);
    EXPECT_EQ(peticion.titulo, "Ver documento");
    EXPECT_EQ(peticion.boton, "Seleccionar");
    EXPECT_EQ(peticion.rotulo, "Seleccionar documento de costes de tramitación colegial:");
    // Both paths are brought to the same form, as the dialog may be given its folder with the
    // platform's own separators.
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(peticion.inicial)), QDir::cleanPath(costes));
    for (const char* tipo : {"*.pdf", "*.xls", "*.doc"})
        EXPECT_TRUE(peticion.filtro.contains(tipo, Qt::CaseInsensitive)) << tipo;
    // Cancelled: the box is emptied.
    EXPECT_TRUE(registroCol->fila()[colegios.info_coste].isEmpty());

    // A file that is not there is refused and forgotten; one that is there is kept with its path.
    guion.elige({costes + "/no_esta.pdf"});
    guion.espera("Error: Archivo no encontrado");
    clic(carpetaBoton);
    EXPECT_EQ(guion.mensajes.back().titulo, "Información sobre costes colegiales");
    EXPECT_TRUE(registroCol->fila()[colegios.info_coste].isEmpty());
    QFile documento(costes + "/tarifas.pdf");
    ASSERT_TRUE(documento.open(QIODevice::WriteOnly));
    documento.close();
    guion.elige({documento.fileName()});
    clic(carpetaBoton);
    EXPECT_EQ(QDir::fromNativeSeparators(registroCol->fila()[colegios.info_coste]), documento.fileName());
    clic(registroCol->boton("cmdAdd"));
    // Read by the key of the current row, straight from the table, so it checks what was stored
    // for this college and not what the box shows.
    EXPECT_EQ(QDir::fromNativeSeparators(
                  app.db.scalar("SELECT info_coste FROM colegios WHERE _id = ?", {registroCol->fila().key()})
                      .toText()),
              documento.fileName());

    clic(registroCol->boton("cmdPrint"));
    ASSERT_TRUE(impresion);
    EXPECT_EQ(impresion->archivo, "l_coleg.FRX");
    EXPECT_FALSE(impresion->logoyes);
    EXPECT_TRUE(impresion->campo.isEmpty());
    EXPECT_EQ(impresion->nopciones, 0);
    EXPECT_EQ(impresion->etiqueta, "Listado de Colegios Oficiales de Aparejadores y Arquitectos Técnicos");
}

TEST_F(RegistrosTest, MunicipalitiesBelongToTheCollegesProvinceAndPrintWithItsTwoDigits)
{
    // The settings are changed before the register opens, because its caption, the rows it lists
    // and the province of a new row all come from the college they name.
    app.ajustes._ncolegio = 5;
    app.ajustes._nombrecol = "ÁVILA";
    capturarImpresion();
    auto registroMun = abrirRegistro<MunicipiosRegistro>(pantallas::municip);
    ASSERT_TRUE(registroMun);
    EXPECT_EQ(registroMun->windowTitle(), "Municipios de ÁVILA");
    for (const Record& fila : registroMun->cursor())
        EXPECT_EQ(fila[munici.provincia], 5);

    clic(registroMun->boton("cmdAdd"));
    EXPECT_EQ(registroMun->fila()[munici.provincia], 5);
    EXPECT_EQ(QApplication::focusWidget(), registroMun->control(munici.municipio)->widget())
        << "a new municipality starts from its number";
    auto* provincia = qobject_cast<QLineEdit*>(registroMun->control(munici.provincia)->widget());
    ASSERT_TRUE(provincia);
    EXPECT_TRUE(provincia->isReadOnly()); // the college's, even while a row is typed
    // The code is the number padded to four digits: 12 gives "0012". It is then typed over with 7,
    // which is padded in the same way to "0007", so a code typed by hand takes the place of the
    // one derived from the number.
    escribirEnCampo(*registroMun, munici.municipio, "12");
    EXPECT_EQ(registroMun->control(munici.cod_muni)->valor().toText(), "0012");
    escribirEnCampo(*registroMun, munici.cod_muni, "7");
    EXPECT_EQ(registroMun->control(munici.cod_muni)->valor().toText(), "0007");
    escribirEnCampo(*registroMun, munici.nombre, "Arévalo");
    clic(registroMun->boton("cmdAdd"));
    EXPECT_FALSE(registroMun->editable());

    registroMun->imprimir();
    ASSERT_TRUE(impresion);
    EXPECT_EQ(impresion->archivo, "l_munic.FRX");
    EXPECT_EQ(impresion->campo, "Codigo");
    // The print is limited by the province as text of two digits, so province 5 goes out as "05",
    // although the rows hold the number 5.
    EXPECT_EQ(impresion->condcampo, "05");
}

using TablasTest = RegistrosTest;

TEST_F(TablasTest, TheClientsTableFindsTownsOnlyWhileARowIsTypedAndPrintsItsList)
{
    capturarImpresion();
    auto tabla = abrirRegistro<TablaClientes>(pantallas::tablaClientes);
    ASSERT_TRUE(tabla);
    auto* buscarCp = tabla->findChild<QToolButton*>("botoncp_p_cod_post");
    ASSERT_TRUE(buscarCp);
    EXPECT_FALSE(buscarCp->isEnabled());
    clic(tabla->boton("cmdAdd"));
    EXPECT_TRUE(buscarCp->isEnabled());
    // The clients 00001 to 00003 are there, so the next code is 00004. The keyboard stands in the
    // code box after Add, which is why a single Tab is enough to reach the name.
    EXPECT_EQ(tabla->control(clientes.codigo)->valor().toText(), "00004");
    pulsar(Qt::Key_Tab);
    teclear("Obras del Tormes");
    clic(tabla->boton("cmdAdd"));
    EXPECT_FALSE(buscarCp->isEnabled());
    EXPECT_EQ(app.db.find(clientes.codigo, "00004").value()[clientes.p_nombre], "Obras del Tormes");

    tabla->imprimir();
    ASSERT_TRUE(impresion);
    EXPECT_EQ(impresion->archivo, "l_client.FRX");
}

// Which mail button a client's address offers follows the mail setting; either acts on a stored address only.
TEST_F(TablasTest, TheClientsTableOffersTheMailButtonOfTheChosenMailService)
{
    struct Caso {
        int servicio;
        bool formulario;
        bool escritorio;
    };
    for (const Caso c : {Caso{1, false, true}, Caso{2, true, false}}) {
        SCOPED_TRACE(c.servicio);
        // Set before the table is opened, so a new table is opened for each value. With 1 the
        // desktop's button is shown, with 2 the mail form's; the other one exists too but is
        // hidden, so both can be found in either case.
        app.ajustes._email = c.servicio;
        auto tabla = abrirRegistro<TablaClientes>(pantallas::tablaClientes);
        ASSERT_TRUE(tabla);
        auto* formulario = tabla->findChild<QToolButton*>("cmdemail");
        auto* escritorio = tabla->findChild<QToolButton*>("cmdescritorio");
        ASSERT_TRUE(formulario && escritorio);
        EXPECT_EQ(formulario->isVisible(), c.formulario);
        EXPECT_EQ(escritorio->isVisible(), c.escritorio);
        EXPECT_EQ(escritorio->toolTip(), "Enviar e-mail");
        EXPECT_EQ(escritorio->statusTip(), "Enviar e-mail por Outlook Express");
        EXPECT_TRUE(escritorio->isEnabled());
        clic(tabla->boton("cmdEdit"));
        EXPECT_FALSE(escritorio->isEnabled());
        clic(tabla->boton("cmdEdit"));
        EXPECT_TRUE(escritorio->isEnabled());
    }
}

// The address's send and open buttons work on what is stored: a table offers them only while it browses, and
// takes them away while a row is added or edited; a card, which edits all the time, keeps them.
TEST_F(TablasTest, TheMailAndWebButtonsOfATableWaitWhileARowIsChanged)
{
    app.ajustes._email = 2;
    auto tabla = abrirRegistro<TablaClientes>(pantallas::tablaClientes);
    ASSERT_TRUE(tabla);
    auto* enviar = tabla->findChild<QToolButton*>("cmdemail");
    auto* ir = tabla->findChild<QToolButton*>("cmdir");
    ASSERT_TRUE(enviar && ir);
    // Gives the state of both buttons as two digits, mail first and web second: "11" when both can
    // be used, "00" when neither can. One comparison then shows which of the two is wrong.
    const auto disponibles = [&] { return QString("%1%2").arg(enviar->isEnabled()).arg(ir->isEnabled()); };
    // The steps run on one table, each from the state the one before left. The second cmdEdit ends
    // the editing begun by the first, and the last ends the adding begun by cmdAdd, so a row
    // cannot be moved without changing what it tests.
    const struct {
        const char* boton;
        const char* tras;
    } pasos[] = {{nullptr, "11"}, {"cmdEdit", "00"}, {"cmdEdit", "11"}, {"cmdAdd", "00"}, {"cmdEdit", "11"}};
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.boton ? paso.boton : "opened");
        if (paso.boton)
            clic(tabla->boton(paso.boton));
        EXPECT_EQ(disponibles(), paso.tras);
    }

    auto ficha = abrirFicha<Formulario>(pantallas::fichaCliente, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    for (const char* boton : {"cmdemail", "cmdir"}) {
        auto* enFicha = ficha->findChild<QToolButton*>(boton);
        ASSERT_TRUE(enFicha) << boton;
        EXPECT_TRUE(enFicha->isEnabled()) << boton;
    }
}

TEST_F(TablasTest, TheRepresentativesPageShowsTheClientsCodeReadOnlyEvenWhileAdding)
{
    auto tabla = abrirRegistro<TablaClientes>(pantallas::tablaClientes);
    ASSERT_TRUE(tabla);
    auto* paginas = tabla->findChild<QTabWidget*>();
    QWidget* representante = paginas->widget(1);
    QLineEdit* codigo = nullptr;
    // The data page has a box called "codigo" as well, so the search is limited to the
    // representative's page; asking the whole table for that name could return the wrong one.
    for (auto* caja : representante->findChildren<QLineEdit*>("codigo"))
        codigo = caja;
    ASSERT_TRUE(codigo);
    EXPECT_EQ(codigo->text(), "00001");
    EXPECT_TRUE(codigo->isReadOnly());

    clic(tabla->boton("cmdAdd"));
    EXPECT_FALSE(qobject_cast<QLineEdit*>(tabla->control(clientes.codigo)->widget())->isReadOnly());
    EXPECT_TRUE(codigo->isReadOnly());
    // The new row is left first, then the bar goes to the first client and one on. The box reading
    // 00002 shows that it follows the record shown and is not filled just once on opening.
    clic(tabla->boton("cmdEdit"));
    clic(tabla->boton("cmdTop"));
    clic(tabla->boton("cmdNext"));
    EXPECT_EQ(codigo->text(), "00002");
}

TEST_F(TablasTest, APictureChosenWhileBrowsingIsStoredAtOnce)
{
    QDir(carpeta.path()).mkpath("BMPS");
    QFile foto(carpeta.filePath("BMPS/fachada.png"));
    ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
    foto.close();
    auto tabla = abrirRegistro<TablaClientes>(pantallas::tablaClientes);
    ASSERT_FALSE(tabla->editable());
    // The picture control is reached through its concrete class to call elegir() directly. The
    // file was queued in the script beforehand, or the choice would have no answer.
    auto* imagen = dynamic_cast<CajaImagen*>(tabla->control(clientes.foto));
    ASSERT_TRUE(imagen);
    guion.elige({foto.fileName()});
    imagen->elegir();
    EXPECT_EQ(app.db.find(clientes.codigo, "00001").value()[clientes.foto], "fachada.png");
    // The cursor has nothing pending, so the picture went to the table at once and does not wait
    // for a later save.
    EXPECT_FALSE(tabla->cursor().isModified());
}

// The tables' postal-code buttons look the code up by itself: a town typed without a code finds nothing, and
// a code finds its town and province.
TEST_F(TablasTest, ThePostalCodeButtonsOfTheTablesSearchByTheCodeAlone)
{
    soloEstosCodigos(app.db, "('37', 'Salamanca')",
                     "('37', '37185', 'VILLAMAYOR', '0354'), ('37', '37800', 'ALBA DE TORMES', '0008')");
    // The fields are held as references to the column descriptions in clientes and tecnicos, so
    // one loop can serve different tables. The client appears twice, for his own address and for
    // his representative's, which lies on page 1.
    struct Caso {
        Pantalla<> pantalla;
        int pagina;
        const FieldBase& cp;
        const FieldBase& poblacion;
        const FieldBase& provincia;
    };
    const Caso casos[] = {
        {pantallas::tablaClientes, 0, clientes.p_cod_post, clientes.p_muni, clientes.p_provi},
        {pantallas::tablaClientes, 1, clientes.r_cod_post, clientes.r_muni, clientes.r_provi},
        {pantallas::tablaTecnicos, 0, tecnicos.cp, tecnicos.localidad, tecnicos.provincia},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pantalla.nombre) + " " + c.cp.name().toStdString());
        auto tabla = abrirRegistro<FormTabla>(c.pantalla);
        ASSERT_TRUE(tabla);
        // Edit brings the data page to the front; the user then turns to the page of the address.
        clic(tabla->boton("cmdEdit"));
        QTabBar* pestanas = tabla->findChild<QTabWidget*>()->tabBar();
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(c.pagina).center());
        escribirEnCampo(*tabla, c.cp, "");
        escribirEnCampo(*tabla, c.provincia, "");
        escribirEnCampo(*tabla, c.poblacion, "Villamayor");
        // Each button is named after the column of its code, for example botoncp_p_cod_post, so
        // the two on the clients table can be told apart.
        auto* buscar = tabla->findChild<QToolButton*>("botoncp_" + c.cp.name());
        ASSERT_TRUE(buscar);
        // Has to be set before the click: whatever window the button opens is answered with
        // Return, and without that the click could wait for a user. Here the code is empty, so
        // code, province and town must all stay as typed.
        alAbrirse([](QWidget&) { pulsar(Qt::Key_Return); });
        clic(buscar);
        EXPECT_EQ(tabla->control(c.cp)->valor().toText(), "");
        EXPECT_EQ(tabla->control(c.provincia)->valor().toText(), "");
        EXPECT_EQ(tabla->control(c.poblacion)->valor().toText(), "Villamayor");

        // The box still says Villamayor, while 37800 belongs to ALBA DE TORMES. That the town is
        // replaced shows that the code decides and the text in the box takes no part in the
        // search.
        escribirEnCampo(*tabla, c.cp, "37800");
        alAbrirse([](QWidget&) { pulsar(Qt::Key_Return); });
        clic(buscar);
        EXPECT_EQ(tabla->control(c.poblacion)->valor().toText(), "ALBA DE TORMES");
        EXPECT_EQ(tabla->control(c.provincia)->valor().toText(), "Salamanca");
        EXPECT_EQ(tabla->control(c.cp)->valor().toText(), "37800");
    }
}

// After Add the user is where the new row is typed: the municipality's number, or the code box of a table,
// which proposes the next code, on the page of the data whatever page of the row was in front.
TEST_F(TablasTest, AfterAddTheKeyboardIsInTheBoxTheNewRowStartsWith)
{
    app.ajustes._ncolegio = 5;
    app.ajustes._nombrecol = "ÁVILA";
    auto municipios = abrirRegistro<MunicipiosRegistro>(pantallas::municip);
    ASSERT_TRUE(municipios);
    clic(municipios->boton("cmdAdd"));
    EXPECT_EQ(enfocado(), "municipio");
    // Leaves the row being typed and then destroys the screen, so that the next one opens with no
    // unsaved row behind it.
    clic(municipios->boton("cmdEdit"));
    municipios.reset();

    auto clientesTabla = abrirRegistro<TablaClientes>(pantallas::tablaClientes);
    ASSERT_TRUE(clientesTabla);
    auto* paginas = clientesTabla->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    // Puts a page other than the data one in front before adding. If "Datos" were already showing,
    // the test could not tell whether Add turns to it.
    paginas->tabBar()->setCurrentIndex(2);
    ASSERT_EQ(paginas->tabText(2), "Notas");
    clic(clientesTabla->boton("cmdAdd"));
    EXPECT_EQ(paginas->tabText(paginas->currentIndex()), "Datos");
    EXPECT_EQ(enfocado(), "codigo");
    auto* codigo = qobject_cast<QLineEdit*>(clientesTabla->control(clientes.codigo)->widget());
    ASSERT_TRUE(codigo);
    EXPECT_EQ(codigo->text(), "00004");
    EXPECT_FALSE(codigo->isReadOnly());
    pulsar(Qt::Key_Tab);
    teclear("Obras del Tormes");
    clic(clientesTabla->boton("cmdAdd"));
    EXPECT_TRUE(codigo->isReadOnly());
    clientesTabla.reset();

    auto tecnicosTabla = abrirRegistro<TablaTecnicos>(pantallas::tablaTecnicos);
    ASSERT_TRUE(tecnicosTabla);
    // Holds as long as the technicians are numbered from 00001 without gaps: with three of them
    // the next code would be 3 + 1, padded to five digits as "00004".
    const int siguiente = app.db.count(tecnicos) + 1;
    clic(tecnicosTabla->boton("cmdAdd"));
    EXPECT_EQ(enfocado(), "codigo");
    auto* codigoTecnico = qobject_cast<QLineEdit*>(tecnicosTabla->control(tecnicos.codigo)->widget());
    ASSERT_TRUE(codigoTecnico);
    EXPECT_EQ(codigoTecnico->text(), QString::number(siguiente).rightJustified(5, '0'));
    EXPECT_FALSE(codigoTecnico->isReadOnly());
}

TEST_F(TablasTest, TheTechniciansTableTakesDigitsOnlyForTelephones)
{
    auto tabla = abrirRegistro<TablaTecnicos>(pantallas::tablaTecnicos);
    ASSERT_TRUE(tabla);
    EXPECT_EQ(tabla->windowTitle(), "Técnicos y Colaboradores");
    clic(tabla->boton("cmdEdit"));
    // The hyphens are dropped as the number is typed into the box, and the eight digits are kept:
    // "92-31-2345" is stored as "92312345".
    escribirEnCampo(*tabla, tecnicos.telefono, "92-31-2345");
    clic(tabla->boton("cmdAdd"));
    EXPECT_EQ(app.db.find(tecnicos.codigo, "00001").value()[tecnicos.telefono], "92312345");
}

// A tax number corrected on the card stands right-aligned in ten characters; the table's nine-character limit
// is on what is typed, and must not cut the stored letter.
TEST_F(TablasTest, TheTechniciansTableShowsAStoredTaxNumberWholeAndTakesNineTypedCharacters)
{
    auto tabla = abrirRegistro<TablaTecnicos>(pantallas::tablaTecnicos);
    ASSERT_TRUE(tabla);
    auto* nif = qobject_cast<QLineEdit*>(tabla->control(tecnicos.nif)->widget());
    ASSERT_TRUE(nif);
    // Nine characters right-aligned in ten, hence the space in front. A limit of nine applied to
    // the stored text would keep the space and cut the B.
    EXPECT_EQ(nif->text(), " 67890123B");

    clic(tabla->boton("cmdEdit"));
    // Changes only the telephone, so the tax number is saved without having been typed. It must
    // come back with its space and its letter, as a box that had cut it on showing would now store
    // the loss.
    escribirEnCampo(*tabla, tecnicos.telefono, "923000000");
    clic(tabla->boton("cmdAdd"));
    EXPECT_EQ(app.db.find(tecnicos.codigo, "00001").value()[tecnicos.nif], " 67890123B");

    clic(tabla->boton("cmdEdit"));
    // Twelve digits are typed and the first nine are kept, which is the limit at work on the
    // keyboard.
    escribirEnCampo(*tabla, tecnicos.nif, "123456789012");
    clic(tabla->boton("cmdAdd"));
    EXPECT_EQ(app.db.find(tecnicos.codigo, "00001").value()[tecnicos.nif], "123456789");
}

TEST_F(RegistrosTest, ThePagesOwnMailButtonWritesToTheCollegesAddressUnlessTheDesktopSendsMail)
{
    app.db.execute("UPDATE colegios SET email = 'colegio@example.com'");
    std::optional<PeticionCorreo> correo;
    // Takes the place of the mail form: it keeps the request and returns no form. An empty correo
    // therefore means that the form was not asked for, and the test empties it again before each
    // new step.
    registro.registrar(pantallas::correo, [&](Contexto&, const PeticionCorreo& p) -> Formulario* {
        correo = p;
        return nullptr;
    });
    app.ajustes._email = 1;
    EXPECT_TRUE(
        abrirRegistro<ColegiosRegistro>(pantallas::colegios)->findChild<QToolButton*>("cmdenviar")->isHidden());

    app.ajustes._email = 2;
    auto registroCol = abrirRegistro<ColegiosRegistro>(pantallas::colegios);
    ASSERT_GT(registroCol->cursor().size(), 0);
    clic(registroCol->findChild<QToolButton*>("cmdenviar"));
    ASSERT_TRUE(correo);
    EXPECT_EQ(correo->destino, "colegio@example.com");

    // The e-mail box's own button asks the mail form the same.
    correo.reset();
    clic(registroCol->findChild<QToolButton*>("cmdemail"));
    ASSERT_TRUE(correo);
    EXPECT_EQ(correo->destino, "colegio@example.com");

    // On the professional colleges the page's button follows no mode. An address typed and sent at once, the
    // box not left, is first checked as leaving the box checks it: a wrong one is refused and goes nowhere.
    correo.reset();
    app.db.execute("INSERT INTO col_prof (codigo, tipo, c_nombre, email) VALUES ('00004', 'AS', 'Arquitectos', "
                   "'colegio@example.com')");
    auto profesionales = abrirRegistro<ColProfesionales>(pantallas::colProfesionales);
    ASSERT_GT(profesionales->cursor().size(), 0);
    clic(profesionales->boton("cmdEdit"));
    QWidget* email = profesionales->control(col_prof.email)->widget();
    email->setFocus();
    // The stored address is selected so that typing replaces it. Without this "secretaria" would
    // be added to a valid address and the check would be about something else.
    qobject_cast<QLineEdit*>(email)->selectAll();
    teclear("secretaria");
    guion.espera("El texto introducido no corresponde a un correo electrónico");
    clic(profesionales->findChild<QToolButton*>("cmdenviar"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(correo);
    EXPECT_EQ(QApplication::focusWidget(), email);
    teclear("@example.com");
    clic(profesionales->findChild<QToolButton*>("cmdenviar"));
    ASSERT_TRUE(correo);
    EXPECT_EQ(correo->destino, "secretaria@example.com");
}

// A map button with a postal code zooms in close on one whose third and fourth digits are "00"; the
// professional colleges' and the representative's buttons pass none, which the map takes as 99999.
TEST_F(RegistrosTest, TheMapButtonsPassTheirRecordsPostalCodeOrNone)
{
    VisorDeMapas visor(app);
    const QString calle = "domicilio = 'CL TORO 21', localidad = 'SALAMANCA', provincia = 'SALAMANCA', "
                          "cod_postal = '37001'";
    app.db.execute("UPDATE colegios SET " + calle);
    app.db.execute("DELETE FROM col_prof");
    app.db.execute("INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES ('00001', 'AS', 'Arquitectos')");
    app.db.execute("UPDATE col_prof SET " + calle);
    app.db.execute(
        "UPDATE clientes SET p_domicili = 'CL TORO 21', p_muni = 'SALAMANCA', p_provi = 'SALAMANCA', "
        "p_cod_post = '37001', r_domicili = 'CL ZAMORA 2', r_muni = 'SALAMANCA', "
        "r_provi = 'SALAMANCA', r_cod_post = '37001'");
    // The representative has the code 37001 too, which would zoom to 18 if it were passed. The 17
    // expected on his page, and on the professional colleges with the same code, therefore proves
    // that the code was not handed over.
    struct Caso {
        Pantalla<> pantalla;
        int pagina;
        const char* direccion;
        const char* zoom;
    } casos[] = {
        {pantallas::colegios, 0, "CL TORO 21, SALAMANCA, SALAMANCA, ESPAÑA", "zoom: 18"},
        {pantallas::colProfesionales, 0, "CL TORO 21, SALAMANCA, SALAMANCA, ESPAÑA", "zoom: 17"},
        {pantallas::tablaClientes, 0, "CL TORO 21, SALAMANCA, SALAMANCA, ESPAÑA", "zoom: 18"},
        {pantallas::tablaClientes, 1, "CL ZAMORA 2, SALAMANCA, SALAMANCA, ESPAÑA", "zoom: 17"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pantalla.nombre) + " " + std::to_string(c.pagina));
        auto pantalla = abrir(c.pantalla);
        ASSERT_TRUE(pantalla);
        auto* paginas = pantalla->findChild<QTabWidget*>();
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(c.pagina).center());
        ASSERT_EQ(paginas->currentIndex(), c.pagina);
        // Searched from the page in front, because the clients table has a button of this name on
        // the client's page and another on the representative's.
        QToolButton* mapa = paginas->currentWidget()->findChild<QToolButton*>("cmdmaps");
        ASSERT_TRUE(mapa && mapa->isVisible());
        clic(mapa);
        const QString pagina = visor.pagina();
        EXPECT_THAT(pagina.toStdString(), testing::HasSubstr(c.zoom));
        // The address is compared with the Ñ written as N: the country reaches the map page as
        // ESPANA.
        EXPECT_THAT(pagina.toStdString(),
                    testing::HasSubstr(QString(c.direccion).replace("Ñ", "N").toStdString()));
    }
}

// A card's map button hands over its postal code box as it stands: an empty box is the code "" (00000, zoom
// 18), not a missing code (99999, zoom 17); a code whose third and fourth digits are not "00" zooms out.
TEST_F(RegistrosTest, TheCardsMapButtonsHandOverTheirPostalCodeEvenWhenEmpty)
{
    VisorDeMapas visor(app);
    app.ajustes._vistamaps = true;
    // One record of each of these kinds loses its code, while the contractor and member 00001 keep
    // theirs as the counterpart: 37184 has "18" in the third and fourth places and gives 17, and
    // 37002 has "00" and gives 18.
    app.db.execute("UPDATE clientes SET p_cod_post = '' WHERE codigo = '00002'");
    app.db.execute("UPDATE personal SET cod_postal = '' WHERE codigo = '00002'");
    app.db.execute("UPDATE soc_prof SET soc_dp = ''");
    app.db.execute("UPDATE tecnicos SET cp = ''");
    struct Caso {
        Ficha pantalla;
        const char* codigo;
        const char* zoom;
    } casos[] = {
        {pantallas::fichaCliente, "00002", "zoom: 18"},   {pantallas::fichaColegiado, "00002", "zoom: 18"},
        {pantallas::fichaSociedad, "00001", "zoom: 18"},  {pantallas::fichaTecnico, "00001", "zoom: 18"},
        {pantallas::fichaContrata, "00001", "zoom: 17"},  // 37184
        {pantallas::fichaColegiado, "00001", "zoom: 18"}, // 37002
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pantalla.nombre) + " " + c.codigo);
        std::unique_ptr<Formulario> ficha = abrir(c.pantalla, Apertura{Accion::Editar, c.codigo});
        ASSERT_TRUE(ficha);
        QToolButton* mapa = ficha->findChild<QToolButton*>("cmdmaps");
        ASSERT_TRUE(mapa);
        // On some cards the button may lie on a page that is not in front. The tabs are clicked
        // one after another until it shows, and the check that follows fails if no page has it.
        if (auto* paginas = ficha->findChild<QTabWidget*>())
            for (int i = 0; i < paginas->count() && !mapa->isVisible(); ++i)
                QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                                  paginas->tabBar()->tabRect(i).center());
        ASSERT_TRUE(mapa->isVisible());
        clic(mapa);
        EXPECT_THAT(visor.pagina().toStdString(), testing::HasSubstr(c.zoom));
        ficha->close();
    }
}

// While the clients are browsed, the picture's own button stores at once what it was left with: the picture
// chosen, or none when the user gave it up.
TEST_F(TablasTest, TheClientsPictureButtonStoresWhatItWasLeftWithAtOnce)
{
    QDir(carpeta.path()).mkpath("BMPS");
    QFile foto(carpeta.filePath("BMPS/fachada.png"));
    ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
    foto.close();
    auto tabla = abrirRegistro<TablaClientes>(pantallas::tablaClientes);
    ASSERT_TRUE(tabla);
    auto* paginas = tabla->findChild<QTabWidget*>();
    // The page is found by its title, without the & that marks a shortcut letter. If no page
    // matches, the index ends equal to the number of pages, and the check after the loop stops the
    // test before it is used.
    int imagen = 0;
    while (imagen < paginas->count() && paginas->tabText(imagen).remove('&') != "Imagen")
        ++imagen;
    ASSERT_LT(imagen, paginas->count());
    // A failed ASSERT in here leaves only this lambda, not the test. The script must already hold
    // the file to choose when it is called, as the click asks for it at once.
    const auto elegirFoto = [&] {
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(imagen).center());
        auto* buscar = paginas->widget(imagen)->findChild<QToolButton*>("CmdBuscarLogo");
        ASSERT_TRUE(buscar);
        ASSERT_TRUE(buscar->isVisible() && buscar->isEnabled());
        clic(buscar);
    };
    // Reads the client from the table on each call, so the checks see what is stored and not what
    // the screen holds.
    const auto guardado = [&] { return app.db.find(clientes.codigo, "00001").value(); };

    guion.elige({foto.fileName()});
    elegirFoto();
    EXPECT_EQ(guardado()[clientes.foto], "fachada.png");

    // Nothing chosen: the picture is given up on consent, and that too is stored at once.
    guion.elige({});
    guion.espera("¿Desea eliminar la imagen fachada.png?", Respuesta::Si);
    elegirFoto();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guardado()[clientes.foto], "");
    EXPECT_FALSE(tabla->cursor().isModified());
}

// The colleges' mail and web buttons wait while a college is edited; its web page is kept with "www." before
// it.
TEST_F(RegistrosTest, TheCollegesMailAndWebButtonsWaitWhileTheCollegeIsEdited)
{
    // With this setting the page's own mail button is shown and follows the state of the row,
    // together with the e-mail box's button and the web one.
    app.ajustes._email = 2;
    auto registroCol = abrirRegistro<ColegiosRegistro>(pantallas::colegios);
    ASSERT_TRUE(registroCol);
    // A button that is not found is reported by name and left out of the list, so the loops over
    // it do not follow a null pointer.
    const auto botones = [&] {
        std::vector<QToolButton*> lista;
        for (const char* nombre : {"cmdenviar", "cmdemail", "cmdir"}) {
            auto* boton = registroCol->findChild<QToolButton*>(nombre);
            EXPECT_TRUE(boton) << nombre;
            if (boton)
                lista.push_back(boton);
        }
        return lista;
    };
    for (QToolButton* boton : botones())
        EXPECT_TRUE(boton->isEnabled()) << boton->objectName().toStdString();

    clic(registroCol->boton("cmdEdit"));
    for (QToolButton* boton : botones())
        EXPECT_FALSE(boton->isEnabled()) << boton->objectName().toStdString();
    // The prefix is there as soon as the box is left, before anything is saved; the last check
    // then finds the same text in the table.
    escribirEnCampo(*registroCol, colegios.web, "coaat-quelmar.es");
    EXPECT_EQ(registroCol->control(colegios.web)->valor().toText(), "www.coaat-quelmar.es");
    clic(registroCol->boton("cmdAdd"));
    EXPECT_FALSE(registroCol->editable());
    for (QToolButton* boton : botones())
        EXPECT_TRUE(boton->isEnabled()) << boton->objectName().toStdString();
    EXPECT_EQ(app.db.scalar("SELECT web FROM colegios WHERE _id = ?", {registroCol->fila().key()}).toText(),
              "www.coaat-quelmar.es");
}

// From the list, turning to the representative's page gives the bar back its browsing buttons, as turning to
// "Datos" does.
TEST_F(TablasTest, TheRepresentativesPageGivesTheBarBackItsBrowsingButtons)
{
    auto tabla = abrirRegistro<TablaClientes>(pantallas::tablaClientes);
    ASSERT_TRUE(tabla);
    auto* paginas = tabla->findChild<QTabWidget*>();
    // Returns the title of the page that is really in front after the click. A title that no tab
    // has clicks nothing, so the comparison at the call fails instead of going on from the wrong
    // page.
    const auto pagina = [&](const QString& titulo) {
        for (int n = 0; n < paginas->count(); ++n)
            if (paginas->tabText(n).remove('&') == titulo)
                QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                                  paginas->tabBar()->tabRect(n).center());
        QApplication::processEvents();
        return paginas->tabText(paginas->currentIndex()).remove('&');
    };
    // One digit for each button in the order listed, so "0000001" reads as everything off except
    // Delete.
    const auto habilitados = [&] {
        QString estado;
        for (const char* nombre : {"cmdTop", "cmdPrev", "cmdNext", "cmdEnd", "cmdAdd", "cmdEdit", "cmdDelete"})
            estado += tabla->boton(nombre)->isEnabled() ? '1' : '0';
        return estado;
    };
    // On the first row the buttons for going back are off. One step on, with a client on either
    // side, all seven are on, which gives the fullest state to compare with after the list.
    clic(tabla->boton("cmdNext"));
    const QString navegando = habilitados();
    ASSERT_EQ(navegando, "1111111");
    ASSERT_EQ(pagina("Lista"), "Lista");
    EXPECT_EQ(habilitados(), "0000001");
    ASSERT_EQ(pagina("Representante"), "Representante");
    EXPECT_EQ(habilitados(), navegando);
}

// A row being added when the user turns to the list is saved or given up on his answer, and either way the
// province chooser is his again; the list page offers only Eliminar of the bar, and a province chosen there
// lists its rows and leaves the user on Salir.
TEST_F(RegistrosTest, ThePostalCodesListPageGivesTheProvinceChooserBackWhateverTheAnswer)
{
    soloEstosCodigos(app.db, "('01', 'Araba/Álava'), ('37', 'Salamanca')",
                     "('01', '01001', 'VITORIA-GASTEIZ', '0059'), ('37', '37800', 'ALBA DE TORMES', '0008'), "
                     "('37', '37185', 'VILLAMAYOR', '0354')");
    auto registroCp = abrirRegistro<CPostalRegistro>(pantallas::cPostal);
    ASSERT_TRUE(registroCp);
    EXPECT_FALSE(registroCp->boton("cmdPrint")->isVisible());
    EXPECT_FALSE(registroCp->boton("cmdFind")->isVisible());
    auto* paginas = registroCp->findChild<QTabWidget*>("Pageframe1");
    QTabBar* pestanas = paginas->tabBar();
    const auto pestana = [&](int indice) {
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(indice).center());
    };
    // Province 01 starts with one code. Yes stores 01002 and makes two rows; No drops 01003 and
    // leaves two, so the same number is right for both, but for different reasons. The counts
    // after the loop tell the two apart.
    for (const auto& [respuesta, codigo, filas] :
         {std::tuple{Respuesta::Si, "01002", 2}, std::tuple{Respuesta::No, "01003", 2}}) {
        SCOPED_TRACE(codigo);
        // The list page turns Add off, so each round first goes back to the data page.
        pestana(0);
        clic(registroCp->boton("cmdAdd"));
        ASSERT_FALSE(registroCp->provincias()->isEnabled());
        escribirEnCampo(*registroCp, cpostal.cp, codigo);
        escribirEnCampo(*registroCp, cpostal.poblacion, "NUEVA");
        guion.espera("Se encontraba editando un registro", respuesta);
        pestana(paginas->count() - 1);
        ASSERT_TRUE(guion.cumplido());
        EXPECT_TRUE(registroCp->provincias()->isEnabled());
        EXPECT_FALSE(registroCp->boton("cmdAdd")->isEnabled());
        EXPECT_TRUE(registroCp->boton("cmdDelete")->isEnabled());
        EXPECT_EQ(registroCp->rejilla()->model()->rowCount(), filas);
    }
    EXPECT_EQ(app.db.count(cpostal, where(cpostal.cp, "01002")), 1);
    EXPECT_EQ(app.db.count(cpostal, where(cpostal.cp, "01003")), 0);

    registroCp->provincias()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Sala");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(registroCp->rejilla()->model()->rowCount(), 2);
    EXPECT_EQ(enfocado(), "cmdExit");
    pestana(0);
    EXPECT_TRUE(registroCp->boton("cmdAdd")->isEnabled());
    EXPECT_EQ(registroCp->control(cpostal.poblacion)->valor().toText(), "ALBA DE TORMES");
}

// A province that has no postal codes yet offers nothing to move to, change or delete, only Agregar, and the
// row added there belongs to it; choosing back a province with rows stands on its first locality.
TEST_F(RegistrosTest, AProvinceWithoutPostalCodesOffersOnlyAgregar)
{
    // Salamanca has no codes, so one step down in the chooser reaches an empty province. The two
    // codes of 01 are listed out of order by name, which makes the locality order visible on the
    // way back.
    soloEstosCodigos(app.db, "('01', 'Araba/Álava'), ('37', 'Salamanca')",
                     "('01', '01001', 'VITORIA-GASTEIZ', '0059'), ('01', '01002', 'ARMENTIA', '0059')");
    auto registroCp = abrirRegistro<CPostalRegistro>(pantallas::cPostal);
    ASSERT_TRUE(registroCp);
    QApplication::setActiveWindow(registroCp.get());
    registroCp->provincias()->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(registroCp->cursor().size(), 0);
    for (const char* boton : {"cmdTop", "cmdPrev", "cmdNext", "cmdEnd", "cmdEdit", "cmdDelete"})
        EXPECT_FALSE(registroCp->boton(boton)->isEnabled()) << boton;
    EXPECT_TRUE(registroCp->boton("cmdAdd")->isEnabled());
    // With no row to show, the box has to be empty and must not keep the locality of the province
    // just left.
    EXPECT_EQ(registroCp->control(cpostal.poblacion)->valor().toText(), "");

    clic(registroCp->boton("cmdAdd"));
    // The province comes from the chooser, as there is no earlier row in this list it could be
    // copied from.
    EXPECT_EQ(registroCp->fila()[cpostal.provincia], "37");
    escribirEnCampo(*registroCp, cpostal.cp, "37001");
    escribirEnCampo(*registroCp, cpostal.poblacion, "SALAMANCA");
    clic(registroCp->boton("cmdAdd"));
    EXPECT_EQ(registroCp->cursor().size(), 1);
    EXPECT_TRUE(registroCp->boton("cmdEdit")->isEnabled());
    EXPECT_TRUE(registroCp->boton("cmdDelete")->isEnabled());

    registroCp->provincias()->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(registroCp->cursor().size(), 2);
    EXPECT_EQ(registroCp->control(cpostal.poblacion)->valor().toText(), "ARMENTIA") << "in locality order";
    EXPECT_FALSE(registroCp->boton("cmdPrev")->isEnabled());
    EXPECT_TRUE(registroCp->boton("cmdNext")->isEnabled());
}

// The bar's exit, like the close box, asks about a row being changed and Yes stores it; a row opened for
// editing and left as it was closes without a question.
TEST_F(RegistrosTest, TheBarsExitAsksAboutAChangedRowAndYesStoresIt)
{
    // The screens in the table below can only edit a row they have, so one is made sure of for the
    // registers prepared here. The municipality goes to the current college's province, since that
    // is the only one its register lists.
    app.db.execute("INSERT INTO munici (provincia, municipio, nombre, cod_muni) VALUES (?, 1, 'Uno', '0001')",
                   {app.ajustes._ncolegio});
    app.db.execute("INSERT INTO cpostal (provincia, cp, poblacion, c_musaat) VALUES ('01', '01001', 'VITORIA', "
                   "'0059')");
    app.db.execute("DELETE FROM col_prof");
    app.db.execute("INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES ('00001', 'AS', 'Arquitectos')");
    const QString pregunta = "Se encontraba editando un registro\n¿Desea grabar los cambios realizados?";
    const struct {
        Pantalla<> pantalla;
        const FieldBase& campo;
        const char* texto;
    } casos[] = {
        {pantallas::colegios, colegios.domicilio, "Calle Nueva 3"},
        {pantallas::municip, munici.nombre, "Villanueva"},
        {pantallas::colProfesionales, col_prof.domicilio, "Calle Nueva 3"},
        {pantallas::cPostal, cpostal.poblacion, "NUEVA"},
        {pantallas::tablaClientes, clientes.p_domicili, "Calle Nueva 3"},
        {pantallas::tablaTecnicos, tecnicos.domicilio, "Calle Nueva 3"},
    };
    for (const auto& caso : casos) {
        // The changed round runs first and stores the new text. The unchanged round then opens
        // that row, so the value it expects to find again is the text stored just before.
        for (const bool cambiada : {true, false}) {
            SCOPED_TRACE(std::string(caso.pantalla.nombre) + (cambiada ? ", changed" : ", unchanged"));
            auto tabla = abrirRegistro<FormTabla>(caso.pantalla);
            ASSERT_TRUE(tabla);
            QApplication::setActiveWindow(tabla.get());
            clic(tabla->boton("cmdEdit"));
            ASSERT_TRUE(tabla->editable());
            // The key and the old value are taken before leaving, so that the row can be found in
            // the table by itself after the screen has closed, whatever place it has in the order
            // by then.
            const qint64 clave = tabla->fila().key();
            const QString antes = tabla->fila().value(caso.campo).toText();
            if (cambiada) {
                escribirEnCampo(*tabla, caso.campo, caso.texto);
                // The question is expected only when something was typed. In the other round the
                // script expects nothing, and the count of messages, 0 instead of 1, shows that
                // the screen closed without asking.
                guion.espera(pregunta, Respuesta::Si);
            }
            clic(tabla->boton("cmdExit"));
            EXPECT_TRUE(guion.cumplido());
            EXPECT_EQ(guion.mensajes.size(), cambiada ? 1u : 0u);
            // Emptied after each round, as the count above is of the messages of that round alone.
            guion.mensajes.clear();
            EXPECT_FALSE(tabla->isVisible());
            // The table is taken from the field itself, so the same lines check six different
            // screens. The row is selected by its key and read again from the database, which
            // tells a real save from a value left on the screen.
            const Records filas = app.db.select(*caso.campo.table(), Filter(QString(rowKey) + " = ?", {clave}));
            ASSERT_EQ(filas.size(), 1u);
            EXPECT_EQ(filas.at(0).value(caso.campo).toText(), cambiada ? QString(caso.texto) : antes);
        }
    }
}

} // namespace
} // namespace tavorix::test
