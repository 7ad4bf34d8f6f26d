/*
 * Turns the printed lines of a report into a workbook with one sheet, built as binary records in
 * memory. `toXls` first gathers the lines to keep and derives the columns from where their cells
 * stand. It then writes the cells into one `Records` and the fonts, formats and sheet name into
 * another, and joins the two as the stream of a compound file. The cells refer to formats by
 * index, so both halves must agree on `Xf`. Too many rows or columns give an error instead of a
 * file.
 */
#include "platform/report/compound_file.h"
#include "platform/report/exports.h"
#include "platform/report/lines.h"

#include <QtEndian>

#include <set>

namespace tavorix::report {
namespace {

/// A workbook of the older binary format, record by record.
class Records {
public:
    Records& u8(int v) { return bytes_.append(char(v)), *this; }
    Records& u16(int v)
    {
        char b[2];
        qToLittleEndian(quint16(v), b);
        return bytes_.append(b, 2), *this;
    }
    Records& u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        return bytes_.append(b, 4), *this;
    }
    Records& f64(double v)
    {
        char b[8];
        qToLittleEndian(v, b);
        return bytes_.append(b, 8), *this;
    }
    /// A text with a 16-bit length (or 8-bit when `shortLength`), always in UTF-16.
    Records& text(const QString& t, bool shortLength = false)
    {
        // The length counts UTF-16 units, not bytes, and the 1 after it marks 16-bit characters:
        // "Ab" becomes 02 00 01 41 00 62 00. A short length holds at most 255.
        shortLength ? u8(int(t.size())) : u16(int(t.size()));
        u8(1);
        for (QChar c : t)
            u16(c.unicode());
        return *this;
    }

    void record(int type, const Records& body)
    {
        // The type and the body's length in bytes, 16 bits each, go before the body, so a reader
        // can skip records it does not know.
        u16(type);
        u16(int(body.bytes_.size()));
        bytes_ += body.bytes_;
    }
    int size() const { return int(bytes_.size()); }
    QByteArray& bytes() { return bytes_; }

private:
    QByteArray bytes_;
};

// Positions in the list of 0x00E0 records that `toXls` writes: 15 style entries take 0 to 14, then
// these four follow in this order.
enum Xf { General = 15, Numeric, Decimals2, DateXf };

Records bof(int kind)
{
    return std::move(Records().u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0).u32(6));
}

Records xf(int font, int format, bool style)
{
    Records r;
    r.u16(font).u16(format).u16(style ? 0xFFF5 : 0x0001).u8(0x20).u8(0).u8(0).u8(style ? 0 : 0xF8);
    r.u32(0).u32(0).u16(0x20C0);
    return r;
}

QString shortText(const QString& text)
{
    // A record body in this format holds at most 8224 bytes. 4000 characters take 8000, plus 9 for
    // row, column, format, length and flag.
    return text.left(4000);
}

} // namespace

