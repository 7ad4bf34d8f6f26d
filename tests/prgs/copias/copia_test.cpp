#include "prgs/copias/copia.h"
#include "prgs/copias/reconstruir.h"

#include "datos_prueba.h"
#include "platform/archive/archive.h"
#include "platform/db/sole_use.h"
#include "platform/os/lock_file.h"
#include "prgs/database/tablas/encargos.h"
#include "support/practica/practica.h"
#include "support/rutas.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

namespace tavorix::test {
namespace {

using copias::Tipo;

class Copias : public ConPractica {
protected:
    Copias()
    {
        cargarMuestra(app);
        // A restore rebuilds the tables and views, which brings the settings rows and insurance tiers up to
        // date: the data are compared as that rebuild leaves them.
        copias::reconstruir(app).require();
        guion.pasos.clear();
        prepararArchivos(
            app, {{"encargos", "Encargos"}, {"", "[MIS IMÁGENES]"}, {"personal", "Personal", true, false}},
            {"SERIE.BMP"});
        QDir(app.carpetas.trabajo).mkpath("Backup");
        escribir("BMPS/serie.bmp", "de serie");
        escribir("BMPS/mía.jpg", "propia");
    }

    void escribir(const QString& relativa, const QByteArray& datos)
    {
        QFile archivo(app.carpetas.ruta(relativa));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(datos);
    }

    QByteArray leer(const QString& relativa)
    {
        QFile archivo(app.carpetas.ruta(relativa));
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("<no existe>");
    }

    QString copiar(Tipo tipo)
    {
        QString ruta = app.carpetas.ruta("Backup/" + copias::nombrePropuesto(app.hoy(), tipo));
        guion.espera("Copia de seguridad finalizada.");
        EXPECT_TRUE(copias::realizarCopia(app, {ruta, tipo, copias::titulosDeCopia(app)}));
        return ruta;
    }

    void cambiarDatos()
    {
        app.db.execute("DELETE FROM enc_apas");
        app.db.execute("UPDATE encargos SET titulo = 'cambiado'");
        app.db.execute("INSERT INTO encargos (codigo, titulo) VALUES ('00099', 'nuevo')");
    }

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
        comprobar.start(herramienta, {"-t", ruta});
        ASSERT_TRUE(comprobar.waitForFinished(30000));
        EXPECT_EQ(comprobar.exitCode(), 0) << comprobar.readAll().toStdString();
        // A cabinet leaves out the pictures that ship with the program.
        // The pictures of the source tree are in the practice's folder but not in its table of pictures.
        QStringList esperados =
            QStringList{"mía.jpg", "tavorix.dbc"} + QDir(sourcePath("bmps")).entryList(QDir::Files);
        if (tipo == Tipo::Zip)
            esperados << "serie.bmp";
        QStringList dentro = nombresDentro(ruta);
        dentro.sort();
        esperados.sort();
        EXPECT_EQ(dentro, esperados);
        EXPECT_THAT(QDir(app.carpetas.ruta("Backup")).entryList(QDir::Files | QDir::Hidden),
                    testing::Contains(QFileInfo(ruta).fileName()));

