#pragma once

#include "platform/values/number_format.h"
#include "platform/values/result.h"
#include "platform/values/value.h"

#include <QByteArray>

#include <functional>
#include <utility>
#include <vector>

namespace tavorix {

/// The text of the titled section of a memo: the lines after the last line holding "[#titulo]", up to the
/// next line holding "[#", joined with CR LF. A section with text gets a closing "." when it lacks one.
/// Empty when no line holds the title.
QString getMemo(const QString& memo, const QString& titulo);

/// A part of a full name: 1 the given name (with its trailing blank), 2 the first surname, 3 the second,
/// 0 the three trimmed and joined by blanks. A name without blanks comes back unchanged; another part
/// number gives nothing.
QString separarNombre(const QString& nombre, int seccion);

/// A number with thousands separators and exactly `decimales` decimals ("1.234.567,89"). A text is read for
/// the number it holds. More than 8 decimals are refused.
Result<QString> punteado(const Value& dato, int decimales, const NumberFormat& separadores);

/// How wide a text is, in average characters of the font it will be printed in.
using Medida = std::function<qreal(const QString&)>;

/// A paragraph wrapped into lines of at most `longitud` characters, each line that ends in a letter or a
/// comma widened at its blanks up to the target width (`longitud` times 1.15, or with `forzar` the widest
/// line's), each followed by CR LF. Without a measure every character counts as one.
QString justificar(const QString& texto, int longitud, bool forzar = false, const Medida& medida = {});

/// Single-byte text, each byte taken as the code point of its number, written as UTF-8.
QByteArray latin1ToUtf8(const QByteArray& texto);

bool tieneNumeros(QStringView texto);

/// "García;Juan" gives "Juan García". A text without ";" comes back trimmed.
QString titulo(const QString& campo);

/// The kinds of construction of the statistics, by code: "61" is "Naves".
const std::vector<std::pair<QString, QString>>& tiposDeConstruccion();

/// "61" gives "61.Naves"; an unknown or empty code gives nothing.
QString tipoConstruccion(const QString& codigo);

/// The smallest whole number not below it when it is above 0; 0 otherwise.
Decimal techoPositivo(Decimal numero);

/// The text in quotes for a command line: double quotes, or single ones when `comprobar` and it holds a
/// double quote. With `soloConBlancos` a text without blanks is left alone; one that already begins with
/// the quote mark is too.
QString entrecomillar(const QString& texto, bool comprobar = false, bool soloConBlancos = false);

} // namespace tavorix
