/*
 * Checks the search for the DATOS folder of an earlier edition, run over temporary folders that
 * play the part of disks. Each test lays out tables, hands buscaversion a preferred folder and a
 * list of disks, and compares the path returned. The scripted guion answers the question that
 * comes before a walk and records the steps shown.
 */
#include "prgs/copias/buscar_version.h"

#include "support/practica/practica.h"

#include <QDir>

namespace tavorix::test {
namespace {

class BuscarVersion : public ConPractica {
protected:
    QString raiz(const QString& nombre) { return carpeta.filePath(nombre); }

    // The files stay empty, so the matches in these tests rest on names and not on contents. A
    // failed ASSERT ends only this helper, and the test goes on.
    void crear(const QString& relativa, const QStringList& archivos)
    {
        const QString ruta = raiz(relativa);
        QDir().mkpath(ruta);
        for (const QString& archivo : archivos) {
            QFile nuevo(ruta + '/' + archivo);
            ASSERT_TRUE(nuevo.open(QIODevice::WriteOnly));
        }
    }
};

TEST_F(BuscarVersion, LooksFirstWhereTheEarlierEditionInstalledItselfThenOnEveryDisk)
{
    crear("c/Archivos de programa/TAVORIX2004/DATOS", {"encargos.dbf"});
    crear("d/Archivos de programa/TAVORIX2004/DATOS", {"ENCARGOS.DBF"});
    crear("e/Archivos de programa/TAVORIX2004/Datos", {"Encargos.dbf"});
    EXPECT_EQ(copias::buscaversion(app, {raiz("c/Archivos de programa"), {raiz("d"), raiz("e")}}),
              raiz("c/Archivos de programa/TAVORIX2004/DATOS/"));
    // With the preferred folder absent, d and e both hold a candidate and the one in e, later in
    // the list, is expected. The disk f, which does not exist, does not undo that find.
    EXPECT_EQ(copias::buscaversion(app, {raiz("x/Archivos de programa"), {raiz("d"), raiz("e"), raiz("f")}}),
              raiz("e/Archivos de programa/TAVORIX2004/Datos/"));
}

TEST_F(BuscarVersion, WalksTheDisksWhenAskedToAndWantsBothTables)
{
    crear("d/obras", {});
    crear("e/a/DATOS", {"encargos.dbf"});
    crear("e/copia.2004/DATOS", {"encargos.dbf", "vglobal.dbf"});
    crear("e/b/c/DATOS", {"ENCARGOS.DBF", "VGLOBAL.DBF"});
    crear("f/DATOS", {"encargos.dbf", "vglobal.dbf"});
    const copias::Lugares lugares{"", {raiz("d"), raiz("e"), raiz("f")}};

    guion.espera("búsqueda de una versión anterior", Respuesta::No);
    EXPECT_EQ(copias::buscaversion(app, lugares), "");
    // A reference into the list of messages, so its checks come before the next search can add to
    // that list.
    const Mensaje& pregunta = guion.mensajes.back();
    EXPECT_EQ(pregunta.texto,
              "Se va a proceder a la búsqueda de una versión anterior de TAVORIG\n"
              "¿Desea continuar con la busqueda?\n\nSí dispone de una versión anterior, seleccione <SI>");
    EXPECT_EQ(pregunta.titulo, "Importar versión anterior");
    EXPECT_EQ(pregunta.icono, Icono::Informacion);
    EXPECT_EQ(pregunta.botones, Botones::SiNo);
    EXPECT_EQ(pregunta.porDefecto, Respuesta::No);
    EXPECT_THAT(guion.pasos,
                testing::Not(testing::Contains("Espere, esta operación puede tardar unos minutos...")));

    guion.espera("búsqueda de una versión anterior", Respuesta::Si);
    // e/a/DATOS lacks vglobal.dbf, and f, though complete, comes after the disk that matched.
    EXPECT_EQ(copias::buscaversion(app, lugares), raiz("e/b/c/DATOS/"));
    EXPECT_THAT(guion.pasos, testing::Contains("Espere, esta operación puede tardar unos minutos..."));

    // The walk stops at the first disk with a match, even one without its companion table.
    QFile::remove(raiz("e/b/c/DATOS/VGLOBAL.DBF"));
    guion.espera("búsqueda de una versión anterior", Respuesta::Si);
    // Neither e/copia.2004/DATOS nor f/DATOS, both still complete, is taken instead.
    EXPECT_EQ(copias::buscaversion(app, lugares), "");
}

// A disk without a match is counted and searched under a progress window of its own, and so is the next one.
TEST_F(BuscarVersion, EachDiskWalkedHasAProgressWindowOfItsOwn)
{
    // Only the base name agrees here, so d counts as a disk without a match.
    crear("d/obras/planos", {"encargos.txt"});
    crear("e/viejo/DATOS", {"encargos.dbf", "vglobal.dbf"});
    guion.espera("búsqueda de una versión anterior", Respuesta::Si);
    EXPECT_EQ(copias::buscaversion(app, {"", {raiz("d"), raiz("e")}}), raiz("e/viejo/DATOS/"));
    EXPECT_EQ(guion.pasos.count("Buscando carpeta de la versión anterior de TAVORIX"), 2)
        << guion.pasos.join('|').toStdString();
}

} // namespace
} // namespace tavorix::test
