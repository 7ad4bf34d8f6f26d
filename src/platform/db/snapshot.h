#pragma once

#include "platform/values/result.h"

namespace tavorix {

class Database;

/// Copies the whole database, as it stands at one moment, into a new file at `destination`. Others may go
/// on reading and writing meanwhile; they only wait while the copy is made.
Status snapshot(Database& database, const QString& destination);

/// Whether the file is an SQLite database that passes its own integrity check. Opens it read-only.
Status checkIntegrity(const QString& path);

} // namespace tavorix
