#pragma once

#include "platform/values/result.h"

#include <optional>
#include <utility>
#include <vector>

namespace tavorix::variables {

// A small file of named values, one `name=value` a line, as the folder choice and the installation state
// are kept. Values are one line each; line breaks and backslashes are escaped.

using Lista = std::vector<std::pair<QString, QString>>;

/// A value as it is written on its line: backslashes, line feeds and carriage returns escaped.
QString escapar(const QString& texto);
/// The value a written line holds.
QString desescapar(const QString& escrito);

/// None when the file is missing or cannot be read.
std::optional<Lista> leer(const QString& ruta);

/// Replaces the file whole, also when it held these values already: its date tells when it was last saved.
[[nodiscard]] Status escribir(const QString& ruta, const Lista& variables);

/// The value of the name, or `porDefecto` when the list has none.
QString valor(const Lista& lista, const QString& nombre, const QString& porDefecto = {});

/// "1" and ".T." count as true; anything else, or a missing name, as `porDefecto` when it is not "0"/".F.".
bool logico(const Lista& lista, const QString& nombre, bool porDefecto = false);

} // namespace tavorix::variables
