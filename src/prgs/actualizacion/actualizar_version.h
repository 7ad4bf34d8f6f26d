#pragma once

#include "prgs/entorno.h"

namespace tavorix::actualizacion {

/// The installed versions are kept as "|2.00|2.10|". A version is installed when it is one of them whole:
/// 2.1 is not 2.15.
bool instalada(const QString& instaladas, const QString& version);
QString conVersion(const QString& instaladas, const QString& version); ///< added unless already there

/// Runs an update package left in the application folder `carpeta`: checks its signature against
/// `clavePublica`, then runs, in one transaction, the SQL of each row of `actualizacion` whose version is not
/// installed or that is critical. All the scripts apply or none does. On success the program's version joins
/// `setup_act_instaladas`, the package is erased and the tables and views are rebuilt; on any failure
/// nothing changes and the package stays.
/// Tells the user how it went; true when it was applied.
[[nodiscard]] bool actualizar(Entorno& app, const QString& carpeta, const QString& version,
                              QString& setup_act_instaladas, const QByteArray& clavePublica);

} // namespace tavorix::actualizacion
