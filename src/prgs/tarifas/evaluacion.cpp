/*
 * Connects the tariff families with the shared formula evaluator: each call translates the family
 * into its operand set and passes the text on, and evaluation errors are reduced to an empty
 * result.
 */
#include "prgs/tarifas/evaluacion.h"

#include "platform/expr/expression.h"
#include "prgs/tarifas/formula.h"

namespace tavorix::tarifas {
namespace {

FamiliaFormula familiaDe(Familia familia)
{
    // Honorarios and Cuota both fall to the default, as they share one set of operands.
    switch (familia) {
    case Familia::Codigos: return FamiliaFormula::Codigos;
    case Familia::Prima: return FamiliaFormula::Seguro;
    default: return FamiliaFormula::Honorarios;
    }
}

} // namespace

bool formulaValida(const QString& formula, Familia familia)
{
    return tavorix::formulaValida(formula, familiaDe(familia));
}

bool usaOperando(const QString& formula, Familia familia, const QString& operando)
{
    if (!formulaValida(formula, familia))
        return false;
    // An operand may be written with or without the M. prefix, so both spellings are looked for.
    const auto expresion = expr::Expression::parse(formula, expr::Syntax::arithmetic());
    return expresion &&
           (expresion->names().contains("M._" + operando) || expresion->names().contains("_" + operando));
}

std::optional<Decimal> evaluarFormula(const QString& formula, Familia familia, const Valores& valores)
{
    QHash<QString, Decimal> dados;
    for (const auto& [nombre, valor] : valores)
        dados.insert(nombre, valor);
    const Result<Decimal> valor = tavorix::evaluarFormula(formula, familiaDe(familia), dados);
    // The reason is dropped here: an unknown operand and a division by zero look the same to the
    // caller.
    if (!valor)
        return std::nullopt;
    return *valor;
}

QString textoNumero(Decimal numero)
{
    // Whole numbers are limited to 12 characters; those with decimals are passed on as they come.
    const QString texto = numeroParaFormula(numero);
    return numero.isWhole() ? texto.left(12) : texto;
}

} // namespace tavorix::tarifas
