#pragma once

#include "clases/pantalla.h"

namespace tavorix::pantallas {

/// The folder that holds the data, chosen for this workstation; it answers whether it was accepted.
inline constexpr Pantalla<SinDatos, bool> servidor{"servidor"};

/// The college of the first start.
inline constexpr Pantalla<> selColegio{"sel_colegio"};

/// The login: true when a registered user gave his password.
inline constexpr Pantalla<SinDatos, bool> acceso{"acceso"};

/// The password change of a user; the logged-in one when no id is given.
inline constexpr Pantalla<QString> camlogin{"camlogin"};

inline constexpr Pantalla<> usersLista{"users_lista"};
inline constexpr Pantalla<> acercaDe{"acerca_de"};
inline constexpr Pantalla<> calendario{"calendar"};
inline constexpr Pantalla<> formbarra{"formbarra"};
inline constexpr Pantalla<> comandos{"comandos"};
inline constexpr Pantalla<> config{"config"};

} // namespace tavorix::pantallas
