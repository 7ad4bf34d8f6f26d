/*
 * Hashes and matches passwords; both functions must fold case alike, or stored hashes would stop
 * matching.
 */
#include "prgs/utiles/claves.h"

#include "platform/secret/password.h"

namespace tavorix {

Result<QString> huellaDeClave(const QString& clave)
{
    return secret::passwordHash(clave.toUpper());
}

bool claveCorrecta(const QString& huella, const QString& clave)
{
    return secret::passwordMatches(huella, clave.toUpper());
}

} // namespace tavorix
