#include "platform/report/exports.h"
#include "platform/report/lines.h"

#include <QBuffer>

namespace tavorix::report {
namespace {

int twips(double mm)
{
    return int(std::lround(mm * 1440 / 25.4));
}

/// A text as rich text: the control characters are escaped and everything beyond ASCII is written as
/// Unicode, so no user's text can become a command.
QByteArray escaped(const QString& text)
{
    QByteArray out;
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else if (u >= 0x80) {
            out += "\\u" + QByteArray::number(qint16(u)) + "?";
        }
    }
    return out;
}

QByteArray picture(const QImage& image, const Cell& cell)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QSizeF size = image.size();
    size.scale(QSizeF(cell.width, cell.element->rect.height()), Qt::KeepAspectRatio);
    return "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
           QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(twips(size.width())) +
           "\\pichgoal" + QByteArray::number(twips(size.height())) + "\n" + png.toHex() + "}";
}

} // namespace

// Each line of a page becomes a paragraph whose tab stops stand where its texts stand on paper, so word
// processors keep the columns and let the text be edited.
QByteArray toRtf(const Document& document)
{
    double left = document.paper.width();
    for (const Page& page : document.pages)
        for (const Element& e : page.elements)
            left = std::min(left, e.rect.left());
    left = std::clamp(left, 5.0, 30.0);

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    QStringList families;
    for (const Style& style : document.styles)
        if (!families.contains(style.family))
            families << style.family;
    for (int i = 0; i < families.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fswiss\\fcharset0 " + escaped(families[i]) + ";}";
    out += "}\n{\\colortbl;";
    for (const Style& style : document.styles)
        out += "\\red" + QByteArray::number(style.color.red()) + "\\green" +
               QByteArray::number(style.color.green()) + "\\blue" + QByteArray::number(style.color.blue()) +
               ";";
    out += "}\n{\\info{\\title " + escaped(document.title) + "}}\n";
    out += "\\paperw" + QByteArray::number(twips(document.paper.width())) + "\\paperh" +
           QByteArray::number(twips(document.paper.height())) + "\\margl" + QByteArray::number(twips(left)) +
           "\\margr" + QByteArray::number(twips(5)) + "\\margt" + QByteArray::number(twips(5)) + "\\margb" +
           QByteArray::number(twips(5)) +
           (document.paper.width() > document.paper.height() ? "\\landscape" : "") + "\n";

    for (size_t p = 0; p < document.pages.size(); ++p) {
        if (p > 0)
            out += "\\page\n";
        double bottom = 5;
        for (const TextLine& line : linesOf(document.pages[p])) {
            out += "\\pard\\plain\\sb" + QByteArray::number(std::max(0, twips(line.top - bottom))) +
                   "\\sa0\\sl" + QByteArray::number(-twips(line.height)) + "\\slmult0";
            bottom = line.top + line.height;
            QByteArray text;
            for (const Cell& cell : line.cells) {
                const double x = cell.left - left;
                if (cell.align & Qt::AlignRight)
                    out += "\\tqr\\tx" + QByteArray::number(twips(x + cell.width));
                else if (cell.align & Qt::AlignHCenter)
                    out += "\\tqc\\tx" + QByteArray::number(twips(x + cell.width / 2));
                else if (x > 0.5)
                    out += "\\tx" + QByteArray::number(twips(x));
                const Style& style = document.styles[cell.style];
                if ((cell.align & (Qt::AlignRight | Qt::AlignHCenter)) || x > 0.5)
                    text += "\\tab";
                text += "{\\f" + QByteArray::number(families.indexOf(style.family)) + "\\fs" +
                        QByteArray::number(int(std::lround(style.size * 2))) + "\\cf" +
                        QByteArray::number(cell.style + 1) + (style.bold ? "\\b" : "") +
                        (style.italic ? "\\i" : "") + (style.underline ? "\\ul" : "") + " ";
                if (cell.element->kind == Element::Kind::Image)
                    text += picture(cell.element->image, cell);
                else
                    text += escaped(cell.text);
                text += "}";
            }
            out += " " + text + "\\par\n";
        }
    }
    out += "}\n";
    return out;
}

} // namespace tavorix::report
