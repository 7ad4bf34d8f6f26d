#include "platform/values/text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tavorix {
namespace {

constexpr char16_t latinLetters = 0x180;

char32_t fold(char32_t character)
{
    static const auto table = [] {
        std::array<char16_t, latinLetters> letters{};
        for (char16_t code = 0; code < latinLetters; ++code) {
            const QChar capital = QChar(code).toUpper();
            const bool accented = capital != u'Ñ' && capital.decompositionTag() == QChar::Canonical;
            letters[code] = (accented ? capital.decomposition().front() : capital).unicode();
        }
        return letters;
    }();
    return character < latinLetters ? table[character] : QChar::toUpper(character);
}

/// Takes the first character off UTF-8 text. A broken sequence gives some character, never a bad read.
char32_t takeCharacter(std::string_view& text)
{
    const auto take = [&text] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = take();
    if (lead < 0xC0)
        return lead;
    int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3F >> following);
    for (; following > 0 && !text.empty(); --following)
        character = character << 6 | (take() & 0x3F);
    return character;
}

/// Stands after the last character of a text.
constexpr char32_t endOfText = 0xFFFFFFFF;

/// The characters of a text one at a time, and then `endOfText`.
struct Utf16Characters {
    QStringView text;
    qsizetype at = 0;

    char32_t operator()()
    {
        if (at >= text.size())
            return endOfText;
        const QChar first = text[at++];
        if (first.isHighSurrogate() && at < text.size() && text[at].isLowSurrogate())
            return QChar::surrogateToUcs4(first, text[at++]);
        return first.unicode();
    }
};

struct Utf8Characters {
    std::string_view text;

    char32_t operator()() { return text.empty() ? endOfText : takeCharacter(text); }
};

} // namespace

QString fitted(QString text, int width)
{
    if (text.size() > width) {
        qsizetype end = 0;
        for (int count = 0; count < width && end < text.size(); ++count)
            end += text.at(end).isHighSurrogate() ? 2 : 1;
        text.truncate(end);
    }
    return withoutTrailingBlanks(std::move(text));
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

QString zeroPadded(qint64 number, int width)
{
    return QString::number(number).rightJustified(width, '0');
}

qint64 leadingNumber(QStringView text)
{
    text = text.trimmed();
    const auto end = std::ranges::find_if(text, [](QChar c) { return c < '0' || c > '9'; });
    return text.first(end - text.begin()).toLongLong();
}

QString folded(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    std::ranges::transform(text, result.begin(), [](QChar c) { return QChar(char16_t(fold(c.unicode()))); });
    return result;
}

char32_t spanishWeight(char32_t character)
{
    const char32_t letter = fold(character);
    return letter == U'Ñ' ? 2 * U'N' + 1 : 2 * letter;
}

std::weak_ordering compareSpanish(QStringView a, QStringView b)
{
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(), [](QChar x, QChar y) {
        return spanishWeight(x.unicode()) <=> spanishWeight(y.unicode());
    });
}

std::weak_ordering compareSpanishUtf8(std::string_view a, std::string_view b)
{
    while (!a.empty() && !b.empty()) {
        const char32_t x = takeCharacter(a);
        const char32_t y = takeCharacter(b);
        if (x == y)
            continue;
        if (const auto order = spanishWeight(x) <=> spanishWeight(y); order != 0)
            return order;
    }
    return a.size() <=> b.size();
}

TextPattern::TextPattern(QStringView pattern, bool caseSensitive, bool anywhere)
    : caseSensitive_(caseSensitive), anywhere_(anywhere)
{
    Utf16Characters next{pattern.trimmed()};
    for (char32_t character = next(); character != endOfText; character = next())
        pattern_.push_back(caseSensitive ? character : fold(character));
    wildcards_ = pattern_.find_first_of(U"%_") != std::u32string::npos;
}

bool TextPattern::matches(QStringView text) const
{
    return matchCharacters(Utf16Characters{text});
}

bool TextPattern::matchesUtf8(std::string_view text) const
{
    return matchCharacters(Utf8Characters{text});
}

template <class Characters>
bool TextPattern::matchCharacters(Characters next) const
{
    const auto take = [&] {
        const char32_t character = next();
        return character == endOfText || caseSensitive_ ? character : fold(character);
    };
    // A plain beginning is compared as the text is read, and most texts differ within a few characters.
    if (!wildcards_ && !anywhere_) {
        for (const char32_t wanted : pattern_)
            if (take() != wanted)
                return false;
        return true;
    }
    // Otherwise the whole text is read, into a buffer kept from one text to the next.
    thread_local std::u32string text;
    text.clear();
    for (char32_t character = take(); character != endOfText; character = take())
        text.push_back(character);
    if (!wildcards_)
        return text.find(pattern_) != std::u32string::npos;
    // The pattern is followed by an implicit "%", and preceded by one when it may stand anywhere. On a
    // mismatch the last "%" takes one character more and the rest is tried again from there.
    std::size_t p = 0;
    std::size_t t = 0;
    std::optional<std::size_t> resume;
    std::size_t mark = 0;
    if (anywhere_)
        resume = 0;
    for (;;) {
        if (p == pattern_.size())
            return true;
        if (pattern_[p] == U'%') {
            resume = ++p;
            mark = t;
            continue;
        }
        if (t < text.size() && (pattern_[p] == U'_' || pattern_[p] == text[t])) {
            ++p;
            ++t;
            continue;
        }
        if (!resume || mark >= text.size())
            return false;
        p = *resume;
        t = ++mark;
    }
}

QString TextArena::fromUtf8(std::string_view utf8)
{
    constexpr qsizetype blockSize = 4096;
    const auto size = static_cast<qsizetype>(utf8.size());
    if (size == 0 || size >= blockSize / 8)
        return QString::fromUtf8(utf8.data(), size);
    if (!block_.d_ptr() || block_.constAllocatedCapacity() - block_.size <= size)
        block_ = QString::DataPointer(QTypedArrayData<char16_t>::allocate(blockSize));
    // ASCII is widened here byte by byte; a text with anything else is Qt's to decode.
    char16_t* const text = block_.data() + block_.size;
    unsigned char seen = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        text[i] = byte;
        seen |= byte;
    }
    if (seen >= 0x80)
        return QString::fromUtf8(utf8.data(), size);
    text[size] = u'\0'; // a QString's characters are followed by a null
    block_.size += size + 1;
    block_.d_ptr()->ref();
    return QString(QString::DataPointer(block_.d_ptr(), text, size));
}

} // namespace tavorix
