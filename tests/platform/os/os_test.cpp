#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/os/settings_store.h"
#include "platform/os/sound.h"
#include "platform/os/volumes.h"
#include "support/limite_archivos.h"
#include "support/prueba.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <tuple>

namespace tavorix::os {
namespace {

TEST(Ini, FindsKeysOfTheirSectionInAnyCase)
{
    const QString texto = "; comment\r\n[Datos]\r\nRuta = C:\\Tavorix \r\nclave=1\r\n[Otra]\r\nRuta=no\r\n";
    EXPECT_EQ(findInIni(texto, u"datos", u"RUTA"), "C:\\Tavorix");
    EXPECT_EQ(findInIni(texto, u"Otra", u"ruta"), "no");
    EXPECT_EQ(findInIni(texto, u"Otra", u"clave"), std::nullopt);
    EXPECT_EQ(findInIni(texto, u"Falta", u"ruta"), std::nullopt);

    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("viejo.ini");
    ASSERT_TRUE(test::succeeds(replaceFile(archivo, "[Sede]\nNombre=Colegio de M\xe1laga\n")));
    EXPECT_EQ(readIni(archivo, "sede", "nombre"), QString::fromUtf8("Colegio de Málaga"));
    EXPECT_EQ(readIni(carpeta.filePath("no.ini"), "sede", "nombre"), std::nullopt);
}

// The part a stopped write left beside the file goes with the next write of that file; the part another
// workstation is writing now, and files that are not parts of this one, stay.
TEST(ReplaceFile, SweepsThePartsAStoppedWriteLeftAndLeavesNoneOfItsOwn)
{
    QTemporaryDir carpeta;
    const QDir dir(carpeta.path());
    const auto crear = [&](const QString& nombre, int horas) {
        QFile archivo(dir.filePath(nombre));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write("parte");
        archivo.flush();
        archivo.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * horas),
                            QFileDevice::FileModificationTime);
    };
    crear("vGlobal.var.Ab12Cd.tmp", 2);
    crear("vGlobal.var.Xy98Zw.tmp", 0);
    crear("vGlobal.var.backup", 2);
    crear("vGlobal.var.Ab12Cd", 2);
    crear("vEncargo.var.Ab12Cd.tmp", 2);
    const QString archivo = dir.filePath("vGlobal.var");
    ASSERT_TRUE(test::succeeds(replaceFile(archivo, "_iva=21\n")));
    EXPECT_EQ(*readFile(archivo), "_iva=21\n");
    EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"vEncargo.var.Ab12Cd.tmp", "vGlobal.var", "vGlobal.var.Ab12Cd",
                           "vGlobal.var.Xy98Zw.tmp", "vGlobal.var.backup"}));

    // A write that cannot take the file's place leaves no part either.
    dir.mkpath("ocupado/dentro");
    EXPECT_FALSE(replaceFile(dir.filePath("ocupado"), "x"));
    EXPECT_THAT(dir.entryList({"ocupado.*"}, QDir::Files | QDir::Hidden), testing::IsEmpty());
}

