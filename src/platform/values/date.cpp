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

Date::Date(int year, int month, int day)
{
    // Days of our era are counted here, as QDate counts them, without the calendar machinery it goes through
    // for any era: stored dates are read like this by the thousand.
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > lengths[month - 1] + (month == 2 && leap)) {
        day_ = QDate(year, month, day);
        return;
    }
    // Fliegel and Van Flandern: March starts the year, so that February's day falls last.
    const int march = month < 3 ? 1 : 0;
    const qint64 y = year + 4800 - march;
    const qint64 m = month + 12 * march - 3;
    day_ = QDate::fromJulianDay(day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045);
}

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
    if (isEmpty())
        return {};
    int year = 0, month = 0, day = 0;
    day_.getDate(&year, &month, &day);
    if (year < 0 || year > 9999)
        return padded(day, 2) + '-' + padded(month, 2) + '-' + padded(year, 4);
    // The day taken apart once and written straight: lists and books show dates by the screenful.
    const char16_t text[] = {
        char16_t(u'0' + day / 10),    char16_t(u'0' + day % 10),        u'-',
        char16_t(u'0' + month / 10),  char16_t(u'0' + month % 10),      u'-',
        char16_t(u'0' + year / 1000), char16_t(u'0' + year / 100 % 10), char16_t(u'0' + year / 10 % 10),
        char16_t(u'0' + year % 10)};
    return QString(reinterpret_cast<const QChar*>(text), std::size(text));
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
