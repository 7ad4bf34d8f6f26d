#pragma once

#include <QString>

#include <optional>

namespace tavorix {

struct SinDatos {};

/// The name of a screen, with the types of what it is asked and what it answers. Whoever opens a screen knows
/// only this; the keys of each area are in clases/pantallas/. A cancelled screen answers Resultado{}.
template <class Peticion = SinDatos, class Resultado = SinDatos>
struct Pantalla {
    const char* nombre;
};

/// A modal screen makes its caller wait for the answer. A modeless one lives inside the main window.
enum class Modo { Modal, NoModal };

enum class Accion { Nuevo, Editar, Ver, Borrar };

/// How a record card is opened.
struct Apertura {
    Accion opcion = Accion::Ver;
    QString codigo;
    QString encargo; ///< for the cards of what hangs on a commission
};

/// A record card answers with the code of the record that it saved, showed or left current.
using Ficha = Pantalla<Apertura, QString>;

} // namespace tavorix
