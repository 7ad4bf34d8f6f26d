#pragma once

#include <QStringList>

namespace tavorix::os {

/// The roots of the local disks that hold files of their own, in order: no network, memory or system
/// file systems, nothing read-only.
QStringList fixedDrives();

} // namespace tavorix::os
