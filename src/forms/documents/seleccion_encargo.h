#pragma once

#include "clases/lista.h"
#include "clases/pantallas/documentos.h"

namespace tavorix {

/// A modal list of one commission's documents, sheets, certificates or members, to pick one from. Its grid is
/// searched by typing in a column, as every list is.
class SeleccionEncargo : public FormLista {
    Q_OBJECT

public:
    SeleccionEncargo(Contexto& app, const pantallas::PeticionSeleccion& peticion);
};

} // namespace tavorix