        cambiarDatos();
        QFile::remove(app.carpetas.ruta("BMPS/mía.jpg"));
        guion.espera("puede perder la información", Respuesta::Si).espera("finalizada");
        ASSERT_TRUE(copias::restaurarCopia(app, ruta, tipo));
        EXPECT_EQ(volcado(app.db), antes);
        EXPECT_EQ(leer("BMPS/mía.jpg"), "propia");
        EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("COPIATEMP")));
    }
    EXPECT_EQ(QDir(app.carpetas.ruta("Backup")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(Copias, AFailedBackupLeavesTheOlderArchiveAndNoPartOfTheNewOne)
{
    const QString ruta = app.carpetas.ruta("Backup/copia.zip");
    escribir("Backup/copia.zip", "la de ayer");
    QDir().mkpath(app.carpetas.ruta("Backup/.copia.zip.tmp")); // in the way of the archive being written
    guion.espera("Ha ocurrido un error en la creacción de la copia de seguridad");
    EXPECT_FALSE(copias::realizarCopia(app, {ruta, Tipo::Zip, {"Encargos"}}));
    EXPECT_EQ(leer("Backup/copia.zip"), "la de ayer");
    EXPECT_EQ(QDir(app.carpetas.ruta("Backup")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"copia.zip"});

    guion.espera("No se ha seleccionado ningún archivo");
    EXPECT_FALSE(copias::realizarCopia(app, {ruta, Tipo::Zip, {}}));
    guion.espera("Ha ocurrido un error en la creacción");
    EXPECT_FALSE(copias::realizarCopia(app, {app.carpetas.ruta("no/hay/copia.zip"), Tipo::Zip, {"Encargos"}}));
}

// A name that cannot be a file's is refused in the program's words before anything is written.
TEST_F(Copias, ABackupNameThatCannotBeAFilesIsRefusedBeforeAnythingIsWritten)
{
    QDir().mkpath(app.carpetas.ruta("Backup"));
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

    auto otroPuesto = os::LockFile::open(use::lockFileOf(app.carpetas.contenedor()));
    ASSERT_TRUE(succeeds(otroPuesto));
    ASSERT_TRUE((*otroPuesto)->tryLock(0, 1, os::LockFile::Kind::Shared));
    guion.espera("puede perder", Respuesta::Si)
        .espera("Hay otro puesto de trabajo que tiene abiertos los datos");
    EXPECT_FALSE(copias::restaurarCopia(app, ruta, Tipo::Zip));
    EXPECT_EQ(volcado(app.db), cambiados);

    otroPuesto->reset();
    guion.espera("puede perder", Respuesta::Si).espera("finalizada");
    EXPECT_TRUE(copias::restaurarCopia(app, ruta, Tipo::Zip));
    EXPECT_NE(volcado(app.db), cambiados);
    // Afterwards this program still shares the data, and others may join it.
    auto otroMas = os::LockFile::open(use::lockFileOf(app.carpetas.contenedor()));
    EXPECT_TRUE((*otroMas)->tryLock(0, 1, os::LockFile::Kind::Shared));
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
    escribir("otra/tavorix.dbc", QByteArray("SQLite format 3").append(QByteArray(5000, '\x01')));
    escribir("otra/foto.jpg", "foto");
    const auto archivoCon = [&](const QString& nombre, const QStringList& dentro) {
        std::vector<archive::Entry> entradas;
        for (const QString& archivo : dentro)
            entradas.push_back({archivo, app.carpetas.ruta("otra/" + archivo)});
        QString ruta = app.carpetas.ruta("otra/" + nombre);
        archive::write(archive::Format::Zip, ruta, entradas).require();
        return ruta;
    };
    QByteArray cortada = leer(QDir(app.carpetas.trabajo).relativeFilePath(buena));
    escribir("otra/cortada.zip", cortada.left(cortada.size() / 2));

    const struct {
        const char* caso;
        QString ruta;
        const char* motivo;
    } casos[] = {
        {"base dañada", archivoCon("danada.zip", {"tavorix.dbc", "foto.jpg"}),
         "no es una base de datos válida"},
        {"sin base", archivoCon("sinbase.zip", {"foto.jpg"}), "no contiene la base de datos"},
        {"cortada", app.carpetas.ruta("otra/cortada.zip"), "no es válido"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        guion.espera("puede perder", Respuesta::Si).espera(caso.motivo);
        EXPECT_FALSE(copias::restaurarCopia(app, caso.ruta, Tipo::Zip));
        EXPECT_EQ(volcado(app.db), cambiados);
        EXPECT_EQ(leer("BMPS/mía.jpg"), "la de hoy");
        EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("BMPS/foto.jpg")));
    }
    escribir("otra/vacia.zip", QByteArray("PK\x05\x06").append(QByteArray(18, '\0')));
    guion.espera("puede perder", Respuesta::Si).espera("El archivo zip esta vacio");
    EXPECT_FALSE(copias::restaurarCopia(app, app.carpetas.ruta("otra/vacia.zip"), Tipo::Zip));
    guion.espera("puede perder", Respuesta::No);
    EXPECT_FALSE(copias::restaurarCopia(app, buena, Tipo::Zip));
    EXPECT_EQ(volcado(app.db), cambiados);
}

TEST_F(Copias, RestoresOverADamagedDatabaseAndLeavesNothingOfAnEarlierAttempt)
{
    const QStringList antes = volcado(app.db);
    const QString ruta = copiar(Tipo::Zip);
    app.db.close();
    escribir("DATOS/tavorix.dbc", "destrozada");
    escribir("DATOS/tavorix.dbc-journal", "diario de otra base");
    QDir(app.carpetas.trabajo).mkpath("COPIATEMP");
    escribir("COPIATEMP/intrusa.jpg", "de un intento anterior");

    guion.espera("puede perder", Respuesta::Si).espera("finalizada");
    ASSERT_TRUE(copias::restaurarCopia(app, ruta, Tipo::Zip));
    EXPECT_EQ(volcado(app.db), antes);
    EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("BMPS/intrusa.jpg")));
    EXPECT_EQ(app.db.scalar("PRAGMA integrity_check").toText(), "ok");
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
    ASSERT_TRUE(copias::restaurarCopia(app, carpeta + "/copia.zip", Tipo::Zip))
        << dialogos.mensajes.join('\n').toStdString();
}

