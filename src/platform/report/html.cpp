/*
 * Writes the document as one HTML page that carries its own pictures. Each style becomes a CSS
 * class numbered by its position, and each element refers to its class by that number. Elements
 * are placed by absolute millimetres inside a box of the paper's size. Images and barcodes are
 * embedded as PNG data, so no picture files go with the output.
 */
#include "platform/report/exports.h"
#include "platform/report/painter.h"

#include <QBuffer>

namespace tavorix::report {
namespace {

QString mm(double value)
{
    // QString::number writes a decimal point whatever the locale, as CSS requires: 12.5 gives
    // 12.50mm.
    return QString::number(value, 'f', 2) + "mm";
}

QString css(const Style& style)
{
    // Each optional part brings its own semicolon, so one that is off leaves nothing behind.
    return QString("font-family:'%1';font-size:%2pt;%3%4%5color:%6")
        .arg(style.family)
        .arg(style.size)
        .arg(style.bold ? "font-weight:bold;" : "")
        .arg(style.italic ? "font-style:italic;" : "")
        .arg(style.underline ? "text-decoration:underline;" : "")
        .arg(style.color.name());
}

QString dataUri(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + QString::fromLatin1(png.toBase64());
}

QString align(Qt::Alignment alignment)
{
    // What is neither right nor centred, justified text included, ends up left.
    if (alignment & Qt::AlignRight)
        return "right";
    if (alignment & Qt::AlignHCenter)
        return "center";
    return "left";
}

} // namespace

// Each page is a box of the paper's size, and each element sits where it does on paper. Every text is
// escaped, so what users typed is never read as markup.
QByteArray toHtml(const Document& document)
{
    QString out;
    out +=
        "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
        document.title.toHtmlEscaped() +
        "</title>\n<style>\nbody{background:#888;margin:0}\n.page{position:relative;background:#fff;margin:8mm auto;"
        "overflow:hidden;width:" +
        mm(document.paper.width()) + ";height:" + mm(document.paper.height()) +
        "}\n.page>*{position:absolute;margin:0;white-space:pre}\n"
        // Printed, each page is one sheet of its own size, edge to edge, without the screen's grey around it.
        "@page{size:" +
        mm(document.paper.width()) + ' ' + mm(document.paper.height()) +
        ";margin:0}\n@media print{body{background:none}.page{margin:0;break-after:page}"
        ".page:last-child{break-after:auto}}\n";
    for (size_t i = 0; i < document.styles.size(); ++i)
        out += QString(".s%1{%2}\n").arg(i).arg(css(document.styles[i]));
    out += "</style>\n</head>\n<body>\n";
    for (const Page& page : document.pages) {
        out += "<div class=\"page\">\n";
        for (const Element& e : page.elements) {
            const QString box =
                "left:" + mm(e.rect.left()) + ";top:" + mm(e.rect.top()) + ";width:" + mm(e.rect.width());
            // Kept apart from box because texts and tick boxes leave it out and take the height of
            // their lines.
            const QString height = ";height:" + mm(e.rect.height());
            switch (e.kind) {
            case Element::Kind::Text:
                out += QString("<p class=\"s%1\" style=\"%2;text-align:%3;line-height:%4\">")
                           .arg(e.style)
                           .arg(box, align(e.align), mm(e.lineHeight));
                // Escaped first: the other way round, the br tags would be escaped too and show as
                // text.
                out += e.text().toHtmlEscaped().replace("\n", "<br>") + "</p>\n";
                break;
            case Element::Kind::TickBox:
                out += QString("<p class=\"s%1\" style=\"%2\">%3</p>\n")
                           .arg(e.style)
                           .arg(box, e.checked ? QString(QChar(0x2612)) : QString(QChar(0x2610)));
                break;
            case Element::Kind::Image:
                out += "<img style=\"" + box + height + ";object-fit:contain\" src=\"" + dataUri(e.image) +
                       "\" alt=\"\">\n";
                break;
            case Element::Kind::Barcode: {
                // The barcode is drawn as a document of its own, whose paper is the element's
                // rectangle. The copy is moved to 0,0, or its place on the real page would push it
                // off that small paper.
                Document one;
                one.paper = e.rect.size();
                Element bars = e;
                bars.rect.moveTo(0, 0);
                one.pages.push_back({{bars}});
                out += "<img style=\"" + box + height + "\" src=\"" + dataUri(pageImage(one, 0, 300)) +
                       "\" alt=\"" + e.code.toHtmlEscaped() + "\">\n";
                break;
            }
            case Element::Kind::Line:
                out += "<div style=\"" + box + height + ";border-top:" + mm(e.pen) + " solid #000\"></div>\n";
                break;
            case Element::Kind::Rect:
                // With border-box the pen counts inside the size: a 50 mm box with a 0.5 mm pen
                // stays 50 mm wide instead of growing to 51.
                out += "<div style=\"" + box + height + ";box-sizing:border-box;border:" + mm(e.pen) +
                       " solid #000\"></div>\n";
                break;
            }
        }
        out += "</div>\n";
    }
    out += "</body>\n</html>\n";
    // The encoding has to agree with the charset declared in the head.
    return out.toUtf8();
}

} // namespace tavorix::report
