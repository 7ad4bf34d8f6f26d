/*
 * Lays a template's bands over rows of data and yields a Document of placed elements. A run first
 * checks the names in expressions, then walks the rows once, breaking groups, adding up totals and
 * placing bands from y_ downwards, with a new page when a band no longer fits. Page headers and
 * footers come last, because only then is the page count known. Expressions reach the data through
 * lookup, which reads row_, subRow_ and totals_, so these must be set before anything is
 * evaluated. Failures travel as exceptions inside and leave as Error.
 */
#include "platform/report/engine.h"

#include "platform/os/paths.h"
#include "platform/report/fonts.h"
#include "platform/values/number_format.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QTextLayout>

namespace tavorix::report {
namespace {

/// Texts are measured at this resolution, fine enough that every output agrees with the measure.
constexpr double measureDpi = 720;

class Measure {
public:
    explicit Measure(const Style& style)
        : metrics_(fontFor(style, measureDpi)), font_(fontFor(style, measureDpi))
    {}

    double lineHeight() const { return toMm(metrics_.lineSpacing()); }

    /// The text broken into lines no wider than `width` millimetres.
    QStringList wrap(const QString& text, double width) const
    {
        QStringList lines;
        const double limit = width * measureDpi / mmPerInch;
        for (const QString& paragraph : text.split('\n')) {
            QTextLayout layout(paragraph, font_);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(limit);
                // The blanks where a line broke belong to that line's range in QTextLayout, so
                // they are cut here.
                lines << withoutTrailing(paragraph.mid(line.textStart(), line.textLength()));
            }
            layout.endLayout();
            if (paragraph.isEmpty())
                lines << QString();
        }
        return lines;
    }

private:
    static double toMm(double pixels) { return pixels * mmPerInch / measureDpi; }
    static QString withoutTrailing(QString text)
    {
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        return text;
    }
    QFontMetricsF metrics_;
    QFont font_;
};

/// A laid-out page, with what its header and footer need to know.
struct PageState {
    int row;
    std::vector<Value> totals;
};

// Works for one run: the template and inputs are held by reference and must outlive it, names_
// captures this, so the object must not be copied or moved, and run() moves the document out.
class Engine {
public:
    Engine(const Template& t, const Inputs& in) : t_(t), in_(in)
    {
        doc_.title = t.title;
        doc_.paper = t.paper;
        doc_.styles.clear();
        for (auto it = t.styles.begin(); it != t.styles.end(); ++it) {
            styleIndex_.insert(it.key(), int(doc_.styles.size()));
            doc_.styles.push_back(it.value());
            measures_.emplace_back(it.value());
        }
        for (int i = 0; i < int(t.totals.size()); ++i)
            totalIndex_.insert(t.totals[i].name.toUpper(), i);
        totals_.assign(t.totals.size(), Value(0));
        names_ = [this](const QString& name) { return lookup(name); };
        folder_ = QFileInfo(t.file).absolutePath();
    }

    Result<Document> run()
    {
        try {
            checkNames();
            layout();
        } catch (const Failure& failure) {
            return Error{failure.message()};
        }
        return std::move(doc_);
    }

private:
    // ---- names ----

    std::optional<Value> lookup(const QString& name)
    {
        // The order decides which meaning wins: fixed names, totals, the sub-list's row, the main
        // row, and last the application's variables. PAGE and PAGES answer only while page
        // furniture is printed, since pages are still being added before that.
        if (furniture_) {
            if (name == "PAGE")
                return Value(pageNumber_);
            if (name == "PAGES")
                return Value(int(doc_.pages.size()));
        }
        if (name == "TODAY")
            return Value(in_.today);
        if (name == "TITLE")
            return Value(t_.title);
        if (auto total = totalIndex_.find(name); total != totalIndex_.end())
            return totals_[*total];
        // A sub-list column hides a main column of the same name; names it lacks fall through to
        // the main row.
        if (sub_ && subRow_ >= 0)
            if (int column = sub_->columnIndex(name); column >= 0)
                return sub_->value(subRow_, column);
        if (main_ && row_ >= 0 && row_ < main_->rowCount())
            if (int column = main_->columnIndex(name); column >= 0)
                return main_->value(row_, column);
        if (main_ && row_ >= 0 && main_->columnIndex(name) >= 0)
            return Value(); // past the last row, as in a footer of an empty report
        if (in_.variables)
            return in_.variables(name);
        return std::nullopt;
    }

