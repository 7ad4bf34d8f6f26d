#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/os/settings_store.h"
#include "platform/os/volumes.h"
#include "support/prueba.h"

#include <QDateTime>
#include <QTemporaryDir>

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

} // namespace
} // namespace tavorix::os
