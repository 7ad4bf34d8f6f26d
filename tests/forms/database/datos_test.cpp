/*
 * Drives the backup, import and index screens through their widgets and checks what the user would
 * see: texts, focus, open or closed windows, files on disk. A shared fixture replaces the table
 * catalogue with three known rows. Messages and file dialogs are scripted in guion before the
 * click that raises them, and what the screens asked for is read from it afterwards. The import
 * tests build small installation folders under carpeta, while the index tests look for the report
 * DATOS/Tavorix.err as proof that the container was checked. A last group uses the plain base
 * fixture, because it needs a catalogue of its own.
 */
#include "clases/pantallas/datos.h"
#include "forms/database/form_backup.h"
#include "forms/database/form_importar.h"
#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "support/pantallas/pantallas.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace tavorix::test {
namespace {

// Every test of this fixture starts from the same three catalogue rows, so the positions and
// counts written out below (three tables offered, row 1 is Encargos) hold. Adding a row here
// shifts them.
class PantallasDeDatos : public ConPantallas {
protected:
    PantallasDeDatos()
    {
        app.db.execute("DELETE FROM archivos");
        // The first element spells out its tuple type and the braced ones after it convert to that
        // type. Encargos goes in first although the screens are expected to list Clientes first,
        // so the order seen in the lists is not the order of insertion.
        for (const auto& [tabla, titulo, reindexar] : {std::tuple{"encargos", "Encargos", true},
                                                       {"clientes", "Clientes", false},
                                                       {"", "[MIS IMÁGENES]", false}})
            app.db.execute("INSERT INTO archivos (tabla, titulo, backup, reindexar) VALUES (?, ?, 1, ?)",
                           {tabla, titulo, reindexar});
    }

    template <class T>
    T* hijo(QWidget& ventana, const char* nombre)
    {
        // The lookup is by Qt object name and type together, so a widget renamed or changed to
        // another class yields null. The check is an EXPECT because a fatal ASSERT cannot be used
        // in a function that returns a value; the name goes into the failure text.
        T* encontrado = ventana.findChild<T*>(nombre);
        EXPECT_NE(encontrado, nullptr) << nombre;
        return encontrado;
    }

