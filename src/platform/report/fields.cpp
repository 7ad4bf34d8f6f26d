#include "platform/report/fields.h"

namespace tavorix::report {
namespace {

// A small reader of field texts: names, quoted texts, numbers and "+", which joins texts and adds
// numbers. It covers what listings need until the shared evaluator takes its place.
struct Term {
    enum class Kind { Name, Literal } kind;
    QString name;
    Value literal;
};

Result<std::vector<Term>> read(const QString& text)
{
    std::vector<Term> terms;
    int i = 0;
    const int n = int(text.size());
    auto skip = [&] {
        while (i < n && text[i].isSpace())
            ++i;
    };
    for (;;) {
        skip();
        if (i >= n)
            return Error{"falta un término en \"" + text + "\""};
        const QChar c = text[i];
        if (c == '"' || c == '\'') {
            const int end = int(text.indexOf(c, i + 1));
            if (end < 0)
                return Error{"falta una comilla de cierre en \"" + text + "\""};
            terms.push_back({Term::Kind::Literal, {}, Value(text.mid(i + 1, end - i - 1))});
            i = end + 1;
        } else if (c.isDigit()) {
            const int start = i;
            while (i < n && (text[i].isDigit() || text[i] == '.'))
                ++i;
            auto number = Decimal::parse(QStringView(text).mid(start, i - start));
            if (!number)
                return Error{"número no válido en \"" + text + "\""};
            terms.push_back({Term::Kind::Literal, {}, Value(*number)});
        } else if (c.isLetter() || c == '_') {
            const int start = i;
            while (i < n && (text[i].isLetterOrNumber() || text[i] == '_' || text[i] == '.'))
                ++i;
            QString name = text.mid(start, i - start).toUpper();
            if (name.startsWith("M."))
                name = name.mid(2);
            terms.push_back({Term::Kind::Name, name, {}});
        } else {
            return Error{"expresión no válida: \"" + text + "\""};
        }
        skip();
        if (i >= n)
            return terms;
        if (text[i] != '+')
            return Error{"expresión no válida: \"" + text + "\""};
        ++i;
    }
}

} // namespace

FieldCompiler expressionFields()
{
    return [](const QString& text) -> Result<Field> {
        auto terms = read(text);
        if (!terms)
            return terms.error();
        return Field([terms = *terms](const Resolver& names) -> Result<Value> {
            std::optional<Value> sum;
            for (const Term& term : terms) {
                std::optional<Value> value = term.kind == Term::Kind::Literal ? term.literal : names(term.name);
                if (!value)
                    return Error{"nombre desconocido: " + term.name};
                if (!sum)
                    sum = *value;
                else if (sum->type() == Value::Type::Number && value->type() == Value::Type::Number)
                    sum = Value(sum->toNumber() + value->toNumber());
                else
                    sum = Value(sum->toText() + value->toText());
            }
            return *sum;
        });
    };
}

} // namespace tavorix::report