    // Compiles each distinct expression text once, so rows reuse the result. The reference points
    // into fields_ and is good only until the next expression is inserted.
    const Field& field(const QString& text, const Origin& origin)
    {
        auto found = fields_.find(text);
        if (found == fields_.end()) {
            Result<Field> compiled = in_.fields(text);
            if (!compiled)
                throw Failure(origin.where() + ": " + compiled.error().message);
            found = fields_.insert(text, *compiled);
        }
        return *found;
    }

    Value evaluate(const QString& text, const Origin& origin)
    {
        Result<Value> value = field(text, origin)(names_);
        if (!value)
            throw Failure(origin.where() + ": " + value.error().message);
        return *value;
    }

    bool test(const QString& condition, const Origin& origin)
    {
        return condition.isEmpty() || evaluate(condition, origin).toLogical();
    }

    // ---- pages ----

    void newPage()
    {
        doc_.pages.emplace_back();
        // Every page gets one PageState at the same index, copied now: header and footer later
        // show the row and totals as the page opened, not as it filled up.
        states_.push_back({row_, totals_});
        y_ = bodyTop_;
        fresh_ = true;
    }

    double bandHeight(Band::Type type) const
    {
        const Band* band = t_.band(type);
        return band ? band->height : 0;
    }

    // An item without a style, or with an unknown one, gets NORMAL. If that is missing too the
    // index is 0, so the template must bring at least one style.
    int styleOf(const Item& item) const
    {
        return styleIndex_.value(item.style.isEmpty() ? QString("NORMAL") : item.style,
                                 styleIndex_.value("NORMAL"));
    }

    // Cached by name, also when loading fails, so a missing picture is tried once a run. Without
    // an image provider the name is resolved against the template's folder.
    QImage image(const QString& name)
    {
        if (auto cached = images_.find(name); cached != images_.end())
            return *cached;
        QImage picture = in_.images ? in_.images(name) : QImage(os::resolve(folder_, name));
        images_.insert(name, picture);
        return picture;
    }

    /// An item evaluated, or nothing when its condition leaves it out.
    std::optional<Element> element(const Item& item, Zone zone)
    {
        if (!test(item.condition, item.origin))
            return std::nullopt;
        Element e;
        e.kind = item.kind;
        e.zone = zone;
        // Only the left margin is added here; the vertical position stays relative to the band
        // until add or furniture shifts it.
        e.rect = item.rect.translated(t_.left, 0);
        e.pen = item.pen;
        e.style = styleOf(item);
        e.align = item.align.value_or(doc_.styles[e.style].align);
        if (item.kind == Element::Kind::Line || item.kind == Element::Kind::Rect)
            return e;
        e.value = item.expression.isEmpty() ? Value(item.literal) : evaluate(item.expression, item.origin);
        switch (item.kind) {
        case Element::Kind::TickBox: e.checked = e.value.toLogical(); break;
        case Element::Kind::Image:
            e.image = image(e.value.toText().trimmed());
            if (e.image.isNull())
                return std::nullopt;
            break;
        case Element::Kind::Barcode:
            e.code = e.value.toText().trimmed();
            e.code39 = item.code39;
            if (e.code.isEmpty())
                return std::nullopt;
            break;
        default: {
            QString text = shown(e.value, item.decimals, item.blankZero);
            // Memos keep the line ends they were typed with: CR LF, or the lone CR of the memo editor.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            const Measure& measure = measures_[e.style];
            e.lineHeight = measure.lineHeight();
            e.lines = item.grow ? measure.wrap(text, item.rect.width()) : text.split('\n');
            // The height never falls below the template's: 5 lines of 4 mm in an item 10 mm high
            // give 20 mm, 2 lines still give 10.
            if (item.grow)
                e.rect.setHeight(std::max(item.rect.height(), e.lines.size() * e.lineHeight));
        }
        }
        return e;
    }

