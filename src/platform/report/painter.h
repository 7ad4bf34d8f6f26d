#pragma once

#include "platform/report/document.h"

class QPainter;

namespace tavorix::report {

/// Draws a page on a painter whose units are the device's dots, `dpi` to the inch, with the paper's top
/// left corner at the origin.
void drawPage(QPainter& painter, const Document& document, int page, double dpi);

/// A page as a picture, white behind.
QImage pageImage(const Document& document, int page, double dpi);

} // namespace tavorix::report
