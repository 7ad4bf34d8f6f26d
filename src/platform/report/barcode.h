#pragma once

#include <QString>

#include <vector>

namespace tavorix::report {

/// The widths of a bar code's bars and spaces, in modules, bar first, start and stop included.
using Bars = std::vector<int>;

/// Code 39: letters, digits and - . $ / + % and blank. Characters it has no place for are left out.
Bars code39(const QString& text);

/// Code 128: digits in pairs when there is an even number of them and nothing else, as the commission's 58
/// digits; otherwise the printable ASCII characters, the others being left out.
Bars code128(const QString& text);

} // namespace tavorix::report