    // Takes an element placed relative to the band and moves it down by top. Clearing fresh_ is
    // what lets later bands start a new page.
    void add(Element e, double top)
    {
        e.rect.translate(0, top);
        doc_.pages.back().elements.push_back(std::move(e));
        fresh_ = false;
    }

    // Evaluates a whole band before placing it, because its height must be known to decide on a
    // page break. It then stays in one piece, unless it does not fit even after that break and has
    // a growing text, in which case flow splits it.
    void place(const Band& band)
    {
        if (!test(band.condition, band.origin))
            return;
        // On a page that is still fresh a break would leave an empty page behind.
        if (band.newPage && !fresh_)
            newPage();
        std::vector<Element> elements;
        std::vector<bool> grows;
        double height = band.height;
        for (const Item& item : band.items) {
            if (auto e = element(item, Zone::Body)) {
                // Only growing items can stretch the band; fixed items may reach below its height
                // without moving what follows.
                height = std::max(height, item.grow ? e->rect.bottom() : 0.0);
                grows.push_back(item.grow && e->kind == Element::Kind::Text);
                elements.push_back(std::move(*e));
            }
        }
        // The 0.01 mm absorbs rounding. With y_ at 200, a height of 90 and bodyBottom_ at 280, 290
        // exceeds 280.01 and the band moves to a new page.
        if (y_ + height > bodyBottom_ + 0.01 && !fresh_)
            newPage();
        // A band that still does not fit and has nothing that grows is placed anyway and overruns
        // the body, since it cannot be split.
        if (y_ + height <= bodyBottom_ + 0.01 || std::ranges::find(grows, true) == grows.end()) {
            for (Element& e : elements)
                add(std::move(e), y_);
            y_ += height;
            return;
        }
        flow(std::move(elements), grows);
    }

    /// A band taller than a page: its growing texts go on over as many pages as they need.
    void flow(std::vector<Element> elements, const std::vector<bool>& grows)
    {
        // grows runs parallel to elements. Each round prints what fits of every growing text on
        // the current page and cuts it from elements, so the loop ends when no lines are left.
        bool first = true;
        for (;;) {
            double used = 0;
            bool more = false;
            for (size_t i = 0; i < elements.size(); ++i) {
                Element& e = elements[i];
                if (!grows[i]) {
                    if (first) {
                        used = std::max(used, e.rect.bottom());
                        add(e, y_);
                    }
                    continue;
                }
                if (e.lines.isEmpty())
                    continue;
                // On later pages a text starts at the top of the body; its offset in the band
                // counts only on the first.
                const double top = first ? e.rect.top() : 0;
                // With bodyBottom_ 280, y_ 250, top 2 and lines of 4 mm, 28.01 / 4 gives 7 lines.
                // At least one line is taken, otherwise a line higher than the room left would
                // loop for ever.
                const int fit = std::max(1, int((bodyBottom_ - y_ - top + 0.01) / e.lineHeight));
                Element part = e;
                part.lines = e.lines.mid(0, fit);
                part.rect = QRectF(e.rect.left(), top, e.rect.width(), part.lines.size() * e.lineHeight);
                e.lines = e.lines.mid(fit);
                used = std::max(used, part.rect.bottom());
                add(std::move(part), y_);
                more = more || !e.lines.isEmpty();
            }
            if (!more) {
                y_ += used;
                return;
            }
            newPage();
            first = false;
        }
    }

