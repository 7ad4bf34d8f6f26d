#include "clases/pantallas/datos.h"
#include "forms/database/form_backup.h"
#include "forms/database/form_importar.h"
#include "inicio/ventana_principal.h"
#include "platform/archive/archive.h"
#include "platform/os/paths.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/settings/instalacion.h"
#include "prgs/settings/variables.h"
#include "support/pantallas/pantallas.h"
#include "support/tablas_dbf.h"
#include "varios/barra.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>

namespace tavorix::test {
namespace {

// The backup screen as the user reaches it, from the Varios menu of the main window.
class CopiasDesdeMenu : public ConVentana {
protected:
    CopiasDesdeMenu()
    {
        cargarReferencia(app);
        QDir(app.carpetas.trabajo).mkpath("Backup");
    }

    FormBackup* abrirCopias()
    {
        elegirDelMenu("Varios/Copias de Seguridad");
        return abierta<FormBackup>();
    }

    template <class T>
    T* hijo(QWidget& ventana, const char* nombre)
    {
        T* encontrado = ventana.findChild<T*>(nombre);
        EXPECT_NE(encontrado, nullptr) << nombre;
        return encontrado;
    }

    QTemporaryDir fuera; ///< a folder outside the working folder

    void escribirRuta(FormBackup& copia, const QString& ruta)
    {
        auto* caja = hijo<QLineEdit>(copia, "TxtArchivo");
        caja->setFocus();
        caja->selectAll();
        teclear(ruta);
    }

