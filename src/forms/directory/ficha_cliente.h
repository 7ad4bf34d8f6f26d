#pragma once

#include "clases/ficha.h"

namespace tavorix {

/// A client, owner or promoter of works, and the person who represents him.
class FichaCliente : public FormPlantilla {
public:
    FichaCliente(Contexto& app, const Apertura& apertura);
};

} // namespace tavorix
