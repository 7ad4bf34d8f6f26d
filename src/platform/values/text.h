#pragma once

#include <QString>

#include <compare>
#include <string>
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

/// How a search matches texts: the pattern, without its surrounding blanks, from the text's beginning or
/// anywhere in it; "%" stands for any run of characters and "_" for any one. Without case, accents are
/// ignored too (both sides are compared folded). The same rule for texts held and for texts in the database.
class TextPattern {
public:
    TextPattern(QStringView pattern, bool caseSensitive, bool anywhere);

    bool matches(QStringView text) const;
    bool matchesUtf8(std::string_view text) const;

private:
    template <class Characters>
    bool matchCharacters(Characters next) const;

    std::u32string pattern_; ///< folded unless case counts; the wildcards as they were typed
    bool caseSensitive_;
    bool anywhere_;
    bool wildcards_;
};

/// Short texts made one after another, as a long read makes them: each is a QString of its own, but they are
/// cut from blocks shared between them, so that a text costs no allocation of its own. A text that is changed
/// later is copied out of its block, as any shared QString is; a block goes when its last text goes.
class TextArena {
public:
    /// As QString::fromUtf8().
    QString fromUtf8(std::string_view utf8);

private:
    QString::DataPointer block_; ///< its size is the part already handed out
};

} // namespace tavorix
