/*
 * Writes a document as one HTML page that needs no other files: styles are inline and the picture
 * is embedded as base64. toHtml() writes the head and the picture and then walks the blocks, with
 * paragraph() and span() making the inner markup for body text and table cells alike. Text is
 * escaped at the point where it enters the markup. The head carries the document's font and size,
 * which runs without their own fall back on.
 */
#include "platform/wordproc/document.h"

#include <QColor>

namespace tavorix::wordproc {

namespace {

// QString::number() writes a decimal point whatever the locale, as CSS requires: 10 gives
// "10.0pt".
QString points(double value)
{
    return QString::number(value, 'f', 1) + "pt";
}

QString alignment(Alignment a)
{
    switch (a) {
    case Alignment::Left: return "left";
    case Alignment::Center: return "center";
    case Alignment::Right: return "right";
    case Alignment::Justify: return "justify";
    }
    return "left";
}

QString cssFont(const QString& font)
{
    QString name = availableFont(font);
    // The name goes between single quotes, inside a style attribute in double quotes or the style
    // element, so characters that would end any of these are dropped.
    name.remove('"').remove('\'').remove(';').remove('<').remove('>');
    return "font-family:'" + name + "'";
}

QString span(const Run& run, const Document& document)
{
    QStringList style;
    // A run without a font gets no rule and inherits the body's.
    if (!run.format.font.isEmpty())
        style << cssFont(run.format.font);
    // A size of 0 means none of its own, so the document's is written.
    style << "font-size:" + points(run.format.size > 0 ? run.format.size : document.size);
    if (run.format.bold)
        style << "font-weight:bold";
    if (run.format.italic)
        style << "font-style:italic";
    if (run.format.colour.isValid())
        style << "color:" + run.format.colour.name();
    // Escaping comes first: done after the two replacements, it would turn their tags into visible
    // text.
    QString text = run.text.toHtmlEscaped();
    text.replace('\t', "<span style=\"display:inline-block;width:4em\"></span>");
    text.replace('\n', "<br>");
    return "<span style=\"" + style.join(';') + "\">" + text + "</span>";
}

QString paragraph(const Paragraph& p, const Document& document)
{
    QString html = "<p style=\"margin:0;text-align:" + alignment(p.format.alignment) + "\">";
    for (const Run& run : p.runs)
        html += span(run, document);
    // Browsers give an empty paragraph no height, so a space that does not collapse keeps the
    // blank line.
    if (p.runs.empty())
        html += "&nbsp;";
    return html + "</p>\n";
}

// The type is told from the first bytes, as the picture carries no name or type of its own.
QString imageType(const QByteArray& image)
{
    if (image.startsWith("\x89PNG"))
        return "image/png";
    if (image.startsWith("\xFF\xD8"))
        return "image/jpeg";
    if (image.startsWith("GIF8"))
        return "image/gif";
    return image.startsWith("BM") ? "image/bmp" : "application/octet-stream";
}

} // namespace

QByteArray toHtml(const Document& document, const QString& title)
{
    QString html = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                   title.toHtmlEscaped() + "</title>\n<meta name=\"author\" content=\"" +
                   document.author.toHtmlEscaped() + "\">\n<style>body{" + cssFont(document.font) +
                   ";font-size:" + points(document.size) + "}</style>\n</head>\n<body>\n";
    if (const auto& p = document.picture) {
        // The measures are already in points, and absolute positioning takes the picture out of
        // the flow, so the text does not make room for it.
        html += QString("<img style=\"position:absolute;left:%1;top:%2;width:%3;height:%4\" "
                        "src=\"data:%5;base64,%6\" alt=\"\">\n")
                    .arg(points(p->left), points(p->top), points(p->width), points(p->height),
                         imageType(p->image), QString::fromLatin1(p->image.toBase64()));
    }
    for (const Block& block : document.blocks) {
        if (const auto* p = std::get_if<Paragraph>(&block)) {
            html += paragraph(*p, document);
            continue;
        }
        // Each block is a table of its own with a single row. Cell widths are not written, so the
        // browser shares out the full width according to the content.
        html += "<table style=\"width:100%;border-collapse:collapse\"><tr>";
        for (const Cell& cell : std::get<Table>(block).cells) {
            QString style;
            if (cell.format.shading.isValid())
                style += "background:" + cell.format.shading.name() + ";";
            if (cell.format.borders)
                style += "border:1px solid black;";
            html += "<td style=\"" + style + "\">";
            for (const Paragraph& inner : cell.paragraphs)
                html += paragraph(inner, document);
            html += "</td>";
        }
        html += "</tr></table>\n";
    }
    return (html + "</body>\n</html>\n").toUtf8();
}

} // namespace tavorix::wordproc
