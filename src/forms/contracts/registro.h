#pragma once

namespace tavorix {

class Registro;

/// Makes the contract screens known by name: the model and contract pickers and the clause preview.
void registrarContratos(Registro& registro);

} // namespace tavorix
