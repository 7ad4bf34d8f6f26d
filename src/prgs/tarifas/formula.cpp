/*
 * Parses a stored formula, checks that its names are operands of the family, and evaluates it with
 * the values given. Validation and evaluation both go through analizar, so a formula that passes
 * one check passes the other; a blank text is the exception, invalid as a formula but worth 0.
 * Operand names are compared without regard to case.
 */
#include "prgs/tarifas/formula.h"

#include "platform/expr/expression.h"

namespace tavorix {

namespace {

/// The operand a name of the formula stands for, in capitals, or nothing when it names none.
std::optional<QString> operando(QString nombre)
{
    // "M._KA" loses its prefix and then its underscore, giving "KA". A lone "_" or a name with a
    // further dot, such as "_A.B", is no operand.
    if (nombre.startsWith(u"M."))
        nombre.remove(0, 2);
    if (!nombre.startsWith(u'_') || nombre.size() < 2 || nombre.contains(u'.'))
        return std::nullopt;
    return nombre.mid(1);
}

bool esDeLaFamilia(const QString& nombre, FamiliaFormula familia)
{
    const std::optional<QString> cual = operando(nombre);
    return cual && operandosDeFormula(familia).contains(*cual, Qt::CaseInsensitive);
}

Result<expr::Expression> analizar(const QString& texto, FamiliaFormula familia)
{
    auto expresion = expr::Expression::parse(texto, expr::Syntax::arithmetic());
    if (!expresion)
        return expresion.error();
    // The first unknown name ends the check and is the one shown in the message.
    for (const QString& nombre : expresion->names())
        if (!esDeLaFamilia(nombre, familia))
            return Error{QStringLiteral("La fórmula usa un operando desconocido: %1").arg(nombre)};
    return expresion;
}

} // namespace

const QStringList& operandosDeFormula(FamiliaFormula familia)
{
    // The lists are static because the function returns a reference to them.
    static const QStringList honorarios{"A",  "B",  "C",  "D",    "E",  "Fa", "Ca",
                                        "Ci", "CC", "KA", "KPEM", "KB", "KE"};
    static const QStringList codigos{"A",  "B",  "C",  "PEM", "E1", "E2", "CC",
                                     "Fa", "Ca", "Ci", "KA",  "KB", "KE"};
    static const QStringList seguro{"A", "B", "E", "G", "PEM", "fijo", "porc"};
    switch (familia) {
    case FamiliaFormula::Honorarios: return honorarios;
    case FamiliaFormula::Codigos: return codigos;
    default: return seguro;
    }
}

bool formulaValida(const QString& texto, FamiliaFormula familia)
{
    return bool(analizar(texto, familia));
}

Result<Decimal> evaluarFormula(const QString& texto, FamiliaFormula familia,
                               const QHash<QString, Decimal>& valores)
{
    // This has to come before analizar, which does not accept an empty text.
    if (texto.trimmed().isEmpty())
        return Decimal(0);
    const auto expresion = analizar(texto, familia);
    if (!expresion)
        return expresion.error();
    // Keys are raised to capitals to meet the names of the formula: a value given as "Fa" is found
    // for "_FA".
    QHash<QString, Decimal> capitales;
    for (auto i = valores.cbegin(); i != valores.cend(); ++i)
        capitales.insert(i.key().toUpper(), i.value());
    const expr::Scope scope([&](const QString& nombre) -> std::optional<Value> {
        // An operand without a value reads as 0, so dividing by it makes the evaluation fail.
        return Value(capitales.value(operando(nombre).value_or(QString())));
    });
    const Result<Value> valor = expresion->evaluate(scope);
    if (!valor)
        return valor.error();
    return valor->toNumber();
}

QString numeroParaFormula(Decimal numero)
{
    return numero.isWhole() ? numero.toString(0) : numero.rounded(2).toString(2);
}

} // namespace tavorix
