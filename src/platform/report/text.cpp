#include "platform/report/exports.h"
#include "platform/report/lines.h"

namespace tavorix::report {
namespace {

/// The width of a character of plain text, in millimetres: about 95 columns across an A4 page.
constexpr double columnWidth = 2.0;

} // namespace

// Texts go to the column nearest their place on paper, with at least one blank between neighbours; a form
// feed separates the pages.
QByteArray toText(const Document& document)
{
    // The left margin of the paper is no use in plain text.
    double margin = document.paper.width();
    for (const Page& page : document.pages)
        for (const Element& e : page.elements)
            if (e.kind != Element::Kind::Line && e.kind != Element::Kind::Rect)
                margin = std::min(margin, e.rect.left());
    QString out;
    for (size_t p = 0; p < document.pages.size(); ++p) {
        if (p > 0)
            out += '\f';
        double lastBottom = -1;
        for (const TextLine& line : linesOf(document.pages[p])) {
            if (lastBottom >= 0 && line.top - lastBottom > line.height * 1.5)
                out += '\n';
            lastBottom = line.top + line.height;
            QString text;
            for (const Cell& cell : line.cells) {
                if (cell.text.isEmpty())
                    continue;
                const double left = cell.left - margin;
                int column = int(std::lround(left / columnWidth));
                if (cell.align & Qt::AlignRight)
                    column = int(std::lround((left + cell.width) / columnWidth)) - int(cell.text.size());
                else if (cell.align & Qt::AlignHCenter)
                    column =
                        int(std::lround((left + cell.width / 2) / columnWidth)) - int(cell.text.size()) / 2;
                column = std::max<int>(column, text.isEmpty() ? 0 : int(text.size()) + 1);
                text += QString(column - text.size(), ' ') + cell.text;
            }
            out += text + '\n';
        }
    }
    return out.toUtf8();
}

} // namespace tavorix::report
