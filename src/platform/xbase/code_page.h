#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>

namespace tavorix::xbase {

/// The character sets that a table's header can name. Anything else is read as Windows-1252.
enum class CodePage { Windows1252, Windows1250, Dos437, Dos850, Dos852 };

/// The code page named by the language driver byte of a table's header.
CodePage codePageOf(std::uint8_t languageDriver);

QString codePageName(CodePage page);

QString decode(std::string_view bytes, CodePage page);

/// The text in the code page's bytes; a character the page lacks becomes '?'.
QByteArray encode(QStringView text, CodePage page);

} // namespace tavorix::xbase