    // Runs after the body is complete. It overwrites row_ and totals_ with each page's saved
    // state, so no body band can be placed after it.
    void furniture()
    {
        furniture_ = true;
        const Band* header = t_.band(Band::Type::PageHeader);
        const Band* footer = t_.band(Band::Type::PageFooter);
        for (size_t i = 0; i < doc_.pages.size(); ++i) {
            pageNumber_ = int(i) + 1;
            row_ = states_[i].row;
            totals_ = states_[i].totals;
            auto put = [&](const Band* band, double top, Zone zone) {
                if (!band || !test(band->condition, band->origin))
                    return;
                for (const Item& item : band->items)
                    if (auto e = element(item, zone)) {
                        e->rect.translate(0, top);
                        doc_.pages[i].elements.push_back(std::move(*e));
                    }
            };
            put(header, t_.top, Zone::PageHeader);
            put(footer, t_.paper.height() - t_.bottom - bandHeight(Band::Type::PageFooter), Zone::PageFooter);
        }
        furniture_ = false;
    }

    // ---- rows ----

    std::shared_ptr<const DataSource> open(const QString& name, const Origin& origin)
    {
        // Each source is opened once a run, whatever the capitals of its name; checkNames fills
        // the cache that layout and the sub-lists then use.
        if (auto found = sources_.find(name.toUpper()); found != sources_.end())
            return *found;
        if (!in_.sources)
            throw Failure(origin.where() + ": no hay datos para " + name);
        auto source = in_.sources(name);
        if (!source)
            throw Failure(origin.where() + ": " + source.error().message);
        sources_.insert(name.toUpper(), *source);
        return *source;
    }

    /// The record's own rows of a linked sub-list, when the application reads its source record by record.
    std::shared_ptr<const DataSource> forRecord(const Band& band, const QString& key)
    {
        if (band.linkColumn.isEmpty() || !in_.recordSources)
            return nullptr;
        auto source = in_.recordSources(band.source, key);
        if (!source)
            throw Failure(band.origin.where() + ": " + source.error().message);
        return *source;
    }

    // Rows read for one record are compared again, so a provider may return more than the record's
    // own. Without the link column nothing matches.
    static bool linkMatches(const Band& band, const DataSource& source, int row, const QString& key)
    {
        const int column = source.columnIndex(band.linkColumn);
        return column >= 0 && source.value(row, column).toText().trimmed() == key;
    }

    /// The rows of a sub-list, by the value of its link column.
    const std::vector<int>& linked(const Band& band, const DataSource& source, const QString& key)
    {
        // The line end keeps the pair apart: source AB with column C must not share an index with
        // A and BC.
        const QString id = band.source.toUpper() + '\n' + band.linkColumn.toUpper();
        auto index = links_.find(id);
        if (index == links_.end()) {
            const int column = source.columnIndex(band.linkColumn);
            if (column < 0)
                throw Failure(band.origin.where() + ": " + band.source + " no tiene la columna " +
                              band.linkColumn);
            QHash<QString, std::vector<int>> rows;
            for (int r = 0; r < source.rowCount(); ++r)
                rows[source.value(r, column).toText().trimmed()].push_back(r);
            index = links_.insert(id, rows);
        }
        // A shared empty list, because the function returns a reference; the others point into
        // links_ and last until another index is inserted.
        static const std::vector<int> none;
        auto rows = index->find(key);
        return rows == index->end() ? none : *rows;
    }