// One sheet: a row for each line of text, a column for each place where texts begin. Numbers stay
// numbers and dates dates, so the sheet can be summed; the headers and footers of later pages are left out.
Result<QByteArray> toXls(const Document& document)
{
    std::vector<TextLine> lines;
    for (size_t p = 0; p < document.pages.size(); ++p) {
        for (TextLine& line : linesOf(document.pages[p], true)) {
            const bool furniture =
                std::ranges::all_of(line.cells, [](const Cell& c) { return c.element->zone != Zone::Body; });
            // One body cell is enough to keep a whole line. Of the others only page header lines
            // of the first page stay, so page footers are dropped on every page.
            const bool header = furniture && line.cells.front().element->zone == Zone::PageHeader;
            if (!furniture || (header && p == 0))
                lines.push_back(std::move(line));
        }
    }
    if (lines.size() > 65535)
        return Error{"La hoja de cálculo admite 65.535 filas; el informe tiene " +
                     QString::number(lines.size())};
    auto position = [](const Cell& c) {
        // Right-aligned cells are placed by their right edge, so numbers of different widths share
        // a column: left 100 with width 20 and left 105 with width 15 both give 120.
        return int(std::lround(c.align & Qt::AlignRight ? c.left + c.width : c.left));
    };
    // The set sorts the positions and drops duplicates; the `lower_bound` below relies on that
    // order.
    std::set<int> starts;
    for (const TextLine& line : lines)
        for (const Cell& cell : line.cells)
            starts.insert(position(cell));
    const std::vector<int> columns(starts.begin(), starts.end());
    if (columns.size() > 255)
        return Error{"La hoja de cálculo admite 256 columnas"};

    Records sheet;
    sheet.record(0x0809, bof(0x0010));
    sheet.record(0x0200, Records().u32(0).u32(quint32(lines.size())).u16(0).u16(int(columns.size())).u16(0));
    for (size_t c = 0; c < columns.size(); ++c) {
        // Millimetres to the next column, 30 for the last. Two make a character and widths are
        // stored in 1/256 of one: 45 mm gives 22.5 characters, stored as 5760.
        const double width = c + 1 < columns.size() ? columns[c + 1] - columns[c] : 30;
        sheet.record(0x007D, Records()
                                 .u16(int(c))
                                 .u16(int(c))
                                 .u16(int(std::clamp(width / 2.0, 2.0, 80.0) * 256))
                                 .u16(General)
                                 .u16(0)
                                 .u16(0));
    }
    for (size_t r = 0; r < lines.size(); ++r) {
        int lastColumn = -1;
        for (const Cell& cell : lines[r].cells) {
            int column = int(std::ranges::lower_bound(columns, position(cell)) - columns.begin());
            // Cells of a line that share a position go side by side. With columns 15, 60 and 120,
            // two cells at 15 take 0 and 1, and one at 60 moves on to 2.
            column = std::max(column, lastColumn + 1);
            if (column >= 256)
                break;
            lastColumn = column;
            Records body;
            body.u16(int(r)).u16(column);
            // A number printed as blank gets no cell, and one shown as a bar code is kept as text.
            if (cell.value.type() == Value::Type::Number && cell.element->kind == Element::Kind::Text &&
                !cell.text.isEmpty()) {
                // A whole number printed with a decimal comma, such as 12,00, also gets two
                // decimals.
                body.u16(cell.value.toNumber().decimals() > 0 || cell.text.contains(',') ? Decimals2 : Numeric);
                sheet.record(0x0203, body.f64(cell.value.toNumber().toDouble()));
            } else if (cell.value.type() == Value::Type::Date && !cell.value.toDate().isEmpty()) {
                // Days counted from 30 December 1899 match spreadsheet serials from 1 March 1900,
                // which is 61.
                const qint64 serial = QDate(1899, 12, 30).daysTo(cell.value.toDate().toQDate());
                sheet.record(0x0203, body.u16(DateXf).f64(double(serial)));
            } else if (!cell.text.isEmpty()) {
                sheet.record(0x0204, body.u16(General).text(shortText(cell.text)));
            }
        }
    }
    sheet.record(0x023E, Records().u16(0x06B6).u16(0).u16(0).u16(0x40).u16(0).u16(0).u32(0));
    sheet.record(0x000A, Records());

    Records book;
    book.record(0x0809, bof(0x0005));
    book.record(0x0042, Records().u16(1200));
    book.record(0x003D,
                Records().u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x38).u16(0).u16(0).u16(1).u16(0x258));
    for (int i = 0; i < 5; ++i) {
        Records font;
        font.u16(200)
            .u16(0)
            .u16(0x7FFF)
            .u16(i == 1 ? 700 : 400)
            .u16(0)
            .u8(0)
            .u8(0)
            .u8(0)
            .u8(0)
            .text("Arial", true);
        book.record(0x0031, font);
    }
    // Format 164: numbers with two decimals and thousands; 14 is the built-in short date.
    book.record(0x041E, Records().u16(164).text("#,##0.00"));
    for (int i = 0; i < 15; ++i)
        book.record(0x00E0, xf(0, 0, true));
    book.record(0x00E0, xf(0, 0, false));
    book.record(0x00E0, xf(0, 0, false));
    book.record(0x00E0, xf(0, 164, false));
    book.record(0x00E0, xf(0, 14, false));
    book.record(0x0293, Records().u16(0x8000).u8(0).u8(0xFF));
    // The record starts here; its offset field comes after the 4 bytes of type and length, and is
    // filled in once the book part is complete.
    const int boundsheetAt = book.size();
    // Sheet names allow 31 characters and none of those replaced below.
    QString name = document.title.left(31);
    for (QChar bad : QString(":\\/?*[]"))
        name.replace(bad, '_');
    if (name.trimmed().isEmpty())
        name = "Informe";
    book.record(0x0085, Records().u32(0).u8(0).u8(0).text(name, true));
    book.record(0x000A, Records());
    // The sheet's position in the stream is known only now.
    qToLittleEndian(quint32(book.size()), book.bytes().data() + boundsheetAt + 4);
    return compoundFile("Workbook", book.bytes() + sheet.bytes());
}

} // namespace tavorix::report
