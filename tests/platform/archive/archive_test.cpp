/*
 * Exercises archive::write and archive::extract on real files: what is written is checked with
 * unzip and cabextract and read back, and archives made by other means are extracted to see what
 * is taken or refused. The fixture gives each test a temporary folder with sources under "origen"
 * and an empty "destino" for extraction. Archives that archive::write would not produce come from
 * a Python script, from cutting or inventing bytes, or from patching sizes in a finished zip.
 * Refusals are judged by the message and by "destino" staying empty.
 */
#include "platform/archive/archive.h"

#include "support/prueba.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>

namespace tavorix::test {
namespace {

using archive::Format;

// The folder goes away with the fixture, so a test may leave files in it without affecting the
// next one.
class Archivo : public testing::Test {
protected:
    Archivo()
    {
        QDir(carpeta.path()).mkpath("origen");
        QDir(carpeta.path()).mkpath("destino");
        // The three sources differ on purpose: a long compressible file of 300003 bytes, a name
        // with accents and a space, and an empty file. The limit cases further down depend on
        // these sizes and on there being three.
        guardar("origen/tavorix.dbc", QByteArray(300000, 'a') + "fin");
        // The length 4 is given because the bytes end in a zero, which would otherwise be taken as
        // the end of the string.
        guardar("origen/Peña año.jpg", QByteArray("\xff\xd8\xff\x00", 4).repeated(1000));
        guardar("origen/vacío.txt", {});
    }

    void guardar(const QString& relativa, const QByteArray& datos)
    {
        QFile archivo(carpeta.filePath(relativa));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(datos);
    }

    // A file that cannot be opened gives a marker text rather than an empty array, so the empty
    // "vacío.txt" is not confused with one that was never extracted.
    QByteArray leer(const QString& relativa) const
    {
        QFile archivo(carpeta.filePath(relativa));
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("<no existe>");
    }

    // Pairs the bare name an entry gets in the archive with the full path its bytes are read from,
    // so the folder "origen" does not become part of the name.
    std::vector<archive::Entry> entradas() const
    {
        std::vector<archive::Entry> todas;
        for (const QString& nombre : QDir(carpeta.filePath("origen")).entryList(QDir::Files, QDir::Name))
            todas.push_back({nombre, carpeta.filePath("origen/" + nombre)});
        return todas;
    }

    // Runs python3 to write an archive as a hostile or careless program would.
    QString zipAMano(const QString& nombre, const QString& guion)
    {
        // The script is pasted between opening and closing the zip, so it must be unindented
        // Python that uses z. The path travels as an argument, sys.argv[1], and needs no quoting
        // inside the script.
        QString ruta = carpeta.filePath(nombre);
        QProcess python;
        python.start("/usr/bin/python3",
                     {"-c",
                      "import zipfile, sys\nz = zipfile.ZipFile(sys.argv[1], 'w')\n" + guion + "\nz.close()",
                      ruta});
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // method returns a QString.
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return ruta;
    }

