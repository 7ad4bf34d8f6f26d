#pragma once

#include "platform/expr/expression.h"
#include "platform/values/number_format.h"

namespace tavorix {

/// The pure procedures of the library that stored expressions (contract placeholders, report fields) may
/// call, under their usual names: PUNTEADO, NUMPAL, EUROPAL, ORDENLETRA, FECHALETRA, DATEAMERICAN, NIF,
/// CALCULA_IBAN, TITULO, TIPO_CONSTRUCCION, CEILINGPOS, TIENENUMEROS, GETMEMO and SEPARARNOMBRE.
/// `numeros` holds the separators of the settings, which PUNTEADO writes.
expr::Functions funcionesDeLaBiblioteca(const NumberFormat& numeros);

} // namespace tavorix
