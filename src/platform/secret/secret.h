#pragma once

#include "platform/values/result.h"

#include <QByteArray>

namespace tavorix::secret {

/// The key of an installation, read from `path`. When the file is missing a random key is made and kept
/// there, readable by its owner and his group; two processes that make one at once end up with the same.
Result<QByteArray> installationKey(const QString& path);

/// The text enciphered and authenticated with the key, written as a line of text that says it is sealed.
QString seal(const QByteArray& key, const QString& plain);

/// True for a text that seal() wrote.
bool isSealed(const QString& text);

/// The text that seal() was given. Refused when the key is another or the text was changed.
Result<QString> open(const QByteArray& key, const QString& sealed);

} // namespace tavorix::secret
