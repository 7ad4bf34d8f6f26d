/*
 * Lets registrarPantallas hand its Registro to the tariffs area by reference.
 */
#pragma once

namespace tavorix {

class Registro;

void registrarTarifas(Registro& registro);

} // namespace tavorix
