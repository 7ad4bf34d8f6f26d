#pragma once

#include "platform/db/database.h"

#include <optional>
#include <vector>

namespace tavorix {

/// A college that the directory cards offer: those of the region, by number.
struct ColegioOfrecido {
    QString nombre;
    int codigo = 0;
};

std::vector<ColegioOfrecido> colegiosOfrecidos(Database& db);

/// The number of the offered college of that name; none when the name is not among them.
std::optional<int> codigoDeColegio(const std::vector<ColegioOfrecido>& colegios, const QString& nombre);

} // namespace tavorix
