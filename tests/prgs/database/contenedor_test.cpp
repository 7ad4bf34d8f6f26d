/*
 * Creates and rebuilds the database container in a temporary folder and checks its tables, rows,
 * indexes, progress steps and report file. Some tests start from an empty folder; others first lay
 * down an old container with contenedorAntiguo and see what a rebuild keeps, fills in or refuses.
 * The clock is stopped and the user's answers are scripted in guion, so an expected message must
 * be announced before the run that raises it.
 */
#include "prgs/database/contenedor.h"

#include "platform/os/paths.h"
#include "prgs/database/esquema.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "support/practica/guion.h"
#include "support/prueba.h"

#include <QTemporaryDir>

namespace tavorix::test {
namespace {

using namespace std::chrono_literals;

// Each test gets its own folder, script and application. The constructor makes only the work
// folder; DATOS and the container come from the code under test or from contenedorAntiguo.
class Contenedor : public testing::Test {
protected:
    Contenedor()
    {
        // Letters of the folder's own name must not lead the container elsewhere.
        app.carpetas = {raiz.filePath("sin_datos"), raiz.filePath("Mis datos/DATOS viejos")};
        QDir(app.carpetas.trabajo).mkpath(".");
        app.reloj.stopAt({2024, 3, 15});
    }

    QString ruta() const { return app.carpetas.trabajo + "/DATOS/tavorix.dbc"; }

    /// A container made by an earlier version: fewer columns, a column since dropped, a deleted last row.
    void contenedorAntiguo()
    {
        QDir(app.carpetas.trabajo).mkpath("DATOS");
        app.db.open(ruta(), Database::Mode::Create).require();
        // The script plants the hard cases for a rebuild: a NULL where the field wants a number, a
        // view that depends on a table, an index, and a column whose quoted type contains SQL that
        // must not run when the table is made again. AUTOINCREMENT makes SQLite remember key 3
        // after its row is deleted.
        app.db.executeScript(R"(
            CREATE TABLE facturad (_id INTEGER PRIMARY KEY AUTOINCREMENT, orden TEXT NOT NULL DEFAULT '',
                concepto TEXT NOT NULL DEFAULT '', base NUMERIC, nota_vieja TEXT,
                raro "x; DROP TABLE personal; --");
            INSERT INTO facturad (orden, concepto, base, nota_vieja) VALUES
                ('2024/00001', 'Dirección de la ejecución de la obra de la nave industrial del polígono', 1234.56,
                 'a mano'),
                ('2024/00001', 'Desplazamientos', NULL, NULL),
                ('2024/00002', 'Borrada', 1, NULL);
            DELETE FROM facturad WHERE concepto = 'Borrada';
            CREATE INDEX facturad__orden ON facturad (orden);
            CREATE TABLE personal (codigo TEXT, nombre TEXT, colegiado INTEGER, fecha_col TEXT);
            INSERT INTO personal VALUES ('00001', 'Ana', 12345, '1998-05-04');
            CREATE VIEW lineas AS SELECT orden, concepto FROM facturad;
            CREATE TABLE encargos (_id INTEGER PRIMARY KEY AUTOINCREMENT, codigo TEXT, f_visado TEXT);
            INSERT INTO encargos (codigo, f_visado) VALUES ('00001', NULL), ('00002', '2023-02-01');
        )");
    }

    // Lists the columns the table really has in the file, _id included, whatever the program's own
    // schema says.
    QStringList columnas(const QString& tabla)
    {
        QStringList nombres;
        for (const Record& fila : app.db.select("SELECT name FROM pragma_table_info(?)", {tabla}))
            nombres << fila.value(0).toText();
        return nombres;
    }

