#pragma once

#include "platform/values/result.h"
#include "platform/values/value.h"

#include <QHash>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

/// The one evaluator of stored expressions: tariff formulas, contract macros, report fields and import
/// conditions. A text is parsed once into a tree and evaluated as often as needed. It reaches nothing but
/// the names and the pure functions that each use hands it, so a stored text can never act as a program.
///
///     expr::Functions funciones;
///     funciones.add("REDONDEA", 2, 2, [](std::span<const Value> a) -> Result<Value> {
///         return Value(a[0].toNumber().rounded(a[1].toNumber().toInt()));
///     });
///     expr::Variables datos;
///     datos.set("m._A", 12).set("m._B", Decimal::parse("1.5").value());
///     auto formula = expr::Expression::parse("(m._A + 3) * m._B", expr::Syntax::arithmetic());
///     Result<Value> importe = formula ? formula->evaluate({datos, nullptr}) : Result<Value>(formula.error());
///
/// The language, with every part optional through `Syntax`:
/// - numbers `12`, `12.50` (always a point); texts `"..."` or `'...'`; `.T.` `.F.`; dates `{^2024-07-03}`,
/// `{}`;
/// - names: a letter or "_" and then letters, digits and "_", with dotted parts (`m._A`, `vrencargos.pem`);
///   letter case is ignored;
/// - `+ - * /` on numbers (exact decimals), `+` joins texts, a date plus or minus days, a date minus a date;
/// - comparisons `= == <> != # < <= > >=` and `$` (the left text occurs in the right one);
/// - `.AND. .OR. .NOT. AND OR NOT !`, which only evaluate what they need;
/// - calls `NAME(a, b)` of the listed functions, and `IIF(condition, then, else)`, which evaluates one branch.
/// "*" and "/" bind tighter than "+" and "-", comparisons looser, then NOT, AND and OR; one level applies
/// from left to right.
///
/// A malformed text, an unknown name or function, a wrong type, a division by zero, an overflow or too deep
/// a nesting gives an `Error` whose message can be shown to the user as it stands.
namespace tavorix::expr {

/// Which parts of the language a use accepts.
struct Syntax {
    bool texts = true; ///< text literals and text operators
    bool logic = true; ///< logical literals, comparisons, AND, OR, NOT, IIF
    bool dates = true; ///< date literals
    bool calls = true; ///< function calls
    /// Numbers, names, + - * / and parentheses: nothing else.
    static constexpr Syntax arithmetic() { return {false, false, false, false}; }
};

/// Gives the value of a name, handed over in capitals; nothing for a name it does not know. It may throw a
/// Failure to refuse with a message of its own (a table that is not open, say).
using Resolver = std::function<std::optional<Value>(const QString& name)>;

/// A pure function: the arguments, already evaluated and counted, in; a value or a refusal out.
using Function = std::function<Result<Value>(std::span<const Value> arguments)>;

/// The hash of the tables of names below: FNV-1a over the name's code units. Qt's own string hash mixes with
/// the processor's AES instructions, which on some machines cost hundreds of nanoseconds for a short name,
/// more than the arithmetic of a whole formula; a name is looked up at every step that reads it.
struct NameHash {
    std::size_t operator()(const QString& name) const noexcept
    {
        std::uint64_t hash = 14695981039346656037ull;
        for (const QChar c : name)
            hash = (hash ^ c.unicode()) * 1099511628211ull;
        return static_cast<std::size_t>(hash);
    }
};

/// The functions a use lets its expressions call, found without regard to case.
class Functions {
public:
    Functions& add(const QString& name, int minArguments, int maxArguments, Function body);

    struct Entry {
        int minArguments;
        int maxArguments;
        Function body;
    };
    const Entry* find(const QString& capitalName) const;

private:
    std::unordered_map<QString, Entry, NameHash> entries_;
};

/// A table of names and values, found without regard to case.
class Variables {
public:
    Variables& set(const QString& name, const Value& value);
    const Value* find(const QString& capitalName) const;

private:
    std::unordered_map<QString, Value, NameHash> values_;
};

/// What one evaluation may reach.
struct Scope {
    Scope(const Variables& variables, const Functions* functions = nullptr);
    Scope(Resolver names, const Functions* functions = nullptr);

    Resolver names;
    const Variables* variables = nullptr; ///< looked up directly, without the cost of a call
    const Functions* functions = nullptr;
};

struct Node;

/// A parsed expression. Copies share the tree, which never changes.
class Expression {
public:
    static constexpr int maxDepth = 200;

    /// Reads `text`; a blank text is refused like any other malformed one.
    static Result<Expression> parse(const QString& text, const Syntax& syntax = {});

    Result<Value> evaluate(const Scope& scope) const;

    QString text() const { return text_; }
    QStringList names() const { return names_; }         ///< every name it refers to, in capitals, once
    QStringList functions() const { return functions_; } ///< every function it calls, in capitals, once

private:
    friend class Parser;
    QString text_;
    QStringList names_;
    QStringList functions_;
    std::shared_ptr<const Node> root_;
};

} // namespace tavorix::expr
