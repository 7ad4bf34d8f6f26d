#pragma once

#include "platform/values/decimal.h"
#include "platform/values/result.h"

#include <QHash>
#include <QStringList>

namespace tavorix {

/// The kinds of tariff whose stored formulas share a set of operands.
enum class FamiliaFormula {
    Honorarios, ///< fees and quota tariffs (hono_tab, cuota_ip)
    Codigos,    ///< tariffs by codes (t_hono_t)
    Seguro,     ///< insurance premiums (seguro_t)
};

/// The operands of a family, as the buttons name them ("A", "Fa", "PEM").
const QStringList& operandosDeFormula(FamiliaFormula familia);

/// Whether the text is an arithmetic formula (numbers, + - * /, parentheses) over operands of the family
/// alone, written "m._A", "M._a" or "_A". An empty text is not. Nothing is evaluated, so a division by an
/// operand that may be 0 is valid.
bool formulaValida(const QString& texto, FamiliaFormula familia);

/// The value of the formula with each operand given its value (by operand name, in any letter case; a
/// missing one counts as 0). An empty formula is worth 0; one that is not valid, or divides by zero, is
/// refused.
Result<Decimal> evaluarFormula(const QString& texto, FamiliaFormula familia,
                               const QHash<QString, Decimal>& valores);

/// What the number button of a formula generator inserts: a whole number without decimals, any other
/// rounded to two ("12", "12.50").
QString numeroParaFormula(Decimal numero);

} // namespace tavorix
