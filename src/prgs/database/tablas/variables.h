#pragma once

#include "platform/db/table.h"

namespace tavorix {

// Defaults that depend on the moment a row is added. Entorno says what they are worth.
inline constexpr Variable hoy{"hoy"};
inline constexpr Variable anioEnCurso{"anio"};
inline constexpr Variable ivaVigente{"_iva"};
inline constexpr Variable colegioVigente{"_ncolegio"};

} // namespace tavorix
