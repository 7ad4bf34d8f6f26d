#pragma once

#include "platform/values/value.h"
#include "prgs/dialogos.h"

namespace tavorix {

/// The BIC of a Spanish bank entity from its four-digit code, or empty when it is not known.
QString bicDeEntidad(const QString& codigo);

/// The bank register's lookup: the code as text or as a number. An empty code gives an empty text, a code of
/// the wrong length or an unknown one eleven blanks; with `dialogos` each case says why.
QString genBic(const Value& entidad, Dialogos* dialogos = nullptr);

} // namespace tavorix