    // The order of these members matters: app takes guion when it is built, and being the last it
    // is destroyed first, before the folder that holds its database is removed.
    QTemporaryDir raiz;
    Guion guion;
    Entorno app{guion};
};

TEST_F(Contenedor, CreatesEveryTableUnderDatosWithAStepForEachOfThePracticesTables)
{
    ASSERT_TRUE(succeeds(contenedor::creatablas(app)));

    EXPECT_EQ(QFileInfo(app.db.path()), QFileInfo(ruta()));
    // The extra 1 is the _id column, which the table's fields do not count.
    for (const Table* tabla : esquema().tables)
        EXPECT_EQ(columnas(tabla->name()).size(), tabla->fields().size() + 1) << tabla->name().toStdString();
    // A heading, an empty step and one step for each of 26 tables, which is why the first table
    // stands at index 2.
    ASSERT_EQ(guion.pasos.size(), 28);
    EXPECT_EQ(guion.pasos.front(), "Creando las tablas de la aplicación TAVORIX...");
    EXPECT_EQ(guion.pasos[2], "Tabla: BANCOS");
    EXPECT_EQ(guion.pasos.back(), "Tabla: COSTES_COL");
    EXPECT_EQ(*os::readFile(app.carpetas.trabajo + "/DATOS/Tavorix.err"), "ok\n");

    // A second run finds everything in order and leaves the rows alone.
    Record banco = app.db.newRecord(bancos);
    banco.set(bancos.c_entidad, "Caja Rural");
    app.db.insert(bancos, banco);
    ASSERT_TRUE(succeeds(contenedor::creatablas(app)));
    EXPECT_EQ(app.db.count(bancos), 1);
}

// Two rows share the same commission and contract while the unique index is gone. Creating it as
// unique would fail, and deleting a row would lose data, so the index is expected to come back
// without uniqueness until the duplicate is removed.
TEST_F(Contenedor, AContractStoredTwiceBeforeItsUniqueIndexIsKeptUntilOneOfThemGoes)
{
    ASSERT_TRUE(succeeds(contenedor::creatablas(app)));
    app.db.executeScript(R"(
        DROP INDEX contrato__expte_modelo;
        INSERT INTO contrato (cod_expte, contrato, tipo_contr) VALUES
            ('00001', 'contrato01', 'Primero'), ('00001', 'contrato01', 'Segundo'), ('00002', 'contrato01', '');
    )");
    // Gives 0 when the index exists but admits duplicates and 1 when it is unique.
    const auto unico = [&] {
        return app.db.scalar("SELECT \"unique\" FROM pragma_index_list('contrato') WHERE name = "
                             "'contrato__expte_modelo'");
    };

    ASSERT_TRUE(succeeds(contenedor::creatablas(app)));
    EXPECT_EQ(app.db.count(contrato), 3);
    EXPECT_EQ(unico(), Value(0));

    app.db.execute("DELETE FROM contrato WHERE tipo_contr = 'Segundo'");
    // With the duplicate gone the next run makes the index unique again, and the insert below,
    // which repeats the remaining pair, has to fail.
    ASSERT_TRUE(succeeds(contenedor::rectablas(app)));
    EXPECT_EQ(app.db.count(contrato), 2);
    EXPECT_EQ(unico(), Value(1));
    EXPECT_THROW(app.db.execute("INSERT INTO contrato (cod_expte, contrato) VALUES ('00001', 'contrato01')"),
                 DbError);
}

TEST_F(Contenedor, RebuildingAnOlderLayoutKeepsEveryValueAndEveryKey)
{
    contenedorAntiguo();
    // Taken before the rebuild, so that keys and texts can be compared with what the old layout
    // really held.
    const Records antes = app.db.select("SELECT _id, orden, concepto, base, nota_vieja FROM facturad");

    ASSERT_TRUE(succeeds(contenedor::rectablas(app)));
    EXPECT_EQ(guion.pasos.front(), "Regenerando las tablas de la aplicación TAVORIX...");
    EXPECT_EQ(guion.pasos.back(), "Tabla: COSTES_COL");

    const Records despues = app.db.select("SELECT _id, orden, concepto, base, nota_vieja FROM facturad");
    ASSERT_EQ(despues.size(), 2u);
    EXPECT_EQ(despues[0].value(0), antes[0].value(0));
    EXPECT_EQ(despues[0].value(u"concepto"), antes[0].value(u"concepto"));
    EXPECT_EQ(despues[0].value(u"base").toNumber(), Decimal::parse("1234.56").value());
    // The current layout has no such field, yet the column and its text survive: a rebuild adds
    // and converts but does not throw away old columns.
    EXPECT_EQ(despues[0].value(u"nota_vieja"), "a mano");
    EXPECT_EQ(despues[1].value(u"base").toNumber(), Decimal(0)); // an empty value takes the field's blank
    EXPECT_THAT(columnas("facturad"), testing::Contains("raro"));

    // These fields did not exist in the old table, so the rows already there must take the default
    // values.
    const Record linea = app.db.first(facturad).value();
    EXPECT_EQ(linea[facturad.t_concepto], "H");
    EXPECT_EQ(linea[facturad.moneda], "Euro");
    const Record ana = app.db.first(personal).value();
    EXPECT_EQ(ana[personal.colegiado], 12345);
    // The old column held the date as text; after the rebuild it reads as a date.
    EXPECT_EQ(ana[personal.fecha_col], Date(1998, 5, 4));
    EXPECT_EQ(ana[personal.tipo], "R");
    // An empty date stays NULL, unlike the empty base above, which became 0.
    EXPECT_EQ(app.db.count(encargos, Filter("f_visado IS NULL", {})), 1);
    EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.f_visado], Date(2023, 2, 1));