    QString titulo(const QString& codigo)
    {
        return app.db.scalar("SELECT titulo FROM encargos WHERE codigo = ?", {codigo}).toText();
    }
};

// The file button proposes the day's archive in the backup folder, offers that folder for creation when it is
// missing, opens the dialog of the operation and the type, and a cancelled dialog leaves the box empty.
TEST_F(CopiasDesdeMenu, TheFileButtonOffersTheDialogOfTheOperationAndACancelledOneEmptiesTheBox)
{
    app.reloj.stopAt({2013, 3, 5});
    QDir(app.carpetas.ruta("Backup")).removeRecursively();
    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    auto* caja = hijo<QLineEdit>(*copia, "TxtArchivo");
    auto* boton = hijo<QToolButton>(*copia, "cmdArchivo");

    guion.espera("no existe", Respuesta::No).elige({});
    clic(boton);
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& carpeta = guion.mensajes.back();
    EXPECT_TRUE(carpeta.texto.startsWith("La carpeta de copias de Seguridad [" + app.carpetas.trabajo))
        << carpeta.texto.toStdString();
    EXPECT_TRUE(carpeta.texto.endsWith("] no existe\n¿Permite que TAVORIX cree dicha carpeta?"))
        << carpeta.texto.toStdString();
    EXPECT_EQ(carpeta.titulo, "Carpeta inexistente");
    EXPECT_EQ(carpeta.icono, Icono::Aviso);
    EXPECT_EQ(carpeta.botones, Botones::SiNo);
    EXPECT_FALSE(QDir(app.carpetas.ruta("Backup")).exists()) << "declined";
    ASSERT_EQ(guion.peticiones.size(), 1u);
    const PeticionDeArchivo guardar = guion.peticiones.back();
    EXPECT_EQ(guardar.clase, PeticionDeArchivo::Clase::Guardar);
    EXPECT_EQ(guardar.titulo, "::TAVORIX:: Realizar Copia de Seguridad");
    EXPECT_TRUE(guardar.inicial.endsWith("/Copia_2013_Marzo[ 5].ZIP")) << guardar.inicial.toStdString();
    EXPECT_EQ(guardar.extension, "ZIP");
    EXPECT_EQ(guardar.filtro, "Todos los archivos (*.*);;Archivos ZIP (*.ZIP *.zip)");
    EXPECT_EQ(caja->text(), "");

    // A typed path: the dialog starts in its folder, and cancelling it empties the box.
    const QString otra = fuera.filePath("otra");
    QDir().mkpath(otra);
    escribirRuta(*copia, otra + "/mía.ZIP");
    guion.elige({});
    clic(boton);
    EXPECT_EQ(guion.peticiones.back().inicial, otra + "/Copia_2013_Marzo[ 5].ZIP");
    EXPECT_EQ(caja->text(), "");

    clic(hijo<QRadioButton>(*copia, "optCab"));
    guion.espera("no existe", Respuesta::Si).elige({});
    clic(boton);
    EXPECT_TRUE(QDir(app.carpetas.ruta("Backup")).exists());
    EXPECT_THAT(guion.peticiones.back().filtro, Contiene("Archivos CAB"));
    EXPECT_EQ(guion.peticiones.back().extension, "CAB");
    EXPECT_TRUE(guion.peticiones.back().inicial.endsWith("/Copia_2013_Marzo[ 5].CAB"));

    // A restore opens an existing archive of either type, with no name proposed.
    clic(hijo<QRadioButton>(*copia, "optRestaurar"));
    guion.elige({});
    clic(boton);
    const PeticionDeArchivo abrir = guion.peticiones.back();
    EXPECT_EQ(abrir.clase, PeticionDeArchivo::Clase::Abrir);
    EXPECT_EQ(abrir.titulo, "::TAVORIX:: Reestaurar de la Copia de Seguridad");
    EXPECT_EQ(abrir.filtro, "Todos los archivos (*.*);;Archivos CAB, ZIP (*.CAB *.ZIP *.cab *.zip)");
    EXPECT_EQ(abrir.extension, "CAB");
    EXPECT_FALSE(abrir.inicial.contains("Copia_")) << abrir.inicial.toStdString();
    EXPECT_TRUE(guion.cumplido());
}

// The folder the file button offers to make is the one of the path typed, when there is one: Yes makes it and
// the dialog starts there; No leaves it unmade and the dialog starts there all the same.
TEST_F(CopiasDesdeMenu, TheFileButtonOffersToMakeTheFolderOfThePathTyped)
{
    app.reloj.stopAt({2013, 3, 5});
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::No ? "No" : "Sí");
        const QString nueva = fuera.filePath(respuesta == Respuesta::No ? "sin hacer" : "por hacer");
        FormBackup* copia = abrirCopias();
        ASSERT_TRUE(copia);
        escribirRuta(*copia, nueva + "/semanal.zip");
        guion.espera("no existe", respuesta).elige({});
        clic(hijo<QToolButton>(*copia, "cmdArchivo"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().texto, "La carpeta de copias de Seguridad [" + nueva +
                                                   "] no existe\n¿Permite que TAVORIX cree dicha carpeta?");
        EXPECT_EQ(QDir(nueva).exists(), respuesta == Respuesta::Si);
        EXPECT_EQ(guion.peticiones.back().inicial, nueva + "/Copia_2013_Marzo[ 5].ZIP");
        clic(hijo<QPushButton>(*copia, "CmdCancelar"));
    }
}

// Enter in the file box runs the operation as Aceptar does, the refusal of an empty box included, and from the
// import screen's folder box too.
TEST_F(CopiasDesdeMenu, EnterInTheFileBoxRunsTheOperationAsAceptarDoes)
{
    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    hijo<QLineEdit>(*copia, "TxtArchivo")->setFocus();
    guion.espera("Especifique el nombre del archivo a guardar");
    pulsar(Qt::Key_Return);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(copia->isVisible());
    const QString archivo = app.carpetas.ruta("Backup") + "/por-intro.zip";
    escribirRuta(*copia, archivo);
    guion.espera("Copia de seguridad finalizada.");
    pulsar(Qt::Key_Return);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(QFile::exists(archivo));
    EXPECT_EQ(abierta<FormBackup>(), nullptr);

    const QString anterior = fuera.filePath("TAVORIX2004");
    QDir().mkpath(anterior + "/DATOS");
    auto importar = abrir(pantallas::importarDatos, {QString()});
    ASSERT_TRUE(importar);
    hijo<QLineEdit>(*importar, "TxtArchivo")->setFocus();
    teclear(anterior);
    guion.espera("¿Confirma el traslado de los datos?", Respuesta::No);
    pulsar(Qt::Key_Enter);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_FALSE(importar->isVisible());
}

// The type changes the extension of the file's name only: a folder whose name holds CAB or ZIP stays, and a
// name without an extension is left as it is.
TEST_F(CopiasDesdeMenu, TheTypeChangesOnlyTheExtensionOfTheFileName)
{
    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    auto* caja = hijo<QLineEdit>(*copia, "TxtArchivo");
    const struct {
        QString escrito, cab, zip;
    } casos[] = {
        {"/datos/CABINA/copia.zip", "/datos/CABINA/copia.CAB", "/datos/CABINA/copia.ZIP"},
        {"/datos/viejo.cab/copia", "/datos/viejo.cab/copia", "/datos/viejo.cab/copia"},
        {"/datos/zip.ZIP", "/datos/zip.CAB", "/datos/zip.ZIP"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.escrito.toStdString());
        escribirRuta(*copia, caso.escrito);
        clic(hijo<QRadioButton>(*copia, "optCab"));
        EXPECT_EQ(caja->text(), caso.cab);
        clic(hijo<QRadioButton>(*copia, "optZip"));
        EXPECT_EQ(caja->text(), caso.zip);
    }
}

// A ZIP backup is written into the backup folder under the name typed, whatever folder was typed with it, and
// a cabinet where its path says; a restore of either, chosen later from the same screen with its type, brings
// back what was changed since.
TEST_F(CopiasDesdeMenu, ABackupOfEitherTypeIsRestoredFromTheScreen)
{
    const QString otra = fuera.filePath("otra");
    QDir().mkpath(otra);
    const QString foto = QDir(app.carpetas.ruta("BMPS")).entryList(QDir::Files).value(0);
    ASSERT_FALSE(foto.isEmpty());
    const struct {
        const char* tipo;
        QString escrito, archivo, pregunta;
    } casos[] = {
        {"optZip", otra + "/semanal.zip", app.carpetas.ruta("Backup") + "/semanal.zip",
         "Si el fichero de la copia de seguridad seleccionada no\n"
         "es reciente, puede perder la información incorporada \n"
         "desde la fecha de la realización de la copia a restaurar\n\n¿Desea continuar?"},
        {"optCab", otra + "/semanal.cab", otra + "/semanal.cab",
         "Si el fichero de la copia de seguridad seleccionada no es reciente,\n"
         "puede perder la información incorporada desde la fecha\n"
         "de la realización de la copia que desea restaurar \n\n¿Desea continuar?"},
        // A name typed without its folder, for the backup and for the restore, is one of the working folder.
        {"optCab", "diaria.cab", QDir(app.carpetas.trabajo).filePath("diaria.cab"),
         "Si el fichero de la copia de seguridad seleccionada no es reciente,\n"
         "puede perder la información incorporada desde la fecha\n"
         "de la realización de la copia que desea restaurar \n\n¿Desea continuar?"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        FormBackup* copia = abrirCopias();
        ASSERT_TRUE(copia);
        clic(hijo<QRadioButton>(*copia, caso.tipo));
        escribirRuta(*copia, caso.escrito);
        guion.pasos.clear();
        guion.espera("Copia de seguridad finalizada.");
        clic(hijo<QPushButton>(*copia, "CmdAceptar"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
        EXPECT_FALSE(copia->isVisible());
        ASSERT_TRUE(QFile::exists(caso.archivo));
        EXPECT_EQ(QFile::exists(caso.escrito), caso.escrito == caso.archivo);
        // The progress names each title as it is copied, and each picture of a ZIP archive.
        EXPECT_EQ(guion.pasos.value(0), "Realizando copia de seguridad...");
        EXPECT_THAT(guion.pasos, testing::Contains("Copiando Encargos"));
        EXPECT_THAT(guion.pasos, testing::Contains("Copiando Clientes"));
        if (QString(caso.tipo) == "optCab")
            EXPECT_THAT(guion.pasos, testing::Contains("Copiando [MIS IMÁGENES]"));
        else
            EXPECT_THAT(guion.pasos, testing::Contains("Copiando [MIS IMÁGENES] " + foto));

        const QString antes = titulo("00001");
        app.db.execute("UPDATE encargos SET titulo = 'cambiado' WHERE codigo = '00001'");

        copia = abrirCopias();
        ASSERT_TRUE(copia);
        clic(hijo<QRadioButton>(*copia, caso.tipo));
        clic(hijo<QRadioButton>(*copia, "optRestaurar"));
        escribirRuta(*copia, QDir::isRelativePath(caso.escrito) ? caso.escrito : caso.archivo);
        guion.pasos.clear();
        guion.espera("¿Desea continuar?", Respuesta::Si)
            .espera("Restauración de la copia de seguridad finalizada");
        clic(hijo<QPushButton>(*copia, "CmdAceptar"));
        ASSERT_TRUE(guion.cumplido());
        const Mensaje& pregunta = guion.mensajes[guion.mensajes.size() - 2];
        EXPECT_EQ(pregunta.titulo, "Advertencia: " + caso.archivo);
        EXPECT_EQ(pregunta.icono, Icono::Pregunta);
        EXPECT_EQ(pregunta.botones, Botones::SiNo);
        EXPECT_EQ(pregunta.texto, caso.pregunta);
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
        EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
        EXPECT_FALSE(copia->isVisible());
        EXPECT_EQ(titulo("00001"), antes);
        EXPECT_FALSE(QDir(app.carpetas.ruta("COPIATEMP")).exists());
        EXPECT_THAT(guion.pasos, testing::Contains("Restaurando de la copia de seguridad..."));
        EXPECT_THAT(guion.pasos, testing::Contains("Archivo:  tavorix.dbc"));
    }
}

// A cabinet is compressed and extracted under the busy pointer, which tells how far it has gone; every message
// comes under the normal pointer, after a failure too, and the normal one is left when the step ends.
TEST_F(CopiasDesdeMenu, ACabinetIsWrittenAndReadUnderTheBusyPointer)
{
    const QString archivo = fuera.filePath("semanal.CAB");
    // The pointer under each of the notes that start so, and under each message.
    const auto enNotas = [&](const QString& empieza) {
        std::vector<Qt::CursorShape> vistos;
        for (const auto& [texto, puntero] : guion.punteros)
            if (guion.notas.contains(texto) && texto.startsWith(empieza))
                vistos.push_back(puntero);
        return vistos;
    };
    const auto mensajesBajoLaFlecha = [&] {
        for (const auto& [texto, puntero] : guion.punteros) {
            if (!guion.notas.contains(texto)) {
                EXPECT_EQ(puntero, Qt::ArrowCursor) << texto.toStdString();
            }
        }
    };

    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    clic(hijo<QRadioButton>(*copia, "optCab"));
    escribirRuta(*copia, archivo);
    guion.espera("Copia de seguridad finalizada.");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_TRUE(QFile::exists(archivo));
    EXPECT_THAT(enNotas("Respaldando "), testing::Each(Qt::WaitCursor));
    EXPECT_THAT(guion.notas, testing::Contains("Respaldando " + QString("%1").arg(100, 10)));
    mensajesBajoLaFlecha();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    copia = abrirCopias();
    ASSERT_TRUE(copia);
    clic(hijo<QRadioButton>(*copia, "optCab"));
    clic(hijo<QRadioButton>(*copia, "optRestaurar"));
    escribirRuta(*copia, archivo);
    guion.punteros.clear();
    guion.espera("¿Desea continuar?", Respuesta::Si).espera("Restauración de la copia de seguridad finalizada");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_THAT(enNotas("Restauración tavorix.dbc"), testing::ElementsAre(Qt::WaitCursor));
    EXPECT_THAT(enNotas("Restauración "), testing::Each(Qt::WaitCursor));
    EXPECT_TRUE(std::ranges::any_of(guion.notas, [](const QString& nota) {
        return nota.startsWith("Restauración ") && nota.endsWith(QString("%1").arg(100, 10));
    })) << guion.notas.join(" | ").toStdString();
    mensajesBajoLaFlecha();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A damaged cabinet fails under the busy pointer, and its message comes under the normal one.
    {
        QFile roto(archivo);
        ASSERT_TRUE(roto.open(QIODevice::WriteOnly | QIODevice::Truncate));
        roto.write("MSCF roto");
    }
    copia = abrirCopias();
    ASSERT_TRUE(copia);
    clic(hijo<QRadioButton>(*copia, "optCab"));
    clic(hijo<QRadioButton>(*copia, "optRestaurar"));
    escribirRuta(*copia, archivo);
    guion.punteros.clear();
    guion.espera("¿Desea continuar?", Respuesta::Si)
        .espera("Ha ocurrido un error en la restauración de la copia de seguridad");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    mensajesBajoLaFlecha();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The checks that keep the screen open, and an empty archive, which ends the restore with nothing changed.
TEST_F(CopiasDesdeMenu, ChecksKeepTheScreenOpenAndAnEmptyArchiveChangesNothing)
{
    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    clic(hijo<QRadioButton>(*copia, "optRestaurar"));
    guion.espera("Seleccione el archivo a restaurar");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
    EXPECT_TRUE(copia->isVisible());

    const QString vacio = fuera.filePath("vacio.zip");
    {
        QFile zip(vacio);
        ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
        zip.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    }
    const QString antes = titulo("00001");
    escribirRuta(*copia, vacio);
    guion.espera("¿Desea continuar?", Respuesta::Si).espera("El archivo zip esta vacio");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().texto, "El archivo zip esta vacio");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
    EXPECT_FALSE(copia->isVisible());
    EXPECT_EQ(titulo("00001"), antes);

    // With no table offered for backup, there is nothing to copy.
    app.db.execute("UPDATE archivos SET backup = 0");
    copia = abrirCopias();
    ASSERT_TRUE(copia);
    escribirRuta(*copia, app.carpetas.ruta("Backup") + "/nada.zip");
    guion.espera("No se ha seleccionado ningún archivo para realizar la copia de seguridad");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
    EXPECT_TRUE(copia->isVisible());
    EXPECT_FALSE(QFile::exists(app.carpetas.ruta("Backup") + "/nada.zip"));
}

// The import as the user runs it from its screen: the earlier installation proposed, its question answered,
// each table missing there told and skipped, and the table found replaced by the earlier rows alone.
TEST_F(CopiasDesdeMenu, TheImportScreenReplacesATableByTheEarlierRowsAndTellsOfTheMissingOnes)
{
    app.db.execute("DELETE FROM archivos");
    app.db.execute("INSERT INTO archivos (tabla, titulo, importar) VALUES ('encargos', 'Encargos', 1), "
                   "('clientes', 'Clientes', 1), ('contrata', 'Constructores', 0)");
    const QString instalacion = fuera.filePath("TAVORIX2004");
    const QString origen = instalacion + "/DATOS";
    QDir().mkpath(origen);
    escribirDbf({QJsonObject{
        {"ruta", origen + "/ENCARGOS"},
        {"campos", "codigo C(5); titulo C(125)"},
        {"filas", QJsonArray{QJsonArray{"00007", "Nave en Peñaranda"}, QJsonArray{"00008", "borrado"}}},
        {"borradas", QJsonArray{1}}}});
    const QString clientes = app.db.scalar("SELECT count(*) FROM clientes").toText();

    // The import ends with the settings upgrade, which saves the settings, and writes the current commission's
    // file anew.
    const QString encargo = app.carpetas.ruta("vEncargo.var");
    const QString ajustesGuardados = app.carpetas.ruta("vGlobal.var");
    ajustes::hacerActual(app, {"00002", "Reforma de cubierta en Béjar"});
    ASSERT_TRUE(ajustes::guardar(app));
    const QDateTime anteayer = QDateTime::currentDateTime().addDays(-2);
    for (const QString& archivo : {encargo, ajustesGuardados}) {
        QFile viejo(archivo);
        ASSERT_TRUE(viejo.open(QIODevice::ReadWrite));
        ASSERT_TRUE(viejo.setFileTime(anteayer, QFileDevice::FileModificationTime));
    }
    auto pantalla = abrir(pantallas::importarDatos, {origen + "/"});
    EXPECT_EQ(QDir(hijo<QLineEdit>(*pantalla, "TxtArchivo")->text()), QDir(instalacion));
    guion.espera("¿Confirma el traslado de los datos?", Respuesta::Si).espera("no encontrado");
    clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& pregunta = *std::ranges::find_if(
        guion.mensajes, [](const Mensaje& m) { return m.texto.contains("¿Confirma el traslado"); });
    EXPECT_THAT(QDir::fromNativeSeparators(pregunta.texto),
                Contiene("\nBase de datos ORIGEN: " + origen + "\n"));
    const Mensaje& falta = guion.mensajes.back();
    EXPECT_EQ(QDir::fromNativeSeparators(falta.texto), "Archivo " + origen + "/clientes no encontrado");
    EXPECT_EQ(falta.titulo, "Error");
    EXPECT_EQ(falta.icono, Icono::Stop);
    EXPECT_THAT(guion.pasos, testing::Contains("Copiando de la tabla: Encargos"));
    EXPECT_FALSE(pantalla->isVisible());

    QStringList codigos;
    for (const Record& fila : app.db.select("SELECT codigo, titulo FROM encargos ORDER BY rowid"))
        codigos << fila.value(0).toText() + " " + fila.value(1).toText();
    EXPECT_EQ(codigos, QStringList{"00007 Nave en Peñaranda"});
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM clientes").toText(), clientes);
    EXPECT_GT(QFileInfo(encargo).lastModified(), anteayer.addDays(1));
    EXPECT_GT(QFileInfo(ajustesGuardados).lastModified(), anteayer.addDays(1));
}

// An import run from its screen is recorded in the installation's state as the install step's own is, so that
// a later install does not offer the earlier data again; what else the state holds stays as it was.
TEST_F(CopiasDesdeMenu, AnImportFromTheScreenIsRecordedInTheInstallationsState)
{
    app.db.execute("DELETE FROM archivos");
    app.db.execute("INSERT INTO archivos (tabla, titulo, importar) VALUES ('clientes', 'Clientes', 1)");
    const QString origen = fuera.filePath("TAVORIX2004/DATOS");
    QDir().mkpath(origen);
    const QString estado = app.carpetas.ruta(instalacion::archivoEstado);
    ASSERT_TRUE(variables::escribir(estado, {{"setup_servidor", ".T."},
                                             {"setup_version", "7.1"},
                                             {"setup_importacion", ".F."},
                                             {"setup_anterior", origen + "/"}}));
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::No ? "No" : "Sí");
        guion.espera("¿Confirma el traslado de los datos?", respuesta);
        if (respuesta == Respuesta::Si)
            guion.espera("no encontrado");
        alAbrirse([&](QWidget& ventana) { clic(ventana.findChild<QPushButton*>("CmdAceptar")); });
        elegirDelMenu("Archivo/Importar datos versión anterior");
        ASSERT_TRUE(guion.cumplido());
        const instalacion::Estado guardado = instalacion::leerEstado(estado);
        EXPECT_EQ(guardado.setup_importacion, respuesta == Respuesta::Si);
        EXPECT_TRUE(guardado.setup_servidor);
        EXPECT_EQ(guardado.setup_version, "7.1");
        EXPECT_EQ(guardado.setup_anterior, origen + "/");
    }
}

// The day's proposed name is the same for every backup of that day: a second ZIP backup under it sends the
// first to the trash, whence the user can take it back, and leaves nothing else in the backup folder.
TEST_F(CopiasDesdeMenu, ASecondBackupOfTheDaySendsTheFirstToTheTrash)
{
    const auto copiar = [&] {
        FormBackup* copia = abrirCopias();
        ASSERT_TRUE(copia);
        guion.elige({app.carpetas.ruta("Backup") + "/Copia_2024_Marzo[15].ZIP"});
        clic(hijo<QToolButton>(*copia, "cmdArchivo"));
        guion.espera("Copia de seguridad finalizada.");
        clic(hijo<QPushButton>(*copia, "CmdAceptar"));
        ASSERT_TRUE(guion.cumplido());
    };
    const QString archivo = app.carpetas.ruta("Backup") + "/Copia_2024_Marzo[15].ZIP";
    copiar();
    const Result<QByteArray> primera = os::readFile(archivo);
    ASSERT_TRUE(primera);
    app.db.execute("UPDATE encargos SET titulo = 'cambiado' WHERE codigo = '00001'");
    copiar();
    const Result<QByteArray> segunda = os::readFile(archivo);
    ASSERT_TRUE(segunda);
    EXPECT_NE(*segunda, *primera);
    const Result<QByteArray> enLaPapelera =
        os::readFile(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files/Copia_2024_Marzo[15].ZIP");
    ASSERT_TRUE(enLaPapelera);
    EXPECT_EQ(*enLaPapelera, *primera);
    EXPECT_EQ(
        QDir(app.carpetas.ruta("Backup")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"Copia_2024_Marzo[15].ZIP"});
}

// An archive that cannot be opened is asked about: No closes the screen, and Sí goes on to a restore that
// fails with its own message and replaces nothing.
TEST_F(CopiasDesdeMenu, AnArchiveThatCannotBeOpenedIsAskedAboutAndReplacesNothing)
{
    const QString falta = fuera.filePath("no-esta.zip");
    const QString antes = titulo("00001");
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::No ? "No" : "Sí");
        FormBackup* copia = abrirCopias();
        ASSERT_TRUE(copia);
        clic(hijo<QRadioButton>(*copia, "optRestaurar"));
        escribirRuta(*copia, falta);
        guion.espera("¿Quiere continuar a pesar de ello?", respuesta);
        if (respuesta == Respuesta::Si)
            guion.espera("¿Desea continuar?", Respuesta::Si)
                .espera("Ha ocurrido un error en la restauración de la copia de seguridad");
        const std::size_t visto = guion.mensajes.size();
        clic(hijo<QPushButton>(*copia, "CmdAceptar"));
        ASSERT_TRUE(guion.cumplido());
        const Mensaje& pregunta = guion.mensajes.at(visto);
        EXPECT_EQ(pregunta.texto,
                  "Error en la apertura del archivo" + falta +
                      "\n\nVerifique que el referido archivo no tenga marcado el atributo de solo "
                      "lectura\ny que no esté siendo utilizado por otra aplicación o por el sistema "
                      "operativo\n\n¿Quiere continuar a pesar de ello?");
        EXPECT_EQ(pregunta.titulo, "Advertencia");
        EXPECT_EQ(pregunta.icono, Icono::Pregunta);
        EXPECT_EQ(pregunta.botones, Botones::SiNo);
        if (respuesta == Respuesta::Si) {
            EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
            EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
        }
        EXPECT_FALSE(copia->isVisible());
        EXPECT_EQ(titulo("00001"), antes);
        EXPECT_FALSE(QFile::exists(falta));
    }
}

// The type chosen stays through a change of operation: a restore reads archives of that type, with the type
// shown but not offered, and back to a backup the type is offered again as it was, with its note.
TEST_F(CopiasDesdeMenu, TheTypeChosenStaysThroughAChangeOfOperation)
{
    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    clic(hijo<QRadioButton>(*copia, "optCab"));
    for (const char* operacion : {"optRestaurar", "optRealizar"}) {
        SCOPED_TRACE(operacion);
        clic(hijo<QRadioButton>(*copia, operacion));
        EXPECT_TRUE(hijo<QRadioButton>(*copia, "optCab")->isChecked());
        EXPECT_EQ(hijo<QWidget>(*copia, "Optiongroup2")->isEnabled(), QString(operacion) == "optRealizar");
        EXPECT_EQ(hijo<QLabel>(*copia, "LabelTipo")->text(), " Archivo CAB");
        EXPECT_TRUE(
            hijo<QLabel>(*copia, "Aviso")->text().startsWith("Los archivos CAB pueden ser interpretados"));
    }
}

// The operation chooses the selection: a backup takes every title offered again after a restore was chosen,
// the type is offered again, and the user can change the selection in neither.
TEST_F(CopiasDesdeMenu, BackToABackupEveryTitleIsChosenAgain)
{
    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    const auto elegidos = [&] { return hijo<QListWidget>(*copia, "lstDestino")->count(); };
    const int ofrecidos = app.db.scalar("SELECT count(*) FROM archivos WHERE backup").toNumber().toInt();
    ASSERT_GT(ofrecidos, 1);
    EXPECT_EQ(elegidos(), ofrecidos);
    clic(hijo<QRadioButton>(*copia, "optRestaurar"));
    EXPECT_EQ(elegidos(), 0);
    EXPECT_FALSE(hijo<QWidget>(*copia, "Moverlistas")->isEnabled());
    EXPECT_FALSE(hijo<QWidget>(*copia, "Optiongroup2")->isEnabled());
    clic(hijo<QRadioButton>(*copia, "optRealizar"));
    EXPECT_EQ(elegidos(), ofrecidos);
    EXPECT_FALSE(hijo<QWidget>(*copia, "Moverlistas")->isEnabled());
    EXPECT_TRUE(hijo<QWidget>(*copia, "Optiongroup2")->isEnabled());
    EXPECT_EQ(hijo<QListWidget>(*copia, "lstOrigen")->count(), 0);
}

// A restore the user does not confirm closes the screen and changes nothing; the screen stays above the
// others while it is open.
TEST_F(CopiasDesdeMenu, ARestoreNotConfirmedClosesTheScreenAndChangesNothing)
{
    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    escribirRuta(*copia, "semanal.zip");
    guion.espera("Copia de seguridad finalizada.");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    const QString antes = titulo("00001");
    app.db.execute("UPDATE encargos SET titulo = 'cambiado' WHERE codigo = '00001'");

    copia = abrirCopias();
    ASSERT_TRUE(copia);
    QWidget* marco = copia->parentWidget() ? copia->parentWidget() : copia;
    EXPECT_TRUE((copia->windowFlags() | marco->windowFlags()) & Qt::WindowStaysOnTopHint);
    clic(hijo<QRadioButton>(*copia, "optRestaurar"));
    escribirRuta(*copia, app.carpetas.ruta("Backup") + "/semanal.zip");
    guion.espera("¿Desea continuar?", Respuesta::No);
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.size(), 2u);
    EXPECT_FALSE(copia->isVisible());
    EXPECT_EQ(abierta<FormBackup>(), nullptr);
    EXPECT_EQ(titulo("00001"), "cambiado");
    EXPECT_NE(antes, "cambiado");
    EXPECT_FALSE(QDir(app.carpetas.ruta("COPIATEMP")).exists());
}
// The import proposes the earlier installation that the install found; when the install found none, the box
// starts empty; only an installation state that says nothing of an earlier folder sends the user to where the
// earlier edition installed itself.
TEST_F(CopiasDesdeMenu, TheImportScreenProposesWhatTheInstallFoundAndNothingWhenItFoundNothing)
{
    const QString programas = fuera.filePath("Archivos de programa");
    qputenv("ProgramFiles", programas.toUtf8());
    struct Devolver {
        ~Devolver() { qunsetenv("ProgramFiles"); }
    } devolver;
    const QString estado = app.carpetas.ruta(instalacion::archivoEstado);
    const struct {
        const char* caso;
        std::optional<QString> anterior;
        QString propuesta;
    } casos[] = {
        {"found", fuera.filePath("VIEJA/DATOS/"), fuera.filePath("VIEJA")},
        {"none found", QString(), QString()},
        {"never searched", std::nullopt, programas + "/TAVORIX2004"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        variables::Lista lista{{"setup_servidor", ".T."}};
        if (caso.anterior)
            lista.push_back({"setup_anterior", *caso.anterior});
        ASSERT_TRUE(variables::escribir(estado, lista));
        QString propuesta = "<not opened>";
        alAbrirse([&](QWidget& ventana) {
            if (auto* caja = ventana.findChild<QLineEdit*>("TxtArchivo"))
                propuesta = caja->text();
            clic(ventana.findChild<QPushButton*>("CmdCancelar"));
        });
        elegirDelMenu("Archivo/Importar datos versión anterior");
        EXPECT_EQ(propuesta, caso.propuesta);
    }
}

// Without the data folder neither operation can run: each says so in its own words and the screen stays open.
TEST_F(CopiasDesdeMenu, WithoutTheDataFolderNeitherOperationRunsAndTheScreenStaysOpen)
{
    const QString archivo = app.carpetas.ruta("Backup") + "/semanal.zip";
    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    escribirRuta(*copia, archivo);
    guion.espera("Copia de seguridad finalizada.");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());

    const QString datos = app.carpetas.ruta("DATOS");
    ASSERT_TRUE(QDir().rename(datos, datos + ".aparte"));
    const struct {
        const char* operacion;
        QString texto;
    } casos[] = {
        {"optRealizar", "Ha ocurrido un error\n\nNo se encuentra la carpeta de DATOS de la aplicación TAVORIX\n"
                        "y no se puede realizar la copia de seguridad solicitada"},
        {"optRestaurar",
         "Ha ocurrido un error\n\nNo se encuentra la carpeta de DATOS de la aplicación TAVORIX\n"
         "y no se puede restaurar de la copia de seguridad " +
             archivo},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.operacion);
        copia = abrirCopias();
        ASSERT_TRUE(copia);
        clic(hijo<QRadioButton>(*copia, caso.operacion));
        escribirRuta(*copia, archivo);
        guion.espera("No se encuentra la carpeta de DATOS");
        clic(hijo<QPushButton>(*copia, "CmdAceptar"));
        ASSERT_TRUE(guion.cumplido());
        const Mensaje& falta = guion.mensajes.back();
        EXPECT_EQ(QDir::fromNativeSeparators(falta.texto), caso.texto);
        EXPECT_EQ(falta.titulo, "ERROR");
        EXPECT_EQ(falta.icono, Icono::Aviso);
        EXPECT_TRUE(copia->isVisible());
        clic(hijo<QPushButton>(*copia, "CmdCancelar"));
    }
    ASSERT_TRUE(QDir().rename(datos + ".aparte", datos));
}

