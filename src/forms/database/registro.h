#pragma once

namespace tavorix {

class Registro;

/// Makes the screens that keep the data known by name.
void registrarDatos(Registro& registro);

} // namespace tavorix
