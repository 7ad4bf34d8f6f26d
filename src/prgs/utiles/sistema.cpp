/*
 * Collects the facts about the machine, the program's folder and the volume that holds it, and
 * writes them out as text. The gathering step asks the system once and returns plain data; the
 * report is then built from that data alone. Byte counts are divided down to Kb or Mb as integers
 * before the shared number helper prints them, so fractions of a unit are dropped.
 */
#include "prgs/utiles/sistema.h"

#include <QDir>

namespace tavorix {

namespace {

constexpr qint64 kilo = 1024;
constexpr qint64 mega = kilo * kilo;

// The callers divide first: 1572864 bytes over mega give 1, not 1.5 or 2.
QString entero(qint64 numero, const NumberFormat& numeros)
{
    return numeros.format(Decimal(numero), 0);
}

} // namespace

DatosDelSistema datosDelSistema(const QString& version, const QString& carpeta)
{
    // The volume is looked up with the folder as it was given; only the copy to be shown gets the
    // platform's separators.
    return {version, QDir::toNativeSeparators(carpeta), os::systemFacts(), os::volumeOf(carpeta)};
}

QString informeSistema(const DatosDelSistema& datos, const NumberFormat& numeros)
{
    const os::SystemFacts& equipo = datos.equipo;
    const os::Volume& unidad = datos.unidad;
    QStringList lineas{
        "Version de la Aplicación: TAVORIX " + datos.version,
        "Directorio de la Aplicación: " + datos.carpeta,
        "Procesador: " + equipo.processor,
        QStringLiteral("Tamaño pantalla: %1 x %2").arg(equipo.screenWidth).arg(equipo.screenHeight),
        "Memoria física: " + entero(equipo.physicalMemory / kilo, numeros) + " Kb",
        "Memoria virtual disponible: " + entero(equipo.availableMemory / kilo, numeros) + " Kb",
        "Sistema operativo: " + equipo.osVersion,
        "Directorio del sistema operativo: " + equipo.osFolder,
        "Espacio total de la unidad " + unidad.root + " -->" + entero(unidad.bytesTotal / mega, numeros) +
            " Mb",
    };
    // Decimal keeps the fraction that integer division would lose: 500 bytes free of 2000 give 25.
    // A volume that reports no size counts as 0 % and is never divided by.
    const Decimal libre =
        unidad.bytesTotal > 0 ? Decimal(unidad.bytesFree) * 100 / Decimal(unidad.bytesTotal) : 0;
    // Padding to six characters lines up "25.00" with "100.00"; the width suits two decimals.
    lineas << "Espacio libre de la unidad " + unidad.root + " -->" + entero(unidad.bytesFree / mega, numeros) +
                  " Mb  (" + numeros.ungrouped().format(libre.rounded(2), 2).rightJustified(6) + " %)";
    if (!equipo.printers.empty()) {
        lineas << "Impresoras instaladas: ";
        for (const auto& impresora : equipo.printers)
            lineas << impresora.port + ' ' + impresora.name + (impresora.isDefault ? " [Predeterminada]" : "");
    }
    return lineas.join("\r\n");
}

QString espacioLibre(const os::Volume& unidad, const NumberFormat& numeros)
{
    return entero(unidad.bytesFree / mega, numeros) + " Mb";
}

QString informeVolumen(const os::Volume& unidad)
{
    // A volume that is not ready has no facts to list, so one sentence stands in for the
    // description.
    if (!unidad.ready)
        return "No se pudo obtener información";
    return QStringList{
        "Drive name: " + unidad.root,
        "Nombre del Disco: " + unidad.name,
        "Número máximo de caracteres en el nombre del disco: 256",
        "Nº de Serial #: " + unidad.device,
        QStringLiteral("Nº máximo  #/caracteres en carpeta/archivo: %1").arg(unidad.longestFileName),
        "Sistema de archivos: " + unidad.fileSystem,
        "Longitud de la etiqueta de los archivos de sistema: 256",
    }
        .join("\r\n");
}

QString carpetaPropuesta()
{
    return QDir::homePath();
}

} // namespace tavorix
