#pragma once

#include "platform/values/result.h"

namespace tavorix::secret {

/// A salted Argon2id hash of the password, in the standard "$argon2id$..." form, for storing in its place.
Result<QString> passwordHash(const QString& password);

/// Whether the password is the one whose hash was stored. A stored text that is no such hash matches nothing.
bool passwordMatches(const QString& hash, const QString& password);

} // namespace tavorix::secret
