#pragma once

namespace tavorix {

class Registro;

/// Makes every screen of the program known by name. This is the only place that knows them all.
void registrarPantallas(Registro& registro);

} // namespace tavorix