// A path typed into the box is restored by the type chosen, whatever its extension says.
TEST_F(CopiasDesdeMenu, ATypedPathIsRestoredByTheChosenTypeWhateverItsExtension)
{
    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    escribirRuta(*copia, app.carpetas.ruta("Backup") + "/semanal.zip");
    guion.espera("Copia de seguridad finalizada.");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    const QString disfrazada = fuera.filePath("semanal.cab");
    ASSERT_TRUE(QFile::copy(app.carpetas.ruta("Backup") + "/semanal.zip", disfrazada));
    const QString antes = titulo("00001");
    app.db.execute("UPDATE encargos SET titulo = 'cambiado' WHERE codigo = '00001'");

    copia = abrirCopias();
    ASSERT_TRUE(copia);
    clic(hijo<QRadioButton>(*copia, "optRestaurar"));
    escribirRuta(*copia, disfrazada);
    guion.espera("es reciente, puede perder la información", Respuesta::Si)
        .espera("Restauración de la copia de seguridad finalizada");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(titulo("00001"), antes);
}
// A restore and an import both end with the rebuild of the views, whose check of the container writes its
// report anew, also when it says what it said before.
TEST_F(CopiasDesdeMenu, ARestoreAndAnImportWriteTheContainersReportAnew)
{
    const QString informe = app.carpetas.ruta("DATOS/Tavorix.err");
    const auto envejecer = [&] {
        {
            QFile archivo(informe);
            EXPECT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            archivo.write("del mes pasado\n");
        }
        QFile archivo(informe);
        EXPECT_TRUE(archivo.open(QIODevice::ReadWrite));
        const QDateTime antes = QDateTime::currentDateTime().addDays(-30);
        EXPECT_TRUE(archivo.setFileTime(antes, QFileDevice::FileModificationTime));
        return antes;
    };

    const QString archivo = app.carpetas.ruta("Backup") + "/semanal.zip";
    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    escribirRuta(*copia, archivo);
    guion.espera("Copia de seguridad finalizada.");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());

    QDateTime antes = envejecer();
    copia = abrirCopias();
    ASSERT_TRUE(copia);
    clic(hijo<QRadioButton>(*copia, "optRestaurar"));
    escribirRuta(*copia, archivo);
    guion.espera("¿Desea continuar?", Respuesta::Si).espera("Restauración de la copia de seguridad finalizada");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_GT(QFileInfo(informe).lastModified(), antes.addDays(1)) << "after the restore";
    EXPECT_NE(*os::readFile(informe), "del mes pasado\n");

    const QString anterior = fuera.filePath("TAVORIX2004");
    QDir().mkpath(anterior + "/DATOS");
    app.db.execute("DELETE FROM archivos");
    app.db.execute("INSERT INTO archivos (tabla, titulo, importar) VALUES ('clientes', 'Clientes', 1)");
    antes = envejecer();
    auto pantalla = abrir(pantallas::importarDatos, {anterior + "/DATOS/"});
    guion.espera("¿Confirma el traslado de los datos?", Respuesta::Si).espera("no encontrado");
    clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
    EXPECT_FALSE(pantalla->isVisible());
    EXPECT_GT(QFileInfo(informe).lastModified(), antes.addDays(1)) << "after the import";
    EXPECT_NE(*os::readFile(informe), "del mes pasado\n");
}
// The toolbar's button opens the same screen as the menu's entry, ready for a backup.
TEST_F(CopiasDesdeMenu, TheToolbarsButtonOpensTheBackupScreen)
{
    ASSERT_TRUE(entradaDelMenu("Varios/Copias de Seguridad"));
    QAction* accion = ventana->barra()->findChild<QAction*>("cmdBackup");
    ASSERT_TRUE(accion);
    EXPECT_EQ(accion->toolTip(), "Copias de seguridad");
    auto* boton = qobject_cast<QToolButton*>(ventana->barra()->widgetForAction(accion));
    ASSERT_TRUE(boton);
    clic(boton);
    QApplication::processEvents();
    FormBackup* copia = abierta<FormBackup>();
    ASSERT_TRUE(copia);
    EXPECT_TRUE(hijo<QRadioButton>(*copia, "optRealizar")->isChecked());
    EXPECT_TRUE(hijo<QRadioButton>(*copia, "optZip")->isChecked());
}

