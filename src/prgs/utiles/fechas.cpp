/*
 * Puts dates into words and text for documents, screens and data sources. fechaLetra uses its own
 * Spanish tables whatever the session's language, while the name and session forms ask the
 * platform. Today's date comes in as a parameter, and is used without a check when it replaces a
 * missing value.
 */
#include "prgs/utiles/fechas.h"

#include "platform/os/locale.h"

namespace tavorix {

QString fechaLetra(Date fecha, bool conDiaSemana)
{
    static const char* const dias[] = {"Lunes",   "Martes", "Miércoles", "Jueves",
                                       "Viernes", "Sábado", "Domingo"};
    static const char* const meses[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                        "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    if (fecha.isEmpty())
        return {};
    // Qt numbers weekdays from 1 for Monday to 7 for Sunday, hence the subtraction: a Tuesday is 2
    // and reads dias[1], "Martes".
    const QString dia =
        conDiaSemana ? QString::fromUtf8(dias[fecha.toQDate().dayOfWeek() - 1]) + ", " : QString();
    return dia +
           QStringLiteral("%1 de %2 de %3").arg(fecha.day()).arg(meses[fecha.month() - 1]).arg(fecha.year());
}

QString nombreDia(int diaSemana, bool abreviado, Date hoy)
{
    if (diaSemana < 1 || diaSemana > 7)
        diaSemana = hoy.toQDate().dayOfWeek();
    return os::weekdayName(diaSemana, abreviado);
}

QString nombreDia(Date fecha, bool abreviado, Date hoy)
{
    // The number passed on comes from a date, so the range check of the other overload matters
    // only to direct callers.
    return nombreDia((fecha.isEmpty() ? hoy : fecha).toQDate().dayOfWeek(), abreviado, hoy);
}

QString nombreMes(int mes, bool abreviado, Date hoy)
{
    // A month of 0 or 13, for example, gives the name of the current month rather than an error.
    if (mes < 1 || mes > 12)
        mes = hoy.month();
    return os::monthName(mes, abreviado);
}

QString nombreMes(Date fecha, bool abreviado, Date hoy)
{
    return nombreMes((fecha.isEmpty() ? hoy : fecha).month(), abreviado, hoy);
}

QString fechaSesion(Date fecha, bool larga, Date hoy)
{
    return os::dateText(fecha.isEmpty() ? hoy : fecha, larga);
}

QString fechaAmericana(Date fecha)
{
    if (fecha.isEmpty())
        return {};
    // Built from plain numbers, so the session's date format has no influence on it.
    return QStringLiteral("%1/%2/%3").arg(fecha.month()).arg(fecha.day()).arg(fecha.year());
}

} // namespace tavorix
