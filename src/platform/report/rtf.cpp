/*
 * Exports a document as RTF that flows but resembles the printed page. It first finds the margins
 * common to all pages, then takes each page's lines from linesOf and hands them to one writer as
 * paragraphs with tab stops. The page setup is given last, when the writer puts the document
 * together.
 */
#include "platform/report/exports.h"
#include "platform/report/lines.h"
#include "platform/wordproc/rtf_writer.h"

#include <QBuffer>

namespace tavorix::report {
namespace {

int twips(double mm)
{
    // 1440 twips make an inch of 25.4 mm, so the 210 mm width of A4 becomes 11906.
    return int(std::lround(mm * 1440 / 25.4));
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Each line of a page becomes a paragraph whose tab stops stand where its texts stand on paper, so word
// processors keep the columns and let the text be edited. The shared writer escapes every text, so no
// user's text can become a command.
QByteArray toRtf(const Document& document)
{
    // The outermost element of all pages sets the left and top margins, as one page setup serves
    // the whole document. Starting from the paper's size, a document without elements ends at the
    // upper limit of 30 mm.
    double left = document.paper.width(), top = document.paper.height();
    for (const Page& page : document.pages)
        for (const Element& e : page.elements) {
            left = std::min(left, e.rect.left());
            top = std::min(top, e.rect.top());
        }
    left = std::clamp(left, 5.0, 30.0);
    top = std::clamp(top, 5.0, 30.0);

    wordproc::RtfWriter writer;
    for (size_t p = 0; p < document.pages.size(); ++p) {
        if (p > 0)
            writer.pageBreak();
        const std::vector<TextLine> lines = linesOf(document.pages[p]);
        for (size_t l = 0; l < lines.size(); ++l) {
            const TextLine& line = lines[l];
            wordproc::ParagraphFormat paragraph;
            // The gap to the next line keeps the page's vertical layout.
            if (l + 1 < lines.size())
                paragraph.spaceAfter = std::max(0, twips(lines[l + 1].top - line.top - line.height));
            for (const Cell& cell : line.cells) {
                // Tab positions count from the left margin. With a margin of 10, a right-aligned
                // cell at 60 and 40 wide gets its stop at 90 mm, its right edge.
                const double x = cell.left - left;
                if (cell.align & Qt::AlignRight)
                    paragraph.tabs.push_back({twips(x + cell.width), wordproc::TabStop::Kind::Right});
                else if (cell.align & Qt::AlignHCenter)
                    paragraph.tabs.push_back({twips(x + cell.width / 2), wordproc::TabStop::Kind::Center});
                else if (x > 0.5)
                    paragraph.tabs.push_back({twips(x), wordproc::TabStop::Kind::Left});
            }
            // Cells come by left edge, but a stop may stand at a cell's middle or right edge, so
            // the positions need their own sort.
            std::ranges::sort(paragraph.tabs, {}, &wordproc::TabStop::position);
            writer.beginParagraph(paragraph);
            for (const Cell& cell : line.cells) {
                // This test must match the one that made the stops: one tab for each stop, and
                // none for a left-aligned cell at the margin. Otherwise the following texts land
                // in the wrong columns.
                if ((cell.align & (Qt::AlignRight | Qt::AlignHCenter)) || cell.left - left > 0.5)
                    writer.tab();
                const Style& style = document.styles[cell.style];
                if (cell.element->kind == Element::Kind::Image) {
                    // The picture is fitted into its element's box with its proportions kept.
                    QSizeF size = cell.element->image.size();
                    size.scale(QSizeF(cell.width, cell.element->rect.height()), Qt::KeepAspectRatio);
                    writer.picture(png(cell.element->image), twips(size.width()), twips(size.height()));
                    continue;
                }
                writer.text(cell.text, {style.family, style.size, style.bold, style.italic,
                                        style.color == Qt::black ? QColor() : style.color});
            }
            writer.endParagraph();
        }
    }
    wordproc::PageSetup page;
    page.width = twips(document.paper.width());
    page.height = twips(document.paper.height());
    page.marginLeft = twips(left);
    page.marginTop = twips(top);
    page.marginRight = page.marginBottom = twips(5);
    return writer.document(page);
}

} // namespace tavorix::report