// The index screen bears the picture of its menu entry, beside the others inside the main window, rather than
// the toolkit's own.
TEST_F(CopiasDesdeMenu, TheIndexScreenBearsThePictureOfItsMenuEntry)
{
    QAction* entrada = entradaDelMenu("Varios/Generar indices");
    ASSERT_TRUE(entrada);
    elegirDelMenu("Varios/Generar indices");
    auto* indices = abierta<FormGenindex>();
    ASSERT_TRUE(indices);
    EXPECT_FALSE(indices->windowIcon().isNull());
    EXPECT_EQ(indices->windowIcon().name(), entrada->icon().name());
    if (auto* marco = qobject_cast<QMdiSubWindow*>(indices->parentWidget())) {
        EXPECT_EQ(marco->windowIcon().name(), entrada->icon().name());
    }
    clic(hijo<QPushButton>(*indices, "CmdCancelar"));
}

// The backup screen is modeless and leaves the toolbar as it stood: every button keeps its state while it is
// open, its own included, whether the menu or the button opened it; the menu still opens other screens beside
// it.
TEST_F(CopiasDesdeMenu, TheOpenBackupScreenChangesNoToolbarButton)
{
    ASSERT_TRUE(entradaDelMenu("Varios/Copias de Seguridad"));
    const auto estados = [&] {
        QStringList lista;
        for (QAction* accion : ventana->barra()->actions())
            if (!accion->isSeparator())
                lista << accion->objectName() + (accion->isEnabled() ? "+" : "-");
        return lista;
    };
    const QStringList antes = estados();
    ASSERT_TRUE(antes.contains("cmdBackup+"));
    for (const bool porLaBarra : {false, true}) {
        SCOPED_TRACE(porLaBarra);
        if (porLaBarra)
            clic(qobject_cast<QToolButton*>(
                ventana->barra()->widgetForAction(ventana->barra()->findChild<QAction*>("cmdBackup"))));
        else
            elegirDelMenu("Varios/Copias de Seguridad");
        QApplication::processEvents();
        QPointer<FormBackup> copia = abierta<FormBackup>();
        ASSERT_TRUE(copia);
        EXPECT_FALSE(copia->isModal());
        EXPECT_EQ(estados(), antes);
        clic(hijo<QAbstractButton>(*copia, "CmdCancelar"));
        QApplication::processEvents();
        EXPECT_TRUE(!copia || !copia->isVisible());
        EXPECT_EQ(estados(), antes);
    }
}

