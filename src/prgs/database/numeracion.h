#pragma once

#include "platform/db/database.h"

namespace tavorix {

/// The largest record code: keys are five digits filled with zeros.
inline constexpr int codigoMaximo = 99999;

/// The text read as a code, written back as digits filled with zeros to the width: "12" and "12b" are
/// "00012"; a text that begins with a letter reads as 0.
QString normalizarCodigo(QStringView texto, int ancho);

/// The text read as a code of that key: a text key is filled with zeros to its width, a numeric key is the
/// plain number ("0012" is "12").
QString normalizarCodigo(QStringView texto, const FieldBase& clave);

/// The highest code of the key's table plus one: for a text key as digits filled with zeros to its width, for
/// a numeric key the plain number; or, past the largest code, the words in which every numbering says that
/// its list is full.
Result<QString> siguienteCodigo(Database& db, const FieldBase& clave);

/// Whether another row than `excepto` (a row key; 0 for none) holds that code.
bool codigoOcupado(Database& db, const FieldBase& clave, const QString& codigo, qint64 excepto = 0);

} // namespace tavorix
