#pragma once

#include "clases/pantalla.h"
#include "prgs/output/correo.h"
#include "prgs/output/personalizacion.h"

namespace tavorix::pantallas {

/// The e-mail form; it lives in the main window and answers nothing.
inline constexpr Pantalla<PeticionCorreo, SinDatos> correo{"correo"};

/// The attachment list to edit, and the folder the file dialog starts in.
struct PeticionAdjuntos {
    QStringList adjuntos;
    QString ruta;
};
/// The edited list, or none when the window was closed without Salir.
inline constexpr Pantalla<PeticionAdjuntos, std::optional<QStringList>> correoadj{"correoadj"};

/// How a document is to be formatted and where it goes. Cancelled, it answers what it was proposed.
inline constexpr Pantalla<PeticionDocumento, std::optional<PersonalizacionDocumento>> configword{"configword"};

} // namespace tavorix::pantallas
