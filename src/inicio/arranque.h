#pragma once

#include "clases/contexto.h"

#include <memory>

namespace tavorix {

namespace os {
class LockFile;
}

/// Held while this program runs for this user on this workstation; none when another instance holds it.
/// The lock dies with the process, so a crash leaves nothing behind.
std::unique_ptr<os::LockFile> unicaInstancia();

/// Deletes the leftover work files of the program's own temporary folder; gives how many.
int borratmp(const QString& carpeta);

/// The start-up from the folder the program starts in up to the main window: the data folder, the
/// container, the first run or the settings, the pending install, the login and the password warning.
/// False when the program must end; the user has been told why.
[[nodiscard]] bool arrancar(Contexto& app, const QString& inicio, int anchoDePantalla);

/// What follows once the main window is shown: the member's own record when it is still empty, and the
/// change to the euro when another currency is the base.
void alMostrarVentana(Contexto& app);

} // namespace tavorix
