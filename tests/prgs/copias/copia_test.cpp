/*
 * Runs whole backups, restores and an import against temporary installations and compares rows,
 * pictures and folder contents before and after. The usual path is to dump the tables, write an
 * archive, alter the data, restore and dump again. Dialogs are scripted in guion, in the order
 * they are due, before the call that shows them. Two disabled tests serve as child processes: the
 * test after each one starts it with a folder in an environment variable, stops it after a random
 * delay and inspects what is left on disk, so both sides must agree on file names.
 */
#include "prgs/copias/copia.h"
#include "prgs/copias/importar.h"
#include "prgs/copias/reconstruir.h"

#include "datos_prueba.h"
#include "platform/archive/archive.h"
#include "platform/db/sole_use.h"
#include "platform/os/lock_file.h"
#include "prgs/database/tablas/encargos.h"
#include "support/practica/practica.h"
#include "support/rutas.h"
#include "support/tablas_dbf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace tavorix::test {
namespace {

using copias::Tipo;

// Sets up the sample data, a Backup folder and two pictures in BMPS: serie.bmp, which is on the
// list of pictures that ship with the program, and mía.jpg, which is not. The list spells it
// SERIE.BMP, so leaving it out of a cabinet depends on a comparison that ignores case.
class Copias : public ConPractica {
protected:
    Copias()
    {
        cargarMuestra(app);
        // A restore rebuilds the tables and views, which brings the settings rows and insurance tiers up to
        // date: the data are compared as that rebuild leaves them.
        copias::reconstruir(app).require();
        // Drops the steps recorded by the rebuild, so that they do not mix with those of the test
        // itself.
        guion.pasos.clear();
        // The final false on the third row is what keeps Personal out of the titles offered for a
        // backup.
        prepararArchivos(
            app, {{"encargos", "Encargos"}, {"", "[MIS IMÁGENES]"}, {"personal", "Personal", true, false}},
            {"SERIE.BMP"});
        QDir(app.carpetas.trabajo).mkpath("Backup");
        escribir("BMPS/serie.bmp", "de serie");
        escribir("BMPS/mía.jpg", "propia");
    }

    // Creates the file or truncates an old one; its folder must already exist. The data are
    // flushed when the QFile goes out of scope, so they can be read as soon as this returns.
    void escribir(const QString& relativa, const QByteArray& datos)
    {
        QFile archivo(app.carpetas.ruta(relativa));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(datos);
    }

    // A file that cannot be opened gives a text of its own, so that a lost picture is not mistaken
    // for an empty one.
    QByteArray leer(const QString& relativa)
    {
        QFile archivo(app.carpetas.ruta(relativa));
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("<no existe>");
    }

    // The name depends on the day and the type, so a second copy of the same type in one test
    // would land on the same path. The path is returned even if the backup fails, since EXPECT
    // does not stop the helper.
    QString copiar(Tipo tipo)
    {
        QString ruta = app.carpetas.ruta("Backup/" + copias::nombrePropuesto(app.hoy(), tipo));
        guion.espera("Copia de seguridad finalizada.");
        EXPECT_TRUE(copias::realizarCopia(app, {ruta, tipo, copias::titulosDeCopia(app)}));
        return ruta;
    }

    // Deletes, updates and inserts, so that a restore passes only if it brings rows back, undoes
    // edits and drops rows added since the copy.
    void cambiarDatos()
    {
        app.db.execute("DELETE FROM enc_apas");
        app.db.execute("UPDATE encargos SET titulo = 'cambiado'");
        app.db.execute("INSERT INTO encargos (codigo, titulo) VALUES ('00099', 'nuevo')");
    }

