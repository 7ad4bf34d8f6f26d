#pragma once

namespace tavorix {

class Registro;

/// Makes the output screens known by name: the print dialog, the listings launcher, the e-mail form, its
/// attachments and the document settings.
void registrarSalida(Registro& registro);

} // namespace tavorix