// A document of the earlier installation comes over whole, the columns added to the documents table in later
// editions included, and keeps them through the rebuild that follows the import.
TEST_F(CopiasDesdeMenu, AnImportedDocumentKeepsTheColumnsOfLaterEditions)
{
    app.db.execute("DELETE FROM archivos");
    app.db.execute("INSERT INTO archivos (tabla, titulo, importar) VALUES ('documen', 'Documentos', 1)");
    const QString origen = fuera.filePath("TAVORIX2004/DATOS");
    QDir().mkpath(origen);
    escribirDbf({QJsonObject{
        {"ruta", origen + "/DOCUMEN"},
        {"campos",
         "cod_expte C(5); cod_hoja C(5); concepto C(100); fecha D; vc_coor_ss C(40); pr_notif N(3,0); "
         "pr_porc_ob N(6,2); constr_cod C(5); fo_tipo_ob N(1,0); fo_ejec N(1,0); fo_legal L; "
         "fo_porc N(6,2)"},
        {"filas", QJsonArray{QJsonArray{"00001", "00077", "Acta de recepción", "2023-11-30",
                                        "Lucía Sáez Montero", 365, 87.25, "00001", 3, 2, true, 55.5}}}}});
    auto pantalla = abrir(pantallas::importarDatos, {origen + "/"});
    guion.espera("¿Confirma el traslado de los datos?", Respuesta::Si);
    clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    const Records filas = app.db.select("SELECT cod_hoja, concepto, fecha, vc_coor_ss, pr_notif, pr_porc_ob, "
                                        "constr_cod, fo_tipo_ob, fo_ejec, fo_legal, fo_porc FROM documen");
    ASSERT_EQ(filas.size(), 1u);
    QStringList valores;
    for (const Value& valor : filas.front().values())
        valores << valor.toText();
    EXPECT_EQ(valores, QStringList({"00077", "Acta de recepción", "2023-11-30", "Lucía Sáez Montero", "365",
                                    "87.25", "00001", "3", "2", "1", "55.5"}));
}

