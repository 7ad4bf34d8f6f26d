#pragma once

#include "platform/db/table.h"
#include "platform/values/result.h"

namespace tavorix::copias {

/// The condition of a row of `archivos`: which rows of its table an import replaces. It names fields of
/// that table and is evaluated the same way on the rows that are removed and on those brought in.
class Condicion {
public:
    static Result<Condicion> leer(const QString& texto, const Table& tabla);

    /// Whether the row, given as values of these fields, meets it.
    Result<bool> cumple(const std::vector<const FieldBase*>& campos, const Values& valores) const;

private:
    QString texto_;
};

} // namespace tavorix::copias