    QStringList elegidos(QWidget& ventana)
    {
        // Reads the titles in display order, so comparing the result also checks how the list is
        // sorted, not just what it holds.
        QStringList titulos;
        auto* lista = hijo<QListWidget>(ventana, "lstDestino");
        for (int i = 0; i < lista->count(); ++i)
            titulos << lista->item(i)->text();
        return titulos;
    }
};

TEST_F(PantallasDeDatos, TheBackupScreenChoosesEverythingAndFollowsTheOperationAndTheType)
{
    auto pantalla = abrir(pantallas::backupImagenes);
    // The reference cast throws std::bad_cast if the screen opened is of another class, which ends
    // the test before a member of FormBackup is called.
    auto& copia = dynamic_cast<FormBackup&>(*pantalla);
    EXPECT_EQ(copia.windowTitle(), "Copias de Seguridad");
    EXPECT_FALSE(copia.isModal());
    EXPECT_TRUE(copia.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(elegidos(copia), (QStringList{"Clientes", "Encargos", "[MIS IMÁGENES]"}));
    // With everything chosen on opening, the controls for moving tables between the lists are
    // disabled.
    EXPECT_FALSE(hijo<QWidget>(copia, "Moverlistas")->isEnabled());
    EXPECT_EQ(hijo<QLabel>(copia, "LabelTipo")->text(), " Archivo ZIP");
    EXPECT_EQ(hijo<QLabel>(copia, "Aviso")->text(), "Opción recomendada");

    // The expected message is queued before the click, since it is raised and answered while the
    // click is still being handled. With the name box empty, Aceptar asks for a file name.
    guion.espera("Especifique el nombre del archivo a guardar");
    clic(hijo<QPushButton>(copia, "CmdAceptar"));

    // A change of type changes the extension alone, also of a name typed without a folder.
    auto* caja = hijo<QLineEdit>(copia, "TxtArchivo");
    // teclear takes no widget, so the box must have the focus before the text is typed.
    caja->setFocus();
    teclear("copia.zip");
    clic(hijo<QRadioButton>(copia, "optCab"));
    EXPECT_EQ(caja->text(), "copia.CAB");
    clic(hijo<QRadioButton>(copia, "optZip"));
    EXPECT_EQ(caja->text(), "copia.ZIP");
    caja->clear();

    // The folder is offered for creation, and the day's name proposed; a name typed without an extension
    // takes the type's.
    const QString propuesto = app.carpetas.trabajo + "/BACKUP/Copia_2024_Marzo[15].ZIP";
    // Two answers are queued in the order they are needed: Yes to creating the backup folder, then
    // the path that the file dialog hands back.
    guion.espera("La carpeta de copias de Seguridad [", Respuesta::Si).elige({propuesto});
    copia.elegirArchivo();
    // The dialog must have opened on the proposed name by itself; the scripted choice merely
    // repeats it, so the box alone would not prove that a name was proposed.
    EXPECT_EQ(guion.peticiones.back().inicial, propuesto);
    EXPECT_EQ(guion.peticiones.back().extension, "ZIP");
    EXPECT_EQ(hijo<QLineEdit>(copia, "TxtArchivo")->text(), propuesto);

    clic(hijo<QRadioButton>(copia, "optCab"));
    EXPECT_EQ(hijo<QLineEdit>(copia, "TxtArchivo")->text(),
              app.carpetas.trabajo + "/BACKUP/Copia_2024_Marzo[15].CAB");
    EXPECT_EQ(hijo<QLabel>(copia, "LabelTipo")->text(), " Archivo CAB");
    EXPECT_THAT(hijo<QLabel>(copia, "Aviso")->text(), Contiene("anetriores versiones de TAVORIX"));

    // Switching to a restore empties the chosen list and locks the type options, as there is
    // nothing to pick until an archive is known.
    clic(hijo<QRadioButton>(copia, "optRestaurar"));
    EXPECT_THAT(elegidos(copia), testing::IsEmpty());
    EXPECT_FALSE(hijo<QWidget>(copia, "Optiongroup2")->isEnabled());
    clic(hijo<QRadioButton>(copia, "optRealizar"));
    // The type was left at CAB above. It has to go back to ZIP, because the file looked for below
    // is the .ZIP path.
    clic(hijo<QRadioButton>(copia, "optZip"));

    guion.espera("Copia de seguridad finalizada.");
    clic(hijo<QPushButton>(copia, "CmdAceptar"));
    EXPECT_TRUE(QFile::exists(propuesto));
    EXPECT_FALSE(copia.isVisible());
}

TEST_F(PantallasDeDatos, ARestoreRefusesAnArchiveOfTheOtherType)
{
    auto pantalla = abrir(pantallas::backupImagenes);
    auto& copia = dynamic_cast<FormBackup&>(*pantalla);
    copia.elegirOperacion(true);
    const QString ajena = carpeta.filePath("copia.cab");
    // The temporary QFile creates an empty file and closes it at the end of the statement. The
    // screen is still on its ZIP type, so a .cab is the wrong kind.
    QFile(ajena).open(QIODevice::WriteOnly);
    // The folder is made beforehand, as the script that follows holds no answer to a question
    // about creating it.
    QDir(carpeta.path()).mkpath("BACKUP");
    guion.elige({ajena}).espera("El Archivo a restaurar copia.cab no es válido");
    copia.elegirArchivo();
    EXPECT_EQ(hijo<QLineEdit>(copia, "TxtArchivo")->text(), "");
    // A file that is no archive at all is not taken either, but without a word.
    const QString texto = carpeta.filePath("notas.txt");
    QFile(texto).open(QIODevice::WriteOnly);
    guion.elige({texto});
    copia.elegirArchivo();
    EXPECT_EQ(hijo<QLineEdit>(copia, "TxtArchivo")->text(), "");
    // Still one message after two refusals: the .cab produced it and the text file added none.
    EXPECT_EQ(guion.mensajes.size(), 1u);
    EXPECT_TRUE(guion.cumplido());
    // Both refusals left the box empty, so Aceptar asks for a file and the screen stays open.
    guion.espera("Seleccione el archivo a restaurar");
    clic(hijo<QPushButton>(copia, "CmdAceptar"));
    EXPECT_TRUE(copia.isVisible());

    // Past its first checks a restore closes the screen, also when the user declines it.
    const QString buena = carpeta.filePath("copia.zip");
    // This file is as empty as copia.cab was, yet it is taken, so at this stage the name's
    // extension decides and not the content.
    QFile(buena).open(QIODevice::WriteOnly);
    guion.elige({buena});
    clic(hijo<QToolButton>(copia, "cmdArchivo"));
    EXPECT_EQ(guion.peticiones.back().extension, "ZIP");
    guion.espera("¿Desea continuar?", Respuesta::No);
    clic(hijo<QPushButton>(copia, "CmdAceptar"));
    EXPECT_FALSE(copia.isVisible());
}

TEST_F(PantallasDeDatos, TheImportScreenStartsAtTheEarlierInstallationAndRefusesOthers)
{
    // The folder handed over ends in DATOS/, and the box is expected to show the installation
    // above it: TAVORIX2004/DATOS/ becomes TAVORIX2004. The folder is not created on disk, which
    // is why Aceptar then refuses it and empties the box.
    auto pantalla = abrir(pantallas::importarDatos, {carpeta.filePath("TAVORIX2004/DATOS/")});
    EXPECT_TRUE(pantalla->isModal());
    EXPECT_TRUE(pantalla->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(hijo<QLineEdit>(*pantalla, "TxtArchivo")->text(), carpeta.filePath("TAVORIX2004"));
    guion.espera("no es válida");
    clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
    EXPECT_TRUE(pantalla->isVisible());
    EXPECT_EQ(hijo<QLineEdit>(*pantalla, "TxtArchivo")->text(), "");

    guion.elige({app.carpetas.trabajo});
    static_cast<FormImportar&>(*pantalla).elegirCarpeta();
    guion.espera("Las carpetas origen seleccionada y destino de la copia son las mismas");
    clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
    // any_cast to a value throws if the result holds another type, so this line also fixes that
    // the form answers with a bool.
    EXPECT_FALSE(std::any_cast<bool>(pantalla->resultado()));
}

// The folder button and Aceptar as the user takes them: the dialog starts where the box points, or in the
// working folder; a cancelled dialog leaves the box; each refusal keeps the form open with its own message.
TEST_F(PantallasDeDatos, TheImportScreensFolderButtonAndRefusalsKeepTheFormOpen)
{
    auto pantalla = abrir(pantallas::importarDatos, {QString()});
    auto* caja = hijo<QLineEdit>(*pantalla, "TxtArchivo");
    ASSERT_EQ(caja->text(), "");
    // An empty choice plays the cancelled dialog. The request is recorded all the same, so its
    // title, text and starting folder can be checked.
    guion.elige({});
    clic(hijo<QAbstractButton>(*pantalla, "cmdArchivo"));
    ASSERT_EQ(guion.peticiones.size(), 1u);
    EXPECT_EQ(guion.peticiones[0].clase, PeticionDeArchivo::Clase::Carpeta);
    EXPECT_EQ(guion.peticiones[0].titulo, "Buscar");
    EXPECT_EQ(guion.peticiones[0].texto, "Seleccione la carpeta de la anterior versión de TAVORIX");
    // Compared as QDir and not as text, so that two spellings of one folder, such as with and
    // without a final slash, count as equal.
    EXPECT_EQ(QDir(guion.peticiones[0].inicial), QDir(app.carpetas.trabajo));
    EXPECT_EQ(caja->text(), "");

    // The folder must exist and be typed in by hand: the second request then has to start there
    // and not in the working folder, and cancelling must leave the typed text alone.
    const QString otra = carpeta.filePath("otra");
    QDir().mkpath(otra);
    caja->setFocus();
    teclear(otra);
    guion.elige({});
    clic(hijo<QAbstractButton>(*pantalla, "cmdArchivo"));
    ASSERT_EQ(guion.peticiones.size(), 2u);
    EXPECT_EQ(QDir(guion.peticiones[1].inicial), QDir(otra));
    EXPECT_EQ(caja->text(), otra);

    guion.espera("no es válida");
    clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
    EXPECT_TRUE(pantalla->isVisible());
    EXPECT_EQ(caja->text(), "");
    // A reference into the recorded messages is read before the next dialog is raised, since a
    // container that grows may move its elements.
    const Mensaje& invalida = guion.mensajes.back();
    // The path and the closing bracket are matched apart, so a separator that the screen puts
    // after the folder would not fail the check.
    EXPECT_THAT(invalida.texto, Contiene("La carpeta [" + otra));
    EXPECT_THAT(invalida.texto, Contiene("] no es válida\nLocalice la carpeta de la anterior versión 2.xx"));
    EXPECT_EQ(invalida.titulo, "Carpeta inexistente");
    EXPECT_EQ(invalida.icono, Icono::Pregunta);

    guion.elige({app.carpetas.trabajo});
    clic(hijo<QAbstractButton>(*pantalla, "cmdArchivo"));
    EXPECT_EQ(QDir(caja->text()), QDir(app.carpetas.trabajo));
    guion.espera("ERROR. Las carpetas origen seleccionada y destino de la copia son las mismas");
    clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(pantalla->isVisible());
    EXPECT_EQ(guion.mensajes.back().titulo, "Advertencia");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);

    // An earlier installation: the import asks first, and a No closes the form with nothing moved.
    const QString anterior = carpeta.filePath("TAVORIX2004");
    // An empty DATOS folder is enough for the form to take this for an earlier installation and go
    // on to the question.
    QDir().mkpath(anterior + "/DATOS");
    guion.elige({anterior});
    clic(hijo<QAbstractButton>(*pantalla, "cmdArchivo"));
    guion.espera("¿Confirma el traslado de los datos?", Respuesta::No);
    clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(pantalla->isVisible());
    const Mensaje& pregunta = guion.mensajes.back();
    EXPECT_EQ(pregunta.titulo, "Importar de datos");
    EXPECT_EQ(pregunta.icono, Icono::Aviso);
    EXPECT_EQ(pregunta.botones, Botones::SiNo);
    // The question names two database paths that depend on the test's folders. Its fixed parts are
    // therefore checked separately: the opening up to ORIGEN, the DESTINO label, and the closing
    // question.
    EXPECT_TRUE(pregunta.texto.startsWith(
        "Se va a proceder al traslado de los datos de la aplicación TAVORIX 2004 versión 2.0x\n\n!!! ATENCION¡¡¡\n"
        "ESTA OPERACIÓN SUPONE LA ELIMINACIÓN DE LOS DATOS CONTENIDOS EN ESTA VERSIÓN Y SUSTITUIDOS POR LOS DATOS "
        "GENERADOS CON LA ANTERIOR VERSION\nBase de datos ORIGEN: "))
        << pregunta.texto.toStdString();
    EXPECT_THAT(pregunta.texto, Contiene("\nBase de datos DESTINO: "));
    EXPECT_TRUE(pregunta.texto.endsWith("\n\n¿Confirma el traslado de los datos?"));
}

// The present installation is refused however its folder is written or reached, since importing it would
// replace the data by themselves; an earlier one is known by any of its three marks, in any case.
TEST_F(PantallasDeDatos, TheImportScreenKnowsThePresentInstallationByAnyPathAndAnEarlierOneByAnyMark)
{
    const QString trabajo = app.carpetas.trabajo;
    const QString enlace = carpeta.filePath("enlace");
    // Fatal, because the case that goes through the link would otherwise run against a folder that
    // does not exist.
    ASSERT_TRUE(QFile::link(trabajo, enlace));
    const auto preparar = [&](const QString& nombre, const QString& contenido) {
        const QString ruta = carpeta.filePath(nombre);
        // A trailing slash marks a folder, and QFileInfo::path drops what follows the last slash.
        // For "DATOS/" the path made is solo_datos/DATOS and no file is written; for "Tavorix.exe"
        // it is solo_programa, where the empty file is then created.
        QDir().mkpath(QFileInfo(ruta + "/" + contenido).path());
        if (!contenido.endsWith('/'))
            QFile(ruta + "/" + contenido).open(QIODevice::WriteOnly);
        return ruta;
    };
    const QString mismas = "ERROR. Las carpetas origen seleccionada y destino de la copia son las mismas";
    const QString pregunta = "¿Confirma el traslado de los datos?";
    // The folders are made by preparar while this table is being initialised, so all of them exist
    // before the first case runs.
    const struct {
        const char* caso;
        QString escrito, espera;
    } casos[] = {
        {"with a final slash", trabajo + "/", mismas},
        {"through its data folder and back", trabajo + "/DATOS/..", mismas},
        {"through a link", enlace, mismas},
        {"a data folder alone", preparar("solo_datos", "DATOS/"), pregunta},
        {"a data folder in small letters", preparar("minusculas", "datos/"), pregunta},
        {"the program alone", preparar("solo_programa", "Tavorix.exe"), pregunta},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case opens a screen of its own, so text or focus left by the case before cannot
        // affect it.
        auto pantalla = abrir(pantallas::importarDatos, {QString()});
        auto* caja = hijo<QLineEdit>(*pantalla, "TxtArchivo");
        caja->setFocus();
        teclear(caso.escrito);
        guion.espera(caso.espera, Respuesta::No);
        clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
        EXPECT_TRUE(guion.cumplido());
        // The expected message also decides the outcome: the refusal leaves the form open, whereas
        // the question, answered No, closes it.
        EXPECT_EQ(pantalla->isVisible(), caso.espera == mismas);
    }
}

// A folder refused by Aceptar leaves the user in the folder box for a new choice, the box emptied only when
// the folder was no installation at all.
TEST_F(PantallasDeDatos, AFolderRefusedLeavesTheUserInTheFolderBox)
{
    const QString ninguna = carpeta.filePath("ninguna");
    QDir().mkpath(ninguna);
    // An installation of a later edition: its program says version 3.1.
    const QString posterior = carpeta.filePath("posterior");
    QDir().mkpath(posterior + "/DATOS");
    {
        // The inner scope makes the QFile close, and so flush, before the screen reads the
        // program.
        QByteArray programa("MZ");
        programa.append(200, '\0');
        // Each word goes out with its lowest byte first, whatever the byte order of the machine.
        // The version word 3u << 16 | 1u is 0x00030001 and lands in the file as 01 00 03 00, with
        // 3 in the high half and 1 in the low half.
        for (const quint32 palabra : {0xFEEF04BDu, 0x00010000u, 3u << 16 | 1u, 0u})
            for (int i = 0; i < 4; ++i)
                programa.append(char(palabra >> (8 * i) & 0xFF));
        programa.append(64, '\0');
        QFile archivo(posterior + "/Tavorix.exe");
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(programa);
    }
    // The last column, queda, is what the box must hold after the refusal: nothing for a folder
    // that is no installation, the typed path in the other two cases.
    const struct {
        const char* caso;
        QString escrito, mensaje, queda;
    } casos[] = {
        {"no installation", ninguna, "no es válida", ""},
        {"the present one", app.carpetas.trabajo, "son las mismas", app.carpetas.trabajo},
        {"another edition", posterior, "Están siendo utilizados", posterior},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        auto pantalla = abrir(pantallas::importarDatos, {QString()});
        auto* caja = hijo<QLineEdit>(*pantalla, "TxtArchivo");
        caja->setFocus();
        teclear(caso.escrito);
        guion.espera(caso.mensaje);
        clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
        // Fatal, so that the box and the focus are judged only once the expected message has
        // really been shown.
        ASSERT_TRUE(guion.cumplido());
        EXPECT_TRUE(pantalla->isVisible());
        EXPECT_EQ(caja->text(), caso.queda);
        EXPECT_EQ(enfocado(), "TxtArchivo");
    }
}

TEST_F(PantallasDeDatos, TheIndexScreenRebuildsTheChosenTablesAndChecksTheContainer)
{
    auto pantalla = abrir(pantallas::genindex);
    EXPECT_EQ(pantalla->windowTitle(), "Generar Indices");
    auto* oferta = hijo<QListWidget>(*pantalla, "lstOrigen");
    ASSERT_EQ(oferta->count(), 3);
    // Row 1 of the offer is Encargos, as the check on the chosen list confirms after the move.
    oferta->item(1)->setSelected(true);
    clic(hijo<QToolButton>(*pantalla, "cmdAnadir"));
    EXPECT_EQ(elegidos(*pantalla), QStringList{"Encargos"});
    clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
    // The report is the trace left by the container check; the test that cancels this screen
    // asserts that no such file appears.
    EXPECT_TRUE(QFile::exists(app.carpetas.ruta("DATOS/Tavorix.err")));
    EXPECT_FALSE(pantalla->isVisible());
}

// A rebuild with its view rebuild, and an index generation, each check the container and write the report
// anew, also when it says what it said before: the file's date tells that the check ran.
TEST_F(PantallasDeDatos, EveryCheckChosenFromTheMenuWritesItsReportAnew)
{
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    const auto elegir = [&](const QString& ruta) {
        // The window is refreshed before the entry is looked up, and pending events are run after
        // the trigger, so that the screen has opened or the work is done when the lambda returns.
        // The ASSERT leaves just this lambda, not the test.
        ventana.actualizar();
        QAction* accion = ventana.accion(ruta);
        ASSERT_TRUE(accion) << ruta.toStdString();
        accion->trigger();
        QApplication::processEvents();
    };
    const auto reconstruir = [&] {
        guion.espera("¿Desea continuar?", Respuesta::Si);
        elegir("Varios/Reconstruir Base de datos");
    };
    const auto generarIndices = [&] {
        elegir("Varios/Generar indices");
        QWidget* pantalla = nullptr;
        // The menu gives back no pointer to the screen it opens, so it is searched for among all
        // widgets. The visibility test skips a screen already closed but not yet destroyed.
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == "genindex" && w->isVisible())
                pantalla = w;
        ASSERT_NE(pantalla, nullptr);
        hijo<QListWidget>(*pantalla, "lstOrigen")->item(1)->setSelected(true);
        clic(hijo<QToolButton>(*pantalla, "cmdAnadir"));
        clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
        EXPECT_FALSE(pantalla->isVisible());
    };

    const QString informe = app.carpetas.ruta("DATOS/Tavorix.err");
    // The first rebuild produces the report that the later runs are compared with.
    reconstruir();
    const Result<QByteArray> dicho = os::readFile(informe);
    ASSERT_TRUE(dicho);
    const QDateTime anteayer = QDateTime::currentDateTime().addDays(-2);
    // The first pair names std::function so that the second, a different lambda type, can convert
    // to it.
    for (const auto& [entrada, elegirla] :
         {std::pair{"reconstruir", std::function<void()>(reconstruir)}, {"generar indices", generarIndices}}) {
        SCOPED_TRACE(entrada);
        {
            // setFileTime needs an open file, and the scope closes it again before the check
            // writes the report.
            QFile viejo(informe);
            ASSERT_TRUE(viejo.open(QIODevice::ReadWrite));
            ASSERT_TRUE(viejo.setFileTime(anteayer, QFileDevice::FileModificationTime));
        }
        elegirla();
        EXPECT_EQ(*os::readFile(informe), *dicho) << "the same report";
        // An untouched file would still be dated two days back and a new one is dated now. The
        // limit halfway, one day after the old date, keeps clear of any rounding of file times.
        EXPECT_GT(QFileInfo(informe).lastModified(), anteayer.addDays(1)) << "written anew";
    }
    EXPECT_TRUE(guion.cumplido());
}

// The mover's buttons take every table across and back, one or all; Cancelar closes without touching the
// container.
TEST_F(PantallasDeDatos, TheIndexScreensMoverTakesTablesAcrossAndCancelarDoesNothing)
{
    auto pantalla = abrir(pantallas::genindex);
    clic(hijo<QToolButton>(*pantalla, "cmdTodos"));
    EXPECT_EQ(elegidos(*pantalla), (QStringList{"Clientes", "Encargos", "[MIS IMÁGENES]"}));
    auto* elegida = hijo<QListWidget>(*pantalla, "lstDestino");
    // Picks row 0 of the chosen list, Clientes, so cmdDescartar must send back that table and
    // leave the other two.
    clicCelda(elegida, 0);
    clic(hijo<QToolButton>(*pantalla, "cmdDescartar"));
    EXPECT_EQ(elegidos(*pantalla), (QStringList{"Encargos", "[MIS IMÁGENES]"}));
    clic(hijo<QToolButton>(*pantalla, "cmdNinguno"));
    EXPECT_THAT(elegidos(*pantalla), testing::IsEmpty());
    // All three tables are on offer again, so moving them back loses none and doubles none.
    EXPECT_EQ(hijo<QListWidget>(*pantalla, "lstOrigen")->count(), 3);
    clic(hijo<QPushButton>(*pantalla, "CmdCancelar"));
    EXPECT_FALSE(pantalla->isVisible());
    EXPECT_FALSE(QFile::exists(app.carpetas.ruta("DATOS/Tavorix.err")));
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

using IndicesPorTitulo = ConPantallas;

// The title chosen in the index screen finds its table also when its row writes it with blanks before it: the
// table's tags are made all the same.
TEST_F(IndicesPorTitulo, ATitleWithBlanksBeforeItStillFindsItsTable)
{
    app.db.execute("DELETE FROM archivos");
    // The title is stored with two leading blanks while the table name has none, so a search with
    // the trimmed title alone would miss the row.
    app.db.execute(
        "INSERT INTO archivos (tabla, titulo, reindexar) VALUES ('encargos', '  Encargos de obra', 1)");
    app.db.execute("DELETE FROM indexar");
    // This is the sole row left in indexar, which is where the count of 1 in the final check comes
    // from.
    app.db.execute("INSERT INTO indexar (tabla, clave, etiqueta, orden_asc) VALUES ('encargos', 'codigo', "
                   "'codigo', 1)");
    auto pantalla = abrir(pantallas::genindex);
    auto* oferta = pantalla->findChild<QListWidget*>("lstOrigen");
    ASSERT_TRUE(oferta);
    ASSERT_EQ(oferta->count(), 1);
    clic(pantalla->findChild<QToolButton*>("cmdTodos"));
    clic(pantalla->findChild<QPushButton*>("CmdAceptar"));
    // contains matches a whole step, so both the two blanks before the number and the number
    // itself must agree.
    EXPECT_TRUE(guion.pasos.contains("Número de indices generados:  1")) << guion.pasos.join("|").toStdString();
}

} // namespace
} // namespace tavorix::test