    // The key of the deleted row is not given again, and the old view still reads the table.
    Record nueva = app.db.newRecord(facturad);
    nueva.set(facturad.concepto, "Nueva");
    // Keys 1 and 2 are in use and 3 belonged to the deleted row, so the next is 4. A rebuild that
    // lost SQLite's counter would hand out 3 again.
    EXPECT_EQ(app.db.insert(facturad, nueva), 4);
    EXPECT_EQ(app.db.select("SELECT * FROM lineas").size(), 3u);
    EXPECT_THAT(os::readFile(app.carpetas.trabajo + "/DATOS/Tavorix.err")->toStdString(),
                testing::HasSubstr("FACTURAD"));
}

// One value that does not fit stops the whole rebuild, not just its own table: facturad keeps its
// old columns, the number stays uncut and no report is written.
TEST_F(Contenedor, AValueTooWideForItsNewFieldStopsTheRebuildAndChangesNothing)
{
    contenedorAntiguo();
    app.db.executeScript("UPDATE personal SET colegiado = 1234567");

    guion.espera("El valor 1234567 es demasiado grande para el campo PERSONAL.COLEGIADO");
    EXPECT_FALSE(contenedor::rectablas(app));
    EXPECT_THAT(columnas("facturad"), testing::Contains("nota_vieja"));
    EXPECT_THAT(columnas("facturad"), testing::Not(testing::Contains("t_concepto")));
    EXPECT_EQ(app.db.scalar("SELECT colegiado FROM personal").toNumber(), Decimal(1234567));
    EXPECT_FALSE(QFileInfo::exists(app.carpetas.trabajo + "/DATOS/Tavorix.err"));
}

TEST_F(Contenedor, ABusyReadOnlyFullOrDamagedDatabaseIsReportedAndKeepsItsRows)
{
    contenedorAntiguo();
    // Opens the file through a second, read-only connection, so the answer depends on what is on
    // disk and not on the state of app.db. Selecting nota_vieja also shows that the old layout is
    // still there.
    const auto intacto = [&] {
        Database otra(esquema());
        otra.open(ruta(), Database::Mode::ReadOnly).require();
        return otra.count(facturad) == 2 && otra.select("SELECT nota_vieja FROM facturad").size() == 2;
    };

    {
        // The other connection holds the write lock until the end of this block, where it is
        // destroyed. The short timeout keeps the rebuild from waiting long for it.
        Database otra(esquema());
        otra.open(ruta()).require();
        otra.executeScript("BEGIN IMMEDIATE");
        app.db.setBusyTimeout(20ms);
        guion.espera("Hay otra persona usando");
        EXPECT_FALSE(contenedor::rectablas(app));
    }
    EXPECT_TRUE(intacto());

    app.db.open(ruta(), Database::Mode::ReadOnly).require();
    guion.espera("solo lectura");
    EXPECT_FALSE(contenedor::creatablas(app));
    EXPECT_TRUE(intacto());

    app.db.open(ruta()).require();
    const int paginas = app.db.scalar("PRAGMA page_count").toNumber().toInt();
    // Leaves room for two more pages, too few for the missing tables, so SQLite reports a full
    // database. The limit belongs to this connection and is not kept in the file.
    app.db.executeScript(QString("PRAGMA max_page_count = %1").arg(paginas + 2));
    guion.espera("No queda espacio");
    EXPECT_FALSE(contenedor::creatablas(app));
    app.db.close();
    EXPECT_TRUE(intacto());

    // These bytes do not begin with SQLite's header, so the file cannot be opened as a database.
    // It must be left byte for byte as it was, not replaced by a new container.
    const QByteArray basura(8192, 'x');
    ASSERT_TRUE(os::replaceFile(ruta(), basura));
    guion.espera("dañada");
    EXPECT_FALSE(contenedor::creatablas(app));
    EXPECT_EQ(*os::readFile(ruta()), basura);
}

