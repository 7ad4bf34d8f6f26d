/*
 * Builds the table of functions that template fields may call, and compiles field texts against
 * it. expressionFields returns a compiler; the compiler parses a text once and returns a field,
 * which evaluates the parsed expression with the names it is given. Fields from one compiler share
 * one table.
 */
#include "platform/report/fields.h"

#include "platform/report/engine.h"

namespace tavorix::report {

void addReportFunctions(expr::Functions& f)
{
    using Arguments = std::span<const Value>;
    // Captured by value below, because the stored functions outlive this call.
    auto text = [](Arguments a, int i) { return a[i].toText(); };
    f.add("STR", 1, 2, [](Arguments a) -> Result<Value> {
        return Value(shown(a[0], a.size() > 1 ? a[1].toNumber().toInt() : -1));
    });
    f.add("ALLTRIM", 1, 1, [text](Arguments a) -> Result<Value> { return Value(text(a, 0).trimmed()); });
    f.add("TRIM", 1, 1, [text](Arguments a) -> Result<Value> {
        QString t = text(a, 0);
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        return Value(t);
    });
    f.add("LTRIM", 1, 1, [text](Arguments a) -> Result<Value> {
        QString t = text(a, 0);
        int start = 0;
        while (start < t.size() && t[start].isSpace())
            ++start;
        return Value(t.mid(start));
    });
    f.add("UPPER", 1, 1, [text](Arguments a) -> Result<Value> { return Value(text(a, 0).toUpper()); });
    f.add("LOWER", 1, 1, [text](Arguments a) -> Result<Value> { return Value(text(a, 0).toLower()); });
    f.add("EMPTY", 1, 1, [](Arguments a) -> Result<Value> {
        // Text made up only of spaces counts as empty; other types go by isBlank.
        return Value(a[0].type() == Value::Type::Text ? a[0].toText().trimmed().isEmpty() : a[0].isBlank());
    });
    f.add("LEFT", 2, 2, [text](Arguments a) -> Result<Value> {
        // Qt's left and right give the whole string for a negative length, so the length is held
        // at 0 or more: LEFT of abc with -1 gives no text.
        return Value(text(a, 0).left(std::max(0, a[1].toNumber().toInt())));
    });
    f.add("RIGHT", 2, 2, [text](Arguments a) -> Result<Value> {
        return Value(text(a, 0).right(std::max(0, a[1].toNumber().toInt())));
    });
    f.add("PADL", 2, 3, [text](Arguments a) -> Result<Value> {
        const QChar fill = a.size() > 2 && !text(a, 2).isEmpty() ? text(a, 2)[0] : QChar(' ');
        const int width = std::clamp(a[1].toNumber().toInt(), 0, 1000);
        // The final true also cuts: a value shown as 12345 at width 3 gives 123, keeping the left
        // end. With 0 as fill, one shown as 7 gives 007.
        return Value(shown(a[0]).rightJustified(width, fill, true));
    });
    f.add("PADR", 2, 3, [text](Arguments a) -> Result<Value> {
        const QChar fill = a.size() > 2 && !text(a, 2).isEmpty() ? text(a, 2)[0] : QChar(' ');
        const int width = std::clamp(a[1].toNumber().toInt(), 0, 1000);
        return Value(shown(a[0]).leftJustified(width, fill, true));
    });
    f.add("DTOC", 1, 1, [](Arguments a) -> Result<Value> { return Value(a[0].toDate().toString()); });
    f.add("YEAR", 1, 1, [](Arguments a) -> Result<Value> { return Value(a[0].toDate().year()); });
    f.add("MONTH", 1, 1, [](Arguments a) -> Result<Value> { return Value(a[0].toDate().month()); });
    f.add("DAY", 1, 1, [](Arguments a) -> Result<Value> { return Value(a[0].toDate().day()); });
    f.add("ROUND", 2, 2, [](Arguments a) -> Result<Value> {
        return Value(a[0].toNumber().rounded(std::clamp(a[1].toNumber().toInt(), -12, 12)));
    });
}

FieldCompiler expressionFields(std::shared_ptr<const expr::Functions> functions)
{
    // A table handed in is used as it stands; the report functions are added only to the one made
    // here.
    if (!functions) {
        auto own = std::make_shared<expr::Functions>();
        addReportFunctions(*own);
        functions = own;
    }
    return [functions](const QString& text) -> Result<Field> {
        auto expression = expr::Expression::parse(text);
        if (!expression)
            return expression.error();
        // The scope takes a bare pointer, so the field holds its own share of the table and stays
        // usable after the compiler is gone.
        return Field([functions, e = *expression](const Resolver& names) {
            return e.evaluate(expr::Scope(names, functions.get()));
        });
    };
}

} // namespace tavorix::report
