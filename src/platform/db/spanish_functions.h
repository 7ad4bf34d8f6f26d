#pragma once

struct sqlite3;

namespace tavorix {

/// Teaches a connection the collation `spanish`, the functions fold() and upper(), and spanish_match(text,
/// pattern, case counts, anywhere), which matches as a search does (TextPattern).
void addSpanishFunctions(sqlite3* connection);

} // namespace tavorix
