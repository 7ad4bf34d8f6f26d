/*
 * Checks dates written as text in two ways. fechaLetra and fechaAmericana give fixed Spanish or
 * month-first forms, whatever the session language, while nombreMes, nombreDia and fechaSesion
 * follow the system's language. The latter take today as an argument, so the tests can fix it.
 */
#include "prgs/utiles/fechas.h"
#include "support/prueba.h"

#include <QLocale>

namespace tavorix {
namespace {

TEST(Fechas, DatesInWordsAndMonthFirst)
{
    // An empty date gives an empty text, with or without the weekday.
    EXPECT_EQ(fechaLetra(Date()), "");
    EXPECT_EQ(fechaLetra(Date(2009, 7, 7), true), "Martes, 7 de Julio de 2009");
    EXPECT_EQ(fechaLetra(Date(2009, 7, 7)), "7 de Julio de 2009");
    EXPECT_TRUE(fechaLetra(Date(2024, 6, 30), true).startsWith("Domingo, "));
    EXPECT_EQ(fechaLetra(Date(2024, 5, 1)), "1 de Mayo de 2024");
    EXPECT_EQ(fechaLetra(Date(2024, 7, 3), true), QString::fromUtf8("Miércoles, 3 de Julio de 2024"));

    EXPECT_EQ(fechaAmericana(Date(2009, 7, 4)), "7/4/2009");
    EXPECT_EQ(fechaAmericana(Date(2009, 12, 25)), "12/25/2009");
}

TEST(Fechas, SessionNamesFollowTheSystemLanguage)
{
    // The expected names are asked of the same locale, so the test holds in any system language.
    const QLocale sesion = QLocale::system();
    const Date hoy(2024, 7, 3); // a Wednesday
    EXPECT_EQ(nombreMes(3, false, hoy), sesion.standaloneMonthName(3));
    // There is no month 13, so the month of hoy is used: July.
    EXPECT_EQ(nombreMes(13, false, hoy), sesion.standaloneMonthName(7));
    EXPECT_EQ(nombreDia(7, true, hoy), sesion.standaloneDayName(7, QLocale::ShortFormat));
    // An empty date falls back to hoy, a Wednesday, which is day 3 because Qt counts from Monday
    // as 1.
    EXPECT_EQ(nombreDia(Date(), false, hoy), sesion.standaloneDayName(3));
    EXPECT_FALSE(fechaSesion(Date(), true, hoy).isEmpty());
}

TEST(Fechas, EveryWeekdayAndMonthIsNamedWithoutLeadingZeros)
{
    EXPECT_EQ(fechaLetra(Date(2009, 7, 5), true), "Domingo, 5 de Julio de 2009");
    EXPECT_EQ(fechaLetra(Date(2009, 7, 4), true), QString::fromUtf8("Sábado, 4 de Julio de 2009"));
    EXPECT_EQ(fechaLetra(Date(2024, 9, 9), true), "Lunes, 9 de Septiembre de 2024");
    EXPECT_EQ(fechaLetra(Date(1999, 12, 31)), "31 de Diciembre de 1999");
    EXPECT_EQ(fechaLetra(Date(2024, 2, 29), true), "Jueves, 29 de Febrero de 2024");
    EXPECT_EQ(fechaLetra(Date(), true), "");
    EXPECT_EQ(fechaAmericana(Date(2024, 1, 9)), "1/9/2024");
    // Only leading zeros are dropped: the zero of 10 stays.
    EXPECT_EQ(fechaAmericana(Date(1960, 10, 10)), "10/10/1960");
}

} // namespace
} // namespace tavorix