    // Lists the entries without unpacking them: the callback leaves the reader unused and returns
    // a default Status so that the reading goes on. If the archive cannot be read, the expectation
    // fails and the names gathered so far are returned.
    QStringList nombresDentro(const QString& ruta)
    {
        QStringList nombres;
        const Status leido = archive::read(ruta, [&](const QString& nombre, qint64, const archive::Reader&) {
            nombres << nombre;
            return Status();
        });
        EXPECT_TRUE(succeeds(leido));
        return nombres;
    }
};

// The day fills two places, with a blank before a single digit: day 5 gives "[ 5]" and day 25
// gives "[25]".
TEST_F(Copias, ProposesANameAfterTheDayAndOffersTheTablesMarkedForBackup)
{
    EXPECT_EQ(copias::nombrePropuesto({2013, 3, 5}, Tipo::Zip), "Copia_2013_Marzo[ 5].ZIP");
    EXPECT_EQ(copias::nombrePropuesto({2024, 12, 25}, Tipo::Cab), "Copia_2024_Diciembre[25].CAB");
    EXPECT_EQ(copias::titulosDeCopia(app), (QStringList{"Encargos", "[MIS IMÁGENES]"}));
}

TEST_F(Copias, BacksUpToZipAndCabThatTheStockToolsReadAndRestoresEveryRow)
{
    const QStringList antes = volcado(app.db);
    for (const auto& [tipo, herramienta] : {std::pair{Tipo::Zip, "unzip"}, {Tipo::Cab, "cabextract"}}) {
        SCOPED_TRACE(herramienta);
        const QString ruta = copiar(tipo);
        QProcess comprobar;
        // Both tools take -t to test an archive without extracting it; they must be installed
        // where the tests run.
        comprobar.start(herramienta, {"-t", ruta});
        ASSERT_TRUE(comprobar.waitForFinished(30000));
        EXPECT_EQ(comprobar.exitCode(), 0) << comprobar.readAll().toStdString();
        // A cabinet leaves out the pictures that ship with the program.
        // The pictures of the source tree are in the practice's folder but not in its table of pictures.
        QStringList esperados =
            QStringList{"mía.jpg", "tavorix.dbc"} + QDir(sourcePath("bmps")).entryList(QDir::Files);
        if (tipo == Tipo::Zip)
            esperados << "serie.bmp";
        // Sorted on both sides, because the order of the entries is not part of what is checked.
        QStringList dentro = nombresDentro(ruta);
        dentro.sort();
        esperados.sort();
        EXPECT_EQ(dentro, esperados);
        EXPECT_THAT(QDir(app.carpetas.ruta("Backup")).entryList(QDir::Files | QDir::Hidden),
                    testing::Contains(QFileInfo(ruta).fileName()));

        cambiarDatos();
        // With the picture gone from its folder, the content read after the restore has to come
        // from the archive.
        QFile::remove(app.carpetas.ruta("BMPS/mía.jpg"));
        guion.espera("puede perder la información", Respuesta::Si).espera("finalizada");
        ASSERT_TRUE(copias::restaurarCopia(app, ruta, tipo));
        EXPECT_EQ(volcado(app.db), antes);
        EXPECT_EQ(leer("BMPS/mía.jpg"), "propia");
        EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("COPIATEMP")));
    }
    // One archive per type. Hidden files are listed too, so a temporary one left behind would
    // raise the count above two.
    EXPECT_EQ(QDir(app.carpetas.ruta("Backup")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The pictures go into an archive only with their title: without it, either type holds the data alone.
TEST_F(Copias, WithoutTheTitleOfThePicturesAnArchiveHoldsTheDataAlone)
{
    // Here the final false falls on the row of the pictures, which leaves Encargos as the one
    // title.
    prepararArchivos(app, {{"encargos", "Encargos"}, {"", "[MIS IMÁGENES]", true, false}}, {"SERIE.BMP"});
    ASSERT_EQ(copias::titulosDeCopia(app), QStringList{"Encargos"});
    for (const Tipo tipo : {Tipo::Zip, Tipo::Cab}) {
        SCOPED_TRACE(tipo == Tipo::Zip ? "ZIP" : "CAB");
        EXPECT_EQ(nombresDentro(copiar(tipo)), QStringList{"tavorix.dbc"});
    }
}

TEST_F(Copias, AFailedBackupLeavesTheOlderArchiveAndNoPartOfTheNewOne)
{
    // A folder of that name stands in the way of the finished archive.
    const QString ruta = app.carpetas.ruta("Backup/copia.zip");
    QDir().mkpath(ruta);
    // This file keeps the folder from being empty, and its text shows afterwards that the failed
    // backup did not touch what was there.
    escribir("Backup/copia.zip/ayer", "la de ayer");
    guion.espera("Ha ocurrido un error en la creacción de la copia de seguridad");
    EXPECT_FALSE(copias::realizarCopia(app, {ruta, Tipo::Zip, {"Encargos"}}));
    EXPECT_EQ(leer("Backup/copia.zip/ayer"), "la de ayer");
    EXPECT_EQ(
        QDir(app.carpetas.ruta("Backup")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"copia.zip"});

    guion.espera("No se ha seleccionado ningún archivo");
    // An empty list of titles is refused with a message of its own, not with the general error.
    EXPECT_FALSE(copias::realizarCopia(app, {ruta, Tipo::Zip, {}}));
    // A cabinet is written where its path says, so a missing folder is an error.
    guion.espera("Ha ocurrido un error en la creacción");
    EXPECT_FALSE(copias::realizarCopia(app, {app.carpetas.ruta("no/hay/copia.cab"), Tipo::Cab, {"Encargos"}}));
}

// A backup or a restore that fails says so in three lines under its heading: the error's number and line,
// each right-aligned in ten characters, and its message, with a final line break.
TEST_F(Copias, AFailureIsToldByNumberLineAndMessage)
{
    QDir(app.carpetas.trabajo).mkpath("otra");
    escribir("otra/ajena.zip", "no es un archivo zip");
    // The backup fails on a folder that does not exist, the restore on a text file named as a zip.
    // The flag pregunta marks the operation that asks for confirmation first, which needs one more
    // scripted answer.
    const struct {
        const char* encabezado;
        bool pregunta;
        std::function<bool()> operacion;
    } casos[] = {
        {"Ha ocurrido un error en la creacción de la copia de seguridad", false,
         [&] {
             return bool(
                 copias::realizarCopia(app, {app.carpetas.ruta("no/hay/copia.cab"), Tipo::Cab, {"Encargos"}}));
         }},
        {"Ha ocurrido un error en la restauración de la copia de seguridad", true,
         [&] { return bool(copias::restaurarCopia(app, app.carpetas.ruta("otra/ajena.zip"), Tipo::Zip)); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.encabezado);
        if (caso.pregunta)
            guion.espera("puede perder", Respuesta::Si);
        guion.espera(caso.encabezado);
        EXPECT_FALSE(caso.operacion());
        EXPECT_TRUE(guion.cumplido());
        const Mensaje& error = guion.mensajes.back();
        const QStringList lineas = error.texto.split('\n');
        // The heading and three lines make four pieces, and the final line break adds an empty
        // fifth. This is an ASSERT because the indexes below would run past a shorter list.
        ASSERT_EQ(lineas.size(), 5) << error.texto.toStdString();
        EXPECT_EQ(lineas[0], caso.encabezado);
        for (const auto& [i, rotulo] : {std::pair{1, "  Error: "}, std::pair{2, "  LineNo: "}}) {
            EXPECT_TRUE(lineas[i].startsWith(rotulo)) << lineas[i].toStdString();
            // "  Error: " has 9 characters, so its line measures 19; "  LineNo: " has 10, so its
            // line measures 20.
            EXPECT_EQ(lineas[i].size(), QString(rotulo).size() + 10) << lineas[i].toStdString();
        }
        EXPECT_TRUE(lineas[3].startsWith("  Message: ")) << lineas[3].toStdString();
        EXPECT_GT(lineas[3].size(), QString("  Message: ").size());
        EXPECT_EQ(lineas[4], "");
        EXPECT_EQ(error.titulo, "TAVORIX");
        EXPECT_EQ(error.icono, Icono::Stop);
    }
}

// A name that cannot be a file's is refused in the program's words before anything is written.
TEST_F(Copias, ABackupNameThatCannotBeAFilesIsRefusedBeforeAnythingIsWritten)
{
    QDir().mkpath(app.carpetas.ruta("Backup"));
    // In turn: an empty name, the two names that stand for folders, a line break and a NUL. The
    // NUL is joined as a QChar because a plain literal would be cut short at it.
    for (const QString& nombre :
         {QString("Backup/"), QString("Backup/."), QString("Backup/.."), QString("Backup/copia\r\n.zip"),
          QString("Backup/co") + QChar(0) + "pia.zip"}) {
        SCOPED_TRACE(nombre.toStdString());
        guion.espera("El archivo de la copia no es válido");
        EXPECT_FALSE(
            copias::realizarCopia(app, {app.carpetas.trabajo + '/' + nombre, Tipo::Zip, {"Encargos"}}));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_THAT(QDir(app.carpetas.ruta("Backup")).entryList(QDir::Files | QDir::Hidden),
                    testing::IsEmpty());
    }
}

TEST_F(Copias, ARestoreNeedsSoleUseAndSaysWhenAnotherWorkstationHasTheDataOpen)
{
    const QString ruta = copiar(Tipo::Zip);
    ASSERT_TRUE(succeeds(use::share(app.carpetas.contenedor()))); // this program's own use is no obstacle
    cambiarDatos();
    const QStringList cambiados = volcado(app.db);

    // Opening the lock file anew gives a second holder with its own shared lock, which plays the
    // other workstation within this one process.
    auto otroPuesto = os::LockFile::open(use::lockFileOf(app.carpetas.contenedor()));
    ASSERT_TRUE(succeeds(otroPuesto));
    ASSERT_TRUE((*otroPuesto)->tryLock(0, 1, os::LockFile::Kind::Shared));
    guion.espera("puede perder", Respuesta::Si)
        .espera("Hay otro puesto de trabajo que tiene abiertos los datos");
    EXPECT_FALSE(copias::restaurarCopia(app, ruta, Tipo::Zip));
    EXPECT_EQ(volcado(app.db), cambiados);

    // Letting go of that lock is the only change between the refused restore and the one that
    // succeeds.
    otroPuesto->reset();
    guion.espera("puede perder", Respuesta::Si).espera("finalizada");
    EXPECT_TRUE(copias::restaurarCopia(app, ruta, Tipo::Zip));
    EXPECT_NE(volcado(app.db), cambiados);
    // Afterwards this program still shares the data, and others may join it.
    auto otroMas = os::LockFile::open(use::lockFileOf(app.carpetas.contenedor()));
    EXPECT_TRUE((*otroMas)->tryLock(0, 1, os::LockFile::Kind::Shared));
    // The refusal comes from the share this program still holds: it shows that the restore went
    // back from sole to shared use instead of dropping its lock.
    EXPECT_FALSE((*otroMas)->tryLock(0, 1, os::LockFile::Kind::Exclusive));
    use::release(app.carpetas.contenedor());
}

TEST_F(Copias, ADamagedOrForeignArchiveChangesNothing)
{
    const QString buena = copiar(Tipo::Zip);
    cambiarDatos();
    const QStringList cambiados = volcado(app.db);
    escribir("BMPS/mía.jpg", "la de hoy");

    QDir(app.carpetas.trabajo).mkpath("otra");
    // Starts like an SQLite file and goes on with junk, so a look at the opening text is not
    // enough to refuse it.
    escribir("otra/tavorix.dbc", QByteArray("SQLite format 3").append(QByteArray(5000, '\x01')));
    escribir("otra/foto.jpg", "foto");
    // Packs files from otra into a zip. Names in nombresDentro replace those on disk position by
    // position, and files beyond the end of that list keep their own. This is how foto.jpg can be
    // stored as "/BMPS/foto.jpg". The parameter hides the fixture's method of the same name.
    const auto archivoCon = [&](const QString& nombre, const QStringList& dentro,
                                const QStringList& nombresDentro = {}) {
        std::vector<archive::Entry> entradas;
        for (qsizetype i = 0; i < dentro.size(); ++i)
            entradas.push_back({i < nombresDentro.size() ? nombresDentro[i] : dentro[i],
                                app.carpetas.ruta("otra/" + dentro[i])});
        QString ruta = app.carpetas.ruta("otra/" + nombre);
        archive::write(archive::Format::Zip, ruta, entradas).require();
        return ruta;
    };
    // A gibibyte of zeros, which packs into about a megabyte.
    QFile ceros(app.carpetas.ruta("otra/ceros.jpg"));
    // 1 << 30 is 1,073,741,824 bytes; against about a megabyte packed, that is some thousand to
    // one, well over the hundredfold limit named in the expected message.
    ASSERT_TRUE(ceros.open(QIODevice::WriteOnly) && ceros.resize(qint64(1) << 30));
    ceros.close();
    const QString buenaBase = app.carpetas.ruta("otra/buena.dbc");
    // A sound database, so that the archives carrying it are refused for their other entry and not
    // for this one.
    ASSERT_TRUE(QFile::copy(app.carpetas.contenedor(), buenaBase));
    QByteArray cortada = leer(QDir(app.carpetas.trabajo).relativeFilePath(buena));
    // A zip keeps its directory at the end, so the first half alone has lost it.
    escribir("otra/cortada.zip", cortada.left(cortada.size() / 2));

    // The archives are written while this table is being filled, so the files they are made from
    // must exist by now.
    const struct {
        const char* caso;
        QString ruta;
        const char* motivo;
    } casos[] = {
        {"base dañada", archivoCon("danada.zip", {"tavorix.dbc", "foto.jpg"}),
         "no es una base de datos válida"},
        {"sin base", archivoCon("sinbase.zip", {"foto.jpg"}), "no contiene la base de datos"},
        {"cortada", app.carpetas.ruta("otra/cortada.zip"), "no es válido"},
        {"nombre absoluto",
         archivoCon("absoluto.zip", {"buena.dbc", "foto.jpg"}, {"tavorix.dbc", "/BMPS/foto.jpg"}),
         "«/BMPS/foto.jpg» tiene un nombre absoluto"},
        {"unidad", archivoCon("unidad.zip", {"buena.dbc", "foto.jpg"}, {"tavorix.dbc", "C:\\BMPS\\foto.jpg"}),
         "nombra una unidad de disco"},
        {"bomba", archivoCon("bomba.zip", {"buena.dbc", "ceros.jpg"}, {"tavorix.dbc", "foto.jpg"}),
         "más de 100 veces lo que ocupa el archivo"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The confirmation is answered with Yes, so the refusal comes from the check of the
        // archive and the message has to name its reason.
        guion.espera("puede perder", Respuesta::Si).espera(caso.motivo);
        EXPECT_FALSE(copias::restaurarCopia(app, caso.ruta, Tipo::Zip));
        EXPECT_EQ(volcado(app.db), cambiados);
        EXPECT_EQ(leer("BMPS/mía.jpg"), "la de hoy");
        // The second entry must not arrive either, even where the database beside it is sound.
        EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("BMPS/foto.jpg")));
        EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("COPIATEMP")));
    }
    QFile::remove(ceros.fileName());
    // Four bytes of signature and eighteen zeros make the 22-byte end record of a zip whose count
    // of entries is zero.
    escribir("otra/vacia.zip", QByteArray("PK\x05\x06").append(QByteArray(18, '\0')));
    guion.espera("puede perder", Respuesta::Si).espera("El archivo zip esta vacio");
    EXPECT_FALSE(copias::restaurarCopia(app, app.carpetas.ruta("otra/vacia.zip"), Tipo::Zip));
    guion.espera("puede perder", Respuesta::No);
    // The archive is sound this time, so it is the answer No alone that leaves the data as they
    // were.
    EXPECT_FALSE(copias::restaurarCopia(app, buena, Tipo::Zip));
    EXPECT_EQ(volcado(app.db), cambiados);

    // A path typed for an archive that is not there is said not to open, and no file is made of it.
    const QString falta = app.carpetas.ruta("otra/no_hay.zip");
    // Only this dialog is scripted, with no confirmation before it, and answering No ends the
    // restore.
    guion.espera("Error en la apertura del archivo" + falta, Respuesta::No);
    EXPECT_FALSE(copias::restaurarCopia(app, falta, Tipo::Zip));
    EXPECT_FALSE(QFileInfo::exists(falta));
}

