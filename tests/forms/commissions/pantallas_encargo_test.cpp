/*
 * Drives the commission screens as a user would, with clicks and typed keys, and checks what they
 * show, store and write: the DEC export dialog, the viewer, the register and the launcher of new
 * cards. Tests on PantallasEncargoTest mostly open a screen directly through abrirComo, while
 * those on DesdeMenuTest go through the main window's menu and toolbar. Both work on the shared
 * state in app, whose encargo is the current commission and is set before the screen under test
 * opens. Messages expected in guion and handlers given to alAbrirse are prepared ahead of the
 * click that brings them about.
 */
#include "clases/lista.h"
#include "clases/paginas_encargo.h"
#include "clases/pantallas/encargos.h"
#include "clases/rejilla_lineas.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "forms/commissions/ficha_nueva.h"
#include "forms/commissions/generar_dec.h"
#include "forms/commissions/lista_encargos.h"
#include "forms/commissions/ver_encargo.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/encargos/exportar_dec.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace tavorix::test {
namespace {

// Fixture for screens opened on their own, without the menu. It adds to its base nothing but a
// typed way to open a screen, so a test can call the methods of the concrete class.
class PantallasEncargoTest : public ConPantallas {
protected:
    // Screen is named by the caller, while the other two parameters are deduced from the screen's
    // descriptor. It has to be the class that the descriptor's factory really builds, because the
    // cast below is not checked at run time. A peticion left out is value-initialised, which is
    // how the tests open a screen with no commission given.
    template <class Screen, class Peticion, class Resultado>
    std::unique_ptr<Screen> abrirComo(Pantalla<Peticion, Resultado> pantalla, const Peticion& peticion = {})
    {
        // Ownership passes from the base-class pointer to the typed one without a gap: release()
        // gives the object up and the new unique_ptr takes it in the same expression, so the
        // screen is destroyed once, when the test's variable goes out of scope.
        return std::unique_ptr<Screen>(static_cast<Screen*>(abrir(pantalla, peticion).release()));
    }
};

// Exports commission 00001 into a folder that does not exist yet, then reads the file back and
// measures its lines. The stored text is given a line break first, since a break copied raw into
// the file would split a record in two and show up as lines of the wrong length.
TEST_F(PantallasEncargoTest, TheDecFileGoesIntoTheFolderAsTypedAndItsLinesKeepTheirWidth)
{
    // A line break typed in a field must not break a line of the file.
    app.db.execute("UPDATE encargos SET ob_trabajo = 'Dirección de obra' || char(13, 10) || 'y coordinación' "
                   "WHERE codigo = '00001'");
    app.encargo = {"00001", "Edificio"};
    auto dialogo = abrirComo<GenerarDec>(pantallas::genDec);
    // The expected name is worked out from the same data the dialog reads, so the test does not
    // depend on the commission's college or member number.
    const QString nombre = nombreFicheroDec(*leerDatosDec(app.db, "00001"));
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("TituloEncargo")->text(),
              "Edificio de 12 viviendas y garaje en la calle Peña de Francia");
    // The label shows the name in capitals, while the success message and the file on disk keep it
    // as nombreFicheroDec returns it.
    EXPECT_TRUE(dialogo->findChild<QLabel*>("LabelFichero")->text().endsWith(": " + nombre.toUpper()));
    EXPECT_TRUE(
        dialogo->findChild<QLineEdit*>("Directorio")->text().endsWith("DEC" + QString(QDir::separator())));

    // Typed without its final separator, the folder is still the one the file goes into.
    const QString destino = carpeta.path() + "/envios/colegio";
    dialogo->findChild<QLineEdit*>("Directorio")->setText(destino);
    // The scripted text is a part of the message, up to "no existe"; the question that follows it
    // is left out here and spelled out in the test of the folder button. The answer Si lets the
    // export create both missing levels, envios and colegio.
    guion.espera("La carpeta de ficheros DEC [" + destino + "] no existe", Respuesta::Si);
    guion.espera("Se ha grabado con éxito el fichero " + nombre);
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    // The path is joined with an explicit separator because destino was typed without one. Had the
    // export glued the two together, the file would lie in envios under a name starting with
    // "colegio" and this open would fail.
    QFile fichero(destino + '/' + nombre);
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    // Lines end in CR and LF, so splitting at the LF leaves the CR at the end of each piece, and
    // the LF that closes the file yields one last empty piece.
    const QList<QByteArray> lineas = fichero.readAll().split('\n');
    // Guards the loop below, which would pass without checking anything if the file were empty.
    ASSERT_GT(lineas.size(), 5);
    // The bound leaves out the last piece, the empty one after the final LF, which is checked on
    // its own afterwards.
    for (int i = 0; i + 1 < lineas.size(); ++i)
        EXPECT_EQ(lineas[i].size(), 256) << "line " << i + 1; // 255 and the CR
    EXPECT_TRUE(lineas.back().isEmpty());
    EXPECT_FALSE(dialogo->isVisible());
}

// Runs without a current commission, so both the code and the destination start empty. Aceptar has
// to stop at the missing destination; then the folder browser is tried on the same dialog, which
// is still open.
TEST_F(PantallasEncargoTest, TheDecDialogAsksForAFolderAndStaysOpenWithoutOne)
{
    auto dialogo = abrirComo<GenerarDec>(pantallas::genDec);
    EXPECT_TRUE(dialogo->findChild<QLineEdit*>("TextoDato")->text().isEmpty());
    guion.espera("No se ha seleccionado el destino del fichero a generar");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    EXPECT_TRUE(dialogo->isVisible());

    // The folder browser says what the folder is for, and starts at the folder DEC of the data.
    QDir().mkpath(carpetaDecPorDefecto(app.carpetas));
    // Queues the answer of the next browser: one path is a folder chosen, while an empty list, as
    // used further down, is the browser cancelled.
    guion.elige({carpeta.path()});
    clic(dialogo->findChild<QToolButton*>("GuardarComo"));
    // back() on an empty vector is undefined behaviour, so the test stops here if the browser was
    // not asked for.
    ASSERT_FALSE(guion.peticiones.empty());
    EXPECT_EQ(guion.peticiones.back().titulo, "Seleccione el directorio");
    EXPECT_EQ(guion.peticiones.back().texto, "Carpeta de ficheros DEC");
    EXPECT_EQ(guion.peticiones.back().inicial, carpetaDecPorDefecto(app.carpetas));
    // The chosen path comes back without a final separator; the dialog adds it and shows the path
    // with the platform's own separators.
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("Directorio")->text(),
              QDir::toNativeSeparators(carpeta.path() + '/'));
}

// The search stands on the code in the box; cancelled, it still loads the commission typed there.
TEST_F(PantallasEncargoTest, TheDecSearchStandsOnTheCodeTypedAndLoadsItEvenWhenCancelled)
{
    app.encargo = {"00001", "Edificio"};
    auto dialogo = abrirComo<GenerarDec>(pantallas::genDec);
    auto* codigo = dialogo->findChild<QLineEdit*>("TextoDato");
    // Keyboard focus needs an active window, so the dialog is activated before the box takes the
    // focus and the keys are typed.
    QApplication::setActiveWindow(dialogo.get());
    codigo->setFocus();
    // With the old code selected, the typed digits replace it; otherwise they would be added to
    // the 00001 already in the box.
    codigo->selectAll();
    teclear("00002");
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("TituloEncargo")->text(),
              "Edificio de 12 viviendas y garaje en la calle Peña de Francia")
        << "typed, not yet loaded";
    // Declared outside the handler because the list is gone by the time clic returns; the handler
    // copies the code out while the list is still open.
    QString enLaLista;
    // Registered before the click, since the list runs inside that click and has to be closed by
    // the handler for clic to return.
    alAbrirse([&enLaLista](QWidget& ventana) {
        // A cast to a reference throws std::bad_cast if another kind of window opens, which fails
        // the test at once instead of going on with a null pointer.
        auto& lista = dynamic_cast<FormLista&>(ventana);
        enLaLista = lista.codigoActual();
        clic(lista.boton("CmdCancelar"));
    });
    clic(dialogo->findChild<QToolButton*>("CmdLocate"));
    EXPECT_EQ(enLaLista, "00002");
    EXPECT_EQ(codigo->text(), "00002");
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("TituloEncargo")->text(), "Reforma de cubierta en Béjar");
    // The name joins the college in two digits, the member's number in five and the commission's
    // code: 37, 01204 and 00002 give 370120400002.
    EXPECT_TRUE(
        dialogo->findChild<QLabel*>("LabelFichero")->text().endsWith("se denominará: 370120400002.DEC"));
}

// The folder button starts at the folder typed; one that is missing is made on consent, and a browser cancelled
// leaves the destination as typed.
TEST_F(PantallasEncargoTest, TheDecFolderButtonStartsAtTheFolderTypedAndMakesItOnConsent)
{
    app.encargo = {"00001", "Edificio"};
    auto dialogo = abrirComo<GenerarDec>(pantallas::genDec);
    auto* destino = dialogo->findChild<QLineEdit*>("Directorio");
    // Kept without a final separator, as the plain path used for the checks on disk; tecleado
    // below is the same folder in the form a user types it.
    const QString falta = carpeta.path() + "/envios";
    const QString tecleado = QDir::toNativeSeparators(falta) + QDir::separator();
    destino->setText(tecleado);
    // The folder is named as typed, its final separator included.
    guion.espera("La carpeta de ficheros DEC [" + tecleado +
                     "] no existe\n¿Permite que TAVORIX cree dicha carpeta?",
                 Respuesta::Si);
    guion.elige({});
    clic(dialogo->findChild<QToolButton*>("GuardarComo"));
    // Stops the test if the question was not asked, so the lines that read the last message have
    // one to read.
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Carpeta DEC inexistente");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_TRUE(QDir(falta).exists());
    ASSERT_FALSE(guion.peticiones.empty());
    // Both sides are brought to one form first: native separators become slashes and cleanPath
    // drops the final one, so what is compared is the folder and not its spelling.
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(guion.peticiones.back().inicial)), falta);
    // The cancelled browser must not touch the box, although the folder has been created in the
    // meantime.
    EXPECT_EQ(destino->text(), tecleado);
}

// While the free space is read a notice names the destination's drive, and the program's own folder is the
// same afterwards.
TEST_F(PantallasEncargoTest, TheDecExportTellsItChecksTheSpaceAndLeavesTheCurrentFolder)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    // Taken before the dialog opens, so a change of the process's current folder at any step of
    // the export would show in the comparison at the end.
    const QString antes = QDir::currentPath();
    auto dialogo = abrirComo<GenerarDec>(pantallas::genDec);
    dialogo->findChild<QLineEdit*>("Directorio")
        ->setText(QDir::toNativeSeparators(carpeta.path()) + QDir::separator());
    guion.espera("Se ha grabado con éxito el fichero 370120400002.dec");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    // The notice is transient and is looked up among the collected notas; the check comes first
    // because front() needs at least one entry.
    ASSERT_FALSE(guion.notas.isEmpty());
    // The match stops before the drive, whose name depends on where the temporary folder lies. The
    // leading blank belongs to the notice's text.
    EXPECT_TRUE(guion.notas.front().startsWith(" Comprobando espacio en: "))
        << guion.notas.front().toStdString();
    EXPECT_EQ(QDir::currentPath(), antes);
    // On disk the extension is in small letters, unlike the .DEC that the dialog's label shows.
    EXPECT_TRUE(QFile::exists(carpeta.filePath("370120400002.dec")));
}

