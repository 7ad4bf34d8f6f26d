#include "prgs/utiles/claves.h"

#include <sodium.h>

namespace tavorix {

namespace {

bool preparado()
{
    static const bool listo = sodium_init() >= 0;
    return listo;
}

} // namespace

Result<QString> huellaDeClave(const QString& clave)
{
    const QByteArray texto = clave.toUpper().toUtf8();
    char huella[crypto_pwhash_STRBYTES];
    if (!preparado() ||
        crypto_pwhash_str(huella, texto.constData(), quint64(texto.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return Error{QStringLiteral("No hay memoria suficiente para guardar la contraseña")};
    return QString::fromLatin1(huella);
}

bool claveCorrecta(const QString& huella, const QString& clave)
{
    const QByteArray guardada = huella.trimmed().toLatin1();
    const QByteArray texto = clave.toUpper().toUtf8();
    return preparado() && guardada.size() < crypto_pwhash_STRBYTES &&
           crypto_pwhash_str_verify(guardada.constData(), texto.constData(), quint64(texto.size())) == 0;
}

} // namespace tavorix
