#pragma once

#include "clases/pantalla.h"

namespace tavorix::pantallas {

/// Backup and restore of the data.
inline constexpr Pantalla<> backupImagenes{"backup_imagenes"};

/// The import of the earlier edition's data, which starts in the folder the search found.
struct PeticionImportar {
    /// The earlier data folder the install's search found, "" when it found none; none when no search was
    /// recorded.
    std::optional<QString> setup_anterior;
};
/// Answers whether data were moved, for the installation state.
inline constexpr Pantalla<PeticionImportar, bool> importarDatos{"importar_datos"};

/// Re-creates the indexes of chosen tables, then packs and checks the container.
inline constexpr Pantalla<> genindex{"genindex"};

} // namespace tavorix::pantallas