// A folder typed without the folders above it is one of the working folder, whatever folder the program was
// started from.
TEST_F(PantallasEncargoTest, TheDecExportWritesIntoAFolderTypedWithoutItsPathUnderTheWorkingFolder)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    const QString enviados = QDir(app.carpetas.trabajo).filePath("enviados");
    // The premise of the test: if the current folder were the working folder, a path resolved
    // against either would give the same place, and the two checks at the end could not tell them
    // apart.
    ASSERT_NE(QDir::current(), QDir(app.carpetas.trabajo));
    auto dialogo = abrirComo<GenerarDec>(pantallas::genDec);
    dialogo->findChild<QLineEdit*>("Directorio")->setText("enviados/");
    // The text stops at the bracket, so the check does not fix how the folder is spelled in the
    // question. The two messages are scripted in the order they come: first the consent to create
    // the folder, then the success.
    guion.espera("La carpeta de ficheros DEC [", Respuesta::Si)
        .espera("Se ha grabado con éxito el fichero 370120400002.dec");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(QFile::exists(enviados + "/370120400002.dec"));
    // The counterpart of the check above: nothing called enviados may appear under the process's
    // current folder.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("enviados")));
}

// A folder typed in other capitals than those it has is the folder that is there: the file goes into the
// working folder's DEC, with no question about a folder to create and no second folder beside it.
TEST_F(PantallasEncargoTest, TheDecExportFindsTheFolderTypedInOtherCapitals)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    // Creates the folder as DEC, the spelling that the typed "dec" has to be matched with.
    QDir().mkpath(carpetaDecPorDefecto(app.carpetas));
    auto dialogo = abrirComo<GenerarDec>(pantallas::genDec);
    auto* destino = dialogo->findChild<QLineEdit*>("Directorio");
    destino->setFocus();
    destino->selectAll();
    // The path is typed in full with the last folder in small letters, which a file system that
    // tells capitals apart would take for a folder that does not exist.
    teclear(QDir(app.carpetas.trabajo).filePath("dec") + '/');
    guion.espera("Se ha grabado con éxito el fichero 370120400002.dec");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(QFile::exists(carpetaDecPorDefecto(app.carpetas) + "/370120400002.dec"));
    // Lists the real subfolders without "." and "..". The filter ignores capitals, so a "dec"
    // created beside "DEC" would come out as a second entry and break the comparison.
    const QStringList carpetas = QDir(app.carpetas.trabajo).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(carpetas.filter("dec", Qt::CaseInsensitive), QStringList{"DEC"});
}

// The commission's file already in the folder under other capitals, as an earlier edition wrote it, is the
// file of that name: the export overwrites it, and no second file is left beside it.
TEST_F(PantallasEncargoTest, TheDecExportOverwritesItsFileWrittenInOtherCapitals)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    const QDir destino(carpeta.filePath("envios"));
    // mkpath(".") creates the very folder that the QDir stands for, along with any missing
    // parents.
    ASSERT_TRUE(destino.mkpath("."));
    {
        // The inner block ends the life of the QFile, which flushes and closes it, so the old
        // content is on disk before the export looks at the folder.
        QFile viejo(destino.filePath("370120400002.DEC"));
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("de la exportación anterior\r\n");
    }
    auto dialogo = abrirComo<GenerarDec>(pantallas::genDec);
    auto* caja = dialogo->findChild<QLineEdit*>("Directorio");
    caja->setFocus();
    caja->selectAll();
    teclear(destino.path() + '/');
    guion.espera("Se ha grabado con éxito el fichero 370120400002.dec");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    // One entry, still with its old capitals: the export writes into the file that is there and
    // does not rename it to the small-letter name of its message.
    EXPECT_EQ(destino.entryList(QDir::Files), QStringList{"370120400002.DEC"});
    QFile escrito(destino.filePath("370120400002.DEC"));
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    const QByteArray contenido = escrito.readAll();
    // Shows that the old content was replaced and not appended to; the remainder below would also
    // give away any leftover bytes that are not whole lines.
    EXPECT_FALSE(contenido.startsWith("de la exportación anterior"));
    // A record takes 255 characters plus CR and LF, 257 bytes, so a file made of whole records
    // leaves no remainder.
    EXPECT_EQ(contenido.size() % 257, 0) << "lines of 255 characters and their line ends";
}

// Without a current commission the dialog names no file and offers no folder; Cancelar stores and writes
// nothing.
TEST_F(PantallasEncargoTest, TheDecDialogWithoutACommissionNamesNoFileAndCancelarLeavesNoTrace)
{
    auto vacio = abrirComo<GenerarDec>(pantallas::genDec);
    // The label ends at the colon, which shows that no name, not even an incomplete one, follows
    // it.
    EXPECT_TRUE(vacio->findChild<QLabel*>("LabelFichero")->text().endsWith("se denominará:"));
    for (const char* caja : {"TituloEncargo", "ObjetoEncargo", "Directorio"})
        EXPECT_TRUE(vacio->findChild<QLineEdit*>(caja)->text().isEmpty()) << caja;
    // The code and the folder are typed; the title and the object are only shown.
    for (const auto& [caja, soloLectura] : {std::pair{"TextoDato", false}, std::pair{"Directorio", false},
                                            std::pair{"TituloEncargo", true}, std::pair{"ObjetoEncargo", true}})
        EXPECT_EQ(vacio->findChild<QLineEdit*>(caja)->isReadOnly(), soloLectura) << caja;
    // A search given up with the box empty loads nothing.
    alAbrirse([](QWidget& lista) { clic(dynamic_cast<FormLista&>(lista).boton("CmdCancelar")); });
    clic(vacio->findChild<QToolButton*>("CmdLocate"));
    EXPECT_TRUE(vacio->findChild<QLineEdit*>("TextoDato")->text().isEmpty());
    EXPECT_TRUE(vacio->findChild<QLabel*>("LabelFichero")->text().endsWith("se denominará:"));
    EXPECT_TRUE(vacio->findChild<QLineEdit*>("Directorio")->text().isEmpty());

    // A second dialog is opened with a commission current, so that Cancelar is tried where there
    // really is something that could be stored and written.
    app.encargo = {"00001", "Edificio"};
    auto dialogo = abrirComo<GenerarDec>(pantallas::genDec);
    const QString destino = dialogo->findChild<QLineEdit*>("Directorio")->text();
    // The offered folder may carry a final separator and native slashes, so both paths are cleaned
    // before they are compared.
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(destino)),
              QDir::cleanPath(carpetaDecPorDefecto(app.carpetas)));
    // The folder is created so that the last check means something: listing a folder that does not
    // exist would give an empty list as well.
    QDir().mkpath(carpetaDecPorDefecto(app.carpetas));
    clic(dialogo->findChild<QPushButton*>("CmdCancelar"));
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_TRUE(guion.mensajes.empty());
    // dec is the table that keeps the exported texts; zero rows show that leaving the dialog
    // stored none.
    EXPECT_EQ(app.db.count(dec), 0);
    EXPECT_TRUE(QDir(carpetaDecPorDefecto(app.carpetas)).entryList(QDir::Files).isEmpty());
}

// Opened without a current commission, the dialog names the file of a commission picked in the search but takes
// no folder for it: Aceptar asks for one and stays open, writing nothing.
TEST_F(PantallasEncargoTest, ACommissionPickedInTheEmptyDecDialogStillNeedsAFolder)
{
    auto dialogo = abrirComo<GenerarDec>(pantallas::genDec);
    alAbrirse([](QWidget& lista) {
        // Rows count from 0, so row 1 is the second commission, 00002.
        clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 1);
        aceptarLista(lista);
    });
    clic(dialogo->findChild<QToolButton*>("CmdLocate"));
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("TextoDato")->text(), "00002");
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("TituloEncargo")->text(), "Reforma de cubierta en Béjar");
    EXPECT_TRUE(
        dialogo->findChild<QLabel*>("LabelFichero")->text().endsWith("se denominará: 370120400002.DEC"));
    // The contrast with a dialog opened on a current commission, which offers the default folder
    // from the start and keeps it when another one is picked.
    EXPECT_TRUE(dialogo->findChild<QLineEdit*>("Directorio")->text().isEmpty());
    // Picking a commission in the dialog's search does not make it the program's current one.
    EXPECT_TRUE(app.encargo.codigo.isEmpty());

    guion.espera("No se ha seleccionado el destino del fichero a generar");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "ADVERTENCIA");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(app.db.count(dec), 0);
}

// A missing destination that the user does not let the program make ends the export before anything is
// stored or written; the dialog stays open on what he typed.
TEST_F(PantallasEncargoTest, ADecFolderRefusedOnAceptarStoresAndWritesNothing)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    auto dialogo = abrirComo<GenerarDec>(pantallas::genDec);
    auto* destino = dialogo->findChild<QLineEdit*>("Directorio");
    // Typed with its final separator and kept in that form, so the end of the test can check that
    // the box was not rewritten.
    const QString falta = QDir::toNativeSeparators(carpeta.path() + "/envios") + QDir::separator();
    destino->setText(falta);
    // Aceptar names the folder without its final separator, although it was typed with one; the
    // folder button's question keeps the separator.
    guion.espera("La carpeta de ficheros DEC [" + QDir::toNativeSeparators(carpeta.path() + "/envios") +
                     "] no existe\n¿Permite que TAVORIX cree dicha carpeta?",
                 Respuesta::No);
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    // Just the question counts here: a second message would mean that the export had gone on after
    // the refusal.
    EXPECT_EQ(guion.mensajes.size(), 1u) << "neither the space nor the success is told";
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(destino->text(), falta);
    // Checked on disk as well as in the table below, since the export leaves traces in both
    // places.
    EXPECT_FALSE(QDir(carpeta.path() + "/envios").exists());
    EXPECT_EQ(app.db.count(dec), 0);
}

// Wherever the commission's pages are carried they open on its data, and the tab of the clients, the authors or
// the directors hands the keyboard to that page's grid.
TEST_F(PantallasEncargoTest, TheCommissionsPagesOpenOnItsDataAndAGridsTabGivesItTheFocus)
{
    cargarDocumentos(app);
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    // Pairs a name, used to label failures, with a function that opens the card. The functions run
    // inside the loop, so a card is built in its own turn and destroyed at the end of it, before
    // the next one opens.
    const struct {
        const char* pantalla;
        std::function<std::unique_ptr<Formulario>()> abrirla;
    } casos[] = {
        {"ficha_certificado", [&] { return abrir(Ficha{"ficha_certificado"}, Apertura{Accion::Ver}); }},
        {"ficha_estudio", [&] { return abrir(Ficha{"ficha_estudio"}, Apertura{Accion::Ver}); }},
        {"ficha_finalobra", [&] { return abrir(Ficha{"ficha_finalobra"}, Apertura{Accion::Ver}); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla);
        std::unique_ptr<Formulario> ficha = caso.abrirla();
        // Stops before the null pointer is used; SCOPED_TRACE above tells which card it was.
        ASSERT_TRUE(ficha);
        // Searched by type alone, so the test does not depend on the name the pages have inside a
        // given card.
        auto* paginas = ficha->findChild<PaginasEncargo*>();
        ASSERT_TRUE(paginas);
        // Page 2 is the one titled "Datos del Encargo".
        EXPECT_EQ(paginas->currentIndex(), 2);
        // Without an active window QApplication::focusWidget() would return null after the clicks
        // on the tabs.
        QApplication::setActiveWindow(ficha.get());
        // Pages 0, 3 and 4 are those of the clients, the authors and the directors. Page 1, the
        // members, and page 2, the data, are left out of this check.
        for (int pagina : {0, 3, 4}) {
            // The click goes to the middle of the tab, as a user would do it, and not through
            // setCurrentIndex, since it is the use of the tab that this test is about.
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                              paginas->tabBar()->tabRect(pagina).center());
            auto* rejilla = qobject_cast<QTableView*>(QApplication::focusWidget());
            ASSERT_TRUE(rejilla) << pagina;
            // Makes sure that the grid is the one on the page just opened and not one left with
            // the focus by the turn before.
            EXPECT_TRUE(paginas->widget(pagina)->isAncestorOf(rejilla)) << pagina;
        }
    }
}

