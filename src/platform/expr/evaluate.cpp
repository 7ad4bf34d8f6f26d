/*
 * Computes the value of a parsed expression by walking its tree recursively against the names and
 * functions of a Scope. Expression::evaluate() is the way in: it starts an Evaluator at the root,
 * and operands are computed before the operators that join them, except where AND, OR or IIF skip
 * some. Inside the walk a refusal travels as a Failure exception, so the helpers need not pass
 * errors up by hand; evaluate() turns it into an Error at the end.
 */
#include "platform/expr/expression.h"
#include "platform/expr/node.h"
#include "platform/values/text.h"

namespace tavorix::expr {

namespace {

using Kind = Node::Kind;
using Type = Value::Type;

[[noreturn]] void refuse(const QString& message)
{
    throw Failure(message);
}

[[noreturn]] void mismatch()
{
    refuse(QStringLiteral("Tipos de datos incompatibles en la expresión"));
}

// Nothing is converted on the way: the text "12" in a multiplication is refused, not read as 12.
Decimal number(const Value& value)
{
    if (value.type() != Type::Number)
        mismatch();
    return value.toNumber();
}

bool logical(const Value& value)
{
    if (value.type() != Type::Logical)
        mismatch();
    return value.toLogical();
}

class Evaluator {
public:
    explicit Evaluator(const Scope& scope) : scope_(scope) {}

    Value operator()(const Node& node) const
    {
        switch (node.kind) {
        case Kind::Constant: return node.constant;
        case Kind::Name: return name(node.name);
        case Kind::Call: return call(node);
        // Operand 0 is the condition, 1 the value when true and 2 the value when false. Only the
        // chosen one is evaluated, so IIF(n = 0, 0, 10 / n) does not divide by zero.
        case Kind::Iif: return (*this)(node.operands[logical((*this)(node.operands[0])) ? 1 : 2]);
        case Kind::Negate: return -number((*this)(node.operands[0]));
        case Kind::Not: return !logical((*this)(node.operands[0]));
        default: return chain(node); // every other operator stands in a chain
        }
    }

private:
    /// Left to right. AND stops at the first false operand and OR at the first true one, unread the rest.
    Value chain(const Node& node) const
    {
        // There is one operand more than there are steps, and step i joins the result so far with
        // operand i + 1. For 10 - 4 - 3 the result goes 10, 6, 3.
        Value result = (*this)(node.operands[0]);
        for (std::size_t step = 0; step < node.steps.size(); ++step) {
            const Kind kind = node.steps[step];
            if (kind == Kind::And || kind == Kind::Or) {
                // A true result decides OR and a false one decides AND. Returning drops every
                // later step of the chain, which holds only while AND and OR stand in separate
                // nodes. Since logical() checks the type first, a number on the left is refused
                // even here.
                const bool decided = logical(result) == (kind == Kind::Or);
                if (decided)
                    return result;
                result = logical((*this)(node.operands[step + 1]));
                continue;
            }
            result = binary(kind, result, (*this)(node.operands[step + 1]));
        }
        return result;
    }

    // Variables come before the resolver, so a name known to both takes its value from the
    // variables.
    Value name(const QString& name) const
    {
        if (scope_.variables)
            if (const Value* value = scope_.variables->find(name))
                return *value;
        if (scope_.names)
            if (std::optional<Value> value = scope_.names(name))
                return std::move(*value);
        refuse(QStringLiteral("Nombre desconocido en la expresión: %1").arg(name));
    }

    Value call(const Node& node) const
    {
        const Functions::Entry* function = scope_.functions ? scope_.functions->find(node.name) : nullptr;
        if (!function)
            refuse(QStringLiteral("Función desconocida en la expresión: %1()").arg(node.name));
        // Checked before any argument is evaluated, so a function body may index its arguments up
        // to its declared minimum without looking at their count.
        const auto count = static_cast<int>(node.operands.size());
        if (count < function->minArguments || count > function->maxArguments)
            refuse(QStringLiteral("Número de argumentos incorrecto en %1()").arg(node.name));
        Values arguments;
        arguments.reserve(node.operands.size());
        for (const Node& operand : node.operands)
            arguments.push_back((*this)(operand));
        Result<Value> result = function->body(arguments);
        // The function's own refusal is rethrown as a Failure, and its message reaches the caller
        // of evaluate() unchanged.
        if (!result)
            refuse(result.error().message);
        return std::move(*result);
    }

