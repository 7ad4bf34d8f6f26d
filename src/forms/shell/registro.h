#pragma once

namespace tavorix {

class Registro;

/// The screens of the main window itself: the data folder, the first start, the login and the users.
void registrarShell(Registro& registro);

} // namespace tavorix