// The commission's pages that the viewer and the papers' cards carry name the commission on their page of its
// data, in the box the cards read it from to print by the commission.
TEST_F(PantallasEncargoTest, TheCommissionsPagesOfEachCardShowItsCodeInTheCommissionsCodeBox)
{
    cargarDocumentos(app);
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    // The same layout as in the test above, with the viewer added; that one is opened on a
    // commission's code, and the three cards through an Apertura to look at a paper.
    const struct {
        const char* pantalla;
        std::function<std::unique_ptr<Formulario>()> abrirla;
    } casos[] = {
        {"verencargo", [&] { return abrir(pantallas::verEncargo, {"00002"}); }},
        {"ficha_certificado", [&] { return abrir(Ficha{"ficha_certificado"}, Apertura{Accion::Ver}); }},
        {"ficha_estudio", [&] { return abrir(Ficha{"ficha_estudio"}, Apertura{Accion::Ver}); }},
        {"ficha_finalobra", [&] { return abrir(Ficha{"ficha_finalobra"}, Apertura{Accion::Ver}); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla);
        std::unique_ptr<Formulario> ficha = caso.abrirla();
        ASSERT_TRUE(ficha);
        auto* paginas = ficha->findChild<PaginasEncargo*>();
        ASSERT_TRUE(paginas);
        // Goes to the page by its tab, whichever page the screen opened on.
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(2).center());
        EXPECT_EQ(paginas->tabText(2), "Datos del Encargo");
        auto* codigo = paginas->findChild<QLineEdit*>("codigoexpte");
        ASSERT_TRUE(codigo);
        EXPECT_EQ(codigo->text(), "00002");
        QString etiqueta;
        // A label knows its buddy but a box does not know its label, so the labels are gone
        // through until one points at the box. If none did, etiqueta would stay empty and the
        // comparison would fail.
        for (auto* rotulo : paginas->findChildren<QLabel*>())
            if (rotulo->buddy() == codigo)
                etiqueta = rotulo->text();
        EXPECT_EQ(etiqueta, "Código Encargo");
    }
}

// Opens the viewer on 00002 while 00001 is current, and then without a code. The first part covers
// what is shown and which boxes are disabled, the currency's picture and the company's name; the
// second covers the fall-back to the current commission, the pin, and the refusal when there is no
// commission at all.
TEST_F(PantallasEncargoTest, TheViewerShowsTheCommissionItWasGivenAndItsCompany)
{
    // 'J' marks the members of this commission as acting through a company, which is what makes
    // the label soc_nombre appear on their page.
    app.db.execute("UPDATE enc_apas SET apa_soc = 'J', soc_nombre = 'Arquitectura Técnica Tormes, S.L.P.' "
                   "WHERE codigo = '00002'");
    const QString objeto = "Dirección de la ejecución material y coordinación de seguridad y salud de la "
                           "reforma de cubierta";
    app.db.execute("UPDATE encargos SET ob_trabajo = ?, moneda = 'Euro' WHERE codigo = '00002'", {objeto});
    // A different commission is made current on purpose, so that showing 00002 proves that the
    // code given wins over it.
    app.encargo = {"00001", "Edificio"};
    auto visor = abrirComo<VerEncargo>(pantallas::verEncargo, {"00002"});
    // A screen may close itself while it opens; going on with it would then check widgets that
    // were never filled.
    ASSERT_FALSE(visor->cerradoAlAbrir());
    EXPECT_EQ(visor->windowTitle(), "Datos del Encargo: Reforma de cubierta en Béjar");
    PaginasEncargo* paginas = visor->paginas();
    EXPECT_EQ(paginas->currentIndex(), 2);
    EXPECT_EQ(paginas->findChild<QLineEdit*>("codigoexpte")->text(), "00002");
    EXPECT_EQ(paginas->findChild<QLineEdit*>("ob_trabajo")->text(), objeto) << "shown whole";
    EXPECT_EQ(paginas->tabText(5), "Datos Económicos");
    // The economic data it adds are disabled; the summary's own boxes are there to be read.
    for (const char* campo : {"pem", "moneda", "honorarios", "porc_p_pag", "primer_pag", "desplazam", "visitas",
                              "liq_honor", "obra_ofici", "cobro_col"})
        EXPECT_FALSE(paginas->findChild<QWidget*>(campo)->isEnabled()) << campo;
    EXPECT_FALSE(paginas->findChild<QWidget*>("e_sigla")->isEnabled());
    EXPECT_TRUE(paginas->findChild<QLineEdit*>("ob_trabajo")->isReadOnly());
    // Commission 00002 has no rows in this grid; the same grid has one for 00001 further down, so
    // the zero is a fact of the data and not of an unfilled grid.
    EXPECT_EQ(paginas->findChild<QTableView*>("promotores")->model()->rowCount(), 0);

    // Turning to the economic page shows the picture of the commission's currency.
    app.db.execute("UPDATE moneda SET imagen = '', bmp = ? WHERE abreviado = 'Euro'",
                   {cuadroEnBase64(Qt::red)});
    auto* pestanas = paginas->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(5).center());
    const QPixmap imagen = visor->findChild<QLabel*>("ImagenMoneda")->pixmap();
    ASSERT_FALSE(imagen.isNull());
    // The pixel in the middle is taken, away from the edges, so scaling or a border would not
    // change the colour compared.
    EXPECT_EQ(imagen.toImage().pixelColor(imagen.width() / 2, imagen.height() / 2), QColor(Qt::red));

    auto* sociedad = paginas->findChild<QLabel*>("soc_nombre");
    // The label sits on page 1, which is not in front yet, and a widget on a hidden page is not
    // visible in Qt whatever its own state.
    EXPECT_FALSE(sociedad->isVisible());
    paginas->setCurrentIndex(1);
    EXPECT_TRUE(sociedad->isVisible());
    EXPECT_EQ(sociedad->text(), "Arquitectura Técnica Tormes, S.L.P.");

    // The current commission, when none is given; a pin clicked twice leaves it as it was.
    auto actual = abrirComo<VerEncargo>(pantallas::verEncargo);
    EXPECT_EQ(actual->referencia(), "00001");
    EXPECT_EQ(actual->paginas()->findChild<QTableView*>("promotores")->model()->rowCount(), 1);
    actual->paginas()->setCurrentIndex(1);
    // Page 1 is in front here, so unlike the check on the first viewer this one tells that the
    // label itself is hidden: the members of 00001 do not act through a company.
    EXPECT_FALSE(actual->paginas()->findChild<QLabel*>("soc_nombre")->isVisible());
    auto* ancla = actual->findChild<QToolButton*>("Anclaje1");
    EXPECT_EQ(ancla->toolTip(), "Sin anclar en el escritorio");
    clic(ancla);
    EXPECT_TRUE(actual->anclado());
    EXPECT_EQ(ancla->toolTip(), "Anclado en el escritorio");
    clic(ancla);
    EXPECT_FALSE(actual->anclado());
    EXPECT_EQ(ancla->toolTip(), "Sin anclar en el escritorio");
    // Unpinning has to take back the window flag that keeps the viewer at the bottom, and not just
    // the button's state and its tip.
    EXPECT_FALSE(actual->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));

    // With no code given and no current commission there is nothing to show; the viewer says so
    // and reports itself as closed while opening.
    app.encargo = {};
    guion.espera("No hay Encargos registrados");
    EXPECT_TRUE(abrir(pantallas::verEncargo)->cerradoAlAbrir());
}

// The summary shows the site's street through a box of 29 characters: a longer street is shown cut there, the
// number, floor and door beside it whole.
TEST_F(PantallasEncargoTest, TheSummaryShowsTheStreetInTwentyNineCharacters)
{
    const QString calle = "Avenida de los Maristas y de San Vicente"; // 40
    app.db.execute("UPDATE encargos SET emplazam = ?, e_num = '123', e_piso = '4', e_puerta = 'B' "
                   "WHERE codigo = '00002'",
                   {calle});
    auto visor = abrirComo<VerEncargo>(pantallas::verEncargo, {"00002"});
    ASSERT_FALSE(visor->cerradoAlAbrir());
    PaginasEncargo* paginas = visor->paginas();
    // left(29) ends on the blank after "y de", so the box holds "Avenida de los Maristas y de "
    // with that blank; the comparison is exact and would fail on a trimmed text.
    EXPECT_EQ(paginas->findChild<QLineEdit*>("emplazam")->text(), calle.left(29));
    EXPECT_EQ(paginas->findChild<QLineEdit*>("e_num")->text(), "123");
    EXPECT_EQ(paginas->findChild<QLineEdit*>("e_piso")->text(), "4");
    EXPECT_EQ(paginas->findChild<QLineEdit*>("e_puerta")->text(), "B");
}

