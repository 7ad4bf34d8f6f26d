#pragma once

#include "platform/values/date.h"

namespace tavorix {

/// A date in Spanish words for documents: "Martes, 7 de Julio de 2009", or without the weekday
/// "7 de Julio de 2009". The empty date gives an empty text.
QString fechaLetra(Date fecha, bool conDiaSemana = false);

/// The names in the language of the user's session. Weekdays count from 1 for Monday; a number out of range,
/// or an empty date, stands for `hoy`.
QString nombreDia(int diaSemana, bool abreviado, Date hoy);
QString nombreDia(Date fecha, bool abreviado, Date hoy);
QString nombreMes(int mes, bool abreviado, Date hoy);
QString nombreMes(Date fecha, bool abreviado, Date hoy);

/// The date in the session's short or long form; the empty date stands for `hoy`.
QString fechaSesion(Date fecha, bool larga, Date hoy);

/// Month first, without leading zeros and with the four-digit year ("7/4/2009"): the form that date
/// conditions are sent in to a server data source.
QString fechaAmericana(Date fecha);

} // namespace tavorix
