/*
 * Flattens a page's placed elements into lines of cells for writers that flow text. Elements are
 * first turned into cells with a top and height, then sorted by top, gathered into lines and
 * finally ordered by left edge within each line.
 */
#include "platform/report/lines.h"

namespace tavorix::report {

std::vector<TextLine> linesOf(const Page& page, bool withFurniture)
{
    struct Placed {
        double top, height;
        Cell cell;
    };
    std::vector<Placed> placed;
    auto add = [&](double top, double height, Cell cell) { placed.push_back({top, height, std::move(cell)}); };
    for (const Element& e : page.elements) {
        if (!withFurniture && e.zone != Zone::Body)
            continue;
        // The cell points back at the page's element, so the page must outlive the returned lines.
        Cell cell{e.rect.left(), e.rect.width(), {}, e.value, e.align, e.style, &e};
        switch (e.kind) {
        case Element::Kind::Text:
            for (int i = 0; i < e.lines.size(); ++i) {
                cell.text = e.lines[i];
                // With several lines the element's value belongs to no single one, so each cell
                // takes its own line as value; a lone line keeps the typed value.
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
    // Items a little out of line with the first of a line still read as part of it.
    std::ranges::stable_sort(placed, {}, &Placed::top);
    std::vector<TextLine> lines;
    for (Placed& p : placed) {
        // Distance is measured from the line's first item, not the previous one: tops 10.0 and
        // 10.6 share a line, but 11.2 starts another.
        if (lines.empty() || p.top - lines.back().top >= 1.0)
            lines.push_back({p.top, p.height, {}});
        lines.back().height = std::max(lines.back().height, p.height);
        lines.back().cells.push_back(std::move(p.cell));
    }
    for (TextLine& line : lines)
        std::ranges::stable_sort(line.cells, {}, &Cell::left);
    return lines;
}

} // namespace tavorix::report