// Given a code, as the economic history opens it, the viewer is a modal window with a minimise button and no
// maximise one, on that commission whichever is current. Without a commission it says so, as a warning, and
// does not open.
TEST_F(PantallasEncargoTest, TheViewerOfAGivenCommissionIsModalAndWithoutOneWarnsAndStaysClosed)
{
    // The current commission differs from the one asked for below, so reading 00001 in the viewer
    // shows that the request decides.
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    bool visto = false;
    alAbrirse([&](QWidget& ventana) {
        auto* visor = qobject_cast<VerEncargo*>(&ventana);
        // An ASSERT inside a lambda leaves the lambda and not the test. visto is set after it, so
        // the check that follows the opening also catches a window of the wrong class.
        ASSERT_TRUE(visor);
        visto = true;
        EXPECT_NE(visor->windowModality(), Qt::NonModal);
        EXPECT_TRUE(visor->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(visor->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(visor->referencia(), "00001");
        EXPECT_EQ(visor->paginas()->findChild<QLineEdit*>("codigoexpte")->text(), "00001");
        // The handler has to close the viewer, because the modal call that opened it returns when
        // the viewer is closed.
        clic(visor->findChild<QPushButton*>("Cmdaceptar1"));
    });
    // Goes through the registry, as another screen of the program would, and not through the
    // fixture's abrir, since the modality under test belongs to this way of opening.
    app.registro.abrir(app, pantallas::verEncargo, {"00001"});
    // Without this check the test would pass with nothing verified if no window had opened.
    ASSERT_TRUE(visto);

    // With the table empty even a code given explicitly finds nothing, so the viewer has to refuse
    // just as it does without a code.
    app.db.execute("DELETE FROM encargos");
    guion.espera("No hay Encargos registrados");
    EXPECT_TRUE(abrir(pantallas::verEncargo, {"00001"})->cerradoAlAbrir());
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::Aceptar);
}

// Carried by a document's card with the members bound to their view with the members' data, the summary still
// names the company of members acting through one, once the user turns to their page.
TEST_F(PantallasEncargoTest, TheSummaryBoundToAnotherMembersViewStillNamesTheirCompany)
{
    app.db.execute("UPDATE enc_apas SET apa_soc = 'J', soc_nombre = 'Arquitectura Técnica Tormes, S.L.P.' "
                   "WHERE codigo = '00002'");
    // The pages are built on their own, without a card around them, and are given the names of the
    // views that feed the clients' and the members' grids.
    PaginasEncargo paginas(app, {"vrencargo_clie", "vrencargo_apas_datos"});
    mostrarActiva(paginas);
    ASSERT_TRUE(paginas.cargar("00002"));
    auto* sociedad = paginas.findChild<QLabel*>("soc_nombre");
    ASSERT_TRUE(sociedad);
    // Right after loading another page is in front, so the label is hidden even though this
    // commission has a company.
    EXPECT_FALSE(sociedad->isVisible());
    QTest::mouseClick(paginas.tabBar(), Qt::LeftButton, {}, paginas.tabBar()->tabRect(1).center());
    EXPECT_TRUE(sociedad->isVisible());
    EXPECT_EQ(sociedad->text(), "Arquitectura Técnica Tormes, S.L.P.");
    // The grid bound to the other view is still filled: one member belongs to 00002.
    EXPECT_EQ(paginas.colegiados()->model()->rowCount(), 1);

    ASSERT_TRUE(paginas.cargar("00001"));
    // Goes to page 2 and back because page 1 is already in front, and a click on the current tab
    // is no change of page. The label must lose the company of the commission loaded before.
    QTest::mouseClick(paginas.tabBar(), Qt::LeftButton, {}, paginas.tabBar()->tabRect(2).center());
    QTest::mouseClick(paginas.tabBar(), Qt::LeftButton, {}, paginas.tabBar()->tabRect(1).center());
    EXPECT_FALSE(sociedad->isVisible());
}

// With a point for decimals and a comma for thousands in the settings, the viewer and the commission card show
// the shares, member numbers and amounts with them.
TEST_F(PantallasEncargoTest, TheViewerAndTheCardShowNumbersWithTheSettingsMarks)
{
    // Set before the screens open, since these are the marks with which they write their numbers.
    app.ajustes._separadordec = ".";
    app.ajustes._separadormiles = ",";
    // The amounts have four digits before the decimals, so both marks appear in one text: 1234.56
    // becomes 1,234.56.
    app.db.execute("UPDATE encargos SET cuota_i_p = 1234.56, honorarios = 2500.75 WHERE codigo = '00001'");
    app.encargo = {"00001", "Edificio"};
    auto visor = abrirComo<VerEncargo>(pantallas::verEncargo);
    ASSERT_FALSE(visor->cerradoAlAbrir());
    PaginasEncargo* paginas = visor->paginas();
    // Reads a cell through the model of the page's first grid and trims it, because it is the
    // number that matters here and not the blanks around it.
    const auto celda = [&](int pagina, int fila, int columna) {
        const QTableView* vista = paginas->widget(pagina)->findChildren<QTableView*>().front();
        return vista->model()->index(fila, columna).data().toString().trimmed();
    };
    // A share of 75 with three decimals, not seventy-five thousand: here the point is the decimal
    // mark.
    EXPECT_EQ(celda(0, 0, 1), "75.000");
    EXPECT_EQ(celda(1, 1, 1), "40.000");
    // The opposite case: the member's number 3310, where the comma separates the thousands.
    EXPECT_EQ(celda(3, 0, 2), "3,310");
    EXPECT_EQ(paginas->findChild<QLineEdit*>("cuota_i_p")->text(), "1,234.56");
    EXPECT_EQ(paginas->findChild<QLineEdit*>("honorarios")->text(), "2,500.75");
    // Closes the viewer before the commission card is opened on the same record.
    visor->terminar();

    auto ficha = abrirComo<FichaEncargo>(pantallas::fichaEncargo, Apertura{Accion::Editar, "00001"});
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    EXPECT_EQ(ficha->rejilla(FichaEncargo::Clientes)->model()->index(0, 1).data().toString().trimmed(),
              "75.000");
    // The card's box is called Honorarios and the viewer's honorarios. findChild tells capitals
    // apart, so the two names cannot be exchanged.
    EXPECT_EQ(ficha->findChild<QLineEdit*>("Honorarios")->text(), "2,500.75");
    EXPECT_EQ(ficha->findChild<QLineEdit*>("cuota_i_p")->text(), "1,234.56");
}

// Fixture for tests that start from the main window, held in ventana. Screens opened from its menu
// live in frames inside it, which is why these tests look for them with abierta and do not own
// them.
class DesdeMenuTest : public ConVentana {};

// Follows the viewer opened from the menu through its life: where its frame lies, how its figures
// are written, and that it keeps its commission when another becomes current. Its menu entry and
// its toolbar button stay disabled until it is closed.
TEST_F(DesdeMenuTest, TheMenusViewerKeepsItsCommissionShowsItsFiguresAndLeavesTheMenuAndButtonOffMeanwhile)
{
    app.encargo = {"00001", "Edificio"};
    const QString ruta = "Documentos/Ver Encargo actual";
    elegirDelMenu(ruta);
    auto* visor = abierta<VerEncargo>();
    ASSERT_TRUE(visor);
    EXPECT_FALSE(visor->isModal());
    // A screen shown inside the main window has the subwindow as its parent, so this cast also
    // tells an inner screen from a window of its own.
    auto* marco = qobject_cast<QMdiSubWindow*>(visor->parentWidget());
    ASSERT_TRUE(marco) << "inside the main window";
    EXPECT_TRUE(marco->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(marco->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(marco->pos(), QPoint(0, 0)) << "at the top left corner";
    EXPECT_EQ(visor->windowTitle(),
              "Datos del Encargo: Edificio de 12 viviendas y garaje en la calle Peña de Francia");
    // The toolbar makes the button for an action itself; widgetForAction is the way from the
    // action, which has a name, to the button that is clicked.
    auto* boton = qobject_cast<QToolButton*>(
        ventana->barra()->widgetForAction(ventana->barra()->findChild<QAction*>("CmdVerEncargo")));
    ASSERT_TRUE(boton);
    EXPECT_FALSE(entradaDelMenu(ruta)->isEnabled());
    EXPECT_FALSE(boton->isEnabled());

    // The shares with three decimals, the member number with its thousands, the charges with two decimals.
    PaginasEncargo* paginas = visor->paginas();
    // With no grid named it takes the first one on the page. The page of the clients has a second,
    // promotores, and that one has to be asked for by its name.
    auto celda = [&](int pagina, int fila, int columna, const char* rejilla = "") {
        QTableView* vista = *rejilla ? paginas->findChild<QTableView*>(rejilla)
                                     : paginas->widget(pagina)->findChildren<QTableView*>().front();
        return vista->model()->index(fila, columna).data().toString().trimmed();
    };
    auto* pestanas = paginas->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(0).center());
    EXPECT_EQ(celda(0, 0, 1), "75,000");
    // Asks the viewer, and not the application, which of its widgets holds the focus; that works
    // whether or not its window is the active one.
    EXPECT_EQ(visor->focusWidget(), paginas->findChild<QTableView*>("promotores"))
        << "the clients', then these";
    EXPECT_EQ(celda(0, 0, 1, "promotores"), "100,000");
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
    EXPECT_EQ(celda(1, 1, 1), "40,000");
    for (int pagina : {3, 4}) {
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(pagina).center());
        auto* rejilla = qobject_cast<QTableView*>(visor->focusWidget());
        ASSERT_TRUE(rejilla) << pagina;
        EXPECT_TRUE(paginas->widget(pagina)->isAncestorOf(rejilla)) << pagina;
        // The member's number 3310 with the point as thousands mark, while the shares above use
        // the comma for their decimals.
        EXPECT_EQ(rejilla->model()->index(0, 2).data().toString().trimmed(), "3.310") << pagina;
    }

    // Another commission made current meanwhile: coming back to the viewer still shows its own.
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    // A separate window takes the activation away and the main window gets it back, which
    // reproduces the user leaving the program and returning to it. If the viewer reloaded the
    // current commission at that moment, it would now show 00002.
    QWidget otra;
    otra.show();
    QApplication::setActiveWindow(&otra);
    QApplication::setActiveWindow(ventana.get());
    QApplication::processEvents();
    EXPECT_EQ(visor->windowTitle(),
              "Datos del Encargo: Edificio de 12 viviendas y garaje en la calle Peña de Francia");
    EXPECT_EQ(paginas->findChild<QLineEdit*>("codigoexpte")->text(), "00001");

    clic(visor->findChild<QAbstractButton*>("Cmdaceptar1"));
    // Closing the viewer enables both ways of opening it again.
    EXPECT_TRUE(entradaDelMenu(ruta)->isEnabled());
    EXPECT_TRUE(boton->isEnabled());
}

// Follows the dialog through its ways to get a commission and its ways to fail. A pick in the
// search loads at once, a typed code waits for Aceptar, and three attempts to export fail in turn:
// an unknown code, an empty destination and a folder that the user does not want created.
TEST_F(PantallasEncargoTest, TheDecSearchLoadsTheChosenCommissionAndAnUnknownCodeIsRefused)
{
    app.encargo = {"00001", "Edificio"};
    auto dialogo = abrirComo<GenerarDec>(pantallas::genDec);
    auto* destino = dialogo->findChild<QLineEdit*>("Directorio");
    const QString antes = destino->text();
    auto* fichero = dialogo->findChild<QLabel*>("LabelFichero");
    EXPECT_TRUE(fichero->text().endsWith("se denominará: 370120400001.DEC")) << fichero->text().toStdString();

    // Picked in the list: loaded at once, the file named after it; the folder and the current commission stay.
    alAbrirse([](QWidget& lista) {
        clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 1);
        aceptarLista(lista);
    });
    clic(dialogo->findChild<QToolButton*>("CmdLocate"));
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("TextoDato")->text(), "00002");
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("TituloEncargo")->text(), "Reforma de cubierta en Béjar");
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("ObjetoEncargo")->text(), "Proyecto y dirección");
    EXPECT_TRUE(fichero->text().endsWith("se denominará: 370120400002.DEC")) << fichero->text().toStdString();
    // The label is rewritten for the new commission; had the new name been added to the old one,
    // .DEC would appear twice.
    EXPECT_EQ(fichero->text().count(".DEC"), 1);
    EXPECT_EQ(destino->text(), antes);
    EXPECT_EQ(app.encargo.codigo, "00001");

    // A code typed is not loaded until Aceptar, which finds no such commission and stays.
    auto* codigo = dialogo->findChild<QLineEdit*>("TextoDato");
    codigo->setFocus();
    codigo->selectAll();
    teclear("00099");
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("TituloEncargo")->text(), "Reforma de cubierta en Béjar");
    destino->setText(carpeta.path() + "/dec/");
    // The folder exists by the time of Aceptar, so the unknown commission is the one thing that
    // can stop this export.
    QDir().mkpath(carpeta.path() + "/dec");
    guion.espera("No es posible generar el fichero DEC\nVerifice el encargo seleccionado o actual");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    // A single message is required, and the lines below read it by index.
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].texto,
              "No es posible generar el fichero DEC\nVerifice el encargo seleccionado o actual");
    EXPECT_EQ(guion.mensajes[0].titulo, "Nota-Encargo inexistente");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Stop);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(app.db.count(dec), 0);

    // No destination: a warning titled as one; a folder that is missing and not to be made: nothing written.
    destino->clear();
    guion.espera("No se ha seleccionado el destino del fichero a generar");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    EXPECT_EQ(guion.mensajes.back().titulo, "ADVERTENCIA");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    // A known code is typed again, so that this time the export gets as far as the question about
    // the missing folder.
    codigo->setFocus();
    codigo->selectAll();
    teclear("00002");
    const QString falta = carpeta.path() + "/falta";
    destino->setText(falta + "/");
    // The folder is named without its final separator; its letters stay as typed, as the file system tells
    // them apart.
    guion.espera("La carpeta de ficheros DEC [" + QDir::toNativeSeparators(falta) + "] no existe",
                 Respuesta::No);
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    // The question offers Si and No, unlike the warning about the empty destination, which asks
    // nothing.
    EXPECT_EQ(guion.mensajes.back().titulo, "Carpeta DEC inexistente");
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_FALSE(QDir(falta).exists());
    EXPECT_TRUE(dialogo->isVisible());
}

// The menu's viewer opens beneath the screens already open; pinned, it stays beneath them when the user works
// in it.
TEST_F(DesdeMenuTest, TheMenusViewerOpensBeneathTheOtherScreensAndPinnedStaysThere)
{
    app.encargo = {"00001", "Edificio"};
    // The commission card is opened first, so that there is a screen for the viewer to go beneath.
    elegirDelMenu("Documentos/Encargo de Intervención Profesional/Editar Encargo actual");
    auto* ficha = abierta<FichaEncargo>();
    ASSERT_TRUE(ficha);
    auto* marcoFicha = qobject_cast<QMdiSubWindow*>(ficha->parentWidget());
    ASSERT_TRUE(marcoFicha);
    elegirDelMenu("Documentos/Ver Encargo actual");
    auto* visor = abierta<VerEncargo>();
    ASSERT_TRUE(visor);
    auto* marco = qobject_cast<QMdiSubWindow*>(visor->parentWidget());
    ASSERT_TRUE(marco);
    QMdiArea* area = marco->mdiArea();
    ASSERT_TRUE(area);
    // StackingOrder lists the subwindows from the bottom to the top, so front() is the lowest one
    // and back() the one on top.
    const auto debajo = [&] { return area->subWindowList(QMdiArea::StackingOrder).front(); };
    EXPECT_EQ(debajo(), marco) << "opened beneath the card";

    clic(visor->findChild<QToolButton*>("Anclaje1"));
    ASSERT_TRUE(visor->anclado());
    // The card is activated first because activating a subwindow that is already active changes
    // nothing, and it is the viewer's activation that would bring it forward.
    area->setActiveSubWindow(marcoFicha);
    area->setActiveSubWindow(marco);
    // Lets pending events run before the order is read, so a restacking that is put off until then
    // is counted too.
    QApplication::processEvents();
    EXPECT_EQ(debajo(), marco) << "pinned, it goes back beneath";
    // The second click releases the pin; the same two activations then have to leave the viewer on
    // top.
    clic(visor->findChild<QToolButton*>("Anclaje1"));
    area->setActiveSubWindow(marcoFicha);
    area->setActiveSubWindow(marco);
    QApplication::processEvents();
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).back(), marco) << "unpinned, it comes forward";
}

