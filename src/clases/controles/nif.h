#pragma once

#include "prgs/dialogos.h"

namespace tavorix {

/// What a tax-number box makes of the text it is left with: the personal number gets its control letter,
/// after a question when it was missing or wrong. A company code is only checked, and a wrong one stays as
/// typed after a message.
enum class ClaseNif {
    Personal, ///< right-aligned in the field, as representatives and technicians keep it
    Empresa,  ///< a company code or a personal number, left-aligned
};

QString corregirNif(const QString& texto, int ancho, ClaseNif clase, Dialogos& dialogos);

} // namespace tavorix
