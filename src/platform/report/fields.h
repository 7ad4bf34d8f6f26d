#pragma once

#include "platform/expr/expression.h"
#include "platform/values/result.h"
#include "platform/values/value.h"

#include <functional>
#include <memory>
#include <optional>

namespace tavorix::report {

/// Gives the value of a name, handed over in capitals; nothing for a name it does not know.
using Resolver = expr::Resolver;

/// A compiled field: evaluated once for every row it prints on.
using Field = std::function<Result<Value>(const Resolver& names)>;

/// Turns the text of a field into something that can be evaluated, or says why it cannot.
using FieldCompiler = std::function<Result<Field>(const QString& text)>;

/// Adds what every template may call: STR, ALLTRIM, TRIM, LTRIM, UPPER, LOWER, EMPTY, LEFT, RIGHT,
/// PADL, PADR, DTOC, YEAR, MONTH, DAY and ROUND.
void addReportFunctions(expr::Functions& functions);

/// Fields as stored expressions, calling the report functions and whatever else `functions` holds.
FieldCompiler expressionFields(std::shared_ptr<const expr::Functions> functions = nullptr);

} // namespace tavorix::report