    QTemporaryDir carpeta;
};

TEST_F(Archivo, WritesFlatZipAndCabThatTheStockToolsAndOurReaderUnderstand)
{
    for (const auto& [formato, extension, herramienta, prueba] :
         {std::tuple{Format::Zip, "zip", "unzip", QStringList{"-t"}},
          {Format::Cab, "cab", "cabextract", {"-t"}}}) {
        SCOPED_TRACE(extension);
        const QString ruta = carpeta.filePath(QString("copia.") + extension);
        ASSERT_TRUE(succeeds(archive::write(formato, ruta, entradas())));

        QProcess comprobar;
        comprobar.start(herramienta, prueba + QStringList{ruta});
        ASSERT_TRUE(comprobar.waitForFinished(30000));
        // The text after << is only built when the check fails, so on success the output is still
        // unread for the two checks on names below.
        EXPECT_EQ(comprobar.exitCode(), 0) << comprobar.readAll().toStdString();
        const QString salida = QString::fromUtf8(comprobar.readAllStandardOutput());
        EXPECT_THAT(salida, Contiene("Peña año.jpg"));
        EXPECT_THAT(salida, Contiene("tavorix.dbc"));

        // Emptied between formats, so that files left by the zip cannot make the cab extraction
        // look right.
        QDir(carpeta.filePath("destino")).removeRecursively();
        QDir(carpeta.path()).mkpath("destino");
        Result<QStringList> nombres = archive::extract(ruta, carpeta.filePath("destino"));
        ASSERT_TRUE(succeeds(nombres));
        EXPECT_THAT(*nombres, testing::UnorderedElementsAre("Peña año.jpg", "tavorix.dbc", "vacío.txt"));
        for (const QString& nombre : *nombres)
            EXPECT_EQ(leer("destino/" + nombre), leer("origen/" + nombre)) << nombre.toStdString();
    }
}

TEST_F(Archivo, ReadsAccentedNamesWhateverTheProgramsLocale)
{
    const QString ruta = carpeta.filePath("copia.zip");
    ASSERT_TRUE(succeeds(archive::write(Format::Zip, ruta, entradas())));
    // Copied into a string because a later setlocale may overwrite the text its pointer refers to.
    const std::string antes = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    Result<QStringList> nombres = archive::extract(ruta, carpeta.filePath("destino"));
    // The locale belongs to the whole process, so it is put back before any ASSERT can leave the
    // test early.
    std::setlocale(LC_CTYPE, antes.c_str());
    ASSERT_TRUE(succeeds(nombres));
    EXPECT_TRUE(nombres->contains("Peña año.jpg"));
}

TEST_F(Archivo, TakesOnlyTheBaseNameOfEachEntryAndPassesOverFolders)
{
    // Backslashes are halved twice, by C++ and by Python: the last entry is really named
    // DATOS\tavorix.dbc. Both separators must be cut, and the folder entry BMPS/ yields neither a
    // file nor a name.
    const QString ruta = zipAMano("carpetas.zip", "z.writestr('BMPS/sub/logo.bmp', b'BM')\n"
                                                  "z.writestr('BMPS/', b'')\n"
                                                  "z.writestr('DATOS\\\\tavorix.dbc', b'db')");
    Result<QStringList> nombres = archive::extract(ruta, carpeta.filePath("destino"));
    ASSERT_TRUE(succeeds(nombres));
    EXPECT_THAT(*nombres, testing::UnorderedElementsAre("logo.bmp", "tavorix.dbc"));
    EXPECT_EQ(leer("destino/logo.bmp"), "BM");
    EXPECT_EQ(leer("destino/tavorix.dbc"), "db");
}

TEST_F(Archivo, RefusesHostileOrDamagedArchivesWholeAndLeavesNothingBehind)
{
    ASSERT_TRUE(succeeds(archive::write(Format::Zip, carpeta.filePath("buena.zip"), entradas())));
    const QByteArray buena = leer("buena.zip");
    // Half the file is enough to lose the directory that a zip keeps at its end.
    guardar("cortada.zip", buena.left(buena.size() / 2));
    guardar("basura.cab", "MSCF" + QByteArray(200, '\x7f'));
    guardar("nada.zip", "esto no es un archivo");
    const QString cabFuera = carpeta.filePath("fuera.cab");
    // archive::write stores the name it is given, so it can build the cab whose second entry
    // climbs out of its folder.
    ASSERT_TRUE(succeeds(archive::write(Format::Cab, cabFuera,
                                        {{"bien.txt", carpeta.filePath("origen/vacío.txt")},
                                         {"..\\..\\fuera.txt", carpeta.filePath("origen/vacío.txt")}})));

    // Each case changes at most one limit and leaves the others at their defaults. With three
    // entries in buena.zip, .entries = 2 is one too few; its 300003-byte file exceeds both byte
    // limits. The bomb is 20 MB of zeros, which deflate packs far beyond 100 to 1, and denseFrom
    // is lowered to 1 MB so that the ratio counts at that size. Where "bien.txt" comes first, a
    // good entry precedes the bad one and must not remain either.
    const struct {
        const char* caso;
        QString ruta;
        archive::Limits limites;
        const char* motivo;
    } casos[] = {
        {"sube de carpeta",
         zipAMano("fuera.zip", "z.writestr('bien.txt', b'1')\nz.writestr('../../fuera.txt', b'x')"),
         {},
         "sale de su carpeta"},
        {"cab que sube", cabFuera, {}, "sale de su carpeta"},
        {"solo puntos", zipAMano("puntos.zip", "z.writestr('a/..', b'x')"), {}, "sale de su carpeta"},
        {"nombre absoluto",
         zipAMano("absoluto.zip", "z.writestr('bien.txt', b'1')\nz.writestr('/tmp/x.jpg', b'x')"),
         {},
         "«/tmp/x.jpg» tiene un nombre absoluto"},
        {"unidad",
         zipAMano("unidad.zip", "z.writestr('C:\\\\DATOS\\\\tavorix.dbc', b'db')"),
         {},
         "nombra una unidad de disco"},
        {"control",
         zipAMano("control.zip", "z.writestr('foto\\x01\\n.jpg', b'x')"),
         {},
         "«foto??.jpg» tiene caracteres de control"},
        {"enlace",
         zipAMano("enlace.zip", "i = zipfile.ZipInfo('logo.bmp')\ni.create_system = 3\n"
                                "i.external_attr = 0o120777 << 16\nz.writestr(i, '/etc/passwd')"),
         {},
         "«logo.bmp» es un enlace"},
        {"bomba",
         zipAMano("bomba.zip", "z.writestr('ceros.bin', bytes(20 << 20), zipfile.ZIP_DEFLATED)"),
         {.denseFrom = 1 << 20},
         "su contenido ocuparía 20 MB, más de 100 veces lo que ocupa el archivo"},
        {"entrada enorme", carpeta.filePath("buena.zip"), {.entryBytes = 1000}, "demasiado grande"},
        {"total enorme", carpeta.filePath("buena.zip"), {.totalBytes = 100000}, "demasiado grande"},
        {"demasiadas", carpeta.filePath("buena.zip"), {.entries = 2}, "demasiadas"},
        {"cortada", carpeta.filePath("cortada.zip"), {}, "no es válido"},
        {"cab basura", carpeta.filePath("basura.cab"), {}, ""},
        {"no es archivo", carpeta.filePath("nada.zip"), {}, ""},
        {"no existe", carpeta.filePath("no.zip"), {}, "no.zip"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Result<QStringList> nombres = archive::extract(caso.ruta, carpeta.filePath("destino"), caso.limites);
        // Fatal, since error() is read next and means nothing on a success.
        ASSERT_FALSE(nombres);
        EXPECT_THAT(nombres.error().message, Contiene(caso.motivo));
        // All cases share "destino" without emptying it, so a leftover would also show in the
        // cases that follow.
        EXPECT_THAT(QDir(carpeta.filePath("destino")).entryList(QDir::Files), testing::IsEmpty());
    }
    EXPECT_FALSE(QFile::exists(carpeta.filePath("fuera.txt")));
}

// Entries that declare more than the disk holds are refused before the first is written.
TEST_F(Archivo, AnArchiveThatWouldNotFitOnTheDiskIsRefusedBeforeAnythingIsWritten)
{
    // Each entry's sizes are made to declare 3.75 GiB, in its own header and in the directory at the end.
    const QString ruta =
        zipAMano("enorme.zip", "for i in range(200):\n"
                               "    z.writestr(f'foto{i}.jpg', b'x' * 100, zipfile.ZIP_DEFLATED)");
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
    QByteArray datos = archivo.readAll();
    // Little-endian 0xF0000000, that is 4026531840 bytes or 3840 MB; 200 entries make the 768000
    // MB expected in the message.
    const QByteArray tamano("\x00\x00\x00\xf0", 4);
    // The uncompressed size sits 22 bytes into a local header and 24 into a directory record. Both
    // are patched so that they agree, and since four bytes replace four, no offset in the zip
    // moves and the file can be rewritten in place.
    for (const auto& [firma, desplazamiento] : {std::pair{QByteArray("PK\x03\x04"), 22}, {"PK\x01\x02", 24}})
        for (qsizetype i = datos.indexOf(firma); i >= 0; i = datos.indexOf(firma, i + 4))
            datos.replace(i + desplazamiento, 4, tamano);
    archivo.seek(0);
    archivo.write(datos);
    archivo.close();

    // Both limits are raised above the 750 GB declared, so that neither the total nor the ratio
    // refuses first and the disk check is reached. The disk must have less than that free.
    Result<QStringList> nombres = archive::extract(
        ruta, carpeta.filePath("destino"), {.totalBytes = qint64(1) << 40, .denseFrom = qint64(1) << 50});
    ASSERT_FALSE(nombres);
    EXPECT_THAT(nombres.error().message, Contiene("No hay espacio en el disco"));
    EXPECT_THAT(nombres.error().message, Contiene("necesita 768000 MB"));
    EXPECT_THAT(QDir(carpeta.filePath("destino")).entryList(QDir::Files), testing::IsEmpty());
}

TEST_F(Archivo, AFailedWriteSaysWhy)
{
    // The source to be packed does not exist; in the second write it is the folder for the archive
    // that is missing, and the message must name that archive.
    const Status zip = archive::write(Format::Zip, carpeta.filePath("a.zip"), {{"x", carpeta.filePath("no")}});
    ASSERT_FALSE(zip);
    const Status cab = archive::write(Format::Cab, carpeta.filePath("no/a.cab"), entradas());
    ASSERT_FALSE(cab);
    EXPECT_THAT(cab.error().message, Contiene("a.cab"));
}

} // namespace
} // namespace tavorix::test
