/*
 * Checks that snapshot copies a database while another connection is in the middle of a write, and
 * that checkIntegrity tells a sound file from a missing, foreign or damaged one. Two Database
 * objects stand for two workstations: "uno" creates and fills the file, "otro" opens it
 * afterwards. Copies are reopened read-only to see which rows they hold.
 */
#include "platform/db/snapshot.h"

#include "platform/db/database.h"
#include "support/prueba.h"

#include <QTemporaryDir>

namespace tavorix::test {
namespace {

struct Cosas : Table {
    using Table::Table;
    Text nombre{this, "nombre", 20};
};
const Cosas cosas{"cosas"};
const Schema esquema{.tables = {&cosas}};

class Instantanea : public testing::Test {
protected:
    Instantanea()
    {
        uno.open(carpeta.filePath("datos.dbc"), Database::Mode::Create).require();
        uno.executeScript(cosas.definition());
        uno.execute("INSERT INTO cosas (nombre) VALUES ('guardada')");
        otro.open(carpeta.filePath("datos.dbc")).require();
    }

    QStringList nombres(const QString& ruta)
    {
        Database copia(esquema);
        copia.open(ruta, Database::Mode::ReadOnly).require();
        QStringList todos;
        for (const Record& fila : copia.select(cosas))
            todos << fila[cosas.nombre];
        return todos;
    }

    // Declared before the databases, so it is destroyed after them and the folder is removed once
    // both are closed.
    QTemporaryDir carpeta;
    Database uno{esquema};
    Database otro{esquema};
};

TEST_F(Instantanea, IsTakenWhileAnotherWorkstationWritesAndHoldsOnlyWhatWasStored)
{
    // Takes the write lock at once, and the row added next stays uncommitted until after the
    // snapshot. The copy must therefore hold "guardada" alone, even though COMMIT has run by the
    // time it is read.
    otro.execute("BEGIN IMMEDIATE");
    otro.execute("INSERT INTO cosas (nombre) VALUES ('a medias')");
    ASSERT_TRUE(succeeds(snapshot(uno, carpeta.filePath("copia.dbc"))));
    otro.execute("COMMIT");
    EXPECT_EQ(nombres(carpeta.filePath("copia.dbc")), QStringList{"guardada"});
    EXPECT_TRUE(succeeds(checkIntegrity(carpeta.filePath("copia.dbc"))));
}

TEST_F(Instantanea, TheIntegrityCheckRefusesWhatIsNoSoundDatabase)
{
    QFile basura(carpeta.filePath("basura.dbc"));
    ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
    basura.write(QByteArray(4096, 'x'));
    basura.close();
    EXPECT_THAT(checkIntegrity(basura.fileName()).error().message, Contiene("no es una base de datos válida"));
    EXPECT_THAT(checkIntegrity(carpeta.filePath("no.dbc")).error().message, Contiene("No existe"));

    // A page overwritten in the middle of the file.
    for (int i = 0; i < 300; ++i)
        uno.execute("INSERT INTO cosas (nombre) VALUES (?)", {QString("fila %1").arg(i)});
    uno.close();
    QFile datos(carpeta.filePath("datos.dbc"));
    ASSERT_TRUE(datos.open(QIODevice::ReadWrite));
    // Skips the first 4096 bytes, so the SQLite header stays intact and the damage has to be found
    // by checking the content, not by the file's opening bytes.
    datos.seek(4096);
    datos.write(QByteArray(400, '\x55'));
    datos.close();
    otro.close();
    EXPECT_FALSE(checkIntegrity(datos.fileName()));
}

} // namespace
} // namespace tavorix::test
