#pragma once

#include "platform/db/table.h"

namespace tavorix {

/// Every table and view of the container.
const Schema& esquema();

} // namespace tavorix
