#pragma once

#include "platform/db/table.h"

namespace tavorix {

extern const View vrcostes_col; ///< :vCodEncargo; the college cost lines of a commission

} // namespace tavorix
