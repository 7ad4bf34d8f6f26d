#pragma once

#include "prgs/tarifas/tarifa.h"

#include <QString>

#include <map>
#include <optional>

/// A tariff's stored formula as its calculators use it: checked against its family's operands and
/// evaluated by the one evaluator of stored expressions.
namespace tavorix::tarifas {

/// Values of the operands, by their names in capitals ("A", "FA", "PEM"). An operand not given is worth 0.
using Valores = std::map<QString, Decimal>;

/// Follows the grammar and names only operands of the family. An empty formula is not valid.
bool formulaValida(const QString& formula, Familia familia);

/// Whether the valid formula names that operand (given in capitals), in whatever letter case it is written.
bool usaOperando(const QString& formula, Familia familia, const QString& operando);

/// The value of a formula of the family; an empty formula is worth 0. A formula that is not valid, or
/// that divides by zero, gives no value.
std::optional<Decimal> evaluarFormula(const QString& formula, Familia familia, const Valores& valores);

/// The text that the number button of the generators inserts: "3", or "12.50" for 12.5.
QString textoNumero(Decimal numero);

} // namespace tavorix::tarifas
