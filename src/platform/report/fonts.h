#pragma once

#include "platform/report/document.h"

#include <QFont>

namespace tavorix::report {

/// The font of a style, sized for a device of `dpi` dots an inch. Hinting is off so that the measures
/// taken when the pages are laid out hold on every device they are drawn on.
QFont fontFor(const Style& style, double dpi);

constexpr double mmPerInch = 25.4;

} // namespace tavorix::report
