#pragma once

namespace tavorix {

class Registro;

/// Makes the small common dialogs known by name.
void registrarMarco(Registro& registro);

} // namespace tavorix
