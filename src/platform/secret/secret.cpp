/*
 * Keeps one symmetric key per installation in a file and uses it to encipher short texts. The key
 * from installationKey() is handed to seal() and open(), which share one layout: the mark, then
 * Base64 of nonce, authentication tag and ciphertext. A refused key or text comes back as an
 * Error, whereas a libsodium that cannot start throws a Failure.
 */
#include "platform/secret/secret.h"

#include "platform/os/paths.h"

#include <QFile>

#include <sodium.h>

namespace tavorix::secret {
namespace {

constexpr QLatin1StringView mark{"sealed:"};

void initialise()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw Failure("No se puede iniciar el cifrado");
}

// The non-const data() detaches the array from any shared copy, so what is written through the
// pointer reaches this array alone.
auto bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

auto bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

} // namespace

Result<QByteArray> installationKey(const QString& path)
{
    initialise();
    QFile file(path);
    // NewOnly makes the opening fail when the file exists, so a key already in use is never
    // overwritten. Any failure to open falls through to the reading below.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // The workstations of one installation share it, as they share its folder; nobody else reads it.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
        crypto_secretbox_keygen(bytes(key));
        if (file.write(key) != key.size() || !file.flush()) {
            // A partly written file left behind would be found by the next call and refused for
            // its size.
            file.remove();
            return Error{"No se puede guardar la clave en " + path};
        }
        return key;
    }
    Result<QByteArray> key = os::readFile(path);
    if (key && key->size() != crypto_secretbox_KEYBYTES)
        return Error{"La clave de " + path + " no es válida"};
    return key;
}

QString seal(const QByteArray& key, const QString& plain)
{
    initialise();
    const QByteArray message = plain.toUtf8();
    // For "hola" this is 24 + 16 + 4 = 44 bytes, which become 60 Base64 characters after the mark.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(),
                      Qt::Uninitialized);
    // Each call draws a fresh nonce, so sealing the same text twice gives different results;
    // open() reads it back from the front.
    randombytes_buf(bytes(sealed), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(bytes(sealed) + crypto_secretbox_NONCEBYTES, bytes(message),
                          static_cast<unsigned long long>(message.size()), bytes(sealed), bytes(key));
    return mark + QString::fromLatin1(sealed.toBase64());
}

bool isSealed(const QString& text)
{
    return text.startsWith(mark);
}

Result<QString> open(const QByteArray& key, const QString& sealed)
{
    initialise();
    if (!isSealed(sealed))
        return Error{"El texto cifrado no es válido"};
    const QByteArray data = QByteArray::fromBase64(sealed.sliced(mark.size()).toLatin1());
    if (key.size() != crypto_secretbox_KEYBYTES ||
        data.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return Error{"El texto cifrado no es válido"};
    // The size check above keeps this from going negative; a sealed empty text leaves exactly 0
    // bytes.
    QByteArray plain(data.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(bytes(plain), bytes(data) + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(data.size() - crypto_secretbox_NONCEBYTES),
                                   bytes(data), bytes(key)) != 0)
        return Error{"El texto cifrado no es válido"};
    return QString::fromUtf8(plain);
}

} // namespace tavorix::secret