// A file of an archive goes back by its extension, whatever its case: one of the data kinds of earlier
// versions, whose tables now live in the database, has no place and touches neither folder; every other one,
// a file without an extension too, replaces its namesake in BMPS, and a namesake in DATOS stays.
TEST_F(Copias, ARestoredFileGoesByItsExtensionInAnyCase)
{
    QDir(app.carpetas.trabajo).mkpath("otra");
    const QString base = app.carpetas.ruta("otra/base.dbc");
    ASSERT_TRUE(QFile::copy(app.carpetas.contenedor(), base));
    const struct {
        const char* nombre;
        bool aBmps;
    } casos[] = {
        {"notas.err", false}, {"hoja.fpt", false}, {"indice.CDX", false}, {"viejo.dct", false},
        {"tabla.Dbf", false}, {"plano", true},     {"foto.JPG", true},    {"acta.txt", true},
    };
    std::vector<archive::Entry> entradas{{"tavorix.dbc", base}};
    for (const auto& caso : casos) {
        escribir(QString("otra/") + caso.nombre, "de la copia");
        entradas.push_back({caso.nombre, app.carpetas.ruta(QString("otra/") + caso.nombre)});
        // Namesakes are set in both folders before the restore, so each outcome can be read from
        // the text. After it, tabla.Dbf still says "de antes" in both, while foto.JPG says "de la
        // copia" in BMPS and "de antes" in DATOS.
        escribir(QString("DATOS/") + caso.nombre, "de antes");
        escribir(QString("BMPS/") + caso.nombre, "de antes");
    }
    const QString ruta = app.carpetas.ruta("otra/extensiones.zip");
    archive::write(archive::Format::Zip, ruta, entradas).require();

    guion.espera("puede perder", Respuesta::Si).espera("finalizada");
    ASSERT_TRUE(copias::restaurarCopia(app, ruta, Tipo::Zip));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(leer(QString("BMPS/") + caso.nombre), caso.aBmps ? "de la copia" : "de antes");
        EXPECT_EQ(leer(QString("DATOS/") + caso.nombre), "de antes");
    }
}

