/*
 * Checks the text of the system report twice: with figures set by hand, where every line can be
 * compared, and with those of the machine running the test, where only facts true of any machine
 * can be.
 */
#include "prgs/utiles/sistema.h"
#include "support/prueba.h"

namespace tavorix {
namespace {

TEST(Sistema, ReportGivesSizesInTheUnitsItPrints)
{
    DatosDelSistema datos{"2.0.0", "/home/ana/tavorix", {}, {}};
    datos.equipo.osVersion = "Debian GNU/Linux 12";
    datos.equipo.osFolder = "/usr/bin";
    datos.equipo.processor = "x86_64";
    datos.equipo.screenWidth = 1366;
    datos.equipo.screenHeight = 768;
    // Memory is held in bytes and printed in Kb of 1024 bytes: 8 GiB is 8.388.608 Kb.
    datos.equipo.physicalMemory = qint64(8) * 1024 * 1024 * 1024; // 8 GiB
    datos.equipo.availableMemory = qint64(3) * 1024 * 1024;
    datos.unidad.root = "/";
    // The drive is printed in Mb: 100 GiB is 102.400 Mb, and 25 GiB free out of 100 gives the
    // 25,00 %.
    datos.unidad.bytesTotal = qint64(100) * 1024 * 1024 * 1024;
    datos.unidad.bytesFree = qint64(25) * 1024 * 1024 * 1024;
    const NumberFormat numeros{",", "."};
    const QStringList lineas = informeSistema(datos, numeros).split("\r\n");
    EXPECT_EQ(lineas, QStringList({
                          "Version de la Aplicación: TAVORIX 2.0.0",
                          "Directorio de la Aplicación: /home/ana/tavorix",
                          "Procesador: x86_64",
                          "Tamaño pantalla: 1366 x 768",
                          "Memoria física: 8.388.608 Kb",
                          "Memoria virtual disponible: 3.072 Kb",
                          "Sistema operativo: Debian GNU/Linux 12",
                          "Directorio del sistema operativo: /usr/bin",
                          "Espacio total de la unidad / -->102.400 Mb",
                          "Espacio libre de la unidad / -->25.600 Mb  ( 25,00 %)",
                      }));
    // The report above has no printer heading because the list was empty; once filled, it closes
    // the report, with the default printer marked.
    datos.equipo.printers = {{"lp0", "Oficina", false}, {"pdf", "Archivo", true}};
    EXPECT_TRUE(informeSistema(datos, numeros)
                    .endsWith("\r\nImpresoras instaladas: \r\nlp0 Oficina\r\npdf Archivo [Predeterminada]"));
    EXPECT_EQ(espacioLibre(datos.unidad, numeros), "25.600 Mb");
}

TEST(Sistema, DescribesThisMachine)
{
    // The path picks the drive to describe, so the volume report below must name the root.
    const DatosDelSistema datos = datosDelSistema("2.0.0", "/");
    EXPECT_GT(datos.equipo.physicalMemory, 0);
    EXPECT_FALSE(datos.equipo.osVersion.isEmpty());
    const QString volumen = informeVolumen(datos.unidad);
    EXPECT_TRUE(volumen.startsWith("Drive name: /")) << volumen.toStdString();
    EXPECT_THAT(volumen, testing::Not(test::Contiene("carpeta/archivo: 0")));
}

} // namespace
} // namespace tavorix
