#pragma once

#include "platform/report/data_source.h"
#include "platform/values/date.h"

namespace tavorix {

/// The rows a print takes: by a key, by a date range, by both or all. Values are compared as values and
/// never become part of a query's text.
struct FiltroFilas {
    QString campo;      ///< key field; empty when the key is not compared
    QString valor;      ///< compared with the whole stored value, character for character
    QString campoFecha; ///< date field; empty when no range applies
    Date desde, hasta;  ///< inclusive

    /// The first case that applies: key and fixed value; code and range; range; code; all rows.
    static FiltroFilas de(const QString& campo, const QString& fijo, std::optional<QString> codigo,
                          const QString& campoFecha, std::optional<std::pair<Date, Date>> rango);
};

/// The rows of `fuente` that the filter takes. A field it names must be a column of the source.
Result<std::shared_ptr<const report::DataSource>> filtrar(std::shared_ptr<const report::DataSource> fuente,
                                                          const FiltroFilas& filtro);

} // namespace tavorix
