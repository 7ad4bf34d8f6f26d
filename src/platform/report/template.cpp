/*
 * Reads report templates written as lines of text into a Template. Each line is cut into words; an
 * unindented line is a directive, and an indented one adds an item to the band opened before it.
 * Included files go through the same Parser and add to the same Template. Once all text is read,
 * finish turns the collected columns into bands and checks the group names. Errors begin with the
 * file and line, which placeOf separates again and sourceLine uses to fetch the text.
 */
#include "platform/report/template.h"

#include "platform/os/paths.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace tavorix::report {
namespace {

// Also what ends a file that includes itself.
constexpr int maxIncludeDepth = 8;

/// A line cut into words: quoted texts and parenthesised options stay whole, and a lone "=" or ":" ends
/// the words, the rest of the line being the item's value or text.
struct Words {
    // Words keep their quotes; whoever needs the bare text calls unquoted.
    QStringList words;
    QChar separator; ///< '=', ':' or none
    QString rest;
};

// Expects a trimmed line. "define NETO = a + b" gives the words define and NETO, the separator =
// and the rest "a + b". On an open quote or unbalanced parentheses it returns nothing and sets the
// error.
std::optional<Words> split(const QString& line, QString& error)
{
    Words result;
    int i = 0;
    const int n = int(line.size());
    while (i < n) {
        while (i < n && line[i].isSpace())
            ++i;
        if (i >= n)
            break;
        // The sign counts only at the start of a word and before a space or the line's end, so
        // "pen=0.5" stays one word. What follows is taken as it is, without checking its quotes or
        // parentheses.
        if ((line[i] == '=' || line[i] == ':') && (i + 1 >= n || line[i + 1].isSpace())) {
            result.separator = line[i];
            result.rest = line.mid(i + 1).trimmed();
            return result;
        }
        QString word;
        int depth = 0;
        QChar quote;
        // A space ends the word only outside quotes and parentheses, so "if(a = b)" is one word
        // and its = is not taken for the separator.
        while (i < n && (depth > 0 || !quote.isNull() || !line[i].isSpace())) {
            const QChar c = line[i];
            // Tested first, so parentheses and the other kind of quote inside a quoted text have
            // no effect.
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                --depth;
            }
            word += c;
            ++i;
        }
        if (!quote.isNull() || depth != 0) {
            error = quote.isNull() ? "falta un paréntesis de cierre" : "falta una comilla de cierre";
            return std::nullopt;
        }
        result.words << word;
    }
    return result;
}

QString unquoted(const QString& word)
{
    // Only a pair enclosing the whole word is removed; the length test keeps a lone quote from
    // counting as both ends.
    if (word.size() >= 2 && (word.front() == '"' || word.front() == '\'') && word.back() == word.front())
        return word.mid(1, word.size() - 2);
    return word;
}

// Accepts 0 up to, but not including, 10000. An empty word is no number, so callers can pass a
// missing word and get the refusal from here; nan fails the comparisons too.
std::optional<double> number(const QString& word)
{
    bool ok = false;
    const double value = word.toDouble(&ok);
    return ok && value >= 0 && value < 10000 ? std::optional(value) : std::nullopt;
}

std::optional<Qt::Alignment> alignment(const QString& word)
{
    if (word == "left")
        return Qt::AlignLeft;
    if (word == "right")
        return Qt::AlignRight;
    if (word == "center" || word == "centre")
        return Qt::AlignHCenter;
    return std::nullopt;
}

/// The inside of `if(...)`, or nothing when the word is not one.
std::optional<QString> condition(const QString& word)
{
    // Four characters are not part of the test, "if(" and the closing one: "if(a > 0)" has 9, and
    // the 5 from the fourth on are "a > 0".
    if (word.startsWith("if(") && word.endsWith(')'))
        return word.mid(3, word.size() - 4).trimmed();
    return std::nullopt;
}

QString lowered(const QString& word)
{
    return word.toLower();
}

// A column directive as read, kept until finish because its place depends on all the bands and on
// the columns before it.
struct Column {
    // Millimetres from this column's left edge to the next one's, including a gap of 1 mm.
    double width;
    QString caption;
    Item field;
    bool sum;
};

// Fills the Template it was given, by reference, and keeps the state shared by a file and its
// includes: the current place, the open band and the pending columns. One parser serves one
// template.
class Parser {
public:
    explicit Parser(Template& result) : out_(result) {}