    // Prints the band once for each matching row of its source. The condition and link value are
    // evaluated while sub_ is still null, so they see the main row and not the sub-list's columns.
    void sublist(const Band& band)
    {
        if (!test(band.condition, band.origin))
            return;
        const QString key =
            band.linkColumn.isEmpty() ? QString() : evaluate(band.linkValue, band.origin).toText().trimmed();
        std::shared_ptr<const DataSource> source = forRecord(band, key);
        const bool ownRows = source != nullptr;
        if (!ownRows)
            source = open(band.source, band.origin);
        const int count = source->rowCount();
        std::vector<int> all;
        const std::vector<int>* rows = &all;
        if (band.linkColumn.isEmpty() || ownRows) {
            for (int r = 0; r < count; ++r)
                if (!ownRows || linkMatches(band, *source, r, key))
                    all.push_back(r);
        } else {
            rows = &linked(band, *source, key);
        }
        sub_ = source.get();
        // The condition was tested above for the whole list; with it left in, place would test it
        // again for each row, with the sub-list's columns in sight.
        Band row = band;
        row.condition.clear();
        for (int r : *rows) {
            subRow_ = r;
            place(row);
        }
        // source ends with this call, so sub_ must not outlive it, and later names must not find
        // the sub-list's columns.
        sub_ = nullptr;
        subRow_ = -1;
    }

    // A total without an expression counts rows. Called after the group headers and before the
    // details, so a header does not yet include the current row and a detail does.
    void accumulate()
    {
        for (size_t i = 0; i < t_.totals.size(); ++i) {
            const Total& total = t_.totals[i];
            const Value add = total.expression.isEmpty() ? Value(1) : evaluate(total.expression, total.origin);
            totals_[i] = Value(totals_[i].toNumber() + add.toNumber());
        }
    }

    // Clears the totals of the broken group and of those inside it. A total whose group matches
    // none of these keeps adding.
    void reset(size_t fromGroup)
    {
        for (size_t i = 0; i < t_.totals.size(); ++i)
            for (size_t g = fromGroup; g < t_.groups.size(); ++g)
                if (t_.totals[i].group.compare(t_.groups[g].name, Qt::CaseInsensitive) == 0)
                    totals_[i] = Value(0);
    }

    void groupBands(Band::Type type, size_t group)
    {
        if (const Band* band = t_.band(type, t_.groups[group].name))
            place(*band);
    }

    // ---- names, before anything is printed ----

    /// Every name of every expression must stand for something, even in an item or band that this run
    /// leaves out, so that a misspelt field shows the first time the template is tried.
    void checkNames()
    {
        std::shared_ptr<const DataSource> main;
        if (!t_.source.isEmpty())
            main = open(t_.source, {t_.file, 0});
        auto known = [&](const QString& name, const DataSource* sub) {
            static const QStringList builtins{"PAGE", "PAGES", "TODAY", "TITLE"};
            if (builtins.contains(name) || totalIndex_.contains(name) || (sub && sub->columnIndex(name) >= 0) ||
                (main && main->columnIndex(name) >= 0))
                return true;
            // The main source is still without its computed columns here, so their names are
            // looked for separately.
            if (std::ranges::any_of(t_.computed, [&](const Computed& c) { return c.name.toUpper() == name; }))
                return true;
            return in_.variables && in_.variables(name).has_value();
        };
        auto check = [&](const QString& text, const Origin& origin, const DataSource* sub) {
            if (text.isEmpty())
                return;
            auto parsed = expr::Expression::parse(text);
            if (!parsed)
                throw Failure(origin.where() + ": " + parsed.error().message);
            for (const QString& name : parsed->names())
                if (!known(name, sub))
                    throw Failure(origin.where() + ": nombre desconocido: " + name.toLower());
        };
        for (const Computed& c : t_.computed)
            check(c.expression, c.origin, nullptr);
        for (const Group& g : t_.groups)
            check(g.expression, g.origin, nullptr);
        for (const Total& total : t_.totals)
            check(total.expression, total.origin, nullptr);
        for (const Band& band : t_.bands) {
            std::shared_ptr<const DataSource> sub;
            if (band.type == Band::Type::Sublist) {
                sub = open(band.source, band.origin);
                check(band.linkValue, band.origin, nullptr);
                if (!band.linkColumn.isEmpty() && sub->columnIndex(band.linkColumn) < 0)
                    throw Failure(band.origin.where() + ": " + band.source + " no tiene la columna " +
                                  band.linkColumn);
            }
            // Band conditions get no sub-list, matching sublist, which tests them on the main row;
            // the items do see its columns.
            check(band.condition, band.origin, nullptr);
            for (const Item& item : band.items) {
                check(item.condition, item.origin, sub.get());
                check(item.expression, item.origin, sub.get());
            }
        }
    }

