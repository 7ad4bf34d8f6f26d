#pragma once

#include "prgs/entorno.h"

/// The tools that keep the tables in order. Which tables they touch is said by `archivos`, and each name
/// read there or in `indexar` must be a table or index of the schema; anything else is passed over. They
/// rewrite the whole file, so while the login is on they are for a user with access to the users register.
namespace tavorix::mantenimiento {

/// Removes for good the room left by deleted rows (VACUUM), after asking. Gives the number of tables packed,
/// or nothing when the user declined or it failed.
std::optional<int> compactar(Entorno& app);

/// Rebuilds every index of the tables marked for it, after asking. Gives their number, as compactar().
std::optional<int> reindexar(Entorno& app);

/// Rebuilds, for each chosen title whose table is marked for it, the indexes that `indexar` lists for that
/// table (the first run of its rows), then packs and checks the container, writing Tavorix.err. Gives the
/// number of indexes made, or nothing when it failed.
std::optional<int> generarIndices(Entorno& app, const QStringList& titulos);

/// The titles that the index screen offers: every row of `archivos`, in title order.
QStringList titulosDeTablas(Entorno& app);

/// "Número de archivos compactados:  7": the count right-aligned in two characters; a count that does not fit
/// them shows as "**".
QString conCuenta(const QString& texto, int cuenta);

} // namespace tavorix::mantenimiento