    Status file(const QString& path, int depth)
    {
        auto contents = os::readFile(path);
        if (!contents)
            return Error{contents.error().message};
        // The file's own folder goes along, so its includes are resolved from where it stands, not
        // from the including file.
        return text(QString::fromUtf8(*contents), QFileInfo(path).fileName(), QFileInfo(path).absolutePath(),
                    depth);
    }

    Status text(const QString& contents, const QString& file, const QString& folder, int depth)
    {
        const QStringList lines = contents.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            // Set before anything is read from the line, because errors, bands and items all take
            // their origin from here. Lines count from 1.
            origin_ = {file, i + 1};
            QString line = lines[i];
            line.remove('\r');
            const QString trimmed = line.trimmed();
            // Blank lines and comments leave the open band alone, so they may stand between its
            // items. Past this point the line has at least one character.
            if (trimmed.isEmpty() || trimmed.startsWith('#'))
                continue;
            const bool indented = line[0].isSpace();
            QString problem;
            auto words = split(trimmed, problem);
            if (!words)
                return fail(problem);
            Status done = indented ? item(*words) : directive(*words, folder, depth);
            if (!done)
                return done;
        }
        return {};
    }

    // Must run once, after the last line. Groups are checked only now because a band or total may
    // name a group that is defined further down.
    Status finish()
    {
        columns();
        for (const Band& band : out_.bands)
            if (!band.group.isEmpty() && !hasGroup(band.group))
                return Error{band.origin.where() + ": el grupo " + band.group + " no está definido"};
        for (const Total& total : out_.totals)
            if (!total.group.isEmpty() && !hasGroup(total.group))
                return Error{total.origin.where() + ": el grupo " + total.group + " no está definido"};
        return {};
    }