TEST_F(Copias, RestoresOverADamagedDatabaseAndLeavesNothingOfAnEarlierAttempt)
{
    const QStringList antes = volcado(app.db);
    const QString ruta = copiar(Tipo::Zip);
    // Closed before its file is overwritten below. The restore has to open the database again by
    // itself, since the dump that follows reads from it.
    app.db.close();
    escribir("DATOS/tavorix.dbc", "destrozada");
    // SQLite looks for a rollback journal under this name beside the database, so one that belongs
    // to other data must not be left to be taken for the restored file's own.
    escribir("DATOS/tavorix.dbc-journal", "diario de otra base");
    QDir(app.carpetas.trabajo).mkpath("COPIATEMP");
    // Unpacking on top of this folder without emptying it would carry the stray picture into BMPS.
    escribir("COPIATEMP/intrusa.jpg", "de un intento anterior");

    guion.espera("puede perder", Respuesta::Si).espera("finalizada");
    ASSERT_TRUE(copias::restaurarCopia(app, ruta, Tipo::Zip));
    EXPECT_EQ(volcado(app.db), antes);
    EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("BMPS/intrusa.jpg")));
    EXPECT_EQ(app.db.scalar("PRAGMA integrity_check").toText(), "ok");
}

// A picture held in its place is left there, told by its path, and the rest of the restore goes on.
TEST_F(Copias, APictureThatCannotBeReplacedIsToldByItsPath)
{
    const QString ruta = copiar(Tipo::Zip);
    QFile::remove(app.carpetas.ruta("BMPS/mía.jpg"));
    // A folder with something inside takes the name of the picture, so the file cannot be put in
    // its place.
    QDir().mkpath(app.carpetas.ruta("BMPS/mía.jpg/dentro"));
    guion.espera("puede perder", Respuesta::Si).espera("mía.jpg no reemplazado").espera("finalizada");
    ASSERT_TRUE(copias::restaurarCopia(app, ruta, Tipo::Zip));
    // The last message is the one that announces the end of the restore, so the notice is the one
    // before it.
    const Mensaje& aviso = guion.mensajes.at(guion.mensajes.size() - 2);
    EXPECT_EQ(aviso.texto, QDir(app.carpetas.ruta("BMPS")).filePath("mía.jpg") + " no reemplazado");
    EXPECT_EQ(aviso.titulo, "ERROR");
    EXPECT_EQ(aviso.icono, Icono::Pregunta);
    EXPECT_TRUE(QFileInfo(app.carpetas.ruta("BMPS/mía.jpg")).isDir());
}

