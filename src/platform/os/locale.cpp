/*
 * Takes month, weekday and date texts from the system locale, asked again at each call.
 */
#include "platform/os/locale.h"

#include <QLocale>

namespace tavorix::os {

QString monthName(int month, bool abbreviated)
{
    // The standalone form is the name as it stands by itself, which in some languages differs from
    // the one used inside a date.
    return QLocale::system().standaloneMonthName(month,
                                                 abbreviated ? QLocale::ShortFormat : QLocale::LongFormat);
}

QString weekdayName(int weekday, bool abbreviated)
{
    return QLocale::system().standaloneDayName(weekday,
                                               abbreviated ? QLocale::ShortFormat : QLocale::LongFormat);
}

QString dateText(Date day, bool longFormat)
{
    return QLocale::system().toString(day.toQDate(), longFormat ? QLocale::LongFormat : QLocale::ShortFormat);
}

} // namespace tavorix::os