// The same bytes again leave the file untouched, unless a fresh date is asked for; any other bytes, even as
// many, replace it. Either way the part a stopped write left beside it goes.
TEST(ReplaceFile, RewritesOnlyWhatChangesAndSweepsAlways)
{
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("servidor.cfg");
    const QDateTime antes = QDateTime::currentDateTime().addDays(-2);
    const auto envejecer = [&](const QString& ruta) {
        QFile escrito(ruta);
        ASSERT_TRUE(escrito.open(QIODevice::ReadWrite));
        ASSERT_TRUE(escrito.setFileTime(antes, QFileDevice::FileModificationTime));
    };
    const QByteArray grande(200'000, 'x');
    const QByteArray grandeCambiado = QByteArray(grande).replace(grande.size() - 1, 1, "y");
    const ReplaceOptions fechaNueva{.freshDate = true};
    for (const auto& [viejo, nuevo, opciones, reescrito] :
         std::initializer_list<std::tuple<QByteArray, QByteArray, ReplaceOptions, bool>>{
             {"_dir_serv=/datos/\n", "_dir_serv=/datos/\n", {}, false},
             {"_dir_serv=/datos/\n", "_dir_serv=/datos/\n", fechaNueva, true},
             {"_dir_serv=/datos/\n", "_dir_serv=/otros/\n", {}, true},
             {"_dir_serv=/datos/\n", "_dir_serv=/datos/x\n", {}, true},
             {"", "", {}, false},
             {"", "", fechaNueva, true},
             {grande, grande, {}, false},
             {grande, grandeCambiado, {}, true}}) {
        SCOPED_TRACE(nuevo.left(20).constData());
        ASSERT_TRUE(test::succeeds(replaceFile(archivo, viejo)));
        envejecer(archivo);
        {
            QFile parte(archivo + ".Ab12Cd.tmp");
            ASSERT_TRUE(parte.open(QIODevice::WriteOnly));
            parte.write(nuevo.left(5));
        }
        envejecer(archivo + ".Ab12Cd.tmp");
        ASSERT_TRUE(test::succeeds(replaceFile(archivo, nuevo, opciones)));
        EXPECT_EQ(*readFile(archivo), nuevo);
        EXPECT_EQ(QFileInfo(archivo).lastModified() != antes, reescrito);
        EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"servidor.cfg"});
    }
}

// A path given relative to a folder never leads out of it; a name a user gives is checked before it is used.
TEST(Paths, ResolveStaysUnderItsBaseAndNamesAreChecked)
{
    QTemporaryDir carpeta;
    QDir(carpeta.path()).mkpath("Datos/Sub");
    const QString base = carpeta.path();
    for (const auto& [relativa, esperada] : std::initializer_list<std::pair<const char*, QString>>{
             {"datos/sub/x.txt", base + "/Datos/Sub/x.txt"},
             {"DATOS\\Sub\\..\\y.txt", base + "/Datos/y.txt"},
             {"./datos", base + "/Datos"},
             {"..", QString()},
             {"../../etc/passwd", QString()},
             {"datos/../../fuera", QString()},
             {"\\..\\fuera", QString()}}) {
        EXPECT_EQ(resolve(base, relativa), esperada) << relativa;
    }

    for (const QString& malo : {QString(), QString("  "), QString("."), QString(".."), QString("copia\n.zip"),
                                QString("co") + QChar(0) + "pia.zip", QString("copia\x1b.zip")})
        EXPECT_TRUE(whyNotAFileName(malo)) << malo.toStdString();
    EXPECT_FALSE(whyNotAFileName("Copia Marzo ñ.zip"));
}

// A disk that takes only part of the file leaves the old one whole, nothing beside it, and says why.
TEST(ReplaceFile, WithoutRoomForAllOfItKeepsTheOldFile)
{
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("vGlobal.var");
    ASSERT_TRUE(test::succeeds(replaceFile(archivo, "_iva=21\n")));
    {
        const test::LimiteDeArchivos limite(4096);
        const Status escrito = replaceFile(archivo, QByteArray(10000, 'x'));
        ASSERT_FALSE(escrito);
        EXPECT_THAT(escrito.error().message, test::Contiene("no queda espacio en el disco"));
    }
    EXPECT_EQ(*readFile(archivo), "_iva=21\n");
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"vGlobal.var"});
}

TEST(SettingsStore, KeepsWritesAcrossInstancesAndRemovesKeys)
{
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("sub/tavorix.ini");
    ASSERT_TRUE(test::succeeds(SettingsStore(archivo).write("Ventana/Alto", "768")));
    ASSERT_TRUE(test::succeeds(SettingsStore(archivo).write("Usuario", "ÑANDÚ")));
    EXPECT_EQ(SettingsStore(archivo).read("Ventana/Alto"), "768");
    EXPECT_EQ(SettingsStore(archivo).read("Usuario"), QString::fromUtf8("ÑANDÚ"));
    ASSERT_TRUE(test::succeeds(SettingsStore(archivo).write("Ventana/Alto", std::nullopt)));
    EXPECT_EQ(SettingsStore(archivo).read("Ventana/Alto"), std::nullopt);
}

TEST(Volumes, TheRootComesFirst)
{
    const auto lista = volumes();
    ASSERT_FALSE(lista.empty());
    EXPECT_EQ(volumeOf("/").root, "/");
    if (lista.front().root == "/") {
        EXPECT_GT(lista.front().bytesTotal, 0);
    }
}

