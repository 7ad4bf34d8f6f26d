/*
 * Converts between Decimal's neutral text and the user's separators, leaving rounding and digit
 * checks to Decimal.
 */
#include "platform/values/number_format.h"

#include <QRegularExpression>

namespace tavorix {

QString NumberFormat::format(Decimal value, int decimals) const
{
    const QString plain = value.toString(decimals);
    const qsizetype firstDigit = plain.startsWith('-') ? 1 : 0;
    const qsizetype wholeEnd = decimals > 0 ? plain.indexOf('.') : plain.size();
    // Made in one piece, each separator before the figure that starts its group of three.
    QString text;
    // For "1234567.50" the whole part has 7 figures, so (7 - 1) / 3 = 2 separators are reserved,
    // and the loop puts them before the 2 and the 5.
    text.reserve(plain.size() + (wholeEnd - firstDigit - 1) / 3 * thousands.size() + point.size());
    text.append(QStringView(plain).first(firstDigit));
    for (qsizetype i = firstDigit; i < wholeEnd; ++i) {
        if (i > firstDigit && (wholeEnd - i) % 3 == 0)
            text.append(thousands);
        text.append(plain[i]);
    }
    if (decimals > 0)
        text.append(point).append(QStringView(plain).sliced(wholeEnd + 1));
    return text;
}

std::optional<Decimal> NumberFormat::parse(QStringView text) const
{
    QString number = text.trimmed().toString();
    if (!thousands.isEmpty() && thousands != point && number.contains(thousands)) {
        // Groups must be complete and start with a nonzero figure: with the default separators
        // "1.234" is 1234, but "0.123" keeps its dot and stays a fraction.
        const QRegularExpression grouped(
            QString(R"(^[+-]?[1-9]\d{0,2}(%1\d{3})+(%2\d*)?$)")
                .arg(QRegularExpression::escape(thousands), QRegularExpression::escape(point)));
        if (grouped.match(number).hasMatch())
            number.remove(thousands);
    }
    // Done after the separators are gone; otherwise "1.234,50" would reach Decimal with two points
    // and be refused.
    return Decimal::parse(number.replace(point, "."));
}

} // namespace tavorix
