#pragma once

namespace tavorix {

class Registro;

/// Makes the print dialog and the listings launcher known by name.
void registrarSalida(Registro& registro);

} // namespace tavorix
