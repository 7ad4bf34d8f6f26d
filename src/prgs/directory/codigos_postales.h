#pragma once

#include "platform/db/database.h"

#include <optional>
#include <vector>

namespace tavorix {

/// One locality found by the postal-code search, with its province's name.
struct Localidad {
    QString poblacion;
    QString musaat; ///< the municipality's code; blank for a place that is not a municipality
    QString provincia;
    QString cp;
    bool operator==(const Localidad&) const = default;
};

/// The locality text as the table stores names: trimmed, in capitals, the acute vowels plain, without a
/// leading article ("LOS PINOS" is sought as "PINOS") nor one in brackets ("LA ALDEA (LA)" as "ALDEA").
/// Texts of four characters or fewer are kept whole.
QString prepararLocalidad(const QString& texto);

/// The localities of exactly that postal code, in postal-code order.
std::vector<Localidad> localidadesDelCodigo(Database& db, const QString& codigo);

/// The localities whose name holds `texto` (already prepared), in postal-code order; with `provincia`, only
/// those of that province. An empty text finds nothing.
std::vector<Localidad> localidadesConNombre(Database& db, const QString& texto,
                                            std::optional<int> provincia = std::nullopt);

/// Whether any locality at all holds the text, whatever its province.
bool hayLocalidadConNombre(Database& db, const QString& texto);

} // namespace tavorix
