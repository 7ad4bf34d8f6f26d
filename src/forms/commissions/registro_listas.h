#pragma once

namespace tavorix {

class Registro;

/// Makes the screens around the commission card known by name: its list, tree, viewer, launcher and export.
void registrarListasEncargos(Registro& registro);

} // namespace tavorix
