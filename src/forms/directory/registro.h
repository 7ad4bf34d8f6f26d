#pragma once

namespace tavorix {

class Registro;

/// Makes the directory's screens known by name.
void registrarDirectorio(Registro& registro);

} // namespace tavorix
