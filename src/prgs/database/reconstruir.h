#pragma once

#include "platform/db/database.h"

namespace tavorix {

/// Makes the table as it is declared when it is missing. When its stored layout differs from the
/// declaration, builds it anew and copies every row with its key; columns that the declaration lacks are
/// kept after the declared ones. A value that its new field cannot hold whole stops the work with a Failure
/// that names it. To be run inside a transaction.
void reconstruir(Database& db, const Table& tabla);

/// False when the table is missing or its layout is not the one declared.
bool alDia(Database& db, const Table& tabla);

} // namespace tavorix
