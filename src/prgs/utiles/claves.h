#pragma once

#include "platform/values/result.h"

namespace tavorix {

/// What is stored of a user's password: a salted Argon2id hash, never the password. Letter case does not
/// count in passwords, so both are taken in capitals.
Result<QString> huellaDeClave(const QString& clave);

/// Whether the password is the one whose hash was stored.
bool claveCorrecta(const QString& huella, const QString& clave);

} // namespace tavorix
