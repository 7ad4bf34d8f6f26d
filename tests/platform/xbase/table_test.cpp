/*
 * Writes small DBF tables with a memo file into a temporary folder and reads them back through
 * Table. The first test compares values for three kinds of file, the second damages chosen bytes
 * in memory and expects a refusal that names the reason, and the third looks at how the memo file
 * is found beside the table. The byte offsets used for the damage depend on the field list in the
 * fixture, so the two must change together.
 */
#include "platform/xbase/table.h"

#include "support/prueba.h"
#include "support/tablas_dbf.h"

#include <QDir>
#include <QTemporaryDir>

namespace tavorix::test {
namespace {

using xbase::Table;

QJsonArray filas()
{
    // Ç and à have different bytes in cp1252 (C7 E0) and cp850 (80 85), so a wrong code page shows
    // at once. The 3000-character memo is longer than a 512-byte block and must be read across
    // blocks.
    return {QJsonArray{"Peña Ibáñez", 1234.56, "2024-03-05", true, "Línea uno\r\nsegunda línea"},
            QJsonArray{"borrado", -7, QJsonValue(), false, ""},
            QJsonArray{"Çà", 0, "1999-12-31", false, QString(3000, 'x')}};
}

class TablaXbase : public testing::Test {
protected:
    QString escribir(const QString& tipo, const QString& codigo = "cp1252")
    {
        // The kind is part of the name, so tables of different kinds can stand side by side in the
        // folder, which QTemporaryDir removes with the fixture.
        const QString ruta = carpeta.filePath("clientes_" + tipo);
        escribirDbf({QJsonObject{{"ruta", ruta},
                                 {"tipo", tipo},
                                 {"codigo", codigo},
                                 {"campos", "nombre C(20); importe N(10,2); fecha D; activo L; notas M"},
                                 {"filas", filas()},
                                 {"borradas", QJsonArray{1}}}});
        return ruta + ".dbf";
    }

    QByteArray bytes(const QString& ruta) const
    {
        QFile archivo(ruta);
        // ASSERT_TRUE cannot be used here, since it returns without a value; after a failure the
        // function goes on and gives empty bytes.
        EXPECT_TRUE(archivo.open(QIODevice::ReadOnly));
        return archivo.readAll();
    }