// In a child process that the next test kills at random: "CAB:" before the folder asks for a cabinet.
TEST(CopiasHijo, DISABLED_Copia)
{
    QString carpeta = qEnvironmentVariable("TAVORIX_COPIAR");
    if (carpeta.isEmpty())
        GTEST_SKIP() << "only as a child of the test below";
    const Tipo tipo = carpeta.startsWith("CAB:") ? Tipo::Cab : Tipo::Zip;
    carpeta.remove(QRegularExpression("^CAB:"));
    SiATodo dialogos;
    Entorno app(dialogos);
    app.carpetas = {carpeta, carpeta};
    app.db.open(app.carpetas.contenedor()).require();
    // The extension must be spelled as in the parent, which looks for copia.ZIP or copia.CAB:
    // where case matters, another spelling would be another file.
    ASSERT_TRUE(copias::realizarCopia(
        app, {carpeta + "/Backup/copia." + copias::extension(tipo), tipo, copias::titulosDeCopia(app)}))
        << dialogos.mensajes.join('\n').toStdString();
}

// Killed at any instant, a backup leaves the older archive or the new one whole, and whatever it had begun
// is swept by the next backup.
TEST_F(Copias, ABackupKilledAtRandomLeavesNothingBehindOnceTheNextOneHasRun)
{
    // These 2,900 rows and the twenty pictures of 200,000 random bytes, which hardly compress,
    // give the backup enough work to be stopped at different points. The fixed seed makes the same
    // pictures on each run.
    app.db
        .transaction([&] {
            for (int i = 100; i < 3000; ++i)
                app.db.execute("INSERT INTO encargos (codigo, titulo) VALUES (?, 'relleno')",
                               {QString::number(i)});
        })
        .require();
    QRandomGenerator azar(5);
    for (int i = 0; i < 20; ++i) {
        QByteArray foto(200000, Qt::Uninitialized);
        for (char& byte : foto)
            byte = char(azar.bounded(256));
        escribir(QString("BMPS/foto%1.jpg").arg(i), foto);
    }
    // The child opens the same container, so this process must let go of it first.
    app.db.close();
    const QDir backup(app.carpetas.ruta("Backup"));
    const auto todoLoDeBackup = [&] {
        return backup.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };

    for (const QString tipo : {"ZIP", "CAB"}) {
        SCOPED_TRACE(tipo.toStdString());
        const QString valor = (tipo == "CAB" ? "CAB:" : "") + app.carpetas.trabajo;
        const QString archivo = "Backup/copia." + tipo;
        QElapsedTimer reloj;
        reloj.start();
        ASSERT_TRUE(hijoHasta("CopiasHijo.DISABLED_Copia", "TAVORIX_COPIAR", valor, 60000));
        // A full run measures how long a backup takes, and the delays below are drawn from that
        // span. The limit of bounded is exclusive, so adding one lets the delay reach the whole
        // duration.
        const int duracion = int(reloj.elapsed());
        int dejados = 0;
        for (int vez = 0; vez < 12; ++vez) {
            escribir(archivo, "la de ayer");
            hijoHasta("CopiasHijo.DISABLED_Copia", "TAVORIX_COPIAR", valor,
                      int(QRandomGenerator::global()->bounded(duracion + 1)));
            // Once the text of yesterday is gone, the file must be a readable archive with the
            // database in it; a half-written one fails inside nombresDentro.
            if (leer(archivo) != "la de ayer") {
                EXPECT_THAT(nombresDentro(app.carpetas.ruta(archivo)), testing::Contains("tavorix.dbc"));
            }
            // Counts what lies in Backup besides the archive: three entries add 2. The sum is only
            // recorded, because leftovers are allowed until a backup runs to its end.
            dejados += int(todoLoDeBackup().size()) - 1;
        }
        RecordProperty(("dejados " + tipo).toStdString(), dejados);
        // A backup stopped between making its folder and taking its lock leaves it empty, however young.
        ASSERT_TRUE(backup.mkpath(".copia-AbCd12"));
        ASSERT_TRUE(hijoHasta("CopiasHijo.DISABLED_Copia", "TAVORIX_COPIAR", valor, 60000));
        EXPECT_EQ(todoLoDeBackup(), QStringList{QFileInfo(archivo).fileName()});
        // The next type expects to find its own archive alone in the folder.
        QFile::remove(app.carpetas.ruta(archivo));
    }
}

