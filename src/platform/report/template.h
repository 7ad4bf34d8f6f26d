#pragma once

#include "platform/report/document.h"
#include "platform/values/result.h"

#include <QMap>

#include <optional>

namespace tavorix::report {

/// Where a template line came from, for messages.
struct Origin {
    QString file;
    int line = 0;
    QString where() const { return QString("%1, línea %2").arg(file).arg(line); }
};

/// One thing a band prints.
struct Item {
    Element::Kind kind = Element::Kind::Text;
    QRectF rect; ///< millimetres from the band's top left corner (x from the left margin)
    QString style;
    std::optional<Qt::Alignment> align;
    bool grow = false; ///< a text that takes the lines it needs, and flows on to the next page
    int decimals = -1; ///< numbers: fixed decimals, grouped in thousands
    bool blankZero = false;
    bool code39 = false; ///< bar codes: Code 39 instead of Code 128
    QString condition;   ///< printed only when this is true
    QString expression;  ///< the value printed, or
    QString literal;     ///< a text printed as it stands
    double pen = 0.2;
    Origin origin;
};

struct Band {
    enum class Type {
        PageHeader,
        PageFooter,
        ReportHeader,
        ReportFooter,
        GroupHeader,
        GroupFooter,
        Detail,
        Sublist
    };
    Type type = Type::Detail;
    double height = 0;
    QString condition;
    QString group;      ///< group bands: the group's name
    QString source;     ///< sub-lists: the source of their rows
    QString linkColumn; ///< sub-lists: the column of their rows that must equal `linkValue`
    QString linkValue;  ///< an expression over the main row
    bool newPage = false;
    std::vector<Item> items;
    Origin origin;
};

struct Group {
    QString name;
    QString expression;
    Origin origin;
};

/// A running sum or count, set back to zero when its group starts again.
struct Total {
    QString name;
    QString expression; ///< empty for a count
    QString group;      ///< empty: over the whole report
    Origin origin;
};

/// A column worked out from the others, which filters and fields see like a stored one.
struct Computed {
    QString name;
    QString expression;
    Origin origin;
};

struct Template {
    QString file;
    QString title;
    QString source; ///< the main rows
    QSizeF paper{210, 297};
    double left = 15, top = 12, right = 15, bottom = 12;
    QMap<QString, Style> styles; ///< by name in capitals; "NORMAL" is the default
    std::vector<Group> groups;
    std::vector<Total> totals;
    std::vector<Computed> computed;
    std::vector<Band> bands;

    const Band* band(Band::Type type, const QString& group = {}) const;

    /// Reads a template, with the files it includes; `path` is looked up without regard to case.
    static Result<Template> load(const QString& path);
    /// Reads a template from text; includes are looked up in `folder`.
    static Result<Template> parse(const QString& text, const QString& file, const QString& folder);
};

/// A message that begins with the place of a template line, as `Origin::where` writes it, taken apart into
/// that place and what went wrong there; none for a message that names no place.
struct PlacedMessage {
    Origin origin;
    QString message;
};
std::optional<PlacedMessage> placeOf(const QString& message);

/// The line of the template file `origin` names, as written, the file being looked up in `folder` without
/// regard to case; empty when there is none.
QString sourceLine(const QString& folder, const Origin& origin);

/// The template `REPORTS/<stem>.FRX` under `base`, found without regard to case; empty when there is none.
QString findTemplate(const QString& base, const QString& stem);

} // namespace tavorix::report
