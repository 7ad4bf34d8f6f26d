#pragma once

#include "prgs/entorno.h"

namespace tavorix::actualizacion {

/// The installed versions are kept as "|2.00|2.10|". A version is installed when it is one of them whole:
/// 2.1 is not 2.15.
bool instalada(const QString& instaladas, const QString& version);
QString conVersion(const QString& instaladas, const QString& version); ///< added unless already there

enum class Paquete { NoEncontrado, Rechazado, Aplicado };

/// Applies an update package left in the application folder `carpeta`: checks its signature against
/// `clavePublica`, then runs, in one transaction, the SQL of each row of `actualizacion` whose version is not
/// installed or that is critical. All the scripts apply or none does, and the same commit records in the
/// database which package it was: a package found applied already, because the program was stopped before
/// the update was finished, runs nothing again. Then the tables and views are rebuilt and the program's
/// version joins `setup_act_instaladas`. The package stays until terminar(), once the caller has recorded the
/// new installation state. Tells the user what went wrong: NoEncontrado when there is no update table,
/// Rechazado when the package fails its check or a script fails, and then nothing has changed.
[[nodiscard]] Paquete aplicar(Entorno& app, const QString& carpeta, const QString& version,
                              QString& setup_act_instaladas, const QByteArray& clavePublica);

/// Erases the applied package, and its record in the database, and tells the user.
void terminar(Entorno& app, const QString& carpeta, const QString& version);

/// Erases what is left of a package that the database records as applied: an update stopped after it was
/// recorded and before its files were erased.
void barrerAplicado(Entorno& app, const QString& carpeta);

} // namespace tavorix::actualizacion
