/*
 * Puts an update package, a table of SQL scripts with its memo and signature files, into the
 * working folder and applies it to a practice database. The scripts leave rows in a table called
 * hechos, which shows what ran. A package has to be written, then signed, then applied; aplicar
 * checks it and runs the scripts, and terminar follows only when aplicar reports success. Refusals
 * are checked by what stays unchanged: the database, the list of installed versions and the
 * package files.
 */
#include "prgs/actualizacion/actualizar_version.h"

#include "platform/signature/signature.h"
#include "prgs/actualizacion/paquete.h"
#include "support/practica/practica.h"
#include "support/tablas_dbf.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace tavorix::test {
namespace {

TEST(VersionesInstaladas, AreComparedWhole)
{
    // Versions are compared between bars and not as substrings: "2.1" is not installed although
    // "|2.15|" contains its characters. Blanks around a version do not count, adding one that is
    // present changes nothing, and an empty list and a lone bar both give "|3.0|".
    const struct {
        const char* lista;
        const char* version;
        bool instalada;
        const char* despues;
    } casos[] = {
        {"|2.00|2.15|", "2.1", false, "|2.00|2.15|2.1|"},
        {"|2.00|2.15|", "2.15", true, "|2.00|2.15|"},
        {"|2.00|2.15|", " 2.00 ", true, "|2.00|2.15|"},
        {"|", "3.0", false, "|3.0|"},
        {"", "3.0", false, "|3.0|"},
        {"|2.00|", "", false, "|2.00|"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.lista + std::string(" ") + caso.version);
        EXPECT_EQ(actualizacion::instalada(caso.lista, caso.version), caso.instalada);
        // conVersion is asked only about versions with some text; the blank one is checked just
        // for not being installed.
        if (!QString(caso.version).trimmed().isEmpty()) {
            EXPECT_EQ(actualizacion::conVersion(caso.lista, caso.version), caso.despues);
        }
    }
}

class Actualizacion : public ConPractica {
protected:
    // Every test gets a fresh pair of keys, so a signature from one test does not fit the key of
    // another.
    Actualizacion() : claves(signature::generate()) {}

    // Writes the table and its memo file. A row is version, critical flag, script and comment; prg
    // is a memo field because scripts can be long and have several lines.
    void paqueteCon(const std::vector<QJsonArray>& lista)
    {
        QJsonArray filas;
        for (const QJsonArray& fila : lista)
            filas.append(fila);
        escribirDbf({QJsonObject{{"ruta", app.carpetas.trabajo + "/actualizacion"},
                                 {"campos", "version C(10); critica L; prg M; comentario C(60)"},
                                 {"filas", filas}}});
    }

    // Signs the files as they are at this moment, so it has to come after paqueteCon: writing the
    // package again leaves the signature out of date.
    void firmar() { paquete::firmar(app.carpetas.trabajo, claves.secretKey).require(); }

    // Follows the two steps of a real update. aplicar receives the list of installed versions and
    // is the one that extends it; terminar is left out after a refusal, so a false result means
    // that nothing was finished.
    bool actualizar(const QByteArray& clave)
    {
        if (actualizacion::aplicar(app, app.carpetas.trabajo, "2.20", instaladas, clave) !=
            actualizacion::Paquete::Aplicado)
            return false;
        actualizacion::terminar(app, app.carpetas.trabajo, "2.20");
        return true;
    }
    bool actualizar() { return actualizar(claves.publicKey); }

    QStringList paquete() const
    {
        return QDir(app.carpetas.trabajo).entryList({"actualizacion.*"}, QDir::Files, QDir::Name);
    }

    // The table may not exist, either because its script never ran or because it was rolled back,
    // so sqlite_schema is asked first. An empty list therefore means no table or no rows.
    QStringList hechos()
    {
        QStringList nombres;
        if (app.db.scalar("SELECT count(*) FROM sqlite_schema WHERE name = 'hechos'").toNumber().toInt() == 0)
            return nombres;
        for (const Record& fila : app.db.select("SELECT nombre FROM hechos ORDER BY _id"))
            nombres << fila.value(0).toText();
        return nombres;
    }

