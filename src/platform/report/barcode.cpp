/*
 * Turns text into the bar and space widths of two bar code symbologies. Both functions look their
 * characters or symbols up in a fixed pattern table and append the widths to one flat list, framed
 * by start and stop patterns. Nothing is drawn here and no error is reported: characters that
 * cannot be encoded are skipped, so an empty text still yields a frame.
 */
#include "platform/report/barcode.h"

#include <QHash>

namespace tavorix::report {
namespace {

const QHash<QChar, const char*>& patterns()
{
    // Bars and spaces alternate, bar first; "w" is wide and "n" narrow.
    static const QHash<QChar, const char*> table{
        {'0', "nnnwwnwnn"}, {'1', "wnnwnnnnw"}, {'2', "nnwwnnnnw"}, {'3', "wnwwnnnnn"}, {'4', "nnnwwnnnw"},
        {'5', "wnnwwnnnn"}, {'6', "nnwwwnnnn"}, {'7', "nnnwnnwnw"}, {'8', "wnnwnnwnn"}, {'9', "nnwwnnwnn"},
        {'A', "wnnnnwnnw"}, {'B', "nnwnnwnnw"}, {'C', "wnwnnwnnn"}, {'D', "nnnnwwnnw"}, {'E', "wnnnwwnnn"},
        {'F', "nnwnwwnnn"}, {'G', "nnnnnwwnw"}, {'H', "wnnnnwwnn"}, {'I', "nnwnnwwnn"}, {'J', "nnnnwwwnn"},
        {'K', "wnnnnnnww"}, {'L', "nnwnnnnww"}, {'M', "wnwnnnnwn"}, {'N', "nnnnwnnww"}, {'O', "wnnnwnnwn"},
        {'P', "nnwnwnnwn"}, {'Q', "nnnnnnwww"}, {'R', "wnnnnnwwn"}, {'S', "nnwnnnwwn"}, {'T', "nnnnwnwwn"},
        {'U', "wwnnnnnnw"}, {'V', "nwwnnnnnw"}, {'W', "wwwnnnnnn"}, {'X', "nwnnwnnnw"}, {'Y', "wwnnwnnnn"},
        {'Z', "nwwnwnnnn"}, {'-', "nwnnnnwnw"}, {'.', "wwnnnnwnn"}, {' ', "nwwnnnwnn"}, {'*', "nwnnwnwnn"},
        {'$', "nwnwnwnnn"}, {'/', "nwnwnnnwn"}, {'+', "nwnnnwnwn"}, {'%', "nnnwnwnwn"}};
    return table;
}

// The index is the symbol's value, 0 to 105, and each string holds six widths that add up to 11
// modules.
const char* const code128Patterns[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232"};
constexpr int startB = 104, startC = 105;

} // namespace

Bars code39(const QString& text)
{
    Bars widths;
    auto put = [&](QChar c) {
        // Every pattern starts and ends with a bar, so without a space between them two characters
        // would run together.
        if (!widths.empty())
            widths.push_back(1); // the gap between characters
        for (const char* p = patterns().value(c); *p; ++p)
            widths.push_back(*p == 'w' ? 3 : 1);
    };
    put('*');
    // An asterisk is dropped because a reader takes it for the stop. The lookup guard matters
    // because value() gives a null pointer for a missing character, which put would dereference.
    for (QChar c : text.toUpper())
        if (c != '*' && patterns().contains(c))
            put(c);
    put('*');
    return widths;
}

Bars code128(const QString& text)
{
    const bool pairs = !text.isEmpty() && text.size() % 2 == 0 &&
                       std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
    std::vector<int> symbols{pairs ? startC : startB};
    if (pairs) {
        // Two digits make one symbol: "1234" becomes 12 and 34.
        for (int i = 0; i < text.size(); i += 2)
            symbols.push_back((text[i].unicode() - '0') * 10 + (text[i + 1].unicode() - '0'));
    } else {
        for (QChar c : text)
            if (c.unicode() >= 32 && c.unicode() < 127)
                symbols.push_back(c.unicode() - 32);
    }
    // The start symbol counts once and each later one by its position: for "1234", 105 + 1*12 +
    // 2*34 = 185, and 185 % 103 = 82.
    int check = symbols[0];
    for (size_t i = 1; i < symbols.size(); ++i)
        check += int(i) * symbols[i];
    symbols.push_back(check % 103);
    Bars widths;
    for (int symbol : symbols)
        for (const char* p = code128Patterns[symbol]; *p; ++p)
            widths.push_back(*p - '0');
    // Seven widths instead of six, so that the code ends with a bar.
    for (int w : {2, 3, 3, 1, 1, 1, 2}) // the stop pattern
        widths.push_back(w);
    return widths;
}

} // namespace tavorix::report
