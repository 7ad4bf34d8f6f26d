#include "platform/db/database.h"

#include "support/prueba.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace tavorix::test {
namespace {

struct Partidas : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    Text concepto{this, "concepto", 30};
    Number importe{this, "importe", 20, 2};
};
const Partidas partidas{"partidas"};

struct Visados : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    Day fecha{this, "fecha"};
    Day visado{this, "visado", Day::Nullable{}};
};
const Visados visados{"visados"};
const Schema esquema{.tables = {&partidas, &visados}};

class Escritura : public testing::Test {
protected:
    Escritura()
    {
        db.open(carpeta.filePath("datos.dbc"), Database::Mode::Create).require();
        db.executeScript(partidas.definition());
    }

    Record nueva(const QString& codigo, const QString& concepto)
    {
        Record fila = db.newRecord(partidas);
        fila.set(partidas.codigo, codigo);
        fila.set(partidas.concepto, concepto);
        return fila;
    }

    QStringList guardadas()
    {
        QStringList filas;
        for (const Record& fila : db.select(partidas))
            filas << fila[partidas.codigo] + '|' + fila[partidas.concepto] + '|' +
                         fila[partidas.importe].toString();
        return filas;
    }

    QTemporaryDir carpeta;
    Database db{esquema};
};

TEST_F(Escritura, RowsOfDifferentColumnsGoToTheirOwnColumnsWhateverWasInsertedBefore)
{
    db.insert(partidas, nueva("00001", "Honorarios"));
    // A row read through a query that names fewer columns, in another order.
    Record corta = db.select("SELECT importe, codigo FROM partidas").front();
    corta.setValue(partidas.codigo, "00002");
    corta.setValue(partidas.importe, Decimal(7));
    db.insert(partidas, corta);
    db.insert(partidas, nueva("00003", "Desplazamientos"));
    // A changed schema leaves no statement behind that knew the old one.
    db.executeScript("ALTER TABLE partidas RENAME TO viejas; " + partidas.definition() +
                     " INSERT INTO partidas (codigo, concepto, importe) SELECT codigo, concepto, importe FROM "
                     "viejas; DROP TABLE viejas;");
    db.insert(partidas, nueva("00004", "Visado"));

    EXPECT_EQ(guardadas(),
              (QStringList{"00001|Honorarios|0", "00002||7", "00003|Desplazamientos|0", "00004|Visado|0"}));
}

// A value rewritten is stored even when the row read already held it, over what another writer stored
// meanwhile; a value only set to what was read sends nothing, and a revert forgets the rewrite.
TEST_F(Escritura, ARewrittenValueIsStoredEvenWhenItIsTheOneRead)
{
    db.insert(partidas, nueva("00001", "Honorarios"));
    const struct {
        const char* como;
        void (*cambiar)(Record&);
        const char* guardada;
    } casos[] = {
        {"set", [](Record& f) { f.set(partidas.concepto, "Honorarios"); }, "00001|Visado|0"},
        {"rewrite", [](Record& f) { f.rewrite(partidas.concepto, "Honorarios"); }, "00001|Honorarios|0"},
        {"rewrite, revert",
         [](Record& f) {
             f.rewrite(partidas.concepto, "Honorarios");
             f.revert();
         },
         "00001|Visado|0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        db.execute("UPDATE partidas SET concepto = 'Honorarios'");
        Record leida = db.select(partidas).front();
        db.execute("UPDATE partidas SET concepto = 'Visado'");
        c.cambiar(leida);
        EXPECT_NO_THROW(db.update(partidas, leida));
        EXPECT_EQ(guardadas(), QStringList{c.guardada});
    }
}

TEST_F(Escritura, EachTextReachesItsOwnParameterRunAfterRun)
{
    // Blank texts, letters of several bytes and one beyond the basic plane, longer and shorter in turns
    // through the same statements.
    const std::vector<std::pair<QString, QString>> filas{
        {"00001", ""}, {"", "Ático en Peñíscola — visado"}, {"ñ𝄞", "x"}, {"00004", "Dirección de obra"}};
    for (const auto& [codigo, concepto] : filas)
        db.insert(partidas, nueva(codigo, concepto));

    for (const auto& [codigo, concepto] : filas)
        EXPECT_EQ(db.count(partidas, where(partidas.codigo, codigo).also(partidas.concepto, concepto)), 1)
            << codigo.toStdString();
    EXPECT_EQ(guardadas(), (QStringList{"00001||0", "|Ático en Peñíscola — visado|0", "ñ𝄞|x|0",
                                        "00004|Dirección de obra|0"}));
}

TEST_F(Escritura, AmountsStoredAsFloatingPointComeBackExact)
{
    for (const char* importe : {"1000.37", "1234.5", "-0.1", "0.05", "-999999.99", "123456789012.34",
                                "72057594037927936", "5000000000000000000"}) {
        SCOPED_TRACE(importe);
        db.execute("DELETE FROM partidas");
        db.execute("INSERT INTO partidas (importe) VALUES (CAST(? AS REAL))", {QString(importe)});
        EXPECT_EQ(db.first(partidas).value()[partidas.importe], Decimal::parse(QString(importe)).value());
    }
}

// Reads made together hold the file's read lock from the first to the last, so another workstation's write
// cannot land between them; it lands once they end, also when they end in a failure.
TEST_F(Escritura, ReadsMadeTogetherSeeOneStateOfTheFile)
{
    db.insert(partidas, nueva("00001", "Honorarios"));
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(carpeta.filePath("datos.dbc").toUtf8().constData(), &otra), SQLITE_OK);
    const auto escribir = [otra](const char* codigo) {
        const QByteArray sql =
            QByteArray("BEGIN IMMEDIATE; INSERT INTO partidas (codigo) VALUES ('") + codigo + "'); COMMIT;";
        const bool hecho = sqlite3_exec(otra, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!hecho)
            sqlite3_exec(otra, "ROLLBACK", nullptr, nullptr, nullptr);
        return hecho;
    };

    std::vector<qint64> cuentas;
    db.readTogether([&] {
        cuentas.push_back(db.count(partidas));
        EXPECT_FALSE(escribir("00002"));
        cuentas.push_back(db.count(partidas));
    });
    EXPECT_EQ(cuentas, (std::vector<qint64>{1, 1}));
    EXPECT_TRUE(escribir("00002"));
    EXPECT_EQ(db.count(partidas), 2);

    EXPECT_THROW(db.readTogether([&] {
        db.count(partidas);
        throw DbError("leída a medias");
    }),
                 DbError);
    EXPECT_TRUE(escribir("00003"));
    // Inside a transaction the reads are simply part of it.
    db.transaction([&] { db.readTogether([&] { EXPECT_EQ(db.count(partidas), 3); }); }).require();
    sqlite3_close(otra);
}

