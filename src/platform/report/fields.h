#pragma once

#include "platform/values/result.h"
#include "platform/values/value.h"

#include <functional>
#include <optional>

namespace tavorix::report {

/// Gives the value of a name, handed over in capitals; nothing for a name it does not know.
using Resolver = std::function<std::optional<Value>(const QString& name)>;

/// A compiled field: evaluated once for every row it prints on.
using Field = std::function<Result<Value>(const Resolver& names)>;

/// Turns the text of a field into something that can be evaluated, or says why it cannot.
using FieldCompiler = std::function<Result<Field>(const QString& text)>;

/// The stored-expression language, with the functions that templates may call.
FieldCompiler expressionFields();

} // namespace tavorix::report
