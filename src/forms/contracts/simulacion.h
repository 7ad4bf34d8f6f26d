#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/contratos.h"

class QPlainTextEdit;

namespace tavorix {

/// A clause with its placeholders replaced by sample values, so that its wording can be checked.
class Simulacion : public Formulario {
public:
    Simulacion(Contexto& app, const pantallas::PeticionSimulacion& peticion);

    QString texto() const;

private:
    QPlainTextEdit* texto_;
};

} // namespace tavorix