// In a child process that the next test kills at random.
TEST(CopiasHijo, DISABLED_Restaura)
{
    const QString carpeta = qEnvironmentVariable("TAVORIX_RESTAURAR");
    if (carpeta.isEmpty())
        GTEST_SKIP() << "only as a child of the test below";
    SiATodo dialogos;
    Entorno app(dialogos);
    app.carpetas = {carpeta, carpeta};
    app.db.open(app.carpetas.contenedor()).require();
    ASSERT_TRUE(copias::restaurarCopia(app, carpeta + "/Backup/copia.zip", Tipo::Zip))
        << dialogos.mensajes.join('\n').toStdString();
}

// Killed at any instant, a restore leaves the old data and pictures or, once the next start has finished
// it, the new ones: never the database of one copy beside the pictures of another.
TEST_F(Copias, ARestoreKilledAtRandomLeavesTheOldDataOrTheNewNeverAMix)
{
    constexpr int fotos = 30;
    const auto fotosCon = [&](const char* edad) {
        for (int i = 0; i < fotos; ++i)
            escribir(QString("BMPS/foto%1.jpg").arg(i), edad + QByteArray::number(i));
    };
    // Strips the number from each picture and gathers what remains: "vieja12" gives "vieja". A set
    // of one value means that the pictures agree; a lost picture adds a remnant of "<no existe>"
    // and spoils the match.
    const auto edadDeLasFotos = [&] {
        QSet<QByteArray> edades;
        for (int i = 0; i < fotos; ++i)
            edades.insert(leer(QString("BMPS/foto%1.jpg").arg(i)).chopped(QByteArray::number(i).size()));
        return edades;
    };
    fotosCon("nueva");
    // "New" means what the archive holds and "old" what is in place when the restore starts, so
    // the new state is dumped and archived first and the old one is made afterwards.
    const QStringList nuevos = volcado(app.db);
    const QString ruta = app.carpetas.ruta("Backup/copia.zip");
    guion.espera("finalizada");
    ASSERT_TRUE(copias::realizarCopia(app, {ruta, Tipo::Zip, copias::titulosDeCopia(app)}));
    app.db
        .transaction([&] {
            cambiarDatos();
            for (int i = 100; i < 3000; ++i)
                app.db.execute("INSERT INTO encargos (codigo, titulo) VALUES (?, 'relleno')",
                               {QString::number(i)});
        })
        .require();
    const QStringList viejos = volcado(app.db);
    // Closed before the container is copied, so that the copy taken as the old state is complete.
    app.db.close();
    const QString contenedor = app.carpetas.contenedor();
    QFile::copy(contenedor, contenedor + ".viejo");
    // QFile::copy does not overwrite, hence the removal first. No connection may be open on the
    // container at this point; in the loop below, the one of the previous round has ended with its
    // scope.
    const auto comoAntes = [&] {
        QFile::remove(contenedor);
        QFile::copy(contenedor + ".viejo", contenedor);
        fotosCon("vieja");
    };

    comoAntes();
    QElapsedTimer reloj;
    reloj.start();
    ASSERT_TRUE(hijoHasta("CopiasHijo.DISABLED_Restaura", "TAVORIX_RESTAURAR", app.carpetas.trabajo, 60000));
    const int duracion = int(reloj.elapsed());
    int viejas = 0;
    int nuevas = 0;
    for (int vez = 0; vez < 24; ++vez) {
        SCOPED_TRACE(vez);
        comoAntes();
        // The result is ignored, since the child may be stopped halfway or finish in time, and
        // both are valid starting points for what follows.
        hijoHasta("CopiasHijo.DISABLED_Restaura", "TAVORIX_RESTAURAR", app.carpetas.trabajo,
                  int(QRandomGenerator::global()->bounded(duracion + 1)));

        // The next start.
        SiATodo dialogos;
        Entorno inicio(dialogos);
        inicio.carpetas = app.carpetas;
        // The order is that of a start: first resume what was interrupted, with the database still
        // closed, then open it, then conclude the restore.
        ASSERT_TRUE(succeeds(copias::reanudarRestauracion(inicio)));
        ASSERT_TRUE(succeeds(inicio.db.open(contenedor)));
        copias::concluirRestauracion(inicio);
        EXPECT_EQ(inicio.db.scalar("PRAGMA integrity_check").toText(), "ok");
        const QStringList ahora = volcado(inicio.db);
        ASSERT_TRUE(ahora == viejos || ahora == nuevos) << "a mix of two databases";
        // The database decides which age is due, and all thirty pictures must show that one and no
        // other.
        EXPECT_EQ(edadDeLasFotos(), QSet<QByteArray>{ahora == viejos ? "vieja" : "nueva"});
        EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("COPIATEMP")));
        EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("Restauracion.cfg")));
        EXPECT_THAT(dialogos.mensajes, testing::Not(testing::Contains(Contiene("error"))));
        (ahora == viejos ? viejas : nuevas)++;
    }
    RecordProperty("viejas", viejas);
    RecordProperty("nuevas", nuevas);
    // Without a round that ends in the new data, the loop would have shown only that the old data
    // survive.
    EXPECT_GT(nuevas, 0);
}

