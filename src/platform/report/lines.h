#pragma once

#include "platform/report/document.h"

namespace tavorix::report {

/// One line of a page's text for the formats that flow instead of placing: what stands at one height,
/// from left to right.
struct Cell {
    double left = 0, width = 0; ///< millimetres
    QString text;
    Value value;
    Qt::Alignment align;
    int style = 0;
    const Element* element = nullptr; ///< the whole element, for pictures and tick boxes
};

struct TextLine {
    double top = 0, height = 0; ///< millimetres
    std::vector<Cell> cells;
};

/// The lines of a page, top to bottom. Texts of several lines give a line each; drawn lines and frames
/// give none.
std::vector<TextLine> linesOf(const Page& page, bool withFurniture = true);

} // namespace tavorix::report