/// A WAV file of the chunks given, in order.
QByteArray riff(const std::vector<std::pair<QByteArray, QByteArray>>& chunks)
{
    QByteArray cuerpo = "WAVE";
    for (const auto& [id, datos] : chunks) {
        cuerpo += id;
        const quint32 largo = quint32(datos.size());
        cuerpo += QByteArray(reinterpret_cast<const char*>(&largo), 4) + datos;
        if (datos.size() % 2)
            cuerpo += '\0';
    }
    const quint32 largo = quint32(cuerpo.size());
    return "RIFF" + QByteArray(reinterpret_cast<const char*>(&largo), 4) + cuerpo;
}

/// A format chunk: `tipo` 1 for plain samples, 3 for floating point, 0xFFFE naming its kind at the end.
QByteArray formato(quint16 tipo, quint16 canales, quint32 frecuencia, quint16 bits, quint16 subtipo = 1)
{
    const quint16 bloque = quint16(canales * bits / 8);
    const quint32 porSegundo = frecuencia * bloque;
    QByteArray f;
    const auto poner = [&f](const auto valor) {
        f += QByteArray(reinterpret_cast<const char*>(&valor), sizeof valor);
    };
    poner(tipo), poner(canales), poner(frecuencia), poner(porSegundo), poner(bloque), poner(bits);
    if (tipo == 0xFFFE)
        poner(quint16(22)), poner(bits), poner(quint32(0)), poner(subtipo), f += QByteArray(14, '\0');
    return f;
}

// The samples of a WAV file are found past any other chunk, odd-sized ones padded; a data chunk cut short
// plays what it holds, in whole frames; compressed or floating-point sound, and what is not a WAV file, are
// refused.
TEST(Sonido, AWaveFileGivesItsSamplesInWholeFrames)
{
    const QByteArray muestras("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    struct Caso {
        const char* que;
        QByteArray archivo;
        int canales, frecuencia, bits;
        qsizetype cuadros;
    };
    QByteArray cortado = riff({{"fmt ", formato(1, 2, 44100, 16)}, {"data", muestras}});
    cortado.chop(2);
    for (const Caso& c : std::initializer_list<Caso>{
             {"mono de 16 bits", riff({{"fmt ", formato(1, 1, 22050, 16)}, {"data", muestras}}), 1, 22050, 16,
              4},
             {"tras un trozo impar",
              riff({{"fmt ", formato(1, 1, 8000, 8)}, {"LIST", "abc"}, {"data", muestras}}), 1, 8000, 8, 8},
             {"extensible", riff({{"fmt ", formato(0xFFFE, 2, 48000, 24)}, {"data", muestras.left(6)}}), 2,
              48000, 24, 1},
             {"cortado", cortado, 2, 44100, 16, 1},
             {"comprimido", riff({{"fmt ", formato(2, 1, 22050, 16)}, {"data", muestras}}), 0, 0, 0, -1},
             {"flotante", riff({{"fmt ", formato(3, 1, 22050, 32)}, {"data", muestras}}), 0, 0, 0, -1},
             {"extensible flotante", riff({{"fmt ", formato(0xFFFE, 1, 22050, 32, 3)}, {"data", muestras}}), 0,
              0, 0, -1},
             {"datos sin formato", riff({{"data", muestras}}), 0, 0, 0, -1},
             {"no es RIFF", QByteArray("MThd") + muestras, 0, 0, 0, -1}}) {
        SCOPED_TRACE(c.que);
        const Result<Wave> onda = readWave(c.archivo);
        ASSERT_EQ(bool(onda), c.cuadros >= 0);
        if (!onda)
            continue;
        EXPECT_EQ(onda->channels, c.canales);
        EXPECT_EQ(onda->rate, c.frecuencia);
        EXPECT_EQ(onda->bitsPerSample, c.bits);
        EXPECT_EQ(onda->frames(), c.cuadros);
        EXPECT_EQ(onda->samples, muestras.left(c.cuadros * onda->frameBytes()));
    }
}

} // namespace
} // namespace tavorix::os
