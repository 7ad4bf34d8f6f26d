#include "platform/db/spanish_functions.h"

#include "platform/values/text.h"

#include <sqlite3.h>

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

template <QString (*convert)(QStringView)>
void textFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const QByteArray result = convert(QString::fromUtf8(text, sqlite3_value_bytes(arguments[0]))).toUtf8();
    sqlite3_result_text64(context, result.constData(), result.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

void addSpanishFunctions(sqlite3* connection)
{
    constexpr int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_collation(connection, "spanish", SQLITE_UTF8, nullptr, collate);
    sqlite3_create_function(connection, "fold", 1, pure, nullptr, textFunction<folded>, nullptr, nullptr);
    sqlite3_create_function(connection, "upper", 1, pure, nullptr, textFunction<capitals>, nullptr, nullptr);
}

} // namespace tavorix
