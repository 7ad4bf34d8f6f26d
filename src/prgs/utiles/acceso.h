#pragma once

#include "prgs/entorno.h"

namespace tavorix::acceso {

// The login and the accounts of the practice's users: who may work, with which rights.

/// The name of a user type, from its code "1" to "4".
QString tipoDeUsuario(const QString& codigo);

/// The account whose id, in capitals and without surrounding blanks, is the name so written.
std::optional<Record> cuenta(Database& db, const QString& id);

enum class Veredicto { Entra, ClaveIncorrecta, Caducada };

/// Checks the password of the account. An empty password never passes.
Veredicto comprobar(const Record& cuenta, const QString& clave, Date hoy);

/// Makes the account the logged-in user, with its rights.
void identificar(Entorno& app, const Record& cuenta);

/// Days left of the user's password before it expires; negative once it has.
int diasDeClave(const Usuario& usuario, Date hoy);

/// Stores a new password for the account, as a salted hash, and the date of the change.
[[nodiscard]] Status cambiarClave(Entorno& app, const QString& id, const QString& clave);

/// The least length of a password and of a user id.
inline constexpr int minimo = 6;

/// What failed logins are allowed before the login gives up.
inline constexpr int intentos = 3;

} // namespace tavorix::acceso