// In the main window too, coming back to the commission card from another screen puts the user on Aceptar.
TEST_F(DesdeMenuTest, BackFromAnotherScreenTheCommissionCardIsOnAceptar)
{
    app.encargo = {"00001", "Edificio"};
    elegirDelMenu("Documentos/Encargo de Intervención Profesional/Editar Encargo actual");
    auto* ficha = abierta<FichaEncargo>();
    ASSERT_TRUE(ficha);
    auto* marcoFicha = qobject_cast<QMdiSubWindow*>(ficha->parentWidget());
    ASSERT_TRUE(marcoFicha);
    // Moves the focus to the title, away from Aceptar. Without this step, and the check after it,
    // the end of the test would prove nothing, because the focus might have been on the button
    // from the start.
    QTest::mouseClick(ficha->control(encargos.titulo)->widget(), Qt::LeftButton);
    ASSERT_EQ(enfocado(), "TituloEncargo");
    elegirDelMenu("Documentos/Ver Encargo actual");
    auto* visor = abierta<VerEncargo>();
    ASSERT_TRUE(visor);
    QMdiArea* area = marcoFicha->mdiArea();
    // Leaves the card for the viewer and comes back, with events run in between so that both
    // changes of activation are really delivered.
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(visor->parentWidget()));
    QApplication::processEvents();
    area->setActiveSubWindow(marcoFicha);
    QApplication::processEvents();
    EXPECT_EQ(enfocado(), "Cmdaceptar1");
}

// Checks the exported file field by field for a commission typed over the current one. Positions
// count from 0, and the first six characters of a line are its type, so the data of a line begin
// at position 6.
TEST_F(DesdeMenuTest, TheDecFileOfACommissionTypedInTheDialogIsWrittenAndStored)
{
    app.encargo = {"00001", "Edificio"};
    QDir().mkpath(carpetaDecPorDefecto(app.carpetas)); // as the first run leaves it
    const QString ruta = "Documentos/Generar fichero de exportación DEC";
    elegirDelMenu(ruta);
    auto* dialogo = abierta<GenerarDec>();
    ASSERT_TRUE(dialogo);
    EXPECT_FALSE(dialogo->isModal());
    EXPECT_FALSE(entradaDelMenu(ruta)->isEnabled());

    auto* codigo = dialogo->findChild<QLineEdit*>("TextoDato");
    codigo->setFocus();
    codigo->selectAll();
    // The dialog still shows 00001 at this point; Aceptar loads the typed code before it exports,
    // which is why the file expected is that of 00002.
    teclear("00002");
    guion.espera("Se ha grabado con éxito el fichero 370120400002.dec");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "Generación fichero DEC");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
    EXPECT_FALSE(dialogo->isVisible());
    // The entry was disabled while the dialog was open; a successful export closes the dialog and
    // enables it again.
    EXPECT_TRUE(entradaDelMenu(ruta)->isEnabled());

    // One client, one member, no authors nor directors: 4 + 2 + 1 + 0 + 0 + 1 = 8 lines.
    QFile fichero(carpetaDecPorDefecto(app.carpetas) + "/370120400002.dec");
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QByteArray contenido = fichero.readAll();
    // Eight lines closed by LF split into nine pieces, the last of them empty; that one is dropped
    // before the types are collected.
    QList<QByteArray> lineas = contenido.split('\n');
    ASSERT_EQ(lineas.size(), 9);
    EXPECT_TRUE(lineas.back().isEmpty());
    lineas.removeLast();
    QStringList tipos;
    for (const QByteArray& linea : lineas) {
        EXPECT_EQ(linea.size(), 256);
        // The file holds one byte per character in Latin-1, so positions and widths in bytes are
        // the same as in characters, accents included.
        tipos << QString::fromLatin1(linea.left(6));
    }
    // The four opening lines, two for the client (050101 and 050201), one for the member (060101)
    // and the closing line (090101) add up to the eight.
    EXPECT_EQ(tipos,
              QStringList({"010101", "020101", "030101", "040101", "050101", "050201", "060101", "090101"}));
    // College 37, 29 February 2024, then the title.
    EXPECT_EQ(lineas[0].mid(6, 10), "3729022024");
    // The budget of 38.000 with two implied decimals, right-aligned in 14, then the currency in capitals.
    EXPECT_EQ(lineas[1].mid(100, 19), "       3800000EURO ");
    // The member's share of 100, three implied decimals in 6, his college in 2 and his number in 5.
    EXPECT_EQ(lineas[6].mid(6, 13), "10000037 1204");
    // Four counts in two places and a total in three make the 11 characters: one client, one
    // member, two zeros for the authors and the directors, and 8 for the lines of the file, this
    // one included.
    EXPECT_EQ(lineas[7].mid(6, 11), " 1 1 0 0  8");

    // The same lines are the commission's stored text, a CR and LF between them and none after the last.
    const QString guardado = app.db.scalar("SELECT texto FROM dec WHERE cod_expte = '00002'").toText();
    // chopped(2) takes the final CR and LF off the file's content, which is the whole difference
    // between the file and the stored text.
    EXPECT_EQ(guardado.toLatin1(), contenido.chopped(2));
}

// Starts a new client with a double click in the launcher and types a name with accents into the
// card, which must come back unchanged from the database.
TEST_F(DesdeMenuTest, AClientStartedFromTheToolbarsLauncherByADoubleClickIsTypedBesideItAndStored)
{
    entradaDelMenu("Archivo/Nuevo...");
    auto* nuevo = qobject_cast<QToolButton*>(
        ventana->barra()->widgetForAction(ventana->barra()->findChild<QAction*>("CmdNuevo")));
    ASSERT_TRUE(nuevo);
    bool elegido = false;
    // The launcher is modal, so its part is played from this handler, which has to be registered
    // before the toolbar button is clicked.
    alAbrirse([&](QWidget& lanzador) {
        auto* lista = lanzador.findChild<QAbstractItemView*>("ListView1");
        ASSERT_TRUE(lista);
        // Looks the entry up by its caption, with an exact match and one hit at most, so the test
        // does not depend on the order or the number of the entries.
        const QModelIndexList cliente =
            lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole, "Cliente", 1, Qt::MatchExactly);
        ASSERT_EQ(cliente.size(), 1);
        const QPoint centro = lista->visualRect(cliente[0]).center();
        // A single click comes first, as in a user's double click, so the entry is already chosen
        // when the double click arrives.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, centro);
        // Set at the end of the handler: an ASSERT that fails above returns from the lambda early
        // and leaves it false.
        elegido = true;
    });
    clic(nuevo);
    QApplication::processEvents();
    ASSERT_TRUE(elegido);
    EXPECT_TRUE(nuevo->isEnabled()) << "the launcher is gone";

    // The card opens beside the other screens, inside the main window, on a new client.
    Formulario* ficha = nullptr;
    // Goes through allWidgets because the card sits in a frame inside the main window and is not a
    // top-level widget. The caption identifies it, with its two blanks before the bracket.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* f = qobject_cast<Formulario*>(widget);
            f && f->isVisible() && f->windowTitle() == "Datos del Cliente  [Nuevo]")
            ficha = f;
    ASSERT_TRUE(ficha);
    EXPECT_FALSE(ficha->isModal());
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(ficha->parentWidget()));
    EXPECT_EQ(ficha->focusWidget()->objectName(), "p_nombre");
    // The main window is made active again and the focus set anew, because typed keys need a
    // focused widget in an active window.
    QApplication::setActiveWindow(ventana.get());
    ficha->focusWidget()->setFocus();
    teclear("Íñigo Peña");
    // The answer No declines to fill in the missing number, and the client is stored without it.
    guion.espera("El NIF/CIF del Cliente está vacio", Respuesta::No);
    clic(ficha->findChild<QPushButton*>("Cmdaceptar1"));
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM clientes WHERE p_nombre = 'Íñigo Peña'").toText(), "1");
}

// Replaces two cards with empty forms that merely record how they were opened, so the launcher is
// tested without the real cards. The table's order is turned round before choosing, to show that
// the entry is found by its caption and not by its row.
TEST_F(PantallasEncargoTest, TheLauncherOpensTheCardOfTheChosenCaptionInAnyOrder)
{
    std::vector<std::pair<std::string, Apertura>> abiertas;
    // The name is copied into the lambda while the list is captured by reference, so abiertas has
    // to outlive any opening made through these factories.
    for (const char* nombre : {"ficha_encargo", "ficha_contrato"})
        registro.registrar(Ficha{nombre}, [&abiertas, nombre](Contexto& app, const Apertura& apertura) {
            abiertas.emplace_back(nombre, apertura);
            return new Formulario(app);
        });
    app.encargo = {"00002", "Reforma"};

    auto lanzador = abrirComo<FichaNueva>(pantallas::fichaNueva);
    // Without a choice Aceptar opens no card and the launcher stays usable: the test goes on with
    // the same one.
    clic(lanzador->findChild<QPushButton*>("CmdAceptar"));
    EXPECT_TRUE(abiertas.empty()) << "nothing is chosen when it opens";

    lanzador->setVista(3);
    auto* detalles = lanzador->findChild<QTreeView*>();
    // The header's signal is sent by hand, without a mouse; the descending order is set on the
    // header before the second one, and the entries then start from the end of the alphabet.
    emit detalles->header()->sectionClicked(0);
    detalles->header()->setSortIndicator(0, Qt::DescendingOrder);
    emit detalles->header()->sectionClicked(0);
    EXPECT_EQ(lanzador->entradas().front(), "Tecnico y/o Colaborador");
    lanzador->elegir("Encargo");
    clic(lanzador->findChild<QPushButton*>("CmdAceptar"));
    ASSERT_EQ(abiertas.size(), 1u);
    EXPECT_EQ(abiertas[0].first, "ficha_encargo");
    EXPECT_EQ(abiertas[0].second.opcion, Accion::Nuevo);
    EXPECT_FALSE(lanzador->isVisible());

    // The launcher closes when it opens a card, so the second entry needs a new one.
    auto otro = abrirComo<FichaNueva>(pantallas::fichaNueva);
    otro->elegir("Contrato");
    clic(otro->findChild<QPushButton*>("CmdAceptar"));
    ASSERT_EQ(abiertas.size(), 2u);
    // The contract is opened for the current commission, whose code the launcher passes on in the
    // Apertura.
    EXPECT_EQ(abiertas[1].second.encargo, "00002");
    // Deletes the forms the factories made, which nobody in this test owns. They are told from the
    // launcher by their empty object name, and deleteLater keeps the pointers in the list valid
    // while it is gone through.
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->objectName().isEmpty() && qobject_cast<Formulario*>(ventana))
            ventana->deleteLater();
}

