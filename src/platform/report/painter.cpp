/*
 * Paints laid-out pages, either on a painter given by the caller or into a new image. Element
 * positions are in millimetres and are multiplied by one scale, so the same code serves every
 * resolution. drawPage builds a PagePainter, which prepares a font and its metrics for each style
 * and then draws the elements in the order they are stored, later ones over earlier ones.
 */
#include "platform/report/painter.h"

#include "platform/report/barcode.h"
#include "platform/report/fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <numeric>

namespace tavorix::report {
namespace {

// Holds references to the painter and document, so it must not outlive the call that made it. An
// element's style number indexes the document's styles, the fonts and the metrics alike.
class PagePainter {
public:
    PagePainter(QPainter& painter, const Document& document, double dpi)
        : p_(painter), doc_(document), dpi_(dpi), scale_(dpi / mmPerInch)
    {
        // Both lists are filled in the order of the document's styles; skipping one here would
        // shift the fonts of all that follow.
        for (const Style& style : document.styles) {
            fonts_.push_back(fontFor(style, dpi));
            metrics_.emplace_back(fonts_.back());
        }
    }

    void draw(const Element& e)
    {
        const QRectF r(e.rect.left() * scale_, e.rect.top() * scale_, e.rect.width() * scale_,
                       e.rect.height() * scale_);
        switch (e.kind) {
        case Element::Kind::Text: text(e, r); break;
        case Element::Kind::Line:
            p_.setPen(pen(e));
            p_.drawLine(r.topLeft(), r.bottomRight());
            break;
        case Element::Kind::Rect:
            p_.setPen(pen(e));
            p_.setBrush(Qt::NoBrush);
            p_.drawRect(r);
            break;
        case Element::Kind::TickBox: tick(e, r); break;
        case Element::Kind::Image: picture(e, r); break;
        case Element::Kind::Barcode: barcode(e, r); break;
        }
    }

private:
    QPen pen(const Element& e) const
    {
        QPen pen(doc_.styles[e.style].color);
        // A pen is at least one dot wide: 0.1 mm at 96 dpi would be about 0.38 dots and is raised
        // to 1.
        pen.setWidthF(std::max(1.0, e.pen * scale_));
        return pen;
    }

    void text(const Element& e, const QRectF& r)
    {
        if (e.lines.isEmpty())
            return;
        p_.setFont(fonts_[e.style]);
        p_.setPen(doc_.styles[e.style].color);
        // At least one dot, so that lines with no height still move down the page.
        const double step = std::max(e.lineHeight * scale_, 1.0);
        // The text is not clipped, so a number too long for its box is drawn whole, past the edge.
        const int flags =
            int(e.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
        // A text longer than its box ends in an ellipsis rather than running over its neighbour; a number
        // is never shortened, since a cut amount would read as another amount.
        const bool shorten = e.value.type() == Value::Type::Text;
        const QFontMetricsF& metrics = metrics_[e.style];
        // Half a millimetre of grace keeps a text that barely overruns from losing letters to an
        // ellipsis.
        const double room = r.width() + 0.5 * scale_;
        // Only a line that might not fit is measured: no character is wider than the font's widest.
        const auto cabe = [&](const QString& line) {
            return line.size() * metrics.maxWidth() <= room || metrics.horizontalAdvance(line) <= room;
        };
        for (int i = 0; i < e.lines.size(); ++i) {
            const double top = r.top() + i * step;
            // The first line is drawn even in a box too low for it; later ones must fit, with half
            // a dot for rounding. In a box 10 dots high with steps of 4, the lines at 0 and 4 are
            // drawn and the one at 8, ending at 12, stops the loop.
            if (i > 0 && top + step > r.bottom() + 0.5)
                break;
            if (e.lines[i].isEmpty())
                continue;
            const QString line = shorten && !cabe(e.lines[i])
                                     ? metrics.elidedText(e.lines[i], Qt::ElideRight, room)
                                     : e.lines[i];
            p_.drawText(QRectF(r.left(), top, r.width(), step), flags, line);
        }
    }

    void tick(const Element& e, const QRectF& r)
    {
        const double side = std::min(r.width(), r.height());
        // The box is the largest square that fits, at the left edge and centred in height.
        const QRectF box(r.left(), r.top() + (r.height() - side) / 2, side, side);
        p_.setPen(pen(e));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(box);
        if (e.checked) {
            const QRectF in = box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
            p_.drawLine(in.topLeft(), in.bottomRight());
            p_.drawLine(in.topRight(), in.bottomLeft());
        }
    }

    void picture(const Element& e, const QRectF& r)
    {
        QSizeF size = e.image.size();
        // The picture keeps its proportions: 200 by 100 in a box of 50 by 50 becomes 50 by 25, set
        // 12.5 down from the top.
        size.scale(r.size(), Qt::KeepAspectRatio);
        const QRectF target(r.left(), r.top() + (r.height() - size.height()) / 2, size.width(), size.height());
        p_.drawImage(target, e.image);
    }

    void barcode(const Element& e, const QRectF& r)
    {
        const Bars widths = e.code39 ? code39(e.code) : code128(e.code);
        const int modules = std::accumulate(widths.begin(), widths.end(), 0);
        // The narrowest unit is stretched so that the whole code fills the box. Widths 2, 1, 1 in
        // 40 dots make a unit of 10: bar 0 to 20, space 20 to 30, bar 30 to 40.
        const double module = r.width() / modules;
        double x = r.left();
        // An outline would widen the bars and narrow the spaces between them.
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        for (size_t i = 0; i < widths.size(); ++i) {
            const double w = widths[i] * module;
            if (i % 2 == 0) // bars and spaces alternate, bar first
                p_.drawRect(QRectF(x, r.top(), w, r.height()));
            x += w;
        }
    }

    QPainter& p_;
    const Document& doc_;
    double dpi_;
    double scale_;
    std::vector<QFont> fonts_;
    std::vector<QFontMetricsF> metrics_;
};

} // namespace

void drawPage(QPainter& painter, const Document& document, int page, double dpi)
{
    PagePainter drawer(painter, document, dpi);
    for (const Element& e : document.pages.at(page).elements)
        drawer.draw(e);
}

QImage pageImage(const Document& document, int page, double dpi)
{
    const double scale = dpi / mmPerInch;
    QImage image(QSize(int(std::lround(document.paper.width() * scale)),
                       int(std::lround(document.paper.height() * scale))),
                 QImage::Format_RGB32);
    // The resolution travels with the image, so a saved file can keep the paper's size; 254 dpi is
    // 10000 dots per metre.
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    // A new QImage holds undefined pixels, and the page itself paints no background.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawPage(painter, document, page, dpi);
    return image;
}

} // namespace tavorix::report
