#pragma once

#include "platform/values/result.h"

#include <QStringList>

#include <vector>

namespace tavorix {

/// The rows of a comma-separated text in UTF-8: quoted fields may hold commas, quotes written twice and line
/// breaks. Blank lines are skipped.
Result<std::vector<QStringList>> leerCsv(const QByteArray& contenido);

} // namespace tavorix