TEST_F(Contenedor, RebuildingAsksFirstWhenToldAndNoChangesNothing)
{
    contenedorAntiguo();
    guion.espera("Se va a proceder a resconstruir la base de datos TAVORIX.DBC", Respuesta::No);
    // A refusal counts as success: the caller gets no failure, and the empty list of steps shows
    // that the work never began.
    EXPECT_TRUE(contenedor::rectablas(app, true));
    EXPECT_THAT(columnas("facturad"), testing::Contains("nota_vieja"));
    EXPECT_THAT(columnas("facturad"), testing::Not(testing::Contains("t_concepto")));
    EXPECT_TRUE(guion.pasos.isEmpty());
}

// Each run checks the container again and writes its report anew, even when it says what it said before.
TEST_F(Contenedor, EachRunWritesTheReportAnew)
{
    ASSERT_TRUE(succeeds(contenedor::creatablas(app)));
    const QString informe = app.carpetas.trabajo + "/DATOS/Tavorix.err";
    for (const auto& [programa, correr] : std::vector<std::pair<const char*, std::function<Status()>>>{
             {"creatablas", [&] { return contenedor::creatablas(app); }},
             {"rectablas", [&] { return contenedor::rectablas(app); }}}) {
        SCOPED_TRACE(programa);
        // The report reads "ok" before and after, so only its time can show that it was written
        // again. Setting it two days back and asking for less than one day of age leaves no doubt
        // from coarse file times.
        const QDateTime antes = QDateTime::currentDateTime().addDays(-2);
        {
            // The block closes the file before the run, which has to replace it.
            QFile viejo(informe);
            ASSERT_TRUE(viejo.open(QIODevice::ReadWrite));
            ASSERT_TRUE(viejo.setFileTime(antes, QFileDevice::FileModificationTime));
        }
        ASSERT_TRUE(succeeds(correr()));
        EXPECT_GT(QFileInfo(informe).lastModified(), antes.addDays(1));
        EXPECT_EQ(*os::readFile(informe), "ok\n");
    }

    // The report an earlier edition left in capitals is the one replaced; no second report stands beside it.
    ASSERT_TRUE(QFile::rename(informe, app.carpetas.trabajo + "/DATOS/TAVORIX.ERR"));
    ASSERT_TRUE(os::replaceFile(app.carpetas.trabajo + "/DATOS/TAVORIX.ERR", "de otra edición\n"));
    ASSERT_TRUE(succeeds(contenedor::rectablas(app)));
    const QDir datos(app.carpetas.trabajo + "/DATOS");
    // The filter ignores case, as QDir does by default, so a second report in other letters would
    // also be listed.
    EXPECT_EQ(datos.entryList({"*.err"}, QDir::Files), QStringList{"TAVORIX.ERR"});
    EXPECT_EQ(*os::readFile(datos.filePath("TAVORIX.ERR")), "ok\n");
}

// The creation takes the tables in its own order, one step of 26 each, announced before the table is made.
TEST_F(Contenedor, TheCreationTakesTheTablesInItsOrderOneStepOf26Each)
{
    const QStringList tablas{"BANCOS",   "PERSONAL",  "FACTURAL", "FACTURAD", "FINAL_OB", "ESTUDIO",
                             "CERTIFIC", "DOCUMEN",   "CONTRATO", "TECNICOS", "CLIENTES", "USERS",
                             "SOC_PROF", "SOC_APA",   "OTROSSOC", "ENC_APAS", "ENC_CLIE", "ENC_DIRE",
                             "ENC_PROY", "ENCARGOS",  "PRESENTA", "CONTRATA", "DEC",      "SEGUROTG",
                             "ENC_PROM", "COSTES_COL"};
    ASSERT_TRUE(succeeds(contenedor::creatablas(app)));
    // The heading comes with -1 and the empty step with 0; the tables follow with rising
    // percentages.
    QStringList pasos{"Creando las tablas de la aplicación TAVORIX...", ""};
    std::vector<int> porcentajes{-1, 0};
    for (int n = 1; n <= 26; ++n) {
        pasos << "Tabla: " + tablas[n - 1];
        // Rounds 100 * n / 26 to the nearest whole number without fractions: for n = 1, 226 / 52
        // gives 4, and for n = 26, 5226 / 52 gives 100.
        porcentajes.push_back((200 * n + 26) / 52);
    }
    EXPECT_EQ(guion.pasos, pasos);
    EXPECT_EQ(guion.porcentajes, porcentajes);
}

} // namespace
} // namespace tavorix::test