// The progress tells how far each operation has gone: a backup by the share of the titles of the list copied
// so far, each picture of a ZIP archive under its title's share, and a restore by the share of the files put in
// their place, up to the whole.
TEST_F(CopiasDesdeMenu, TheProgressGoesByTheShareOfTitlesOrFilesDone)
{
    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    auto* lista = hijo<QListWidget>(*copia, "lstDestino");
    QStringList titulos;
    for (int i = 0; i < lista->count(); ++i)
        titulos << lista->item(i)->text();
    const auto n = int(titulos.size());
    ASSERT_GT(n, 2);
    escribirRuta(*copia, "progreso.zip");
    guion.pasos.clear();
    guion.porcentajes.clear();
    guion.espera("Copia de seguridad finalizada.");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(guion.pasos.size(), guion.porcentajes.size());
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(titulos[k].toStdString());
        const int esperado = int(std::lround(100.0 * (k + 1) / n));
        const QString paso = "Copiando " + titulos[k].trimmed();
        const qsizetype i = guion.pasos.indexOf(paso);
        ASSERT_GE(i, 0);
        EXPECT_EQ(guion.porcentajes[std::size_t(i)], esperado);
        for (qsizetype j = 0; titulos[k].trimmed() == "[MIS IMÁGENES]" && j < guion.pasos.size(); ++j) {
            if (guion.pasos[j].startsWith(paso + ' ')) {
                EXPECT_EQ(guion.porcentajes[std::size_t(j)], esperado) << guion.pasos[j].toStdString();
            }
        }
    }

    copia = abrirCopias();
    ASSERT_TRUE(copia);
    clic(hijo<QRadioButton>(*copia, "optRestaurar"));
    escribirRuta(*copia, app.carpetas.ruta("Backup") + "/progreso.zip");
    guion.pasos.clear();
    guion.porcentajes.clear();
    guion.espera("¿Desea continuar?", Respuesta::Si).espera("Restauración de la copia de seguridad finalizada");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    std::vector<int> puestos;
    for (qsizetype j = 0; j < guion.pasos.size(); ++j) {
        if (guion.pasos[j].startsWith("Archivo:  "))
            puestos.push_back(guion.porcentajes[std::size_t(j)]);
    }
    const auto m = int(QDir(app.carpetas.ruta("BMPS")).entryList(QDir::Files).size()) + 1;
    ASSERT_EQ(int(puestos.size()), m) << "the database and every picture";
    for (int i = 0; i < m; ++i)
        EXPECT_EQ(puestos[std::size_t(i)], int(std::lround(100.0 * (i + 1) / m))) << i;
}

