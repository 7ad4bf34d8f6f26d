#pragma once

#include "platform/values/result.h"
#include "prgs/tarifas/tarifa.h"

#include <QStringList>

#include <map>

/// The stored formula of a tariff: arithmetic over the operands of its family, never run as code.
/// Operands are written "m._A"; the prefix may be left out and letters count in either case.
namespace tavorix::tarifas {

/// The operands of a family, by their names in capitals: "A", "FA", "PEM", "FIJO"...
const QStringList& operandos(Familia familia);

/// Values of the operands, by their names in capitals. An operand that is not given is worth 0.
using Valores = std::map<QString, Decimal>;

/// Follows the grammar and names only operands of the family. An empty formula is not valid.
bool formulaValida(const QString& formula, Familia familia);

/// Whether the parsed formula names that operand (in capitals).
bool usaOperando(const QString& formula, Familia familia, const QString& operando);

/// The value of a formula of the family; an empty formula is worth 0. A formula that is not valid, or
/// that divides by zero, gives no value.
std::optional<Decimal> evaluarFormula(const QString& formula, Familia familia, const Valores& valores);

/// The text that the number button of the generators inserts: "3", or "12.50" for 12.5.
QString textoNumero(Decimal numero);

} // namespace tavorix::tarifas
