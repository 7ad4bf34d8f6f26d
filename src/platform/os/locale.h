#pragma once

#include "platform/values/date.h"

namespace tavorix::os {

/// Names and date forms in the language of the user's session, as the system gives them.
QString monthName(int month, bool abbreviated = false);     ///< 1 January .. 12 December
QString weekdayName(int weekday, bool abbreviated = false); ///< 1 Monday .. 7 Sunday
QString dateText(Date day, bool longFormat = true);         ///< the session's short or long date form

} // namespace tavorix::os