// The titles are offered in the order of their index, which is Spanish: accents and case do not count, and ñ
// comes after n.
TEST_F(CopiasDesdeMenu, TheTitlesComeInSpanishOrder)
{
    app.db.execute("DELETE FROM archivos");
    for (const char* titulo : {"Obras", "Ñu", "bancos", "Nóminas", "Ábacos"})
        app.db.execute("INSERT INTO archivos (tabla, titulo, backup) VALUES ('encargos', ?, 1)", {titulo});
    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    auto* lista = hijo<QListWidget>(*copia, "lstDestino");
    QStringList titulos;
    for (int i = 0; i < lista->count(); ++i)
        titulos << lista->item(i)->text();
    EXPECT_EQ(titulos, (QStringList{"Ábacos", "bancos", "Nóminas", "Ñu", "Obras"}));
}

// Each opening starts at a backup of type ZIP with every title chosen, whatever the screen was left at.
TEST_F(CopiasDesdeMenu, EachOpeningStartsAtAZipBackupOfEveryTitle)
{
    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    const int ofrecidos = hijo<QListWidget>(*copia, "lstDestino")->count();
    ASSERT_GT(ofrecidos, 0);
    clic(hijo<QRadioButton>(*copia, "optCab"));
    clic(hijo<QRadioButton>(*copia, "optRestaurar"));
    escribirRuta(*copia, fuera.filePath("vieja.cab"));
    clic(hijo<QPushButton>(*copia, "CmdCancelar"));
    ASSERT_EQ(abierta<FormBackup>(), nullptr);

    copia = abrirCopias();
    ASSERT_TRUE(copia);
    EXPECT_TRUE(hijo<QRadioButton>(*copia, "optRealizar")->isChecked());
    EXPECT_TRUE(hijo<QRadioButton>(*copia, "optZip")->isChecked());
    EXPECT_TRUE(hijo<QWidget>(*copia, "Optiongroup2")->isEnabled());
    EXPECT_EQ(hijo<QLabel>(*copia, "LabelTipo")->text(), " Archivo ZIP");
    EXPECT_EQ(hijo<QLabel>(*copia, "Aviso")->text(), "Opción recomendada");
    EXPECT_EQ(hijo<QListWidget>(*copia, "lstDestino")->count(), ofrecidos);
}

// A ZIP backup makes a new archive in the backup folder: an older one of the same name there is replaced whole,
// none of its entries is kept beside the new ones.
TEST_F(CopiasDesdeMenu, AZipBackupReplacesAnOlderArchiveOfTheSameNameWhole)
{
    const QString viejo = app.carpetas.ruta("Backup") + "/semanal.zip";
    const QString ajeno = fuera.filePath("ajeno.txt");
    {
        QFile texto(ajeno);
        ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
        texto.write("de otra copia");
    }
    QProcess zip;
    zip.start("zip", {"-j", viejo, ajeno});
    ASSERT_TRUE(zip.waitForFinished(30000));
    ASSERT_EQ(zip.exitCode(), 0) << zip.readAll().toStdString();

    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    escribirRuta(*copia, fuera.filePath("semanal.zip"));
    guion.espera("Copia de seguridad finalizada.");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    QStringList dentro;
    ASSERT_TRUE(succeeds(archive::read(viejo, [&](const QString& nombre, qint64, const archive::Reader&) {
        dentro << nombre;
        return Status();
    })));
    EXPECT_THAT(dentro, testing::Contains("tavorix.dbc"));
    EXPECT_THAT(dentro, testing::Not(testing::Contains("ajeno.txt")));
}