// A working folder and an earlier installation whose paths hold blanks, as under the programs' folder.
class EnCarpetasConBlancos : public testing::Test {
protected:
    EnCarpetasConBlancos()
    {
        instalar(app, raiz.filePath("Archivos de programa/Datos de TAVORIX"));
        cargarMuestra(app);
        copias::reconstruir(app).require();
        prepararArchivos(app, {{"encargos", "Encargos"}, {"", "[MIS IMÁGENES]", false}});
        QDir(app.carpetas.trabajo).mkpath("Backup");
        QFile foto(app.carpetas.ruta("BMPS/foto de obra.jpg"));
        foto.open(QIODevice::WriteOnly);
        foto.write("propia");
    }

    QTemporaryDir raiz;
    Guion guion;
    Entorno app{guion};
};

TEST_F(EnCarpetasConBlancos, AreBackedUpRestoredAndImportedLikeAnyOther)
{
    const QStringList antes = volcado(app.db);
    for (const Tipo tipo : {Tipo::Zip, Tipo::Cab}) {
        SCOPED_TRACE(tipo == Tipo::Zip ? "ZIP" : "CAB");
        const QString ruta = app.carpetas.ruta("Backup/copia de hoy." + copias::extension(tipo));
        guion.espera("Copia de seguridad finalizada.");
        ASSERT_TRUE(copias::realizarCopia(app, {ruta, tipo, copias::titulosDeCopia(app)}));
        // Both the rows and the picture are altered, so the restore must bring back each of them
        // from an archive whose path holds blanks.
        app.db.execute("UPDATE encargos SET titulo = 'cambiado'");
        QFile foto(app.carpetas.ruta("BMPS/foto de obra.jpg"));
        ASSERT_TRUE(foto.open(QIODevice::WriteOnly | QIODevice::Truncate));
        foto.write("otra");
        // Closed before the restore, which has to replace this file; the same object then reads it
        // again below.
        foto.close();
        guion.espera("puede perder", Respuesta::Si).espera("Restauración de la copia de seguridad finalizada");
        ASSERT_TRUE(copias::restaurarCopia(app, ruta, tipo));
        EXPECT_EQ(volcado(app.db), antes);
        ASSERT_TRUE(foto.open(QIODevice::ReadOnly));
        EXPECT_EQ(foto.readAll(), "propia");
    }

    const QString origen = raiz.filePath("Archivos de programa/TAVORIX 2004/DATOS");
    QDir().mkpath(origen);
    // A table of one row in the earlier format. Its title has an ñ, so the import must also carry
    // over a letter outside ASCII.
    escribirDbf({QJsonObject{{"ruta", origen + "/encargos"},
                             {"campos", "codigo C(5); titulo C(125)"},
                             {"filas", QJsonArray{QJsonArray{"00007", "Nave en Peñaranda"}}}}});
    bool importada = false;
    // The line break after the path makes sure that the whole of it is shown, not just the part
    // before a blank.
    guion.espera("Base de datos ORIGEN: " + origen + "\n", Respuesta::Si);
    EXPECT_TRUE(copias::importarw7(app, origen, true, importada));
    EXPECT_TRUE(importada);
    // The concatenation covers the whole table, so a row left from the sample data would show up
    // here: the import has to replace the rows, not add to them.
    EXPECT_EQ(app.db.scalar("SELECT group_concat(codigo || ' ' || titulo) FROM encargos").toText(),
              "00007 Nave en Peñaranda");
}

} // namespace
} // namespace tavorix::test
