#pragma once

#include "platform/db/table.h"
#include "platform/expr/expression.h"

namespace tavorix::copias {

/// The condition of a row of `archivos`: which rows of its table an import replaces, as an expression on
/// the fields of that table (`anio >= 2004 AND tipo = "A"`). It is evaluated the same way on the rows that
/// are removed and on those brought in.
class Condicion {
public:
    /// Refused when it is malformed or names anything but fields of the table.
    static Result<Condicion> leer(const QString& texto, const Table& tabla);

    /// Whether the row, given as values of these fields, meets it.
    Result<bool> cumple(const std::vector<const FieldBase*>& campos, const Values& valores) const;

private:
    Condicion(expr::Expression expresion, const Table& tabla) : expresion_(std::move(expresion)), tabla_(&tabla)
    {}
    expr::Expression expresion_;
    const Table* tabla_;
};

} // namespace tavorix::copias