// The launcher opens on its large icons with nothing chosen; the small icons list the same entries, and a
// double click on one of them opens its card.
TEST_F(PantallasEncargoTest, TheLauncherStartsOnLargeIconsAndTheSmallIconsOpenTheEntryDoubleClicked)
{
    std::vector<Apertura> abiertas;
    registro.registrar(Ficha{"ficha_factura"}, [&abiertas](Contexto& app, const Apertura& apertura) {
        abiertas.push_back(apertura);
        return new Formulario(app);
    });
    auto lanzador = abrirComo<FichaNueva>(pantallas::fichaNueva);
    // One row per view button: its name, its tip and whether it can be seen. The third button
    // exists but is hidden, so users are offered three views.
    const struct {
        const char* boton;
        const char* ayuda;
        bool visible;
    } botones[] = {{"opgView1", "Selecciona vista de iconos grandes", true},
                   {"opgView2", "Selecciona vista de iconos pequeños", true},
                   {"opgView3", "Selección modo Lista", false},
                   {"opgView4", "Selección modo Tabla", true}};
    for (const auto& b : botones) {
        auto* boton = lanzador->findChild<QAbstractButton*>(b.boton);
        ASSERT_TRUE(boton) << b.boton;
        EXPECT_EQ(boton->toolTip(), b.ayuda);
        EXPECT_EQ(boton->isVisible(), b.visible) << b.boton;
        // One of the two sides is made a std::string so that the texts are compared and not the
        // addresses of two literals.
        EXPECT_EQ(boton->isChecked(), std::string(b.boton) == "opgView1") << b.boton;
    }
    auto* lista = lanzador->findChild<QListView*>("ListView1");
    ASSERT_TRUE(lista);
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->viewMode(), QListView::IconMode);
    EXPECT_FALSE(lista->selectionModel()->hasSelection());
    EXPECT_EQ(lista->model()->rowCount(), 13);

    clic(lanzador->findChild<QAbstractButton*>("opgView2"));
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->viewMode(), QListView::ListMode);
    EXPECT_LT(lista->iconSize().width(), 32);
    // Starts at -1 so that an entry that is not found is caught by the check after the loop,
    // before its row is used.
    int factura = -1;
    for (int fila = 0; fila < lista->model()->rowCount(); ++fila)
        if (lista->model()->index(fila, 0).data().toString() == "Factura")
            factura = fila;
    ASSERT_GE(factura, 0);
    // Measured after the change of view, because the entries lie in other places with small icons
    // than with large ones.
    const QRect celda = lista->visualRect(lista->model()->index(factura, 0));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, celda.center());
    ASSERT_EQ(abiertas.size(), 1u);
    EXPECT_EQ(abiertas[0].opcion, Accion::Nuevo);
    EXPECT_FALSE(lanzador->isVisible());
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->objectName().isEmpty() && qobject_cast<Formulario*>(ventana))
            ventana->deleteLater();
}

// Chosen as a user does: the table view sorts its captions, a click on the header turns the order round, and
// the entry clicked opens its card. A contract with no current commission is refused by its card, and the
// launcher is gone all the same.
TEST_F(PantallasEncargoTest, TheLaunchersTableViewSortsByTheHeaderAndOpensTheEntryClicked)
{
    // Just the commission card is replaced here. The contract opened at the end goes to its own
    // card, whose refusal is part of what is tested.
    std::vector<std::pair<std::string, Apertura>> abiertas;
    registro.registrar(Ficha{"ficha_encargo"}, [&abiertas](Contexto& app, const Apertura& apertura) {
        abiertas.emplace_back("ficha_encargo", apertura);
        return new Formulario(app);
    });
    auto lanzador = abrirComo<FichaNueva>(pantallas::fichaNueva);
    clic(lanzador->findChild<QAbstractButton*>("opgView4"));
    // Takes the tree view that is on screen, since the launcher may hold views that are not in
    // front.
    QTreeView* detalles = nullptr;
    for (auto* vista : lanzador->findChildren<QTreeView*>())
        if (vista->isVisible())
            detalles = vista;
    ASSERT_TRUE(detalles);
    // Reads row 0 anew at each call, so the same function tells the first caption before and after
    // a click on the header.
    const auto primera = [&] { return detalles->model()->index(0, 0).data().toString(); };
    EXPECT_EQ(primera(), "Arquitecto Técnico");
    // The table starts in ascending order, so the first click turns it to descending and the
    // second brings it back.
    clicCabecera(detalles->header(), 0);
    EXPECT_EQ(primera(), "Tecnico y/o Colaborador");
    clicCabecera(detalles->header(), 0);
    EXPECT_EQ(primera(), "Arquitecto Técnico");
    // Looked up after the sorting has ended, because an entry's row depends on the order in force.
    const auto encargo = detalles->model()->match(detalles->model()->index(0, 0), Qt::DisplayRole, "Encargo", 1,
                                                  Qt::MatchExactly);
    ASSERT_EQ(encargo.size(), 1);
    QTest::mouseClick(detalles->viewport(), Qt::LeftButton, {}, detalles->visualRect(encargo[0]).center());
    clic(lanzador->findChild<QPushButton*>("CmdAceptar"));
    ASSERT_EQ(abiertas.size(), 1u);
    EXPECT_EQ(abiertas[0].second.opcion, Accion::Nuevo);
    EXPECT_FALSE(lanzador->isVisible());
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->objectName().isEmpty() && qobject_cast<Formulario*>(ventana))
            ventana->deleteLater();

    app.encargo = {};
    auto otro = abrirComo<FichaNueva>(pantallas::fichaNueva);
    auto* lista = otro->findChild<QAbstractItemView*>("ListView1");
    const auto contrato =
        lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole, "Contrato", 1, Qt::MatchExactly);
    ASSERT_EQ(contrato.size(), 1);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(contrato[0]).center());
    // Scripted before Aceptar, since the refusal appears within that click; the missing commission
    // is the one cleared a few lines above.
    guion.espera("No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada.");
    clic(otro->findChild<QPushButton*>("CmdAceptar"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(otro->isVisible());
}

// Each of the thirteen entries, clicked in the list and accepted, opens its own card for a new record, beside
// the other screens; only the contract is tied to the current commission.
TEST_F(PantallasEncargoTest, EachEntryOfTheLauncherOpensItsOwnCardForANewRecord)
{
    // What is noted of an opening. modal starts as true so that a card that was opened but never
    // shown fails the check for not being modal.
    struct Abierta {
        std::string ficha;
        Apertura apertura;
        bool modal = true;
    };
    std::vector<Abierta> abiertas;
    // An empty form that reports, at the moment it is shown, whether its window is modal. Modality
    // is set by whoever opens the form, after the constructor has run, so it cannot be asked for
    // in the factory.
    class Anota : public Formulario {
    public:
        Anota(Contexto& app, std::function<void(bool)> alVer) : Formulario(app), alVer_(std::move(alVer)) {}

    protected:
        void alMostrar() override { alVer_(window()->isModal()); }

    private:
        std::function<void(bool)> alVer_;
    };
    // Ties a caption of the launcher, spelled exactly as it appears there, to the name of the
    // screen it must open.
    const std::pair<const char*, const char*> entradas[] = {
        {"Encargo", "ficha_encargo"},
        {"Factura", "ficha_factura"},
        {"Contrato", "ficha_contrato"},
        {"Estudio y Análisis de Proyecto", "ficha_estudio"},
        {"Certificado", "ficha_certificado"},
        {"Documento", "ficha_documento"},
        {"Estadistica Final Obra", "ficha_finalobra"},
        {"Hoja de Presentación", "ficha_hoja_presentacion"},
        {"Cliente", "ficha_cliente"},
        {"Tecnico y/o Colaborador", "ficha_tecnico"},
        {"Arquitecto Técnico", "ficha_colegiado"},
        {"Sociedad Profesional", "ficha_sociedad"},
        {"Constructor Subcontratista", "ficha_contrata"},
    };
    for (const auto& [titulo, nombre] : entradas) {
        // A std::string of its own is made for the lambda to capture by value, so the factory does
        // not depend on the loop's variables.
        const std::string ficha = nombre;
        registro.registrar(Ficha{nombre}, [&abiertas, ficha](Contexto& app, const Apertura& apertura) {
            abiertas.push_back({ficha, apertura});
            // The position is kept and not a reference, because a later push_back may move the
            // elements of the vector.
            const size_t esta = abiertas.size() - 1;
            return new Anota(app, [&abiertas, esta](bool modal) { abiertas[esta].modal = modal; });
        });
    }
    app.encargo = {"00002", "Reforma"};
    for (const auto& [titulo, nombre] : entradas) {
        SCOPED_TRACE(titulo);
        // Emptied at each turn, so the card just opened is the one at index 0 and the count of one
        // below refers to this entry alone.
        abiertas.clear();
        auto lanzador = abrirComo<FichaNueva>(pantallas::fichaNueva);
        auto* lista = lanzador->findChild<QAbstractItemView*>("ListView1");
        const auto entrada =
            lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole, titulo, 1, Qt::MatchExactly);
        ASSERT_EQ(entrada.size(), 1);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(entrada[0]).center());
        clic(lanzador->findChild<QPushButton*>("CmdAceptar"));
        QApplication::processEvents();
        ASSERT_EQ(abiertas.size(), 1u);
        EXPECT_EQ(abiertas[0].ficha, nombre);
        EXPECT_EQ(abiertas[0].apertura.opcion, Accion::Nuevo);
        // The commission's code goes with the contract; the other twelve entries must leave it
        // empty although a commission is current.
        EXPECT_EQ(abiertas[0].apertura.encargo, std::string(nombre) == "ficha_contrato" ? "00002" : "");
        EXPECT_FALSE(abiertas[0].modal);
        EXPECT_FALSE(lanzador->isVisible());
        // dynamic_cast is used because Anota is a local class without Q_OBJECT, which qobject_cast
        // requires.
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (dynamic_cast<Anota*>(ventana))
                ventana->deleteLater();
        QApplication::processEvents();
    }
}

// Cancelar and the close box, even with an entry chosen, close the launcher and open nothing.
TEST_F(PantallasEncargoTest, TheLauncherCancelledOpensNothing)
{
    // One flag serves the three ways of closing: none of them may run the factory, so it has to be
    // false after each turn.
    bool abierta = false;
    registro.registrar(Ficha{"ficha_cliente"}, [&abierta](Contexto& app, const Apertura&) {
        abierta = true;
        return new Formulario(app);
    });
    const std::pair<const char*, std::function<void(FichaNueva&)>> formas[] = {
        {"Cancelar", [](FichaNueva& l) { clic(l.findChild<QPushButton*>("CmdCancelar")); }},
        {"close box", [](FichaNueva& l) { l.close(); }},
        {"Esc", [](FichaNueva&) { pulsar(Qt::Key_Escape); }},
    };
    for (const auto& [como, cerrar] : formas) {
        SCOPED_TRACE(como);
        auto lanzador = abrirComo<FichaNueva>(pantallas::fichaNueva);
        auto* lista = lanzador->findChild<QAbstractItemView*>("ListView1");
        const auto cliente =
            lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole, "Cliente", 1, Qt::MatchExactly);
        ASSERT_EQ(cliente.size(), 1);
        // An entry is chosen before the launcher is closed; with nothing chosen no card would open
        // in any case, and the test would prove little.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(cliente[0]).center());
        cerrar(*lanzador);
        QApplication::processEvents();
        EXPECT_FALSE(lanzador->isVisible());
        EXPECT_FALSE(abierta);
    }
}

// The launcher puts the keyboard on its list when it opens and again when its window is activated,
// so a user who comes back can go on choosing with the keys.
TEST_F(PantallasEncargoTest, TheLauncherGivesTheFocusBackToItsListWheneverItIsActivated)
{
    auto lanzador = abrirComo<FichaNueva>(pantallas::fichaNueva);
    EXPECT_EQ(enfocado(), "ListView1");
    // Moves the focus off the list, and the check after it makes sure that it really moved;
    // otherwise the last comparison would hold without the launcher doing anything.
    pulsar(Qt::Key_Tab);
    ASSERT_NE(enfocado(), "ListView1");
    QWidget otra;
    otra.show();
    QApplication::setActiveWindow(&otra);
    QApplication::processEvents();
    // A second window was activated in between, so this is a real change of activation and not a
    // call on a window that is already active.
    QApplication::setActiveWindow(lanzador.get());
    QApplication::processEvents();
    EXPECT_EQ(enfocado(), "ListView1");
}

