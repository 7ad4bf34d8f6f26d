/*
 * Turns a document into RTF by driving an RtfWriter from top to bottom. The page number goes
 * first, into the header or footer, then the blocks into the body, with the picture in the first
 * paragraph. Font names pass through availableFont() on the way, so the file names fonts found on
 * this machine where it can. The page setup is handed over last, when the writer delivers the
 * whole text.
 */
#include "platform/wordproc/document.h"

#include <cmath>
#include <utility>

namespace tavorix::wordproc {

namespace {

// A point is 20 twips, so 12.5 points give 250; rounding keeps the nearest whole twip.
int twips(double points)
{
    return static_cast<int>(std::lround(points * 20));
}

CharFormat resolved(CharFormat format)
{
    format.font = availableFont(format.font);
    return format;
}

// For paragraphs in cells; those of the body are written in toRtf(), where the first must also
// take the picture.
void writeParagraph(RtfWriter& rtf, const Paragraph& paragraph)
{
    rtf.beginParagraph(paragraph.format);
    for (const Run& run : paragraph.runs)
        rtf.text(run.text, resolved(run.format));
    rtf.endParagraph();
}

} // namespace

QByteArray toRtf(const Document& document)
{
    RtfWriter rtf(availableFont(document.font), document.size);
    rtf.setAuthor(document.author);

    if (document.pageNumbers.place != PageNumbers::Place::None) {
        rtf.writeTo(document.pageNumbers.place == PageNumbers::Place::Header ? RtfWriter::Part::Header
                                                                             : RtfWriter::Part::Footer);
        rtf.beginParagraph({document.pageNumbers.alignment});
        rtf.pageNumber();
        rtf.endParagraph();
        // Without the return to the body, the blocks below would land in the header or footer.
        rtf.writeTo(RtfWriter::Part::Body);
    }

    // The picture is anchored in the first paragraph; it floats over the page wherever that lies.
    const auto picture = [&] {
        if (const auto& p = document.picture)
            rtf.floatingPicture(p->image, twips(p->left), twips(p->top), twips(p->width), twips(p->height));
    };
    const PageSetup& page = document.page;
    const int textWidth = page.width - page.marginLeft - page.marginRight;
    bool first = true;
    for (const Block& block : document.blocks) {
        if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
            rtf.beginParagraph(paragraph->format);
            // exchange() clears the flag as it reads it, so the picture is written once.
            if (std::exchange(first, false))
                picture();
            for (const Run& run : paragraph->runs)
                rtf.text(run.text, resolved(run.format));
            rtf.endParagraph();
            continue;
        }
        // The picture needs a paragraph to hold it, so when a table comes first an empty one is
        // put before it. The flag is cleared even when there is no picture.
        if (std::exchange(first, false) && document.picture) {
            rtf.beginParagraph();
            picture();
            rtf.endParagraph();
        }
        const auto& cells = std::get<Table>(block).cells;
        std::vector<CellFormat> formats;
        for (const Cell& cell : cells) {
            formats.push_back(cell.format);
            // With a text width of 9000 and four cells, each cell without a width gets 2250; the
            // division drops any remainder.
            if (formats.back().width <= 0) // an even share of the width between the margins
                formats.back().width = textWidth / static_cast<int>(cells.size());
        }
        // The row is opened with the formats of all its cells, so they are gathered before any
        // content is written.
        rtf.beginRow(formats);
        for (const Cell& cell : cells) {
            for (const Paragraph& inner : cell.paragraphs)
                writeParagraph(rtf, inner);
            rtf.endCell();
        }
        rtf.endRow();
    }
    return rtf.document(document.page);
}

} // namespace tavorix::wordproc
