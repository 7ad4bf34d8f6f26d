/*
 * Builds an RTF document from pieces handed over in reading order. Each piece is appended as RTF
 * source to one of three buffers, body, header or footer, picked by the last writeTo call. Fonts
 * and colours are entered in shared tables as pieces use them, and only their index goes into the
 * text. That is why document() comes last: it puts the finished tables in front of the buffers. An
 * open table row is also remembered between calls, so that paragraphs begun inside it are marked
 * as cell contents.
 */
#include "platform/wordproc/rtf_writer.h"

#include <QBuffer>
#include <QImage>

#include <cmath>

namespace tavorix::wordproc {

namespace {

QByteArray number(qint64 value)
{
    return QByteArray::number(value);
}

// RTF gives font sizes in half points: 10 points become 20 and 10.5 become 21. Other sizes are
// rounded to the nearest half.
int halfPoints(double points)
{
    return static_cast<int>(std::lround(points * 2));
}

} // namespace

RtfWriter::RtfWriter(const QString& font, double size) : size_(size)
{
    // Takes entry 0, which \deff0, an empty font name and the paragraph marks all refer to.
    fonts_.append(font);
}

int RtfWriter::font(const QString& name)
{
    if (name.isEmpty())
        return 0;
    const auto found = fonts_.indexOf(name);
    if (found >= 0)
        return static_cast<int>(found);
    fonts_.append(name);
    return static_cast<int>(fonts_.size() - 1);
}

int RtfWriter::colour(const QColor& colour)
{
    // Index 0 of the table is the automatic colour.
    const auto rgb = colour.rgb();
    // Only red, green and blue are compared, so colours that differ just in alpha share an entry.
    // The first colour gets index 1.
    for (std::size_t i = 0; i < colours_.size(); ++i)
        if (colours_[i].rgb() == rgb)
            return static_cast<int>(i + 1);
    colours_.push_back(colour);
    return static_cast<int>(colours_.size());
}

void RtfWriter::writeTo(Part part)
{
    part_ = part;
}

QByteArray& RtfWriter::out()
{
    switch (part_) {
    case Part::Header: return header_;
    case Part::Footer: return footer_;
    case Part::Body: break;
    }
    return body_;
}

void RtfWriter::beginParagraph(const ParagraphFormat& format)
{
    QByteArray& o = out();
    // Paragraph and character settings carry over in RTF until they are reset, so each paragraph
    // starts from the defaults and then states its own.
    o += "\\pard\\plain";
    if (inRow_)
        o += "\\intbl";
    static const char* const alignments[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
    // The mask keeps the index within the four entries whatever number the enum holds.
    o += alignments[static_cast<int>(format.alignment) & 3];
    if (format.spaceAfter > 0)
        o += "\\sa" + number(format.spaceAfter);
    for (const TabStop& tab : format.tabs) {
        // The kind of a tab stop has to come before its \tx, which completes the stop. Left is the
        // default and needs no word.
        switch (tab.kind) {
        case TabStop::Kind::Left: break;
        case TabStop::Kind::Center: o += "\\tqc"; break;
        case TabStop::Kind::Right: o += "\\tqr"; break;
        case TabStop::Kind::Decimal: o += "\\tqdec"; break;
        }
        o += "\\tx" + number(tab.position);
    }
    o += "\\f0\\fs" + number(halfPoints(format.markSize > 0 ? format.markSize : size_)) + ' ';
}

// Not const, because a font or colour met for the first time is added to the tables here. The
// closing space ends the last control word, so that text after it is not read as part of it.
QByteArray RtfWriter::characterFormat(const CharFormat& format)
{
    QByteArray controls = "\\f" + number(font(format.font));
    controls += "\\fs" + number(halfPoints(format.size > 0 ? format.size : size_));
    if (format.bold)
        controls += "\\b";
    if (format.italic)
        controls += "\\i";
    if (format.colour.isValid())
        controls += "\\cf" + number(colour(format.colour));
    return controls + ' ';
}

void RtfWriter::text(const QString& text, const CharFormat& format)
{
    if (text.isEmpty())
        return;
    // The braces confine the format to this run; what follows falls back to the paragraph's
    // settings.
    out() += '{' + characterFormat(format) + escape(text) + '}';
}

void RtfWriter::tab()
{
    out() += "\\tab ";
}

void RtfWriter::lineBreak()
{
    out() += "\\line ";
}

void RtfWriter::pageNumber(const CharFormat& format)
{
    // The field's result, 1, is what a reader shows if it does not work out PAGE itself.
    out() += "{\\field{\\*\\fldinst{" + characterFormat(format) + " PAGE }}{\\fldrslt{" +
             characterFormat(format) + "1}}}";
}

void RtfWriter::endParagraph()
{
    out() += "\\par\n";
}

void RtfWriter::pageBreak()
{
    out() += "\\pard\\plain\\page\n";
}

void RtfWriter::beginRow(std::span<const CellFormat> cells)
{
    QByteArray& o = out();
    o += "\\trowd\\trgaph108\\trleft0";
    int right = 0;
    // \cellx takes the right edge of a cell, not its width, so widths are summed: cells of 2000
    // and 3000 twips give \cellx2000 and \cellx5000.
    for (const CellFormat& cell : cells) {
        if (cell.borders)
            o +=
                "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
        if (cell.shading.isValid())
            o += "\\clcbpat" + number(colour(cell.shading));
        right += cell.width;
        o += "\\cellx" + number(right);
    }
    o += '\n';
    inRow_ = true;
}

void RtfWriter::endCell()
{
    QByteArray& o = out();
    // The cell mark closes the cell's last paragraph in place of its paragraph mark.
    if (o.endsWith("\\par\n"))
        o.chop(5);
    o += "\\cell\n";
}

void RtfWriter::endRow()
{
    out() += "\\row\n";
    inRow_ = false;
}

QByteArray RtfWriter::pictureGroup(const QByteArray& image, int width, int height) const
{
    // Decoded even when the bytes travel unchanged, since \picw and \pich need the size in pixels.
    // The size on the page, in twips, goes into the goal words.
    QImage decoded;
    decoded.loadFromData(image);
    QByteArray data = image;
    QByteArray kind = "\\pngblip";
    if (image.startsWith("\xFF\xD8"))
        kind = "\\jpegblip";
    else if (!image.startsWith("\x89PNG")) {
        // Other kinds (a BMP logo) are not understood everywhere: they travel as PNG.
        data.clear();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        decoded.save(&buffer, "PNG");
    }
    QByteArray group =
        "{\\pict" + kind + "\\picw" + number(decoded.width()) + "\\pich" + number(decoded.height());
    group += "\\picwgoal" + number(width) + "\\pichgoal" + number(height) + '\n';
    // Hexadecimal digits are broken into lines of 128, which is 64 bytes of picture each.
    const QByteArray hex = data.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        group += hex.mid(i, 128) + '\n';
    return group + '}';
}

void RtfWriter::picture(const QByteArray& image, int width, int height)
{
    out() += pictureGroup(image, width, height);
}

void RtfWriter::floatingPicture(const QByteArray& image, int left, int top, int width, int height)
{
    QByteArray& o = out();
    // A shape is placed by its four edges, so left 1000 with width 2000 writes \shpright3000.
    o += "{\\shp{\\*\\shpinst\\shpleft" + number(left) + "\\shptop" + number(top) + "\\shpright" +
         number(left + width) + "\\shpbottom" + number(top + height);
    o += "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz0";
    o += "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv " + pictureGroup(image, width, height) + "}}}}";
}

QByteArray RtfWriter::document(const PageSetup& page) const
{
    QByteArray o = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\n{\\fonttbl";
    for (qsizetype i = 0; i < fonts_.size(); ++i)
        o += "{\\f" + number(i) + "\\fnil\\fcharset0 " + escape(fonts_[i]) + ";}";
    // The bare semicolon is the empty entry 0, which shifts the stored colours to the indices that
    // colour() returned.
    o += "}\n{\\colortbl;";
    for (const QColor& c : colours_)
        o += "\\red" + number(c.red()) + "\\green" + number(c.green()) + "\\blue" + number(c.blue()) + ';';
    o += "}\n";
    if (!author_.isEmpty())
        o += "{\\info{\\author " + escape(author_) + "}}\n";
    o += "\\paperw" + number(page.width) + "\\paperh" + number(page.height) + "\\margl" +
         number(page.marginLeft) + "\\margr" + number(page.marginRight) + "\\margt" + number(page.marginTop) +
         "\\margb" + number(page.marginBottom) + "\\viewkind1\n";
    o += "\\sectd";
    if (!header_.isEmpty())
        o += "{\\header " + header_ + "}\n";
    if (!footer_.isEmpty())
        o += "{\\footer " + footer_ + "}\n";
    o += body_;
    return o + "}\n";
}

QByteArray RtfWriter::escape(const QString& text)
{
    QByteArray o;
    o.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        switch (unit) {
        case u'\\': o += "\\\\"; continue;
        case u'{': o += "\\{"; continue;
        case u'}': o += "\\}"; continue;
        case u'\t': o += "\\tab "; continue;
        case u'\n': o += "\\line "; continue;
        default: break;
        }
        // Other control characters are dropped.
        if (unit < 0x20)
            continue;
        if (unit < 0x80)
            o += static_cast<char>(unit);
        else // signed 16 bits, as the format asks; a surrogate pair gives two of them
            o += "\\u" + number(static_cast<qint16>(unit)) + '?';
    }
    return o;
}

} // namespace tavorix::wordproc
