#pragma once

#include "prgs/entorno.h"

namespace tavorix {

/// The cost-information document of a college: the file of that name inside the Costes folder of the
/// working folder, whichever folder and slashes the stored path names. Empty when there is no name.
QString documentoDeCostes(const Carpetas& carpetas, const QString& guardado);

} // namespace tavorix
