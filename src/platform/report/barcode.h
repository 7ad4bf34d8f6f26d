#pragma once

#include <QString>

#include <vector>

namespace tavorix::report {

/// A bar code of Code 39, start and stop characters included, as the widths of its bars and spaces in
/// narrow modules, bar first. Characters the code has no place for are left out.
std::vector<int> code39(const QString& text);

} // namespace tavorix::report
