/*
 * The tests drive instalacion::ejecutar through marker files in a practice folder and then check
 * its result, the files it leaves and the rows in the container. Asetup.cfg holds the state of an
 * install still to run, Setup.cfg that of a settled one, and Update.cfg beside Setup.cfg asks for
 * an update, so each test first lays out these files and then calls ejecutar. The messages the run
 * may show are announced beforehand through guion. One test starts this same program again as a
 * child, kills it part way and lets a second start recover. The closing tests cover the first-run
 * helpers and the server folder functions, which need no install.
 */
#include "prgs/settings/instalacion.h"

#include "platform/os/paths.h"
#include "platform/signature/signature.h"
#include "prgs/actualizacion/paquete.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/settings/primera_vez.h"
#include "prgs/settings/servidor.h"
#include "support/practica/hijo.h"
#include "support/practica/practica.h"
#include "support/tablas_dbf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QRandomGenerator>

namespace tavorix::test {
namespace {

class Instalacion : public ConPractica {
protected:
    // Writes the text as it is, so a test can set just the keys it needs. A failed ASSERT in here
    // returns from this helper only, and the calling test goes on.
    void pendiente(const QString& contenido)
    {
        ASSERT_TRUE(os::replaceFile(carpeta.filePath("Asetup.cfg"), contenido.toUtf8()));
    }
};

// A repeated install puts the spare container back only over a container that holds nothing of the user's.
TEST_F(Instalacion, TheSpareContainerNeverReplacesTheUsersRows)
{
    // The spare is deliberately not a database: if it were put back over the container, the open
    // check and the row count below would fail. Its unchanged text also shows that it was not made
    // anew.
    QDir().mkpath(carpeta.filePath("COPIADBC"));
    ASSERT_TRUE(os::replaceFile(carpeta.filePath("COPIADBC/tavorix.dbc"), "not a database"));
    // This one client row is what makes the container hold something of the user's.
    ASSERT_TRUE(app.db.transaction([&] {
        Record cliente = app.db.newRecord(clientes);
        cliente.set(clientes.codigo, QString("00077"));
        app.db.insert(clientes, cliente);
    }));
    // The list already names 2.00 and the install adds its version without looking for duplicates:
    // "|2.00|" followed by "2.00|" gives "|2.00|2.00|".
    pendiente("setup_servidor=.T.\nsetup_actualizacion=.T.\nsetup_act_instaladas=|2.00|\n");

    EXPECT_EQ(instalacion::ejecutar(app, "2.00"), instalacion::Resultado::Instalada);
    ASSERT_TRUE(app.db.isOpen());
    EXPECT_EQ(app.db.count(clientes), 1);
    EXPECT_EQ(*os::readFile(carpeta.filePath("COPIADBC/tavorix.dbc")), "not a database")
        << "the spare copy is made once, at the first install";
    EXPECT_FALSE(QFileInfo::exists(carpeta.filePath("Asetup.cfg")));
    const instalacion::Estado estado = instalacion::leerEstado(carpeta.filePath("Setup.cfg"));
    EXPECT_EQ(estado.setup_act_instaladas, "|2.00|2.00|");
    EXPECT_TRUE(estado.setup_actualizacion);
    EXPECT_EQ(estado.setup_fecha, app.hoy());
}

TEST_F(Instalacion, AClientOrASettledInstallationRunsNothing)
{
    // With both flags set the client one decides: nothing counts as pending, and Asetup.cfg has to
    // survive the call.
    pendiente("setup_cliente=.T.\nsetup_servidor=.T.\n");
    EXPECT_FALSE(instalacion::instalacionPendiente(carpeta.path()));
    EXPECT_EQ(instalacion::ejecutar(app, "2.00"), instalacion::Resultado::NadaPendiente);
    EXPECT_TRUE(QFileInfo::exists(carpeta.filePath("Asetup.cfg")));

    // Without any marker file the answer is the same as for a client.
    QFile::remove(carpeta.filePath("Asetup.cfg"));
    EXPECT_EQ(instalacion::ejecutar(app, "2.00"), instalacion::Resultado::NadaPendiente);
}

// An update whose package fails its check stays an update: the next start does not take it for an install.
TEST_F(Instalacion, AFailedUpdateIsLeftPendingAsAnUpdate)
{
    // Setup.cfg with Update.cfg beside it is what makes the next call an update.
    ASSERT_TRUE(instalacion::guardarEstado(carpeta.filePath("Setup.cfg"), {.setup_servidor = true}));
    ASSERT_TRUE(os::replaceFile(carpeta.filePath("Update.cfg"), {}));
    // The table is present and readable, but ejecutar gets no key below, so the run stops at the
    // signature check and not at a missing file.
    escribirDbf({QJsonObject{{"ruta", carpeta.filePath("actualizacion")},
                             {"campos", "version C(10); critica L; prg M; comentario C(60)"},
                             {"filas", QJsonArray{QJsonArray{"2.10", false, "SELECT 1;", "sin firma"}}}}});
    guion.espera("no tiene la clave con la que comprobar las actualizaciones");
    EXPECT_EQ(instalacion::ejecutar(app, "2.10"), instalacion::Resultado::Fallida);
    // Both update files remain and no Asetup.cfg appears. Had the state been left under that name,
    // the next start would run an install.
    EXPECT_TRUE(QFileInfo::exists(carpeta.filePath("Update.cfg")));
    EXPECT_TRUE(QFileInfo::exists(carpeta.filePath("Setup.cfg")));
    EXPECT_FALSE(QFileInfo::exists(carpeta.filePath("Asetup.cfg")));
}

// In a child process that the next test kills at random.
TEST(InstalacionHijo, DISABLED_Actualiza)
{
    // The DISABLED_ prefix keeps GoogleTest from running this in a normal pass, and the empty
    // variable skips it even when disabled tests are asked for. The parent passes its practice
    // folder in the variable.
    const QString carpeta = qEnvironmentVariable("TAVORIX_ACTUALIZAR");
    if (carpeta.isEmpty())
        GTEST_SKIP() << "only as a child of the test below";
    SiATodo dialogos;
    Entorno app(dialogos);
    app.carpetas = {carpeta, carpeta};
    app.db.open(app.carpetas.contenedor()).require();
    // The child shares no memory with its parent, so the public key travels in base64 through
    // editor.pub. The messages are printed on failure because the child's dialogs are seen nowhere
    // else.
    EXPECT_EQ(
        instalacion::ejecutar(app, "2.20", {QByteArray::fromBase64(*os::readFile(carpeta + "/editor.pub"))}),
        instalacion::Resultado::Actualizada)
        << dialogos.mensajes.join('\n').toStdString();
}

// Killed at any instant, an update is repeated or finished by the next start, and its scripts run once.
TEST_F(Instalacion, AnUpdateKilledAtRandomIsAppliedOnceByTheNextStart)
{
    const signature::KeyPair claves = signature::generate();
    ASSERT_TRUE(os::replaceFile(carpeta.filePath("editor.pub"), claves.publicKey.toBase64()));
    // The values follow the order of campos: version, critica, prg, comentario.
    const auto fila = [](const char* sql) { return QJsonArray{"2.20", false, sql, ""}; };
    // Each script shows a repeat in its own way. CREATE TABLE has no IF NOT EXISTS and fails on a
    // second run, the 200,000 rows make the work long enough for a kill to land inside it, and the
    // last row can be counted by its name.
    escribirDbf({QJsonObject{
        {"ruta", carpeta.filePath("actualizacion")},
        {"campos", "version C(10); critica L; prg M; comentario C(60)"},
        {"filas", QJsonArray{fila("CREATE TABLE hechos (_id INTEGER PRIMARY KEY, nombre TEXT);"),
                             fila("INSERT INTO hechos (nombre) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                  "SELECT i + 1 FROM n WHERE i < 200000) SELECT 'fila' FROM n;"),
                             fila("INSERT INTO hechos (nombre) VALUES ('una vez');")}}}});
    // Signing comes after the table is written, since it works on the package files in the folder,
    // and before the copies are taken, since actualizacion.sig is one of them.
    paquete::firmar(carpeta.path(), claves.secretKey).require();
    ASSERT_TRUE(instalacion::guardarEstado(carpeta.filePath("Setup.cfg"),
                                           {.setup_servidor = true, .setup_act_instaladas = "|2.00|"}));
    ASSERT_TRUE(os::replaceFile(carpeta.filePath("Update.cfg"), {}));
    // Closed before the copies are made and the child starts, so that this process has no
    // connection on the container while others copy, replace or open it.
    app.db.close();
    const QDir dir(carpeta.path());
    dir.mkpath("antes");
    // All that a run may change or delete. The copies lie flat in "antes" under their bare file
    // names, which works because no two of these names are equal.
    const QStringList guardados{"DATOS/tavorix.dbc", "Setup.cfg",         "Update.cfg",
                                "actualizacion.dbf", "actualizacion.fpt", "actualizacion.sig"};
    for (const QString& nombre : guardados)
        ASSERT_TRUE(QFile::copy(dir.filePath(nombre), dir.filePath("antes/" + QFileInfo(nombre).fileName())));
    // Puts the folder back as it was before the update. Asetup.cfg is not among the copies, so one
    // left by a killed run has to be removed here, and each file is removed first because
    // QFile::copy does not overwrite.
    const auto comoAntes = [&] {
        QFile::remove(dir.filePath("Asetup.cfg"));
        for (const QString& nombre : guardados) {
            QFile::remove(dir.filePath(nombre));
            QFile::copy(dir.filePath("antes/" + QFileInfo(nombre).fileName()), dir.filePath(nombre));
        }
    };

    QElapsedTimer reloj;
    reloj.start();
    // An undisturbed run comes first: it proves that the update can finish, and its time sets the
    // range for the kills.
    ASSERT_TRUE(hijoHasta("InstalacionHijo.DISABLED_Actualiza", "TAVORIX_ACTUALIZAR", carpeta.path(), 60000));
    const int duracion = int(reloj.elapsed());
    QMap<instalacion::Resultado, int> resultados;
    for (int vez = 0; vez < 16; ++vez) {
        SCOPED_TRACE(vez);
        comoAntes();
        // bounded leaves out its upper limit, hence the + 1: a run of 400 ms gives kills from 0 to
        // 400 ms. The result is not checked, as both a killed and a finished child are valid here.
        hijoHasta("InstalacionHijo.DISABLED_Actualiza", "TAVORIX_ACTUALIZAR", carpeta.path(),
                  int(QRandomGenerator::global()->bounded(duracion + 1)));

        // The next start.
        SiATodo dialogos;
        Entorno inicio(dialogos);
        inicio.carpetas = app.carpetas;
        ASSERT_TRUE(succeeds(inicio.db.open(inicio.carpetas.contenedor())));
        // Which result comes depends on where the kill fell: Actualizada if work was left,
        // NadaPendiente if the child had finished. It is therefore counted and not asserted, and
        // the checks below must hold for both.
        resultados[instalacion::ejecutar(inicio, "2.20", {claves.publicKey})]++;
        // Zero would mean a lost script and two a repeated one. The total below is the 200,000
        // generated rows plus this one, so a partly kept bulk insert shows as well.
        EXPECT_EQ(inicio.db.scalar("SELECT count(*) FROM hechos WHERE nombre = 'una vez'").toNumber().toInt(),
                  1);
        EXPECT_EQ(inicio.db.scalar("SELECT count(*) FROM hechos").toNumber().toInt(), 200001);
        EXPECT_EQ(instalacion::leerEstado(carpeta.filePath("Setup.cfg")).setup_act_instaladas, "|2.00|2.20|");
        // No marker and no package file may remain, or a later start would find work again.
        EXPECT_EQ(dir.entryList({"Update.cfg", "Asetup.cfg", "actualizacion.*"}, QDir::Files), QStringList());
        EXPECT_EQ(inicio.db.scalar("PRAGMA user_version").toNumber().toInt(), 0);
        EXPECT_THAT(dialogos.mensajes, testing::Not(testing::Contains(Contiene("Error"))));
    }
    // Kept in the test report, to show whether the random kills reached both outcomes.
    RecordProperty("repetidas o terminadas", resultados[instalacion::Resultado::Actualizada]);
    RecordProperty("ya hechas", resultados[instalacion::Resultado::NadaPendiente]);
}

// A package copied without its table is given up: the next start installs, and the error is not repeated.
TEST_F(Instalacion, AnUpdateWithoutItsTableIsGivenUpForTheInstall)
{
    // Here actualizacion.dbf is not written at all, unlike in the failed signature check, and the
    // state ends up in Asetup.cfg instead of staying in Setup.cfg.
    ASSERT_TRUE(instalacion::guardarEstado(carpeta.filePath("Setup.cfg"), {.setup_servidor = true}));
    ASSERT_TRUE(os::replaceFile(carpeta.filePath("Update.cfg"), {}));
    guion.espera("Achivos de actualización no encontrado");
    EXPECT_EQ(instalacion::ejecutar(app, "2.10"), instalacion::Resultado::Fallida);
    EXPECT_EQ(guion.mensajes.back().texto,
              "Error:\nAchivos de actualización no encontrado\n"
              "Compruebe si ha copiado correctamente los archivos de actualización");
    EXPECT_EQ(guion.mensajes.back().titulo, "Actualización de TAVORIX");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_FALSE(QFileInfo::exists(carpeta.filePath("Update.cfg")));
    EXPECT_FALSE(QFileInfo::exists(carpeta.filePath("Setup.cfg")));
    EXPECT_TRUE(QFileInfo::exists(carpeta.filePath("Asetup.cfg")));

    // The second call finds Asetup.cfg and installs. Answering No to the search for an earlier
    // version does not stop the install.
    guion.espera("Se va a proceder a la búsqueda de una versión anterior", Respuesta::No);
    EXPECT_EQ(instalacion::ejecutar(app, "2.10"), instalacion::Resultado::Instalada);
    EXPECT_EQ(QDir(carpeta.path()).entryList({"*.cfg"}, QDir::Files), QStringList{"Setup.cfg"});
    // A single entry: the failed update added nothing to the list.
    EXPECT_EQ(instalacion::leerEstado(carpeta.filePath("Setup.cfg")).setup_act_instaladas, "|2.10|");
}

// An install with nothing of the user's finds the earlier edition's data, offers them, and imports them on Yes.
TEST_F(Instalacion, AnInstallOffersTheDataOfTheEarlierEditionItFinds)
{
    const QString programas = carpeta.filePath("Archivos de programa");
    const QString anterior = programas + "/TAVORIX2004/DATOS/";
    QDir().mkpath(anterior);
    escribirDbf({QJsonObject{{"ruta", anterior + "ENCARGOS"},
                             {"campos", "codigo C(5); titulo C(60)"},
                             {"filas", QJsonArray{QJsonArray{"00001", "Vivienda de la versión anterior"}}}}});
    // Leaves encargos as the one table listed for import, matching the one table written above.
    app.db.execute("DELETE FROM archivos");
    app.db.execute("INSERT INTO archivos (tabla, titulo, importar) VALUES ('encargos', 'Encargos', 1)");
    pendiente("setup_servidor=.T.\n");

    // The answers are given in the order of the messages: first the offer, then the notice that
    // the move begins.
    guion.espera("Se ha detectado una versión anterior de TAVORIX 2004.", Respuesta::Si)
        .espera("Se va a proceder al traslado de los datos", Respuesta::Si);
    // The first member is empty, where the update tests pass the public key; the second names the
    // folder to search, so the search stays inside the practice folder.
    EXPECT_EQ(instalacion::ejecutar(app, "2.10", {{}, {programas, {}}}), instalacion::Resultado::Instalada);
    EXPECT_EQ(app.db.scalar("SELECT titulo FROM encargos").toText(), "Vivienda de la versión anterior");
    const Mensaje& oferta = guion.mensajes[0];
    EXPECT_EQ(oferta.texto, "Se ha detectado una versión anterior de TAVORIX 2004.\n"
                            "Puede importar los datos desde la opción <Importar datos> del Menú Archivo.\n\n"
                            "¿Desea trasladar ahora los datos a la nueva versión TAVORIX?");
    EXPECT_EQ(oferta.titulo, "Trasladar datos versión anterior");
    EXPECT_EQ(oferta.icono, Icono::Informacion);
    EXPECT_EQ(oferta.botones, Botones::SiNo);
    // An offer that sets no default passes too; what may not happen is a default of No.
    EXPECT_EQ(oferta.porDefecto.value_or(Respuesta::Si), Respuesta::Si);
    const instalacion::Estado estado = instalacion::leerEstado(carpeta.filePath("Setup.cfg"));
    EXPECT_TRUE(estado.setup_importacion);
    EXPECT_EQ(QDir::cleanPath(estado.setup_anterior), QDir::cleanPath(anterior));

    // Once imported, a later install does not ask again; it lists its version once more.
    const std::size_t vistos = guion.mensajes.size();
    // This pending file names no versions, yet the list ends as "|2.10|2.10|", so the earlier
    // entry is carried over from what the first install left.
    pendiente("setup_servidor=.T.\n");
    EXPECT_EQ(instalacion::ejecutar(app, "2.10", {{}, {programas, {}}}), instalacion::Resultado::Instalada);
    EXPECT_EQ(guion.mensajes.size(), vistos);
    EXPECT_EQ(instalacion::leerEstado(carpeta.filePath("Setup.cfg")).setup_act_instaladas, "|2.10|2.10|");
}

// A marker with no installation state beside it, or beside a client's, is dropped and nothing runs; the
// client's state stays for the next start.
TEST_F(Instalacion, AStrayUpdateMarkerIsDroppedAndNothingRuns)
{
    // The case without a state goes first, because the client's Asetup.cfg stays in the folder
    // after its own pass.
    for (const bool cliente : {false, true}) {
        SCOPED_TRACE(cliente);
        if (cliente)
            pendiente("setup_cliente=.T.\n");
        ASSERT_TRUE(os::replaceFile(carpeta.filePath("Update.cfg"), {}));
        EXPECT_EQ(instalacion::ejecutar(app, "2.10"), instalacion::Resultado::NadaPendiente);
        EXPECT_FALSE(QFileInfo::exists(carpeta.filePath("Update.cfg")));
        EXPECT_FALSE(QFileInfo::exists(carpeta.filePath("Setup.cfg")));
        EXPECT_EQ(QFileInfo::exists(carpeta.filePath("Asetup.cfg")), cliente);
        EXPECT_TRUE(guion.mensajes.empty());
    }
}

// An update marker over a settled installation puts its state in place of an older pending one: the update is
// the server's, whatever the older file said.
TEST_F(Instalacion, AnUpdateTakesTheSettledStateOverAnOlderPendingOne)
{
    ASSERT_TRUE(instalacion::guardarEstado(carpeta.filePath("Setup.cfg"), {.setup_servidor = true}));
    pendiente("setup_cliente=.T.\n");
    ASSERT_TRUE(os::replaceFile(carpeta.filePath("Update.cfg"), {}));
    guion.espera("Achivos de actualización no encontrado");
    EXPECT_EQ(instalacion::ejecutar(app, "2.10"), instalacion::Resultado::Fallida);
    // The later checks mean little unless the run really reached the missing package, which the
    // expected message proves.
    EXPECT_TRUE(guion.cumplido());
    // Read from Asetup.cfg, where the client's state was written: the server's has replaced it and
    // is not merged with it, as setup_cliente is now false.
    const instalacion::Estado estado = instalacion::leerEstado(carpeta.filePath("Asetup.cfg"));
    EXPECT_TRUE(estado.setup_servidor);
    EXPECT_FALSE(estado.setup_cliente);
    EXPECT_FALSE(QFileInfo::exists(carpeta.filePath("Setup.cfg")));
}

TEST_F(Instalacion, FirstRunHelpers)
{
    // The same settings object goes through all the calls, so each must also clear what the one
    // before set: 1152 turns the big buttons off again and an unknown wallpaper empties the name.
    Ajustes a;
    primeraVez::cfgfondo(a, app.carpetas, 1280, "Fondo_Tavorix06");
    EXPECT_TRUE(a._bigbotonesbarra);
    EXPECT_EQ(a._tapiz, "Fondo_Tavorix06.JPG");
    primeraVez::cfgfondo(a, app.carpetas, 1152, "Fondo_Nada");
    EXPECT_FALSE(a._bigbotonesbarra);
    EXPECT_EQ(a._tapiz, "");
    // A wallpaper whose file is named in other capitals is there all the same, under the name asked for.
    const QString claro = app.carpetas.ruta("FONDOS/fondo_claro.jpg");
    // Checks that the path lies inside the practice folder before anything is written to it.
    ASSERT_TRUE(claro.startsWith(carpeta.path()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(claro).path()) && os::replaceFile(claro, "x"));
    primeraVez::cfgfondo(a, app.carpetas, 1280, "Fondo_Claro");
    EXPECT_EQ(a._tapiz, "Fondo_Claro.JPG");

    // DOCS already exists with a file in it: creafolders must still succeed and leave that file
    // alone.
    QDir().mkpath(carpeta.filePath("DOCS"));
    ASSERT_TRUE(os::replaceFile(carpeta.filePath("DOCS/mio.txt"), "x"));
    ASSERT_TRUE(primeraVez::creafolders(app.carpetas));
    for (const char* hecha : {"PDFs", "Backup", "DEC", "DOCS/mio.txt"})
        EXPECT_TRUE(QFileInfo::exists(carpeta.filePath(hecha))) << hecha;
}

TEST(Servidor, TheChosenContainerGivesTheFolderAboveDatos)
{
    // Folder and container names match in any capitals, and either one being wrong gives an empty
    // text.
    EXPECT_EQ(servidor::carpetaDelContenedor("/srv/app/DATOS/tavorix.dbc"), "/srv/app/");
    EXPECT_EQ(servidor::carpetaDelContenedor("/srv/app/datos/TAVORIX.DBC"), "/srv/app/");
    EXPECT_EQ(servidor::carpetaDelContenedor("/srv/app/otra/tavorix.dbc"), "");
    EXPECT_EQ(servidor::carpetaDelContenedor("/srv/app/DATOS/copia.dbc"), "");
    // Outer spaces go, and the run of slashes at the end becomes one.
    EXPECT_EQ(servidor::conBarra(" /srv/app// "), "/srv/app/");
}

} // namespace
} // namespace tavorix::test
