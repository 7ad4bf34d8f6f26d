#pragma once

namespace tavorix {

class Registro;

/// Makes the commission card and the participant pickers it opens known by name.
void registrarFichaEncargo(Registro& registro);

} // namespace tavorix
