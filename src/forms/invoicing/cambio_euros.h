#pragma once

#include "clases/controles/cajas.h"
#include "clases/formulario.h"

namespace tavorix {

/// Pesetas to euros and back at the fixed rate, while the user types.
class CambioEuros : public Formulario {
    Q_OBJECT

public:
    explicit CambioEuros(Contexto& app);

    CajaNumero* pesetas() const { return pesetas_; }
    CajaNumero* euros() const { return euros_; }

private:
    CajaNumero* pesetas_;
    CajaNumero* euros_;
};

} // namespace tavorix
