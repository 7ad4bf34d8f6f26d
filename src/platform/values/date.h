#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <iosfwd>
#include <optional>

namespace tavorix {

/// A day of the calendar, or the empty date, which is below every day.
class Date {
public:
    Date() = default;
    Date(QDate day) : day_(day) {}
    Date(int year, int month, int day); ///< empty when there is no such day

    /// Reads day, month and year as users type them: 3/7/24, 03-07-2024, 030724. Two-digit years roll over
    /// at 60. Blank text is the empty date; anything else that names no day gives nothing.
    static std::optional<Date> parse(QStringView text);

    /// Reads the stored form; anything but a day written 2024-07-03 is the empty date.
    static Date fromIso(QStringView text);

    bool isEmpty() const { return !day_.isValid(); }
    int year() const { return day_.year(); } ///< 0 when empty, like month() and day()
    int month() const { return day_.month(); }
    int day() const { return day_.day(); }
    QDate toQDate() const { return day_; }

    [[nodiscard]] Date addDays(qint64 days) const { return day_.addDays(days); }
    qint64 daysTo(Date other) const { return day_.daysTo(other.day_); }

    QString toString() const; ///< "03-07-2024", or "" when empty
    QString toIso() const;

    friend bool operator==(Date a, Date b) { return a.day_ == b.day_; }
    friend std::strong_ordering operator<=>(Date a, Date b)
    {
        return a.day_.toJulianDay() <=> b.day_.toJulianDay();
    }

private:
    QDate day_;
};

std::ostream& operator<<(std::ostream& out, Date date);

/// The only source of the present moment, so that tests can hold it still.
class Clock {
public:
    QDateTime now() const { return stopped_ ? *stopped_ : QDateTime::currentDateTime(); }
    Date today() const { return now().date(); }
    void stopAt(Date day, QTime time = {12, 0}) { stopped_ = QDateTime(day.toQDate(), time); }

private:
    std::optional<QDateTime> stopped_;
};

} // namespace tavorix
