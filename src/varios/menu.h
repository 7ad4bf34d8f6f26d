#pragma once

#include "clases/contexto.h"

#include <QKeySequence>

#include <string>
#include <vector>

namespace tavorix {

/// An entry of the main menu. It is enabled only while the screen it opens is registered.
struct Opcion {
    QString ruta; ///< the menus and the entry, as "Directorio/Clientes"; "-" alone is a separator
    std::string pantalla;
    std::function<void(Contexto&)> abrir;
    QKeySequence atajo = {};
    QString icono = {};
};

/// The main menu, in the order it is shown.
const std::vector<Opcion>& menuPrincipal();

} // namespace tavorix
