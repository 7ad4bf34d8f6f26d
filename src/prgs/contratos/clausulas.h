#pragma once

#include "platform/db/database.h"

namespace tavorix {

/// The clauses of a model of one kind ("D" declarations, "E" stipulations) in their order.
Records clausulasDe(Database& db, const QString& modelo, const QString& tipo);

/// Gives the clauses of a model and kind the positions 1, 2, 3... in the order of the row keys listed. The
/// list must name every clause of that model and kind once, as the ordering dialog shows them; otherwise
/// nothing changes and the answer is "ERROR al establecer el orden".
[[nodiscard]] Status reordenarClausulas(Database& db, const QString& modelo, const QString& tipo,
                                        const std::vector<qint64>& filas);

/// A clause as the preview shows it: every placeholder of the table replaced by its sample value in
/// capitals, and {TIPO_CONTRATO} by the model's title in capitals. Unknown placeholders stay as written.
QString simulacionDeClausula(Database& db, const QString& texto, const QString& tipoContrato);

/// "{" + name + "}" for the placeholder list of the clause editor.
QString marcaDe(const QString& nombre);

} // namespace tavorix