    void layout()
    {
        // The body lies between header and footer: on 297 mm paper with margins of 10, a header of
        // 20 and a footer of 12, it runs from 30 to 275.
        bodyTop_ = t_.top + bandHeight(Band::Type::PageHeader);
        bodyBottom_ = t_.paper.height() - t_.bottom - bandHeight(Band::Type::PageFooter);
        if (bodyBottom_ - bodyTop_ < 5)
            throw Failure(t_.file + ": la cabecera y el pie de página no dejan sitio en el papel");
        if (!t_.source.isEmpty()) {
            auto computed = withComputed(open(t_.source, {t_.file, 0}), t_, in_);
            if (!computed)
                throw Failure(computed.error().message);
            main_ = *computed;
        }
        const int rows = main_ ? main_->rowCount() : 0;
        // Set before the first page opens, since newPage saves it for that page's furniture.
        row_ = 0;
        newPage();
        if (const Band* header = t_.band(Band::Type::ReportHeader))
            place(*header);

        std::vector<const Band*> details, sublists;
        for (const Band& band : t_.bands) {
            if (band.type == Band::Type::Detail)
                details.push_back(&band);
            else if (band.type == Band::Type::Sublist)
                sublists.push_back(&band);
        }
        std::vector<Value> keys(t_.groups.size());
        for (int r = 0; r < rows; ++r) {
            row_ = r;
            size_t broken = t_.groups.size();
            for (size_t g = 0; g < t_.groups.size(); ++g) {
                Value key = evaluate(t_.groups[g].expression, t_.groups[g].origin);
                // Only the outermost change is kept, since it breaks all groups within it. With
                // groups customer and month, a new month alone gives broken = 1, a new customer
                // gives 0 even if the month is the same. The first row breaks at 0 and so opens
                // every group.
                if (broken == t_.groups.size() && (r == 0 || !(key == keys[g])))
                    broken = g;
                keys[g] = std::move(key);
            }
            if (r > 0 && broken < t_.groups.size()) {
                // Footers belong to the group just ended, so they are printed on its last row,
                // innermost first, before reset clears its totals.
                row_ = r - 1;
                for (size_t g = t_.groups.size(); g-- > broken;)
                    groupBands(Band::Type::GroupFooter, g);
                row_ = r;
            }
            reset(broken);
            for (size_t g = broken; g < t_.groups.size(); ++g)
                groupBands(Band::Type::GroupHeader, g);
            accumulate();
            for (const Band* band : details)
                place(*band);
            for (const Band* band : sublists)
                sublist(*band);
        }
        if (rows > 0) {
            row_ = rows - 1;
            for (size_t g = t_.groups.size(); g-- > 0;)
                groupBands(Band::Type::GroupFooter, g);
        }
        // The report footer sees the last row; with no rows row_ stays at 0, where lookup gives
        // empty values for the main source's columns.
        row_ = std::max(0, rows - 1);
        if (const Band* footer = t_.band(Band::Type::ReportFooter))
            place(*footer);
        furniture();
    }

    const Template& t_;
    const Inputs& in_;
    Document doc_;
    QString folder_;
    QMap<QString, int> styleIndex_;
    std::vector<Measure> measures_;
    QHash<QString, int> totalIndex_;
    std::vector<Value> totals_;
    QHash<QString, Field> fields_;
    QHash<QString, QImage> images_;
    QHash<QString, std::shared_ptr<const DataSource>> sources_;
    QHash<QString, QHash<QString, std::vector<int>>> links_;
    Resolver names_;

