#include "platform/values/number_format.h"

#include <QRegularExpression>

namespace tavorix {

QString NumberFormat::format(Decimal value, int decimals) const
{
    QString text = value.toString(decimals);
    const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
    const qsizetype wholeEnd = decimals > 0 ? text.indexOf('.') : text.size();
    if (decimals > 0)
        text.replace(wholeEnd, 1, point);
    for (qsizetype group = wholeEnd - 3; group > firstDigit; group -= 3)
        text.insert(group, thousands);
    return text;
}

std::optional<Decimal> NumberFormat::parse(QStringView text) const
{
    QString number = text.trimmed().toString();
    if (!thousands.isEmpty() && thousands != point && number.contains(thousands)) {
        const QRegularExpression grouped(
            QString(R"(^[+-]?[1-9]\d{0,2}(%1\d{3})+(%2\d*)?$)")
                .arg(QRegularExpression::escape(thousands), QRegularExpression::escape(point)));
        if (grouped.match(number).hasMatch())
            number.remove(thousands);
    }
    return Decimal::parse(number.replace(point, "."));
}

} // namespace tavorix
