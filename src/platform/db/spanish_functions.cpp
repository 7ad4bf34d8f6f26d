/*
 * Gives an SQLite connection a Spanish collation and three text functions, each a callback that
 * turns SQLite's bytes into the program's own text types and back. Texts come with a byte count,
 * which is used instead of looking for a terminator. The registration holds for one connection, so
 * it must be done on each before preparing a query that uses these names.
 */
#include "platform/db/spanish_functions.h"

#include "platform/values/text.h"

#include <sqlite3.h>

#include <memory>

namespace tavorix {
namespace {

int collate(void*, int aSize, const void* a, int bSize, const void* b)
{
    const auto order = compareSpanishUtf8({static_cast<const char*>(a), static_cast<std::size_t>(aSize)},
                                          {static_cast<const char*>(b), static_cast<std::size_t>(bSize)});
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

QString capitals(QStringView text)
{
    return text.toString().toUpper();
}

// The conversion is a template argument because SQLite takes a plain function pointer: each
// conversion gets a callback of its own.
template <QString (*convert)(QStringView)>
void textFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // The text is asked for before its size, since asking may convert the value and change its
    // length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const QByteArray result = convert(QString::fromUtf8(text, sqlite3_value_bytes(arguments[0]))).toUtf8();
    // SQLITE_TRANSIENT has SQLite copy the bytes, which die with result on return.
    sqlite3_result_text64(context, result.constData(), result.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

/// spanish_match(text, pattern, case counts, anywhere): whether a search's pattern matches the text. The
/// pattern is bound, the same for every row, so it is made once and kept with the statement.
void match(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // A NULL text gives 0 and not NULL, so a NOT around the call accepts that row.
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    // SQLite may drop the kept pattern at any time, so a null here only means building it again.
    // The two flags are built into it, so they too must stay the same for every row.
    const auto* kept = static_cast<const TextPattern*>(sqlite3_get_auxdata(context, 1));
    std::unique_ptr<TextPattern> made;
    if (!kept) {
        const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(arguments[1]));
        made = std::make_unique<TextPattern>(QString::fromUtf8(pattern, sqlite3_value_bytes(arguments[1])),
                                             sqlite3_value_int(arguments[2]) != 0,
                                             sqlite3_value_int(arguments[3]) != 0);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const std::string_view utf8(text, std::size_t(sqlite3_value_bytes(arguments[0])));
    sqlite3_result_int(context, (kept ? *kept : *made).matchesUtf8(utf8) ? 1 : 0);
    // Handed over last: the engine may discard it at once.
    if (made)
        sqlite3_set_auxdata(context, 1, made.release(),
                            [](void* pattern) { delete static_cast<TextPattern*>(pattern); });
}

} // namespace

void addSpanishFunctions(sqlite3* connection)
{
    constexpr int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_collation(connection, "spanish", SQLITE_UTF8, nullptr, collate);
    sqlite3_create_function(connection, "fold", 1, pure, nullptr, textFunction<folded>, nullptr, nullptr);
    // Takes the place of SQLite's own upper, which changes only ASCII letters.
    sqlite3_create_function(connection, "upper", 1, pure, nullptr, textFunction<capitals>, nullptr, nullptr);
    sqlite3_create_function(connection, "spanish_match", 4, pure, nullptr, match, nullptr, nullptr);
}

} // namespace tavorix