// What was read may be kept while the file's generation holds: reading leaves it, and a write here or a commit
// by another workstation moves it on.
TEST_F(Escritura, TheGenerationMovesOnWithEveryWriteHereOrElsewhere)
{
    db.insert(partidas, nueva("00001", "Honorarios"));
    const Database::Generation leida = db.generation();
    db.count(partidas);
    EXPECT_EQ(db.generation(), leida);

    db.execute("UPDATE partidas SET concepto = 'Visado'");
    const Database::Generation escrita = db.generation();
    EXPECT_NE(escrita, leida);

    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(carpeta.filePath("datos.dbc").toUtf8().constData(), &otra), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(otra, "DELETE FROM partidas", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_NE(db.generation(), escrita);
    sqlite3_close(otra);
}

// A file opened afresh, as after a restore puts another file in its place, is another generation, also when
// neither connection had changed a row yet: what was read from the old file is not kept.
TEST_F(Escritura, AFileOpenedAgainIsAnotherGeneration)
{
    const Database::Generation antes = db.generation();
    {
        Database otra(esquema);
        otra.open(carpeta.filePath("copia.dbc"), Database::Mode::Create).require();
        otra.executeScript(partidas.definition());
        otra.insert(partidas, nueva("00009", "Restaurada"));
    }
    db.close();
    ASSERT_TRUE(QFile::remove(carpeta.filePath("datos.dbc")));
    ASSERT_TRUE(QFile::rename(carpeta.filePath("copia.dbc"), carpeta.filePath("datos.dbc")));
    db.open(carpeta.filePath("datos.dbc")).require();
    ASSERT_EQ(db.count(partidas), 1);
    EXPECT_NE(db.generation(), antes);
}

// A date field that takes a null stores one for its empty date, whether the row is inserted, updated or set;
// another date field stores its empty date as it is. Read back, the null is the empty date.
TEST_F(Escritura, AnEmptyDateIsStoredAsNullWhereTheFieldTakesOne)
{
    db.executeScript(visados.definition());
    const auto nulos = [&](const char* campo) {
        return db.scalar(QString("SELECT count(*) FROM visados WHERE %1 IS NULL").arg(campo))
            .toNumber()
            .toInt();
    };
    Record fila = db.newRecord(visados);
    fila.set(visados.codigo, "00001");
    db.insert(visados, fila);
    EXPECT_EQ(nulos("visado"), 1);
    EXPECT_EQ(nulos("fecha"), 0);

    Record leida = db.first(visados).value();
    EXPECT_EQ(leida[visados.visado], Date());
    leida.set(visados.visado, Date(2024, 2, 1));
    db.update(visados, leida);
    EXPECT_EQ(nulos("visado"), 0);
    leida = db.first(visados).value();
    EXPECT_EQ(leida[visados.visado], Date(2024, 2, 1));
    leida.set(visados.visado, Date());
    db.update(visados, leida);
    EXPECT_EQ(nulos("visado"), 1);

    db.set(visados.visado, Date(2024, 3, 1), where(visados.codigo, "00001"));
    EXPECT_EQ(nulos("visado"), 0);
    db.set(visados.visado, Date(), where(visados.codigo, "00001"));
    EXPECT_EQ(nulos("visado"), 1);
    EXPECT_EQ(nulos("fecha"), 0);
}

} // namespace
} // namespace tavorix::test
