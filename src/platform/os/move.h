#pragma once

#include "platform/values/result.h"

namespace tavorix::os {

/// Puts the file `from` in the place of `to`, in one step: whoever opens `to` finds the old file or the new
/// one. Both must lie on one file system. The new file is on the disk before it takes the place.
Status moveOver(const QString& from, const QString& to);

/// Gives the file a second name `to`, on the same file system, without copying it.
Status linkFile(const QString& from, const QString& to);

/// Moves the file to the user's trash, whence he can take it back. Fails where the system keeps none for it.
Status moveToTrash(const QString& path);

} // namespace tavorix::os
