#pragma once

#include "platform/values/result.h"

#include <QString>

namespace tavorix {

/// The working folder when none is given: "tavorix" under the user's data folder ($XDG_DATA_HOME, else
/// ~/.local/share).
QString carpetaPorDefecto();

/// What an installed program ships: <prefix>/share/tavorix beside <prefix>/bin, found from the program's
/// own folder. Empty when the program does not run from an installation.
QString carpetaInstalada(const QString& carpetaDelPrograma);

/// Prepares the working folder from what the installation ships: each shipped folder goes under its name in
/// capitals, file by file, and only what is missing, so the user's data and edited templates stay as they
/// are. A new folder gets an install to run at its first start.
[[nodiscard]] Status prepararCarpeta(const QString& instalada, const QString& trabajo);

} // namespace tavorix
