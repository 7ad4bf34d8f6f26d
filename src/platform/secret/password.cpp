/*
 * Hashes a password for storage and later checks a typed one against that hash, both through
 * libsodium. The hash text carries its own salt and cost settings, so checking needs nothing else
 * stored beside it.
 */
#include "platform/secret/password.h"

#include <sodium.h>

namespace tavorix::secret {

namespace {

bool ready()
{
    static const bool initialised = sodium_init() >= 0;
    return initialised;
}

} // namespace

Result<QString> passwordHash(const QString& password)
{
    const QByteArray text = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (!ready() ||
        crypto_pwhash_str(hash, text.constData(), quint64(text.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return Error{QStringLiteral("No hay memoria suficiente para guardar la contraseña")};
    return QString::fromLatin1(hash);
}

bool passwordMatches(const QString& hash, const QString& password)
{
    const QByteArray stored = hash.trimmed().toLatin1();
    const QByteArray text = password.toUtf8();
    // The length STRBYTES counts the closing null, so a stored text that long or longer is refused
    // before the library reads it.
    return ready() && stored.size() < crypto_pwhash_STRBYTES &&
           crypto_pwhash_str_verify(stored.constData(), text.constData(), quint64(text.size())) == 0;
}

} // namespace tavorix::secret
