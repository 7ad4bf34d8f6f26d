#pragma once

struct sqlite3;

namespace tavorix {

/// Teaches a connection the collation `spanish` and the functions fold() and upper().
void addSpanishFunctions(sqlite3* connection);

} // namespace tavorix
