#pragma once

#include "prgs/entorno.h"

#include <functional>

namespace tavorix::copias {

/// Moves the data of the earlier edition, in the folder `origen`, into the tables that `archivos` marks for
/// import, replacing their rows (only those that meet the row's condition, when it has one). Every source
/// table is read and checked first, and all are stored in one transaction: an unreadable table leaves
/// every table as it was. `users` is never imported, since its passwords cannot be checked here.
/// Then the tables and views are rebuilt and `setup_importacion` is set, also when none of the earlier tables
/// was found. False when the folder is empty, the user declines, or the import failed.
[[nodiscard]] bool importarw7(Entorno& app, const QString& origen, bool preguntar, bool& setup_importacion);

/// The folder the import form proposes: the one that holds the earlier data folder when the search found
/// one, nothing when it found none (""), and the usual place of the earlier installation when no search
/// was recorded.
QString carpetaPropuesta(const std::optional<QString>& setup_anterior, const QString& programFiles);

enum class Desde { SinPrivilegio, CarpetaNoValida, OtraVersion, MismaCarpeta, Hecho };

/// The import form's Aceptar: checks the user's right (while the login is on, access to the users register)
/// and the chosen installation folder, and runs the import from its DATOS. Unless it says Hecho, nothing was
/// imported and the form stays open; `apartar` takes the form out of sight once the checks have passed.
[[nodiscard]] Desde importarDesde(Entorno& app, const QString& instalacion, bool& setup_importacion,
                                  const std::function<void()>& apartar = {});

} // namespace tavorix::copias