TEST_F(Copias, ARestoreKilledAtRandomLeavesTheOldDataOrTheNewNeverAMix)
{
    const QStringList nuevos = volcado(app.db);
    const QString ruta = app.carpetas.ruta("copia.zip");
    guion.espera("finalizada");
    ASSERT_TRUE(copias::realizarCopia(app, {ruta, Tipo::Zip, {"Encargos"}}));
    app.db
        .transaction([&] {
            cambiarDatos();
            for (int i = 100; i < 3000; ++i)
                app.db.execute("INSERT INTO encargos (codigo, titulo) VALUES (?, 'relleno')",
                               {QString::number(i)});
        })
        .require();
    const QStringList viejos = volcado(app.db);
    app.db.close();
    const QString contenedor = app.carpetas.contenedor();
    QFile::copy(contenedor, contenedor + ".viejo");

    QElapsedTimer reloj;
    reloj.start();
    ASSERT_TRUE(hijoHasta("CopiasHijo.DISABLED_Restaura", "TAVORIX_RESTAURAR", app.carpetas.trabajo, 60000));
    const int duracion = int(reloj.elapsed());
    int viejas = 0;
    int nuevas = 0;
    for (int vez = 0; vez < 12; ++vez) {
        QFile::remove(contenedor);
        QFile::copy(contenedor + ".viejo", contenedor);
        hijoHasta("CopiasHijo.DISABLED_Restaura", "TAVORIX_RESTAURAR", app.carpetas.trabajo,
                  int(QRandomGenerator::global()->bounded(duracion + 1)));
        Database db(app.db.schema());
        ASSERT_TRUE(succeeds(db.open(contenedor)));
        EXPECT_EQ(db.scalar("PRAGMA integrity_check").toText(), "ok");
        const QStringList ahora = volcado(db);
        ASSERT_TRUE(ahora == viejos || ahora == nuevos) << "a mix after " << vez;
        (ahora == viejos ? viejas : nuevas)++;
    }
    RecordProperty("viejas", viejas);
    RecordProperty("nuevas", nuevas);
}

} // namespace
} // namespace tavorix::test
