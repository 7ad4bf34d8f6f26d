#pragma once

#include <QString>

namespace tavorix::test {

/// A path under the project's root, such as "reports".
QString sourcePath(const QString& relative);

/// A folder under build/ for things meant to be looked at, such as "screens". It is created when missing.
QString outputFolder(const QString& name);

} // namespace tavorix::test
