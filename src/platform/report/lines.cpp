#include "platform/report/lines.h"

namespace tavorix::report {

std::vector<TextLine> linesOf(const Page& page, bool withFurniture)
{
    std::vector<TextLine> lines;
    auto add = [&](double top, double height, Cell cell) {
        // Items a little out of line with each other still read as one line.
        for (TextLine& line : lines)
            if (std::abs(line.top - top) < 1.0) {
                line.cells.push_back(std::move(cell));
                line.height = std::max(line.height, height);
                return;
            }
        lines.push_back({top, height, {std::move(cell)}});
    };
    for (const Element& e : page.elements) {
        if (!withFurniture && e.zone != Zone::Body)
            continue;
        Cell cell{e.rect.left(), e.rect.width(), {}, e.value, e.align, e.style, &e};
        switch (e.kind) {
        case Element::Kind::Text:
            for (int i = 0; i < e.lines.size(); ++i) {
                cell.text = e.lines[i];
                if (e.lines.size() > 1)
                    cell.value = Value(e.lines[i]);
                add(e.rect.top() + i * e.lineHeight, e.lineHeight, cell);
            }
            break;
        case Element::Kind::TickBox:
            cell.text = e.checked ? QString(QChar(0x2612)) : QString(QChar(0x2610));
            add(e.rect.top(), e.rect.height(), cell);
            break;
        case Element::Kind::Barcode:
            cell.text = e.code;
            add(e.rect.top(), e.rect.height(), cell);
            break;
        case Element::Kind::Image: add(e.rect.top(), e.rect.height(), cell); break;
        case Element::Kind::Line:
        case Element::Kind::Rect: break;
        }
    }
    std::ranges::sort(lines, {}, &TextLine::top);
    for (TextLine& line : lines)
        std::ranges::stable_sort(line.cells, {}, &Cell::left);
    return lines;
}

} // namespace tavorix::report
