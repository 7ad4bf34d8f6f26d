#pragma once

#include "platform/os/system.h"
#include "platform/os/volumes.h"
#include "platform/values/number_format.h"

namespace tavorix {

/// What the system report of a support request describes.
struct DatosDelSistema {
    QString version; ///< the program's
    QString carpeta; ///< where the program runs
    os::SystemFacts equipo;
    os::Volume unidad; ///< the volume that holds the program's folder
};

/// Gathers them for the program's folder.
DatosDelSistema datosDelSistema(const QString& version, const QString& carpeta);

/// The report, a line each with CR LF between them; sizes are given in the units they are printed in.
QString informeSistema(const DatosDelSistema& datos, const NumberFormat& numeros);

/// The free space of a volume in megabytes: "12.345 Mb".
QString espacioLibre(const os::Volume& unidad, const NumberFormat& numeros);

/// The volume's description, a line each.
QString informeVolumen(const os::Volume& unidad);

/// Where screens propose to put exported files: the user's own folder.
QString carpetaPropuesta();

} // namespace tavorix
