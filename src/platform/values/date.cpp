#include "platform/values/date.h"

#include <QRegularExpression>

#include <ostream>

namespace tavorix {
namespace {

constexpr int rolloverYear = 60;

QString padded(int number, int width)
{
    return QString::number(number).rightJustified(width, '0');
}

} // namespace

std::optional<Date> Date::parse(QStringView text)
{
    static const QRegularExpression blank(R"(^[\s/.-]*$)");
    static const QRegularExpression written(
        R"(^\s*(?|(\d\d?)\s*[/.-]\s*(\d\d?)\s*[/.-]\s*|(\d\d)(\d\d))(\d\d|\d{4})\s*$)");

    const QString typed = text.toString();
    if (blank.match(typed).hasMatch())
        return Date();
    const auto parts = written.match(typed);
    if (!parts.hasMatch())
        return std::nullopt;

    int year = parts.captured(3).toInt();
    if (parts.capturedLength(3) == 2)
        year += year < rolloverYear ? 2000 : 1900;
    const Date date(year, parts.captured(2).toInt(), parts.captured(1).toInt());
    return date.isEmpty() ? std::nullopt : std::optional(date);
}

Date Date::fromIso(QStringView text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return {};
    return {text.first(4).toInt(), text.sliced(5, 2).toInt(), text.last(2).toInt()};
}

QString Date::toString() const
{
    return isEmpty() ? QString() : padded(day(), 2) + '-' + padded(month(), 2) + '-' + padded(year(), 4);
}

QString Date::toIso() const
{
    return isEmpty() ? QString() : padded(year(), 4) + '-' + padded(month(), 2) + '-' + padded(day(), 2);
}

std::ostream& operator<<(std::ostream& out, Date date)
{
    return out << (date.isEmpty() ? "(empty date)" : date.toIso().toStdString());
}

} // namespace tavorix
