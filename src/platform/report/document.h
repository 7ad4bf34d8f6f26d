#pragma once

#include "platform/values/value.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <vector>

namespace tavorix::report {

/// How a text looks. Sizes are in points; everything else on a page is in millimetres.
struct Style {
    QString family = "Liberation Sans";
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    Qt::Alignment align = Qt::AlignLeft;
};

/// Where an element came from, which the flowing formats use to skip repeated page furniture.
enum class Zone { Body, PageHeader, PageFooter };

/// One thing placed on a page, already evaluated.
struct Element {
    enum class Kind { Text, TickBox, Image, Barcode, Line, Rect };
    Kind kind = Kind::Text;
    QRectF rect; ///< millimetres from the top left corner of the paper
    Zone zone = Zone::Body;
    int style = 0;         ///< index into Document::styles
    Qt::Alignment align;   ///< the style's, unless the item says otherwise
    QStringList lines;     ///< a text, already broken to fit its width
    double lineHeight = 0; ///< millimetres between lines
    Value value;           ///< what was printed, so that spreadsheets keep numbers as numbers
    bool checked = false;  ///< tick boxes
    QImage image;          ///< pictures
    QString code;          ///< bar codes: the encoded text
    bool code39 = false;   ///< bar codes: Code 39 instead of Code 128
    double pen = 0.2;      ///< lines and frames, in millimetres

    QString text() const { return lines.join('\n'); }
};

struct Page {
    std::vector<Element> elements;
};

/// A laid-out report: what every output draws or writes.
struct Document {
    QString title;
    QSizeF paper{210, 297}; ///< millimetres
    std::vector<Style> styles{Style{}};
    std::vector<Page> pages;
};

} // namespace tavorix::report
