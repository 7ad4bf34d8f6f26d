#pragma once

#include <QString>

#include <compare>
#include <string_view>

namespace tavorix {

/// Text as a field holds it: at most `width` characters and no trailing blanks. Leading blanks are data.
[[nodiscard]] QString fitted(QString text, int width);
[[nodiscard]] QString withoutTrailingBlanks(QString text);

inline bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

/// "00012" for 12 in a width of 5.
[[nodiscard]] QString zeroPadded(qint64 number, int width);

/// The number that the text begins with, after any blanks; 0 when it begins with something else.
qint64 leadingNumber(QStringView text);

/// Capitals without accents, keeping the Ñ: the form in which texts are searched and ordered.
[[nodiscard]] QString folded(QStringView text);

/// Spanish order: accents and case are ignored, and Ñ comes between N and O.
std::weak_ordering compareSpanish(QStringView a, QStringView b);
std::weak_ordering compareSpanishUtf8(std::string_view a, std::string_view b);

/// A character's place in that order.
char32_t spanishWeight(char32_t character);

struct SpanishLess {
    bool operator()(QStringView a, QStringView b) const { return compareSpanish(a, b) < 0; }
};

} // namespace tavorix
