#pragma once

#include "clases/contexto.h"

namespace tavorix {

/// Opens the practice kept in `carpeta`, creating its container on the first run.
[[nodiscard]] Status abrirPractica(Contexto& app, const QString& carpeta);

/// The working folder when none is named: under the user's own data folder.
QString carpetaPorDefecto();

} // namespace tavorix