    static Value binary(Kind kind, const Value& a, const Value& b)
    {
        switch (kind) {
        case Kind::Add: return add(a, b);
        case Kind::Subtract: return subtract(a, b);
        case Kind::Multiply: return number(a) * number(b);
        case Kind::Divide: {
            // Both types are checked before the zero test, so a text divided by 0 is reported as a
            // wrong type.
            const Decimal divisor = number(b);
            const Decimal dividend = number(a);
            if (divisor.isZero())
                refuse(QStringLiteral("División por cero en la expresión"));
            return dividend / divisor;
        }
        case Kind::Within:
            if (a.type() != Type::Text || b.type() != Type::Text)
                mismatch();
            // Letter case counts, and an empty left text is found in any right one.
            return b.toText().contains(a.toText());
        default: return comparison(kind, a, b);
        }
    }

    static Value add(const Value& a, const Value& b)
    {
        if (a.type() == Type::Number && b.type() == Type::Number)
            return a.toNumber() + b.toNumber();
        if (a.type() == Type::Text && b.type() == Type::Text)
            return a.toText() + b.toText();
        if (a.type() == Type::Date && b.type() == Type::Number)
            return shifted(a.toDate(), b.toNumber());
        if (a.type() == Type::Number && b.type() == Type::Date)
            return shifted(b.toDate(), a.toNumber());
        mismatch();
    }

    static Value subtract(const Value& a, const Value& b)
    {
        if (a.type() == Type::Date && b.type() == Type::Number)
            return shifted(a.toDate(), -b.toNumber());
        // The count is positive when the left date is the later: {^2024-07-03} - {^2024-07-01}
        // gives 2. With an empty date on either side there is no distance to count, and the result
        // is 0.
        if (a.type() == Type::Date && b.type() == Type::Date) {
            if (a.toDate().isEmpty() || b.toDate().isEmpty())
                return Decimal(0);
            return Decimal(b.toDate().daysTo(a.toDate()));
        }
        return number(a) - number(b);
    }

    static Value shifted(Date day, Decimal days)
    {
        // Half a day is refused even when the date is empty; an empty date moved by whole days
        // stays empty.
        if (!days.isWhole())
            mismatch();
        return day.isEmpty() ? day : day.addDays(days.toInt64());
    }

    static Value comparison(Kind kind, const Value& a, const Value& b)
    {
        if (a.type() != b.type())
            mismatch();
        // Decided before any trimming, so == sees trailing blanks that = ignores.
        if (kind == Kind::Exact)
            return a == b;
        std::weak_ordering order = std::weak_ordering::equivalent;
        if (a.type() == Type::Text) {
            // Stored texts carry no trailing blanks; a typed constant may.
            const QString left = withoutTrailingBlanks(a.toText());
            const QString right = withoutTrailingBlanks(b.toText());
            // Equality rests on the characters themselves, not on the order that compare() gives.
            // "ab " = "ab" is true and "ab " <> "ab" is false.
            if (kind == Kind::Equal || kind == Kind::Different)
                return (left == right) == (kind == Kind::Equal);
            order = compare(Value(left), Value(right));
        } else {
            order = compare(a, b);
        }
        switch (kind) {
        case Kind::Equal: return order == 0;
        case Kind::Different: return order != 0;
        case Kind::Less: return order < 0;
        case Kind::LessOrEqual: return order <= 0;
        case Kind::Greater: return order > 0;
        // Stands for >=. An operator added to Kind without a case in chain(), binary() or here
        // would end up on this line and act as >=.
        default: return order >= 0;
        }
    }

    const Scope& scope_;
};

} // namespace

Result<Value> Expression::evaluate(const Scope& scope) const
{
    // An Expression that did not come from parse() has no tree.
    if (!root_)
        return Error{QStringLiteral("Expresión vacía")};
    // Failures thrown by the scope's resolver or by a function body are caught here as well;
    // exceptions of unrelated types pass through to the caller.
    try {
        return Evaluator(scope)(*root_);
    } catch (const ArithmeticError&) {
        return Error{QStringLiteral("Resultado fuera de límites en la expresión")};
    } catch (const Failure& refusal) {
        return Error{refusal.message()};
    }
}

} // namespace tavorix::expr
