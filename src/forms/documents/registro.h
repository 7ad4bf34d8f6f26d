#pragma once

namespace tavorix {

class Registro;

/// The cards of a commission's documents and their pickers.
void registrarDocumentos(Registro& registro);

} // namespace tavorix
