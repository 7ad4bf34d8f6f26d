/*
 * Lets callers register the invoicing screens without including their forms' headers.
 */
#pragma once

namespace tavorix {

class Registro;

void registrarFacturas(Registro& registro);

} // namespace tavorix
