#pragma once

#include "platform/values/result.h"

#include <QByteArray>

/// Ed25519 signatures: a publisher signs with the secret key, and whoever holds the public key can tell that
/// what he received is exactly what was signed.
namespace tavorix::signature {

struct KeyPair {
    QByteArray publicKey; ///< 32 bytes
    QByteArray secretKey; ///< 64 bytes; never leaves the publisher
};

KeyPair generate();

/// A detached signature of 64 bytes.
Result<QByteArray> sign(const QByteArray& message, const QByteArray& secretKey);

bool verify(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey);

} // namespace tavorix::signature
