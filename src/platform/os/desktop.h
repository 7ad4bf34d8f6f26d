#pragma once

#include "platform/values/result.h"

namespace tavorix::os {

/// Opens a file or a web page with the program the desktop associates with it, and returns at once.
/// A path may use either slash; "http:", "https:" and "mailto:" texts are taken as addresses.
Status openWithDesktop(const QString& fileOrAddress);

/// Whether a connection to the host of the address can be made within the time given.
bool canReach(const QString& address, int milliseconds = 3000);

} // namespace tavorix::os