// Opens the launcher from the menu and from the toolbar and checks, while it is open, that it is
// modal and that the toolbar's button is off, and that the button comes back afterwards.
TEST_F(PantallasEncargoTest, TheLauncherMakesTheMainWindowWaitFromTheMenuAndFromTheToolbar)
{
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ventana.actualizar();
    auto* nuevo = qobject_cast<QToolButton*>(
        ventana.barra()->widgetForAction(ventana.barra()->findChild<QAction*>("CmdNuevo")));
    ASSERT_TRUE(nuevo);
    // Both ways are kept as functions so that one loop can make the same checks on them.
    const std::vector<std::pair<const char*, std::function<void()>>> desde{
        {"menu", [&] { ventana.accion("Archivo/Nuevo...")->trigger(); }}, {"toolbar", [&] { clic(nuevo); }}};
    for (const auto& [donde, abrirlo] : desde) {
        SCOPED_TRACE(donde);
        bool esperaba = false;
        bool botonApagado = false;
        alAbrirse([&](QWidget& abierta) {
            // Noted while the launcher is open and compared later, because after it closes the
            // window is gone and the button is enabled again.
            esperaba = abierta.objectName() == "FormNuevo" && abierta.isModal();
            botonApagado = !nuevo->isEnabled();
            // Closes the launcher from inside, without which the call that opened it would not
            // return.
            clic(abierta.findChild<QPushButton*>("CmdCancelar"));
        });
        abrirlo();
        QApplication::processEvents();
        EXPECT_TRUE(esperaba);
        EXPECT_TRUE(botonApagado);
        // Brings the main window's menu and toolbar up to date with the launcher closed before the
        // button is read.
        ventana.actualizar();
        EXPECT_TRUE(nuevo->isEnabled());
    }
}

// The same register opens maximised when it is reached as the management of commissions, from the
// menu or the toolbar, and at its normal size when Abrir... uses it to pick one.
TEST_F(PantallasEncargoTest, TheRegisterOfCommissionsOpensOverTheWholeScreenAndOpeningOneDoesNot)
{
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ventana.actualizar();
    // Inside this test the name encargos is the toolbar's button and hides the table of the same
    // name, which other tests use for its columns.
    auto* encargos = qobject_cast<QToolButton*>(
        ventana.barra()->widgetForAction(ventana.barra()->findChild<QAction*>("CmdEncargos")));
    ASSERT_TRUE(encargos);
    const struct {
        const char* desde;
        std::function<void()> abrirla;
        bool maximizada;
    } casos[] = {
        {"menu",
         [&] {
             ventana.accion("Documentos/Encargo de Intervención Profesional/Gestión de Encargos")->trigger();
         },
         true},
        {"toolbar", [&] { clic(encargos); }, true},
        {"Abrir...", [&] { ventana.accion("Archivo/Abrir...")->trigger(); }, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.desde);
        // An optional tells "not maximised" from "no list was opened": it stays empty if the
        // handler did not run, and the check after the opening stops the test before it is read.
        std::optional<bool> maximizada;
        alAbrirse([&](QWidget& lista) {
            maximizada = lista.windowState().testFlag(Qt::WindowMaximized);
            clic(lista.findChild<QPushButton*>("CmdCancelar"));
        });
        caso.abrirla();
        QApplication::processEvents();
        ASSERT_TRUE(maximizada);
        EXPECT_EQ(*maximizada, caso.maximizada);
        ventana.actualizar();
    }
}

// The main window's caption names the current commission, trimmed, in brackets. A commission chosen in the
// register opened from the menu becomes current: the caption shows it at once, and the next start reads it
// back from the current-commission file with its blanks.
// A deletion in the register that leaves it on its last row makes that commission current and names it in the
// main window's caption; deleting the only commission leaves the caption without one.
TEST_F(PantallasEncargoTest, ADeletionInTheRegisterNamesTheCommissionItLeavesCurrentInTheCaption)
{
    // Takes the place of the commission card that the register opens to delete a record. It
    // removes the commission at once in its constructor and closes by itself, so no user is needed
    // to confirm.
    class Borra : public Formulario {
    public:
        Borra(Contexto& app, const QString& codigo) : Formulario(app)
        {
            app.db.execute("DELETE FROM encargos WHERE codigo = ?", {codigo});
        }

    protected:
        // The closing is put off to the next turn of the event loop, so the form has finished
        // being shown when it ends.
        void alMostrar() override { QTimer::singleShot(0, this, &Formulario::terminar); }
    };
    // The return type is written out because the registry deals in Formulario pointers and the
    // lambda creates a derived class.
    registro.registrar(pantallas::fichaEncargo, [](Contexto& app, const Apertura& apertura) -> Formulario* {
        return new Borra(app, apertura.codigo);
    });
    // Leaves two commissions, so the two turns of the loop reach both cases: one commission left,
    // then none.
    app.db.execute("DELETE FROM encargos WHERE codigo NOT IN ('00001', '00002')");
    ajustes::hacerActual(app, {"00001", "Edificio"});
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ventana.actualizar();

    // The code that has to be current after each deletion: removing 00001 leaves 00002, and
    // removing that one leaves nothing.
    for (const char* queda : {"00002", ""}) {
        SCOPED_TRACE(queda);
        // The handler deletes the row on which the register stands and then leaves with Cancelar,
        // so the change of current commission comes from the deletion and not from a choice.
        alAbrirse([](QWidget& lista) {
            clic(lista.findChild<QAbstractButton*>("cmd_borrar"));
            clic(lista.findChild<QAbstractButton*>("CmdCancelar"));
        });
        ventana.accion("Documentos/Encargo de Intervención Profesional/Gestión de Encargos")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(app.encargo.codigo, queda);
        // An empty code means that no commission is left; the caption is then the program's name
        // without brackets.
        EXPECT_EQ(ventana.windowTitle(),
                  *queda ? ":: TAVORIX :: [Reforma de cubierta en Béjar]" : ":: TAVORIX :: ");
    }
}

// Follows the current commission through the three places where it lives: app.encargo in memory,
// the caption of the main window, and the stored variables that ajustes::var_leer reads back.
TEST_F(PantallasEncargoTest, TheCommissionChosenInTheRegisterIsShownInTheCaptionAndKeptForTheNextStart)
{
    ajustes::hacerActual(app, {"00002", "  Reforma de cubierta en Béjar  "});
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ventana.actualizar();
    EXPECT_EQ(ventana.windowTitle(), ":: TAVORIX :: [Reforma de cubierta en Béjar]");

    alAbrirse([](QWidget& lista) {
        auto* rejilla = lista.findChild<QTableView*>("Grid1");
        ASSERT_TRUE(rejilla);
        // Row 0 is commission 00001, different from the one that is current, so the choice has a
        // visible effect.
        clicCelda(rejilla, 0, 1);
        clic(lista.findChild<QAbstractButton*>("cmd_salir"));
    });
    ventana.accion("Documentos/Encargo de Intervención Profesional/Gestión de Encargos")->trigger();
    QApplication::processEvents();
    const QString titulo = "Edificio de 12 viviendas y garaje en la calle Peña de Francia";
    EXPECT_EQ(app.encargo.codigo, "00001");
    EXPECT_EQ(ventana.windowTitle(), ":: TAVORIX :: [" + titulo + "]");

    // Clearing the memory first makes the next checks speak of what was stored; with the old value
    // still there they would pass even if nothing had been read.
    app.encargo = {};
    ajustes::var_leer(app, false);
    EXPECT_EQ(app.encargo.codigo, "00001");
    EXPECT_EQ(app.encargo.titulo, titulo);

    ajustes::hacerActual(app, {"00002", "  Otro  "});
    // No call to actualizar comes before this check: hacerActual alone has to refresh the caption.
    // It also trims the title, which the stored one is not.
    EXPECT_EQ(ventana.windowTitle(), ":: TAVORIX :: [Otro]");
    app.encargo = {};
    ajustes::var_leer(app, false);
    EXPECT_EQ(app.encargo.titulo, "  Otro  ") << "the variable keeps the title's blanks";

    // Without a title the caption is the program's name alone.
    app.encargo = {};
    ajustes::hacerActual(app, {"00003", ""});
    EXPECT_EQ(ventana.windowTitle(), ":: TAVORIX :: ");
}

// A second export of the same commission writes its file anew and overwrites the one stored text it has.
TEST_F(DesdeMenuTest, ASecondDecExportRewritesTheFileAndTheOneStoredText)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    QDir().mkpath(carpetaDecPorDefecto(app.carpetas));
    const QString ruta = "Documentos/Generar fichero de exportación DEC";
    const QString archivo = carpetaDecPorDefecto(app.carpetas) + "/370120400002.dec";
    // Runs one whole export from the menu, where the dialog closes on success and has to be opened
    // anew each time. An ASSERT inside leaves just this lambda.
    const auto exportar = [&] {
        elegirDelMenu(ruta);
        auto* dialogo = abierta<GenerarDec>();
        ASSERT_TRUE(dialogo);
        guion.espera("Se ha grabado con éxito el fichero 370120400002.dec");
        clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
        ASSERT_TRUE(guion.cumplido());
    };
    exportar();
    ASSERT_EQ(app.db.count(tavorix::dec), 1);
    // The file's date is moved two days back, so a new writing shows even where the file system
    // keeps times coarsely and both exports fall within the same second.
    const QDateTime antes = QDateTime::currentDateTime().addDays(-2);
    {
        QFile viejo(archivo);
        // setFileTime needs an open file, and ReadWrite opens it without emptying it, so the
        // content of the first export stays as it was.
        ASSERT_TRUE(viejo.open(QIODevice::ReadWrite));
        ASSERT_TRUE(viejo.setFileTime(antes, QFileDevice::FileModificationTime));
    }

    // Changes the data between the two exports, so that the new title in the file and in the table
    // can have come from the second one alone.
    app.db.execute("UPDATE encargos SET titulo = 'Reforma y ampliación de cubierta' WHERE codigo = '00002'");
    exportar();
    // antes plus one day is still about a day in the past: the altered date falls below that mark
    // and a fresh one above it.
    EXPECT_GT(QFileInfo(archivo).lastModified(), antes.addDays(1)) << "written anew";
    // Still one row: the second export replaces the text of the commission and does not add
    // another.
    EXPECT_EQ(app.db.count(tavorix::dec), 1);
    QFile fichero(archivo);
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QByteArray contenido = fichero.readAll();
    // The search stops before the accented letter, which the file holds as one Latin-1 byte and
    // not as it is written in a UTF-8 literal.
    EXPECT_TRUE(contenido.contains("Reforma y ampliaci")) << contenido.left(300).toStdString();
    const QString guardado = app.db.scalar("SELECT texto FROM dec WHERE cod_expte = '00002'").toText();
    EXPECT_EQ(guardado.toLatin1(), contenido.chopped(2));
}