    signature::KeyPair claves;
    QString instaladas = "|2.00|2.1|";
};

TEST_F(Actualizacion, RunsTheScriptsOfASignedPackageThatAreNotInstalledOrAreCritical)
{
    // With "|2.00|2.1|" installed, row 1 is skipped, row 2 runs because it is critical although
    // 2.1 is installed, row 3 runs because 2.15 is new, and row 4 is skipped as installed and not
    // critical.
    paqueteCon(
        {QJsonArray{"2.00", false, "CREATE TABLE hechos (_id INTEGER PRIMARY KEY, nombre TEXT);", "crea"},
         QJsonArray{"2.1", true, "INSERT INTO hechos (nombre) VALUES ('crítica');", "primera"},
         QJsonArray{"2.15", false,
                    "INSERT INTO hechos (nombre) VALUES ('2.15');\n"
                    "UPDATE encargos SET titulo = 'Año ñ';",
                    "segunda"},
         QJsonArray{"2.1", false, "INSERT INTO hechos (nombre) VALUES ('ya estaba');", "no"}});
    // The test makes the table itself because the script that would make it is skipped; if that
    // script ran after all, it would fail on the existing table.
    app.db.executeScript("CREATE TABLE hechos (_id INTEGER PRIMARY KEY, nombre TEXT)");
    firmar();
    // The expected messages are queued before the update starts, in the order in which they will
    // be shown.
    guion.espera("Se va ha proceder la actualización de TAVORIX\na la versión 2.20")
        .espera("Se ha efectuado la actualización de TAVORIX\nLa versión actual es: 2.20");
    ASSERT_TRUE(actualizar());
    for (const Mensaje& aviso : guion.mensajes) {
        EXPECT_EQ(aviso.titulo, "Actualización de TAVORIX");
        EXPECT_EQ(aviso.icono, Icono::Informacion);
        EXPECT_EQ(aviso.botones, Botones::Aceptar);
    }
    EXPECT_EQ(hechos(), (QStringList{"crítica", "2.15"}));
    // The version added is that of the whole update, 2.20; the 2.15 of the script that ran is not
    // entered.
    EXPECT_EQ(instaladas, "|2.00|2.1|2.20|");
    EXPECT_THAT(paquete(), testing::IsEmpty());
    EXPECT_EQ(guion.pasos.mid(0, 3), (QStringList{"Actualizando la aplicación TAVORIX...", "", "primera"}));
    // Each row that runs stands at its record's share of the four rows: the second at 50, the third at 75.
    ASSERT_GE(guion.porcentajes.size(), 3u);
    EXPECT_EQ(std::vector<int>(guion.porcentajes.begin(), guion.porcentajes.begin() + 3),
              (std::vector<int>{-1, 50, 75}));
    EXPECT_THAT(guion.pasos, testing::Contains("Creando las vistas de la aplicación TAVORIX..."));
}

TEST_F(Actualizacion, AnAlteredOrUnsignedPackageRunsNothingAndStays)
{
    paqueteCon(
        {QJsonArray{"2.20", false, "CREATE TABLE hechos (_id INTEGER PRIMARY KEY, nombre TEXT);", "crea"}});
    // Flips the lowest bit of the middle byte, so 0x41 would become 0x40. The file keeps its name
    // and length, and only a check of its content can notice the change.
    const auto alterar = [&](const QString& nombre) {
        QFile archivo(app.carpetas.trabajo + '/' + nombre);
        ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
        QByteArray datos = archivo.readAll();
        datos[datos.size() / 2] = char(datos[datos.size() / 2] ^ 1);
        archivo.seek(0);
        archivo.write(datos);
    };
    // The ways of spoiling are stored as functions because they must run inside the loop, after
    // the package has been written anew.
    const struct {
        const char* caso;
        std::function<void()> estropear;
    } casos[] = {
        {"sin firma", [] {}},
        {"tabla alterada", [&] { firmar(), alterar("actualizacion.dbf"); }},
        {"memo alterado", [&] { firmar(), alterar("actualizacion.fpt"); }},
        {"memo quitado",
         [&] {
             firmar(),
                 QFile::rename(app.carpetas.trabajo + "/actualizacion.fpt", app.carpetas.trabajo + "/otro");
         }},
        {"otra clave",
         [&] { paquete::firmar(app.carpetas.trabajo, signature::generate().secretKey).require(); }},
        {"firma rota", [&] { firmar(), alterar("actualizacion.sig"); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Writes both files again, since the case before may have altered or renamed them. The old
        // signature and the renamed memo are removed too, so that each case starts from a whole,
        // unsigned package.
        paqueteCon(
            {QJsonArray{"2.20", false, "CREATE TABLE hechos (_id INTEGER PRIMARY KEY, nombre TEXT);", "crea"}});
        QFile::remove(app.carpetas.trabajo + "/actualizacion.sig");
        QFile::remove(app.carpetas.trabajo + "/otro");
        caso.estropear();
        // Listed after the damage, so the comparison below shows that the refusal itself neither
        // removes nor renames a file.
        const QStringList antes = paquete();
        guion.espera("no llevan la firma del editor de TAVORIX o han sido alterados");
        EXPECT_FALSE(actualizar());
        EXPECT_THAT(hechos(), testing::IsEmpty());
        EXPECT_EQ(paquete(), antes);
        EXPECT_EQ(instaladas, "|2.00|2.1|");
    }
    // A second spelling of a signed file beside it is not read in its place.
    paqueteCon(
        {QJsonArray{"2.20", false, "CREATE TABLE hechos (_id INTEGER PRIMARY KEY, nombre TEXT);", "crea"}});
    firmar();
    // Needs a file system that tells letter case apart, as otherwise both names mean the same
    // file.
    QFile::copy(app.carpetas.trabajo + "/actualizacion.fpt", app.carpetas.trabajo + "/ACTUALIZACION.FPT");
    guion.espera("Hay más de un archivo actualizacion.fpt");
    EXPECT_FALSE(actualizar());
    EXPECT_THAT(hechos(), testing::IsEmpty());

    // The second memo file is still there, yet the message is about the key: an empty key is
    // reported first.
    guion.espera("no tiene la clave");
    EXPECT_FALSE(actualizar({}));
}

TEST_F(Actualizacion, AppliesAllTheScriptsOrNone)
{
    paqueteCon(
        {QJsonArray{"2.20", false, "CREATE TABLE hechos (_id INTEGER PRIMARY KEY, nombre TEXT);", "crea"},
         QJsonArray{"2.20", false, "INSERT INTO hechos (nombre) VALUES ('uno');", "uno"},
         QJsonArray{"2.20", false, "INSERT INTO no_existe VALUES (1);", "falla"}});
    firmar();
    // The first message is shown before the scripts run, so the user sees it even when the third
    // script then fails.
    guion.espera("Se va ha proceder").espera("no such table: no_existe");
    EXPECT_FALSE(actualizar());
    // SQLite undoes CREATE TABLE with the rest of a transaction, so the table made by the first
    // script is gone as well as its row.
    EXPECT_THAT(hechos(), testing::IsEmpty());
    EXPECT_EQ(instaladas, "|2.00|2.1|");
    // The table, the memo and the signature stay, so the update can be tried again.
    EXPECT_EQ(paquete().size(), 3);

    QDir(app.carpetas.trabajo).remove("actualizacion.dbf");
    guion.espera("Achivos de actualización no encontrado");
    EXPECT_FALSE(actualizar());
}

TEST_F(Actualizacion, ThePublishersToolMakesKeysAndSigns)
{
    // The tool is looked for beside the test program, so it has to be built into the same folder.
    const QString herramienta = QCoreApplication::applicationDirPath() + "/tavorix-firmar";
    const QString privada = carpeta.filePath("editor.clave");
    const QString publica = carpeta.filePath("editor.pub");
    // Gives the exit code, where 0 means success. The wait ends after 30 seconds so that a hanging
    // tool fails the test instead of blocking it.
    const auto ejecutar = [&](const QStringList& argumentos) {
        QProcess proceso;
        proceso.start(herramienta, argumentos);
        EXPECT_TRUE(proceso.waitForFinished(30000));
        return proceso.exitCode();
    };
    ASSERT_EQ(ejecutar({"claves", privada, publica}), 0);
    // The private key must not be readable by the group or by others.
    EXPECT_EQ(QFile::permissions(privada) & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_NE(ejecutar({"claves", privada, publica}), 0) << "an existing key is never overwritten";

    paqueteCon(
        {QJsonArray{"2.20", false, "CREATE TABLE hechos (_id INTEGER PRIMARY KEY, nombre TEXT);", "crea"}});
    ASSERT_EQ(ejecutar({"firmar", privada, app.carpetas.trabajo}), 0);
    EXPECT_EQ(ejecutar({"comprobar", publica, app.carpetas.trabajo}), 0);
    QFile archivo(publica);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    guion.espera("Se va ha proceder").espera("Se ha efectuado");
    // The tool's key file goes through leerClave first, as aplicar wants the key itself; this
    // joins the tool's signature to the program's own check.
    EXPECT_TRUE(actualizar(paquete::leerClave(archivo.readAll())));
    EXPECT_THAT(hechos(), testing::IsEmpty()) << "the table was made, with no rows";
    EXPECT_TRUE(paquete::clavePublicaDelPrograma().isEmpty()) << "this build was given no key";
}

} // namespace
} // namespace tavorix::test