// A backup named in other capitals than an archive already in the backup folder is that archive: it takes
// its place, as a backup of the same name does, and no second archive is left beside it.
TEST_F(CopiasDesdeMenu, ABackupNamedInOtherCapitalsReplacesTheArchiveThere)
{
    for (const char* tipo : {"optZip", "optCab"}) {
        SCOPED_TRACE(tipo);
        const QString extension = QString(tipo).mid(3).toUpper();
        const QDir copias(app.carpetas.ruta("Backup"));
        const QString viejo = copias.filePath("SEMANAL." + extension);
        ASSERT_TRUE(os::replaceFile(viejo, "de otra copia"));
        FormBackup* copia = abrirCopias();
        ASSERT_TRUE(copia);
        clic(hijo<QRadioButton>(*copia, tipo));
        escribirRuta(*copia, copias.filePath("semanal." + extension.toLower()));
        guion.espera("Copia de seguridad finalizada.");
        clic(hijo<QPushButton>(*copia, "CmdAceptar"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(copias.entryList(QDir::Files | QDir::Hidden), QStringList{"SEMANAL." + extension});
        EXPECT_NE(*os::readFile(viejo), "de otra copia");
        ASSERT_TRUE(QFile::remove(viejo));
    }
}

// The earlier installation's folder typed in other capitals than its own is that folder: the import asks to
// go on from its data folder instead of calling it not valid.
TEST_F(CopiasDesdeMenu, TheImportFindsTheEarlierFolderTypedInOtherCapitals)
{
    const QString anterior = fuera.filePath("TAVORIX2004");
    QDir().mkpath(anterior + "/DATOS");
    auto importar = abrir(pantallas::importarDatos, {QString()});
    ASSERT_TRUE(importar);
    auto* caja = hijo<QLineEdit>(*importar, "TxtArchivo");
    caja->setFocus();
    caja->selectAll();
    teclear(fuera.filePath("tavorix2004"));
    guion.espera("¿Confirma el traslado de los datos?", Respuesta::No);
    clic(hijo<QPushButton>(*importar, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_THAT(QDir::fromNativeSeparators(guion.mensajes.back().texto).toStdString(),
                testing::HasSubstr("ORIGEN: " + (anterior + "/DATOS").toStdString()));
}

// While a backup, a restore or an import runs, its screen is out of the way: the progress window, the
// questions and the closing message come without it. A check that keeps the screen open shows with it.
TEST_F(CopiasDesdeMenu, TheScreenIsHiddenWhileItsOperationRuns)
{
    std::vector<std::pair<QString, bool>> vistos; ///< each message and progress, and whether the screen showed
    QPointer<QWidget> pantalla;
    // Inside the main window the user sees the screen's frame: an empty frame left on the desk counts as shown.
    const auto seVe = [&] {
        if (!pantalla)
            return false;
        auto* marco = qobject_cast<QMdiSubWindow*>(pantalla->parentWidget());
        return pantalla->isVisible() || (marco && marco->isVisible());
    };
    guion.alVer = [&](const QString& texto) { vistos.emplace_back(texto, seVe()); };
    const auto conPantalla = [&](const QString& empieza) {
        for (const auto& [texto, visible] : vistos)
            if (texto.startsWith(empieza))
                return visible;
        ADD_FAILURE() << "never came: " << empieza.toStdString();
        return true;
    };
    const QString archivo = app.carpetas.ruta("Backup") + "/semanal.zip";

    FormBackup* copia = abrirCopias();
    ASSERT_TRUE(copia);
    pantalla = copia;
    guion.espera("Especifique el nombre del archivo a guardar");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    escribirRuta(*copia, archivo);
    guion.espera("Copia de seguridad finalizada.");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(conPantalla("Especifique el nombre"));
    EXPECT_FALSE(conPantalla("Realizando copia de seguridad..."));
    EXPECT_FALSE(conPantalla("Copia de seguridad finalizada."));

    vistos.clear();
    copia = abrirCopias();
    ASSERT_TRUE(copia);
    pantalla = copia;
    clic(hijo<QRadioButton>(*copia, "optRestaurar"));
    escribirRuta(*copia, archivo);
    guion.espera("¿Desea continuar?", Respuesta::Si).espera("Restauración de la copia de seguridad finalizada");
    clic(hijo<QPushButton>(*copia, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_FALSE(conPantalla("Si el fichero de la copia de seguridad"));
    EXPECT_FALSE(conPantalla("Restaurando de la copia de seguridad..."));
    EXPECT_FALSE(conPantalla("Restauración de la copia de seguridad finalizada"));

    vistos.clear();
    app.db.execute("DELETE FROM archivos");
    app.db.execute("INSERT INTO archivos (tabla, titulo, importar) VALUES ('clientes', 'Clientes', 1)");
    const QString anterior = fuera.filePath("TAVORIX2004");
    QDir().mkpath(anterior + "/DATOS");
    auto importar = abrir(pantallas::importarDatos, {QString()});
    pantalla = importar.get();
    auto* caja = hijo<QLineEdit>(*importar, "TxtArchivo");
    caja->setFocus();
    teclear(fuera.filePath("ninguna"));
    guion.espera("no es válida");
    clic(hijo<QPushButton>(*importar, "CmdAceptar"));
    caja->setFocus();
    teclear(anterior);
    guion.espera("¿Confirma el traslado de los datos?", Respuesta::Si).espera("no encontrado");
    clic(hijo<QPushButton>(*importar, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(conPantalla("La carpeta ["));
    EXPECT_FALSE(conPantalla("Se va a proceder al traslado"));
    EXPECT_FALSE(conPantalla("Trasladando datos..."));
    guion.alVer = {};
}

// The backup screen is a screen like any other for the entries that need none open: while it stands the
// rebuild, the import and the index tools are not offered, and once it is closed they are again.
TEST_F(CopiasDesdeMenu, TheEntriesThatNeedNoScreenWaitForTheBackupScreenToClose)
{
    const QStringList sinPantalla{"Varios/Reconstruir Base de datos", "Archivo/Importar datos versión anterior",
                                  "Varios/Generar indices", "Varios/Compactar ficheros"};
    const auto estados = [&] {
        ventana->actualizar();
        QString estado;
        for (const QString& ruta : sinPantalla) {
            QAction* accion = ventana->accion(ruta);
            estado += !accion ? '?' : accion->isEnabled() ? '1' : '0';
        }
        return estado;
    };
    ASSERT_TRUE(entradaDelMenu("Varios/Copias de Seguridad"));
    EXPECT_EQ(estados(), "1111");
    QPointer<FormBackup> copia = abrirCopias();
    ASSERT_TRUE(copia);
    QApplication::processEvents();
    EXPECT_EQ(estados(), "0000");
    clic(hijo<QPushButton>(*copia, "CmdCancelar"));
    QApplication::processEvents();
    EXPECT_EQ(estados(), "1111");
}

// The import ends by naming the current commission in the main window's caption in the program's own words,
// whatever the caption said before.
TEST_F(CopiasDesdeMenu, AnImportFromTheMenuSetsTheCaptionOfTheCurrentCommission)
{
    app.db.execute("DELETE FROM archivos");
    app.db.execute("INSERT INTO archivos (tabla, titulo, importar) VALUES ('clientes', 'Clientes', 1)");
    const QString origen = fuera.filePath("TAVORIX2004/DATOS");
    QDir().mkpath(origen);
    ASSERT_TRUE(variables::escribir(app.carpetas.ruta(instalacion::archivoEstado),
                                    {{"setup_servidor", ".T."}, {"setup_anterior", origen + "/"}}));
    ASSERT_TRUE(entradaDelMenu("Archivo/Importar datos versión anterior"));
    ajustes::renombrarActual(app, {"00002", "Reforma de cubierta en Béjar"});
    ASSERT_NE(ventana->windowTitle(), ":: TAVORIX :: [Reforma de cubierta en Béjar]");
    guion.espera("¿Confirma el traslado de los datos?", Respuesta::Si).espera("no encontrado");
    alAbrirse([&](QWidget& pantalla) { clic(pantalla.findChild<QPushButton*>("CmdAceptar")); });
    elegirDelMenu("Archivo/Importar datos versión anterior");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ventana->windowTitle(), ":: TAVORIX :: [Reforma de cubierta en Béjar]");
}

// The two buttons of the backup and the import screens are reached by their keys, as on every screen, and bear
// the hand pointer: Alt+A runs the operation (refused here for the empty box, the screen staying open) and
// Alt+C closes the screen.
TEST_F(CopiasDesdeMenu, TheButtonsOfBothScreensAnswerTheirKeysAndBearTheHandPointer)
{
    QPointer<FormBackup> copia = abrirCopias();
    ASSERT_TRUE(copia);
    for (const char* nombre : {"CmdAceptar", "CmdCancelar"})
        EXPECT_EQ(hijo<QPushButton>(*copia, nombre)->cursor().shape(), Qt::PointingHandCursor) << nombre;
    hijo<QLineEdit>(*copia, "TxtArchivo")->setFocus();
    guion.espera("Especifique el nombre del archivo a guardar");
    pulsar(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guion.cumplido(); }, 2000));
    ASSERT_TRUE(copia);
    EXPECT_TRUE(copia->isVisible());
    pulsar(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !copia || !copia->isVisible(); }, 2000));

    auto importar = abrir(pantallas::importarDatos, {QString()});
    for (const char* nombre : {"CmdAceptar", "CmdCancelar"})
        EXPECT_EQ(hijo<QPushButton>(*importar, nombre)->cursor().shape(), Qt::PointingHandCursor) << nombre;
    hijo<QLineEdit>(*importar, "TxtArchivo")->setFocus();
    guion.espera("no es válida");
    pulsar(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guion.cumplido(); }, 2000));
    EXPECT_TRUE(importar->isVisible());
    pulsar(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !importar->isVisible(); }, 2000));
}

// An earlier installation under a folder whose path holds blanks, as the programs' folder does, is imported
// like any other: the folder typed is taken whole and its table replaces the present one.
TEST_F(CopiasDesdeMenu, AnEarlierInstallationUnderAPathWithBlanksIsImported)
{
    app.db.execute("DELETE FROM archivos");
    app.db.execute("INSERT INTO archivos (tabla, titulo, importar) VALUES ('encargos', 'Encargos', 1)");
    const QString instalacion = fuera.filePath("Archivos de programa/TAVORIX 2004");
    QDir().mkpath(instalacion + "/DATOS");
    escribirDbf({QJsonObject{{"ruta", instalacion + "/DATOS/ENCARGOS"},
                             {"campos", "codigo C(5); titulo C(125)"},
                             {"filas", QJsonArray{QJsonArray{"00031", "Nave en Candelario"}}}}});
    auto pantalla = abrir(pantallas::importarDatos, {QString()});
    auto* caja = hijo<QLineEdit>(*pantalla, "TxtArchivo");
    caja->setFocus();
    teclear(instalacion);
    guion.espera("¿Confirma el traslado de los datos?", Respuesta::Si);
    clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_THAT(QDir::fromNativeSeparators(guion.mensajes.back().texto),
                Contiene("\nBase de datos ORIGEN: " + instalacion + "/DATOS\n"));
    EXPECT_FALSE(pantalla->isVisible());
    EXPECT_EQ(app.db.scalar("SELECT group_concat(codigo || ' ' || titulo) FROM encargos").toText(),
              "00031 Nave en Candelario");
}

} // namespace
} // namespace tavorix::test