    std::shared_ptr<const DataSource> main_;
    int row_ = -1;
    const DataSource* sub_ = nullptr;
    int subRow_ = -1;
    std::vector<PageState> states_;
    double y_ = 0, bodyTop_ = 0, bodyBottom_ = 0;
    bool fresh_ = true;
    bool furniture_ = false;
    int pageNumber_ = 0;
};

/// Stored columns first, then the computed ones, worked out once for every row.
class ComputedSource : public DataSource {
public:
    // stored_ is taken from base_, not from the parameter, which has been moved from by then;
    // base_ must therefore stay declared before stored_.
    ComputedSource(std::shared_ptr<const DataSource> base, QStringList names, std::vector<Values> values)
        : base_(std::move(base)),
          names_(std::move(names)),
          values_(std::move(values)),
          stored_(int(base_->columns().size()))
    {}
    QStringList columns() const override { return base_->columns() + names_; }
    int rowCount() const override { return base_->rowCount(); }
    Value value(int row, int column) const override
    {
        // With 5 stored columns, column 6 is values_[row][1].
        return column < stored_ ? base_->value(row, column) : values_[row][column - stored_];
    }

private:
    std::shared_ptr<const DataSource> base_;
    QStringList names_;
    std::vector<Values> values_;
    int stored_;
};

} // namespace

// Works out every computed column for every row in advance. The expressions can use stored
// columns, computed ones declared earlier and the application's variables; the engine's totals and
// page numbers do not exist yet.
Result<std::shared_ptr<const DataSource>> withComputed(std::shared_ptr<const DataSource> source,
                                                       const Template& t, const Inputs& in)
{
    // If the first computed name is already a column, the source is taken as finished, so a second
    // call does not add the columns again.
    if (t.computed.empty() || source->columnIndex(t.computed.front().name) >= 0)
        return source;
    std::vector<Field> fields;
    QStringList names;
    for (const Computed& c : t.computed) {
        auto field = in.fields(c.expression);
        if (!field)
            return Error{c.origin.where() + ": " + field.error().message};
        fields.push_back(*field);
        names << c.name;
    }
    std::vector<Values> values(source->rowCount());
    for (int row = 0; row < source->rowCount(); ++row) {
        auto lookup = [&](const QString& name) -> std::optional<Value> {
            if (int column = source->columnIndex(name); column >= 0)
                return source->value(row, column);
            // values[row] grows while the row is worked out, so a column sees those declared
            // before it; a later one falls through to the variables.
            for (size_t i = 0; i < values[row].size(); ++i)
                if (t.computed[i].name.toUpper() == name)
                    return values[row][i];
            return in.variables ? in.variables(name) : std::nullopt;
        };
        for (size_t i = 0; i < fields.size(); ++i) {
            auto value = fields[i](lookup);
            if (!value)
                return Error{t.computed[i].origin.where() + ": " + value.error().message};
            values[row].push_back(*value);
        }
    }
    return std::shared_ptr<const DataSource>(
        std::make_shared<ComputedSource>(source, names, std::move(values)));
}

Result<Document> run(const Template& plantilla, const Inputs& inputs)
{
    return Engine(plantilla, inputs).run();
}

// Negative decimals mean as many as the number itself has, without grouping. blankZero looks at
// the value before rounding, so 0.004 with two decimals is still printed.
QString shown(const Value& value, int decimals, bool blankZero)
{
    switch (value.type()) {
    case Value::Type::Number: {
        const Decimal number = value.toNumber();
        if (blankZero && number == Decimal())
            return {};
        if (decimals >= 0)
            return NumberFormat{}.format(number.rounded(decimals), decimals);
        return NumberFormat{}.ungrouped().format(number, number.decimals());
    }
    case Value::Type::Date: return value.toDate().toString();
    case Value::Type::Logical: return value.toLogical() ? "Sí" : "No";
    case Value::Type::Text: break;
    }
    return value.toText();
}

} // namespace tavorix::report
