#pragma once

#include "platform/db/database.h"

namespace tavorix {

/// Makes the table as it is declared when it is missing. When its stored layout differs from the
/// declaration, builds it anew and copies every row with its key; columns that the declaration lacks are
/// kept after the declared ones. A value that its new field cannot hold whole stops the work with a Failure
/// that names it. To be run inside a transaction.
void reconstruir(Database& db, const Table& tabla);

/// Rows that a unique index would refuse may come from before it existed, as from another program's files:
/// quitarUnicos() drops the table's unique indexes so that such rows can be stored, and indexarUnicos()
/// makes them again, each without uniqueness while the rows hold the same values twice, so that they are
/// kept and the table still opens. reconstruir() does both.
void quitarUnicos(Database& db, const Table& tabla);
void indexarUnicos(Database& db, const Table& tabla);

/// False when the table is missing or its layout is not the one declared.
bool alDia(Database& db, const Table& tabla);

} // namespace tavorix
