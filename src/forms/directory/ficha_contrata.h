#pragma once

#include "clases/ficha.h"

namespace tavorix {

/// A builder, contractor or subcontractor, and the person who represents it.
class FichaContrata : public FormPlantilla {
public:
    FichaContrata(Contexto& app, const Apertura& apertura);
};

} // namespace tavorix