private:
    Status fail(const QString& message) const { return Error{origin_.where() + ": " + message}; }

    bool hasGroup(const QString& name) const
    {
        return std::ranges::any_of(
            out_.groups, [&](const Group& g) { return g.name.compare(name, Qt::CaseInsensitive) == 0; });
    }

    Status directive(const Words& line, const QString& folder, int depth)
    {
        // Any directive closes the open band, and only a band opens another. This also drops the
        // pointer before a new band can be added to the list it points into.
        current_ = nullptr;
        const QStringList& w = line.words;
        const QString keyword = lowered(w.value(0));
        // A title may come without a sign: its words are then joined again, with single spaces
        // between them.
        const QString rest = line.separator.isNull() ? w.mid(1).join(' ') : QString();
        if (keyword == "include") {
            if (w.size() != 2 || !line.separator.isNull())
                return fail("include lleva el nombre de un fichero");
            // The first file has depth 0, so includes can nest eight deep and a file at depth 8
            // may not include another.
            if (depth >= maxIncludeDepth)
                return fail("demasiados include anidados");
            const QString path = os::resolve(folder, unquoted(w[1]));
            if (!QFileInfo::exists(path))
                return fail("no se encuentra el fichero " + unquoted(w[1]));
            // Reading the included file overwrites the place, which is restored so that later
            // messages name this file. The open band is dropped as well, or indented lines after
            // the include would join the included file's last band.
            const Origin here = origin_;
            Status included = file(path, depth + 1);
            origin_ = here;
            current_ = nullptr;
            return included;
        }
        if (keyword == "title") {
            out_.title = line.separator.isNull() ? rest : line.rest;
            return {};
        }
        if (keyword == "source") {
            if (w.size() != 2)
                return fail("source lleva un nombre");
            out_.source = w[1];
            return {};
        }
        if (keyword == "paper")
            return paper(w);
        if (keyword == "margins")
            return margins(w);
        if (keyword == "style")
            return style(w);
        if (keyword == "sum" || keyword == "count")
            return total(line);
        if (keyword == "column")
            return column(line);
        if (keyword == "define") {
            if (w.size() != 2 || line.separator != '=' || line.rest.isEmpty())
                return fail("se esperaba: define NOMBRE = expresión");
            out_.computed.push_back({w[1], line.rest, origin_});
            return {};
        }
        // Only the form with = defines a group. "group CLIENTE header 8" has more words and no
        // sign, and goes on to band below.
        if (keyword == "group" && w.size() == 2 && line.separator == '=') {
            if (line.rest.isEmpty())
                return fail("falta la expresión del grupo");
            out_.groups.push_back({w[1], line.rest, origin_});
            return {};
        }
        // Whatever is not a known keyword ends here too, and band reports it as unknown.
        return band(line);
    }

    Status paper(const QStringList& w)
    {
        static const QMap<QString, QSizeF> sizes{{"a3", {297, 420}},
                                                 {"a4", {210, 297}},
                                                 {"a5", {148, 210}},
                                                 {"letter", {215.9, 279.4}},
                                                 {"legal", {215.9, 355.6}}};
        // The first word that is an option: after a named size it is word 2, after a width and
        // height word 3. "paper a4 landscape" gives 210 by 297 and then swaps it to 297 by 210.
        int next = 1;
        if (sizes.contains(lowered(w.value(1)))) {
            out_.paper = sizes[lowered(w[1])];
            next = 2;
        } else if (auto width = number(w.value(1)), height = number(w.value(2));
                   width && height && *width > 0) {
            out_.paper = {*width, *height};
            next = 3;
        } else {
            return fail("tamaño de papel desconocido: " + w.value(1));
        }
        for (; next < w.size(); ++next) {
            if (lowered(w[next]) == "landscape")
                out_.paper.transpose();
            else if (lowered(w[next]) != "portrait")
                return fail("opción de papel desconocida: " + w[next]);
        }
        return {};
    }

    Status margins(const QStringList& w)
    {
        std::vector<double> values;
        for (const QString& word : w.mid(1)) {
            auto value = number(word);
            if (!value)
                return fail("margen no válido: " + word);
            values.push_back(*value);
        }
        // One number serves all four sides; four are taken as left, top, right and bottom.
        if (values.size() == 1)
            values = {values[0], values[0], values[0], values[0]};
        if (values.size() != 4)
            return fail("margins lleva uno o cuatro números (izquierdo, superior, derecho, inferior)");
        out_.left = values[0], out_.top = values[1], out_.right = values[2], out_.bottom = values[3];
        return {};
    }

    Status style(const QStringList& w)
    {
        if (w.size() < 2)
            return fail("style lleva un nombre");
        // Starts from the style of that name if there is one, otherwise from NORMAL as it is at
        // this moment, so a later change to NORMAL does not reach it. Names are stored in
        // capitals, the form in which items ask for them.
        Style style = out_.styles.value(w[1].toUpper(), out_.styles.value("NORMAL"));
        for (const QString& word : w.mid(2)) {
            // Cut at the first = only: "size=12" gives size and 12, and a word without the sign
            // has an empty value.
            const QString key = lowered(word.section('=', 0, 0));
            const QString value = unquoted(word.section('=', 1));
            if (key == "bold")
                style.bold = true;
            else if (key == "italic")
                style.italic = true;
            else if (key == "underline")
                style.underline = true;
            else if (key == "plain")
                style.bold = style.italic = style.underline = false;
            else if (auto align = alignment(key))
                style.align = *align;
            else if (key == "family" && !value.isEmpty())
                style.family = value;
            else if (auto size = number(value); key == "size" && size && *size > 0)
                style.size = *size;
            else if (key == "color" && QColor::isValidColorName(value))
                style.color = QColor::fromString(value);
            else
                return fail("opción de estilo desconocida: " + word);
        }
        out_.styles[w[1].toUpper()] = style;
        return {};
    }

    // Reads "sum NOMBRE per GRUPO = expresión" or "count NOMBRE"; without the "per" part the group
    // stays empty, and finish has no group name to check.
    Status total(const Words& line)
    {
        const QStringList& w = line.words;
        const bool sum = lowered(w[0]) == "sum";
        Total total{w.value(1), {}, {}, origin_};
        if (total.name.isEmpty())
            return fail(w[0] + " lleva un nombre");
        if (w.size() == 4 && lowered(w[2]) == "per")
            total.group = w[3];
        else if (w.size() != 2)
            return fail("se esperaba: " + w[0] + " NOMBRE [per GRUPO]" + (sum ? " = expresión" : ""));
        // The first comparison is true when a sum lacks its = or a count has one.
        if (sum != (line.separator == '=') || (sum && line.rest.isEmpty()))
            return fail(sum ? "sum lleva = y la expresión que suma" : "count no lleva expresión");
        total.expression = line.rest;
        out_.totals.push_back(total);
        return {};
    }

    Status column(const Words& line)
    {
        const QStringList& w = line.words;
        auto width = number(w.value(1));
        if (!width || w.size() < 3 || line.separator != '=' || line.rest.isEmpty())
            return fail("se esperaba: column ANCHO \"Título\" [opciones] = expresión");
        Column column{*width, unquoted(w[2]), {}, false};
        column.field.expression = line.rest;
        column.field.origin = origin_;
        QStringList options = w.mid(3);
        // Taken out before the options are read, because options_ would refuse it as unknown.
        if (options.removeAll("sum") > 0)
            column.sum = true;
        Status read = options_(column.field, options);
        if (!read)
            return read;
        columns_.push_back(column);
        return {};
    }

    Status band(const Words& line)
    {
        const QStringList& w = line.words;
        const QString first = lowered(w.value(0));
        const QString second = lowered(w.value(1));
        Band band;
        band.origin = origin_;
        // Position of the height among the words, which depends on the kind of band: 1 in "detail
        // 5", 2 in "page header 20", 3 in "group CLIENTE header 8".
        int next = 2;
        if (first == "page" && second == "header")
            band.type = Band::Type::PageHeader;
        else if (first == "page" && second == "footer")
            band.type = Band::Type::PageFooter;
        else if (first == "report" && second == "header")
            band.type = Band::Type::ReportHeader;
        else if (first == "report" && second == "footer")
            band.type = Band::Type::ReportFooter;
        else if (first == "group" && (lowered(w.value(2)) == "header" || lowered(w.value(2)) == "footer")) {
            band.type = lowered(w[2]) == "header" ? Band::Type::GroupHeader : Band::Type::GroupFooter;
            band.group = w[1];
            next = 3;
        } else if (first == "detail") {
            band.type = Band::Type::Detail;
            next = 1;
        } else if (first == "sublist" && w.size() >= 2) {
            band.type = Band::Type::Sublist;
            band.source = w[1];
        } else {
            return fail("orden desconocida: " + w.value(0));
        }
        auto height = number(w.value(next));
        if (!height)
            return fail("falta la altura de la banda");
        band.height = *height;
        for (int i = next + 1; i < w.size(); ++i) {
            if (auto test = condition(w[i]))
                band.condition = *test;
            else if (lowered(w[i]) == "newpage")
                band.newPage = true;
            else if (band.type == Band::Type::Sublist && lowered(w[i]) == "where" && i + 2 == w.size() &&
                     line.separator == '=' && !line.rest.isEmpty()) {
                // Accepted only as the last two words and with an expression after the =. "sublist
                // LINEAS 5 where PEDIDO = numero" links column PEDIDO to the value of numero;
                // advancing the index here also ends the loop.
                band.linkColumn = w[++i];
                band.linkValue = line.rest;
            } else
                return fail("opción de banda desconocida: " + w[i]);
        }
        // A sign is valid only if the link above has used its value, so a band with a stray = or :
        // is refused.
        if (!line.separator.isNull() && band.linkValue.isEmpty())
            return fail(band.type == Band::Type::Sublist
                            ? "se esperaba: sublist ORIGEN ALTURA where COLUMNA = expresión"
                            : "una banda no lleva valor");
        // Points into the list of bands, which may move when another is added; it is good only
        // until the next directive.
        current_ = merge(std::move(band));
        return {};
    }

    /// A band declared twice, as when a shared letterhead and the template both add to the page header,
    /// is one band with the items of both.
    Band* merge(Band band)
    {
        // Detail bands and sublists are not merged: each declaration stays a band of its own, in
        // the order written.
        if (band.type != Band::Type::Sublist && band.type != Band::Type::Detail) {
            for (Band& existing : out_.bands) {
                if (existing.type == band.type &&
                    existing.group.compare(band.group, Qt::CaseInsensitive) == 0) {
                    // The taller height wins, 20 and 30 giving 30, the newer condition replaces
                    // the older if it has one, and a page break asked for by either stays.
                    existing.height = std::max(existing.height, band.height);
                    if (!band.condition.isEmpty())
                        existing.condition = band.condition;
                    existing.newPage = existing.newPage || band.newPage;
                    return &existing;
                }
            }
        }
        out_.bands.push_back(std::move(band));
        return &out_.bands.back();
    }

    Status item(const Words& line)
    {
        if (!current_)
            return fail("una línea sangrada debe seguir a una banda");
        static const QMap<QString, Element::Kind> kinds{
            {"text", Element::Kind::Text},   {"box", Element::Kind::TickBox},
            {"image", Element::Kind::Image}, {"barcode", Element::Kind::Barcode},
            {"line", Element::Kind::Line},   {"rect", Element::Kind::Rect}};
        const QStringList& w = line.words;
        const QString kind = lowered(w.value(0));
        if (!kinds.contains(kind))
            return fail("elemento desconocido: " + w.value(0));
        Item item;
        item.kind = kinds[kind];
        item.origin = origin_;
        double geometry[4];
        // Words 1 to 4 are the position and size. A missing one reads as empty and is refused by
        // number, so the options can safely be read from word 5.
        for (int i = 0; i < 4; ++i) {
            auto value = number(w.value(i + 1));
            if (!value)
                return fail("se esperaba: " + kind + " X Y ANCHO ALTO");
            geometry[i] = *value;
        }
        item.rect = QRectF(geometry[0], geometry[1], geometry[2], geometry[3]);
        Status read = options_(item, w.mid(5));
        if (!read)
            return read;
        const bool drawn = item.kind == Element::Kind::Line || item.kind == Element::Kind::Rect;
        if (line.separator == '=')
            item.expression = line.rest;
        else if (line.separator == ':')
            item.literal = line.rest;
        if (drawn && !line.separator.isNull())
            return fail(kind + " no lleva valor");
        // Everything but lines and frames needs an expression. Only a text may have a literal
        // after : instead, and that literal may be empty.
        if (!drawn && item.expression.isEmpty() && (item.kind != Element::Kind::Text || line.separator != ':'))
            return fail(kind + " lleva = y una expresión" +
                        (item.kind == Element::Kind::Text ? ", o : y un texto" : ""));
        current_->items.push_back(std::move(item));
        return {};
    }

    // Shared by items and columns. Each word must match one option; the first that matches none
    // stops the reading with an error.
    Status options_(Item& item, const QStringList& words)
    {
        for (const QString& word : words) {
            const QString key = lowered(word.section('=', 0, 0));
            // Meant for the key=value options. A condition is tested on the whole word instead,
            // since "if(a=b)" would be cut at its =.
            const QString value = unquoted(word.section('=', 1));
            if (auto align = alignment(key))
                item.align = *align;
            else if (auto test = condition(word))
                item.condition = *test;
            else if (key == "grow")
                item.grow = true;
            else if (key == "blankzero")
                item.blankZero = true;
            else if (key == "code39")
                item.code39 = true;
            else if (key == "style" && !value.isEmpty())
                item.style = value.toUpper();
            else if (auto digits = number(value); key == "dec" && digits && *digits <= 9)
                item.decimals = int(*digits);
            else if (auto width = number(value); key == "pen" && width)
                item.pen = *width;
            else
                return fail("opción desconocida: " + word);
        }
        return {};
    }

    /// The column shorthand: a caption in the page header, a field in the detail band and, for summed
    /// columns, a total at the end of the report.
    void columns()
    {
        if (columns_.empty())
            return;
        // Gives the first band of the type, adding an empty one if there is none. Adding may move
        // the bands, so a reference from here must not be used after a later call that can add;
        // the loop below asks again each time.
        auto find = [&](Band::Type type) -> Band& {
            for (Band& band : out_.bands)
                if (band.type == type)
                    return band;
            Band band;
            band.type = type;
            band.origin = columns_.front().field.origin;
            out_.bands.push_back(band);
            return out_.bands.back();
        };
        const double rowHeight = 5;
        Band& header = find(Band::Type::PageHeader);
        // Captions go under what the header already holds. A header of 20 mm gets them at 20, the
        // rule at 25.5 and a new height of 26.
        const double captionTop = header.height;
        header.height += rowHeight + 1;
        Band& detail = find(Band::Type::Detail);
        // The detail band is made high enough for a row but not lowered if it was declared higher.
        detail.height = std::max(detail.height, rowHeight);
        bool sums = std::ranges::any_of(columns_, &Column::sum);
        double footerTop = 0;
        if (sums) {
            Band& footer = find(Band::Type::ReportFooter);
            // Totals go under the footer's own items: with 10 mm declared, the rule stands at
            // 10.5, the totals at 11, and the height becomes 16.
            footerTop = footer.height;
            footer.height += rowHeight + 1;
        }
        double x = 0;
        int n = 0;
        for (Column& column : columns_) {
            Item caption;
            // One millimetre less than the column keeps neighbours apart: widths 30 and 20 give
            // boxes from 0 to 29 and from 30 to 49.
            caption.rect = QRectF(x, captionTop, column.width - 1, rowHeight);
            caption.literal = column.caption;
            caption.style = "CAPTION";
            caption.align = column.field.align;
            caption.origin = column.field.origin;
            find(Band::Type::PageHeader).items.push_back(caption);
            Item field = column.field;
            field.rect = QRectF(x, 0, column.width - 1, rowHeight);
            find(Band::Type::Detail).items.push_back(field);
            if (column.sum) {
                // Only summed columns are counted, so if the first and third are summed their
                // totals are _column1 and _column2.
                const QString name = QString("_column%1").arg(++n);
                out_.totals.push_back({name, column.field.expression, {}, column.field.origin});
                // Copied from the field so that the total has the same alignment and number
                // format; the expression becomes the total's name, and the condition is cleared
                // because it was written for the rows.
                Item total = field;
                total.rect.moveTop(footerTop + 1);
                total.expression = name;
                total.style = "TOTAL";
                total.condition.clear();
                find(Band::Type::ReportFooter).items.push_back(total);
            }
            x += column.width;
        }
        Item rule;
        rule.kind = Element::Kind::Line;
        // Ends at the last column's right edge, without its gap: 49 for widths 30 and 20.
        rule.rect = QRectF(0, captionTop + rowHeight + 0.5, x - 1, 0);
        find(Band::Type::PageHeader).items.push_back(rule);
        if (sums) {
            rule.rect.moveTop(footerTop + 0.5);
            find(Band::Type::ReportFooter).items.push_back(rule);
        }
    }

    Template& out_;
    Origin origin_;
    Band* current_ = nullptr;
    std::vector<Column> columns_;
};

