#pragma once

#include "prgs/entorno.h"

namespace tavorix::contenedor {

/// Creates DATOS/tavorix.dbc under the working folder when it is missing, makes every table that it lacks,
/// brings every other one to its declaration keeping its rows, and fills the empty reference tables from the
/// installation's files. All or nothing: on failure the user is told why and nothing has changed. The
/// container stays open in app.db.
[[nodiscard]] Status creatablas(Entorno& app);

/// Brings every table of an existing container to its declaration, keeping every value it holds. With
/// `preguntar`, as the user asks it from the menu, it needs his right (while the login is on, access to the
/// users register), asks first (a refusal or No changes nothing and gives success) and rebuilds the views
/// afterwards; otherwise, as start-up repairs the tables, the caller does. All or nothing, like creatablas.
[[nodiscard]] Status rectablas(Entorno& app, bool preguntar = false);

/// Checks the container and writes the engine's report to Tavorix.err beside it, anew each time.
[[nodiscard]] Status validar(Entorno& app);

} // namespace tavorix::contenedor
