/*
 * Declares the function that adds the calculator windows to a Registro.
 */
#pragma once

namespace tavorix {

class Registro;

void registrarCalculadoras(Registro& registro);

} // namespace tavorix