// Must run before parsing, since new styles start from NORMAL and the column shorthand uses
// CAPTION and TOTAL. A template can still change them with its own style lines.
void defaultStyles(Template& t)
{
    Style normal;
    t.styles["NORMAL"] = normal;
    Style caption = normal;
    caption.bold = true;
    t.styles["CAPTION"] = caption;
    t.styles["TOTAL"] = caption;
    Style title = normal;
    title.size = 14;
    title.bold = true;
    t.styles["TITLE"] = title;
}

} // namespace

// Returns the first match, or null if there is none. The pointer belongs to this template's list
// and lasts only while that list is unchanged.
const Band* Template::band(Band::Type type, const QString& group) const
{
    for (const Band& b : bands)
        if (b.type == type && b.group.compare(group, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

Result<Template> Template::load(const QString& path)
{
    Template result;
    result.file = path;
    defaultStyles(result);
    Parser parser(result);
    Status read = parser.file(path, 0);
    // Skipped after a failed read, so the first error is the one returned and the half-filled
    // template is dropped.
    if (read)
        read = parser.finish();
    if (!read)
        return read.error();
    return result;
}

// Like load, but from text in memory: the file name serves only to label places, and the folder is
// where includes are looked for.
Result<Template> Template::parse(const QString& text, const QString& file, const QString& folder)
{
    Template result;
    result.file = file;
    defaultStyles(result);
    Parser parser(result);
    Status read = parser.text(text, file, folder, 0);
    if (read)
        read = parser.finish();
    if (!read)
        return read.error();
    return result;
}

std::optional<PlacedMessage> placeOf(const QString& message)
{
    // The first part is as short as possible, so the earliest mark is the one used: "a.frx, línea
    // 12: falta" gives a.frx, 12 and falta. The message may run over several lines.
    static const QRegularExpression place("^(.+?), línea (\\d+): (.*)$",
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = place.match(message);
    if (!m.hasMatch())
        return std::nullopt;
    return PlacedMessage{{m.captured(1), m.captured(2).toInt()}, m.captured(3)};
}

QString sourceLine(const QString& folder, const Origin& origin)
{
    const QString path = os::resolve(folder, origin.file);
    // An unusable place gives an empty text rather than an error, as do an unreadable file and a
    // line past the end.
    if (origin.line < 1 || !QFileInfo(path).isFile())
        return {};
    auto contents = os::readFile(path);
    if (!contents)
        return {};
    const QStringList lines = QString::fromUtf8(*contents).split('\n');
    return origin.line <= lines.size() ? lines[origin.line - 1].trimmed() : QString();
}

QString findTemplate(const QString& base, const QString& stem)
{
    // Folder and last extension are dropped from the name given, so "ventas.frx" and "ventas" both
    // lead to REPORTS/ventas.FRX.
    const QString path =
        os::resolve(base, "REPORTS/" + QFileInfo(os::baseName(stem)).completeBaseName() + ".FRX");
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace tavorix::report