    QTemporaryDir carpeta;
};

TEST_F(TablaXbase, ReadsWhatOtherProgramsWriteInEveryKindWithMemosAccentsAndDeletedRows)
{
    for (const auto& [tipo, codigo] : {std::pair{"db3", "cp1252"}, {"fp", "cp850"}, {"vfp", "cp1252"}}) {
        SCOPED_TRACE(tipo);
        Result<Table> tabla = Table::open(escribir(tipo, codigo));
        ASSERT_TRUE(succeeds(tabla));
        ASSERT_EQ(tabla->rowCount(), 3);
        ASSERT_EQ(tabla->columns().size(), 5u);
        EXPECT_EQ(tabla->columns()[1].decimals, 2);
        EXPECT_EQ(tabla->columnIndex(u"NOTAS"), 4);

        const xbase::Row primera = *tabla->row(0);
        EXPECT_FALSE(primera.deleted);
        EXPECT_EQ(primera.values, (Values{"Peña Ibáñez", Decimal::parse("1234.56").value(), Date(2024, 3, 5),
                                          true, "Línea uno\r\nsegunda línea"}));
        const xbase::Row borrada = *tabla->row(1);
        EXPECT_TRUE(borrada.deleted);
        // The row marked as deleted is still read with its values, and the null date comes back as
        // an empty Date.
        EXPECT_EQ(borrada.values, (Values{"borrado", -7, Date(), false, ""}));
        EXPECT_EQ(tabla->row(2)->values[4], QString(3000, 'x'));
        EXPECT_EQ(tabla->row(2)->values[0], "Çà");
        // Rows count from 0, so with three rows index 3 is the first outside and gives a failed
        // result.
        EXPECT_FALSE(tabla->row(3));
    }
}

TEST_F(TablaXbase, RefusesDamagedAndHostileFilesWithAReason)
{
    const QString ruta = escribir("vfp");
    const QByteArray tabla = bytes(ruta);
    const QByteArray memo = bytes(QString(ruta).replace(".dbf", ".fpt"));
    // The bytes are taken by value and replaced by as many others, so the original stays intact
    // for the next case and later offsets do not move.
    const auto cambiado = [](QByteArray datos, int desde, const QByteArray& por) {
        return datos.replace(desde, por.size(), por);
    };
    // Bytes 8 and 9 hold the header length, low byte first, which is also where the first record
    // starts: C8 01, for example, gives 0x01C8 = 456.
    const int primerRegistro = uchar(tabla[8]) | uchar(tabla[9]) << 8;
    // The memo pointer follows the deletion mark (1 byte), nombre (20), importe (10), fecha (8)
    // and activo (1), so it lies 40 bytes into the record.
    const int punteroMemo = primerRegistro + 1 + 20 + 10 + 8 + 1;

    // Each case spoils one thing. Bytes 4 to 7 of the table are the record count, 8 and 9 the
    // header length, 10 and 11 the record length. In the memo file the first memo starts at 512
    // and its length, high byte first, is 4 bytes further on. Byte strings with zeros inside need
    // their length given, or they would end at the first zero.
    const struct {
        const char* caso;
        QByteArray tabla;
        QByteArray memo;
        const char* motivo;
    } casos[] = {
        {"vacía", {}, memo, "no tiene cabecera"},
        {"cortada", tabla.left(tabla.size() - 60), memo, "está cortada"},
        {"registros sin fin", cambiado(tabla, 4, QByteArray("\xff\xff\xff\x7f", 4)), memo, "está cortada"},
        {"cabecera enorme", cambiado(tabla, 8, QByteArray("\xff\xff", 2)), memo, "cabecera"},
        {"registro diminuto", cambiado(tabla, 10, QByteArray("\x02\x00", 2)), memo, "no caben"},
        {"no es tabla", cambiado(tabla, 0, "P"), memo, "no es una tabla"},
        {"memo fuera", cambiado(tabla, punteroMemo, QByteArray("\x00\x00\x01\x00", 4)), memo, "fuera"},
        {"memo largo", tabla, cambiado(memo, 512 + 4, QByteArray("\x7f\xff\xff\xff", 4)), "cortado"},
        {"sin memos", tabla, memo.left(100), "cabecera"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // A refusal may come from reading the table or from reading its first row, where the memo
        // is needed, so both steps are folded into one Status.
        const auto primera = [&]() -> Status {
            Result<Table> leida = Table::read(caso.tabla, caso.memo);
            if (!leida)
                return leida.error();
            if (Result<xbase::Row> fila = leida->row(0); !fila)
                return fila.error();
            return {};
        };
        const Status leida = primera();
        ASSERT_FALSE(leida);
        EXPECT_THAT(leida.error().message, Contiene(caso.motivo));
    }
}

TEST_F(TablaXbase, FindsTheMemoFileInAnyLetterCaseAndSaysWhenItIsMissing)
{
    const QString ruta = escribir("fp");
    QDir(carpeta.path()).rename("clientes_fp.fpt", "CLIENTES_FP.FPT");
    EXPECT_TRUE(succeeds(Table::open(ruta)));
    // The two spellings are separate files only where the file system tells letter case apart.
    // There the reader has to refuse, as it cannot know which memo belongs to the table.
    QFile::copy(carpeta.filePath("CLIENTES_FP.FPT"), carpeta.filePath("clientes_fp.fpt"));
    Result<Table> dosMemos = Table::open(ruta);
    ASSERT_FALSE(dosMemos);
    EXPECT_THAT(dosMemos.error().message, Contiene("más de un archivo de memos"));
    QFile::remove(carpeta.filePath("clientes_fp.fpt"));
    QFile::remove(carpeta.filePath("CLIENTES_FP.FPT"));
    Result<Table> sinMemo = Table::open(ruta);
    ASSERT_FALSE(sinMemo);
    EXPECT_THAT(sinMemo.error().message, Contiene("memos"));
}

} // namespace
} // namespace tavorix::test