// The file is overwritten on every export, also when the commission has not changed since the last one: its
// date tells the user when it was written.
TEST_F(DesdeMenuTest, AnExportOfAnUnchangedCommissionWritesTheFileAnew)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    QDir().mkpath(carpetaDecPorDefecto(app.carpetas));
    const QString archivo = carpetaDecPorDefecto(app.carpetas) + "/370120400002.dec";
    const auto exportar = [&] {
        elegirDelMenu("Documentos/Generar fichero de exportación DEC");
        auto* dialogo = abierta<GenerarDec>();
        ASSERT_TRUE(dialogo);
        guion.espera("Se ha grabado con éxito el fichero 370120400002.dec");
        clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
        ASSERT_TRUE(guion.cumplido());
    };
    exportar();
    // Read in a lambda called on the spot, so the file is closed again before its date is changed.
    // A failed opening gives an empty array, which the check below catches.
    const QByteArray primero = [&] {
        QFile f(archivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(primero.isEmpty());
    const QDateTime antes = QDateTime::currentDateTime().addDays(-2);
    {
        QFile viejo(archivo);
        ASSERT_TRUE(viejo.open(QIODevice::ReadWrite));
        ASSERT_TRUE(viejo.setFileTime(antes, QFileDevice::FileModificationTime));
    }
    exportar();
    EXPECT_GT(QFileInfo(archivo).lastModified(), antes.addDays(1)) << "written anew";
    QFile fichero(archivo);
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    // The content is the same byte for byte, so the date is the one thing that tells the second
    // writing from the first.
    EXPECT_EQ(fichero.readAll(), primero);
    EXPECT_EQ(app.db.count(tavorix::dec), 1);
}

// A contract started from the launcher asks for its model first: the list left with Esc opens no card and
// stores nothing; a model chosen opens the new contract beside the main window.
TEST_F(DesdeMenuTest, AContractStartedFromTheLauncherAsksForItsModelFirst)
{
    cargarReferencia(app);
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    entradaDelMenu("Archivo/Nuevo...");
    auto* nuevo = qobject_cast<QToolButton*>(
        ventana->barra()->widgetForAction(ventana->barra()->findChild<QAction*>("CmdNuevo")));
    ASSERT_TRUE(nuevo);
    // Counts the contracts stored for the commission; it is called anew at each turn, since the
    // point is that opening the card adds none.
    const auto contratos = [&] {
        return app.db.scalar("SELECT count(*) FROM contrato WHERE cod_expte = '00002'").toNumber().toInt();
    };
    // The refused list comes first, so the second turn also shows that leaving it did not spoil
    // the launcher for another try.
    for (const bool elegir : {false, true}) {
        SCOPED_TRACE(elegir ? "a model chosen" : "the list left");
        bool preguntado = false;
        alAbrirse([&](QWidget& lanzador) {
            auto* lista = lanzador.findChild<QAbstractItemView*>("ListView1");
            ASSERT_TRUE(lista);
            const QModelIndexList entrada = lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole,
                                                                  "Contrato", 1, Qt::MatchExactly);
            ASSERT_EQ(entrada.size(), 1);
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(entrada[0]).center());
            // Registered from inside the launcher's handler: the list of models opens during the
            // click on Aceptar below, while the launcher is still being dealt with.
            alAbrirse([&](QWidget& modelos) {
                preguntado = true;
                if (!elegir) {
                    pulsar(Qt::Key_Escape);
                    return;
                }
                clicCelda(modelos.findChild<QAbstractItemView*>("Grid1"), 0);
                aceptarLista(modelos);
            });
            clic(lanzador.findChild<QPushButton*>("CmdAceptar"));
        });
        clic(nuevo);
        QApplication::processEvents();
        EXPECT_TRUE(preguntado);
        Formulario* ficha = nullptr;
        // The list holds QPointers, which become null when a form is destroyed, so each is tested
        // before use; the form's property pantalla identifies the contract's card.
        for (const QPointer<Formulario>& f : app.abiertas)
            if (f && f->isVisible() && f->property("pantalla").toString() == "ficha_contrato")
                ficha = f;
        // Zero in both turns: even with a model chosen, the new contract is not stored by the mere
        // opening of its card.
        EXPECT_EQ(contratos(), 0);
        if (!elegir) {
            EXPECT_FALSE(ficha);
            continue;
        }
        ASSERT_TRUE(ficha);
        EXPECT_EQ(ficha->windowTitle(), "[Nuevo Contrato]");
        EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(ficha->parentWidget()));
        // Closes the card without accepting it.
        ficha->close();
        QApplication::processEvents();
    }
}

// A builder and a technician started from the toolbar's launcher: each card opens inside the main window on a
// new record, with the keyboard in its name, and stores what is typed under the next code.
TEST_F(DesdeMenuTest, ABuilderAndATechnicianStartedFromTheLauncherAreTypedAndStored)
{
    entradaDelMenu("Archivo/Nuevo...");
    auto* nuevo = qobject_cast<QToolButton*>(
        ventana->barra()->widgetForAction(ventana->barra()->findChild<QAction*>("CmdNuevo")));
    ASSERT_TRUE(nuevo);
    // Per card: the launcher's entry, the caption to look for, the box that must have the focus,
    // the question about the missing number, and the table and column where the name is checked.
    const struct {
        const char* entrada;
        const char* titulo;
        const char* nombre;
        const char* pregunta;
        const char* tabla;
        const char* columna;
    } casos[] = {
        {"Constructor Subcontratista", "Datos del Constructor  [Nuevo]", "c_nombre",
         "El NIF/CIF del Constructor/Subcontratista está vacio\nDesea introducir dicho NIF/CIF ?", "contrata",
         "c_nombre"},
        {"Tecnico y/o Colaborador", "Datos del Técnico  [Nuevo]", "nombre",
         "El NIF/CIF del Técnico está vacio\nDesea introducir dicho  NIF/CIF ?", "tecnicos", "nombre"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        // Works out the code the card has to give: the highest one as a number, plus one, filled
        // with zeros to five digits, so a highest code of 00003 gives 00004. It is taken before
        // the card opens, since storing the record raises the maximum.
        const QString siguiente = QString("%1").arg(
            app.db.scalar(QString("SELECT max(codigo) FROM %1").arg(caso.tabla)).toText().toInt() + 1, 5, 10,
            QChar('0'));
        alAbrirse([&](QWidget& lanzador) {
            auto* lista = lanzador.findChild<QAbstractItemView*>("ListView1");
            ASSERT_TRUE(lista);
            const QModelIndexList entrada = lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole,
                                                                  caso.entrada, 1, Qt::MatchExactly);
            ASSERT_EQ(entrada.size(), 1);
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(entrada[0]).center());
            clic(lanzador.findChild<QPushButton*>("CmdAceptar"));
        });
        clic(nuevo);
        QApplication::processEvents();
        Formulario* ficha = nullptr;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* f = qobject_cast<Formulario*>(widget);
                f && f->isVisible() && f->windowTitle() == caso.titulo)
                ficha = f;
        ASSERT_TRUE(ficha);
        EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(ficha->parentWidget()));
        // Guards the line below, which reads the name of the focused widget.
        ASSERT_TRUE(ficha->focusWidget());
        EXPECT_EQ(ficha->focusWidget()->objectName(), caso.nombre);
        QApplication::setActiveWindow(ventana.get());
        ficha->focusWidget()->setFocus();
        teclear("Hermanos Peña");
        // The whole question is matched, with its two blanks in the technician's case. No stores
        // the record without the number.
        guion.espera(caso.pregunta, Respuesta::No);
        clic(ficha->findChild<QPushButton*>("Cmdaceptar1"));
        ASSERT_TRUE(guion.cumplido());
        // Table and column names are put into the text because SQL parameters can stand for values
        // and not for names; the code itself is passed as a parameter. Searching by the expected
        // code checks the numbering along with the name.
        EXPECT_EQ(app.db
                      .scalar(QString("SELECT %1 FROM %2 WHERE codigo = ?").arg(caso.columna, caso.tabla),
                              {siguiente})
                      .toText(),
                  "Hermanos Peña");
        QApplication::processEvents();
    }
}

// The commission chosen in the register is the one the DEC dialog offers next, named in its file, and the one
// its file is written for.
TEST_F(DesdeMenuTest, TheCommissionChosenInTheRegisterIsTheOneExportedToTheDecFile)
{
    app.encargo = {"00001", "Edificio"};
    // The register is modal when opened with Abrir..., so the second row is chosen and accepted
    // from this handler, registered before the menu entry is used.
    alAbrirse([](QWidget& ventana) {
        auto& lista = dynamic_cast<ListaEncargos&>(ventana);
        clicCelda(lista.rejilla(), 1);
        clic(lista.boton("CmdAceptar"));
    });
    elegirDelMenu("Archivo/Abrir...");
    QApplication::processEvents();
    // The rest of the test needs this change of current commission, so it stops here if the choice
    // was not taken over.
    ASSERT_EQ(app.encargo.codigo, "00002");

    QDir().mkpath(carpetaDecPorDefecto(app.carpetas));
    elegirDelMenu("Documentos/Generar fichero de exportación DEC");
    auto* dialogo = abierta<GenerarDec>();
    ASSERT_TRUE(dialogo);
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("TextoDato")->text(), "00002");
    EXPECT_TRUE(
        dialogo->findChild<QLabel*>("LabelFichero")->text().endsWith("se denominará: 370120400002.DEC"));
    guion.espera("Se ha grabado con éxito el fichero 370120400002.dec");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(QFile::exists(carpetaDecPorDefecto(app.carpetas) + "/370120400002.dec"));
    // No condition in the query: the table holds the one row that this export has stored, and it
    // must belong to the commission chosen.
    EXPECT_EQ(app.db.scalar("SELECT cod_expte FROM dec").toText(), "00002");
}

// A commission of college 5 without a member line is named with its college in two digits and five zeros for
// the member; the table keeps its lines joined by line breaks, with none after the last.
TEST_F(PantallasEncargoTest, ADecFileWithoutAMemberIsNamedWithZerosAndItsStoredTextEndsOnTheLastLine)
{
    app.db.execute("DELETE FROM enc_apas WHERE codigo = '00002'");
    app.db.execute("UPDATE encargos SET colegio = 5 WHERE codigo = '00002'");
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    auto dialogo = abrirComo<GenerarDec>(pantallas::genDec);
    // College 05, member 00000 and commission 00002 make 050000000002; without the filling zeros
    // the parts would shift and the name would be shorter.
    EXPECT_TRUE(dialogo->findChild<QLabel*>("LabelFichero")->text().endsWith("se denominará: 050000000002.DEC"))
        << dialogo->findChild<QLabel*>("LabelFichero")->text().toStdString();
    dialogo->findChild<QLineEdit*>("Directorio")
        ->setText(QDir::toNativeSeparators(carpeta.path()) + QDir::separator());
    guion.espera("Se ha grabado con éxito el fichero 050000000002.dec");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    QFile fichero(carpeta.filePath("050000000002.dec"));
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QByteArray contenido = fichero.readAll();
    ASSERT_TRUE(contenido.endsWith("\r\n"));
    // Whole division by the 257 bytes of a line; multiplying back in the next check shows that
    // nothing was left over.
    const qsizetype lineas = contenido.size() / 257;
    EXPECT_EQ(contenido.size(), lineas * 257);
    const auto guardado = app.db.find(dec.cod_expte, "00002");
    ASSERT_TRUE(guardado);
    const QString texto = (*guardado)[dec.texto];
    // Two less than the file, for the CR and LF that the stored text does not have after its last
    // line.
    EXPECT_EQ(texto.size(), lineas * 257 - 2);
    EXPECT_FALSE(texto.endsWith('\n'));
    EXPECT_EQ(texto.toLatin1(), contenido.chopped(2));
}

// Ctrl+N on the main window opens the launcher, and the menu's entry waits while it is open.
TEST_F(DesdeMenuTest, CtrlNOpensTheLauncherAndItsEntryWaitsMeanwhile)
{
    ASSERT_TRUE(entradaDelMenu("Archivo/Nuevo..."));
    QApplication::setActiveWindow(ventana.get());
    bool abierto = false;
    bool entradaApagada = false;
    alAbrirse([&](QWidget& lanzador) {
        // The launcher is recognised by its object name, so another window opened by the same keys
        // would not pass.
        abierto = lanzador.objectName() == "FormNuevo";
        QAction* entrada = entradaDelMenu("Archivo/Nuevo...");
        // An entry that cannot be found counts as off as well, and the test of the pointer comes
        // first so that a null one is not used.
        entradaApagada = !entrada || !entrada->isEnabled();
        clic(lanzador.findChild<QPushButton*>("CmdCancelar"));
    });
    // The key is sent to the main window itself, and the call returns once the handler has closed
    // the launcher with Cancelar.
    QTest::keyClick(ventana.get(), Qt::Key_N, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(abierto);
    EXPECT_TRUE(entradaApagada);
    // The entry is looked up again after the launcher has closed, and must exist and be enabled so
    // that the launcher can be opened another time.
    QAction* entrada = entradaDelMenu("Archivo/Nuevo...");
    ASSERT_TRUE(entrada);
    EXPECT_TRUE(entrada->isEnabled());
}

} // namespace
} // namespace tavorix::test
