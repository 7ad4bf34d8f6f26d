/*
 * Makes key pairs, signs messages and checks signatures with libsodium's detached Ed25519
 * functions. The signature is returned apart from the message, so verify() must be given the same
 * bytes that sign() was. Every public function calls ready() first.
 */
#include "platform/signature/signature.h"

#include <sodium.h>

namespace tavorix::signature {
namespace {

// The outcome of the first call is kept for the whole process, so after a failure every later call
// throws as well.
void ready()
{
    static const bool initialised = sodium_init() >= 0;
    if (!initialised)
        throw Failure("No se puede iniciar la biblioteca de firmas");
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

} // namespace

KeyPair generate()
{
    ready();
    KeyPair pair{QByteArray(crypto_sign_PUBLICKEYBYTES, '\0'), QByteArray(crypto_sign_SECRETKEYBYTES, '\0')};
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(pair.publicKey.data()),
                        reinterpret_cast<unsigned char*>(pair.secretKey.data()));
    return pair;
}

Result<QByteArray> sign(const QByteArray& message, const QByteArray& secretKey)
{
    ready();
    // The library takes bare pointers and assumes full-length keys, so a shorter array would be
    // read past its end.
    if (secretKey.size() != crypto_sign_SECRETKEYBYTES)
        return Error{"La clave privada no es válida"};
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr, bytes(message),
                         std::size_t(message.size()), bytes(secretKey));
    return signature;
}

bool verify(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey)
{
    ready();
    // A wrong length counts as a failed check, not as an error, so callers see one kind of
    // refusal.
    if (signature.size() != crypto_sign_BYTES || publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    return crypto_sign_verify_detached(bytes(signature), bytes(message), std::size_t(message.size()),
                                       bytes(publicKey)) == 0;
}

} // namespace tavorix::signature
