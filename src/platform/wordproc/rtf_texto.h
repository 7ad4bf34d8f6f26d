#pragma once

#include <QByteArray>

class QTextDocument;

namespace tavorix::wordproc {

/// Reads the running text of an RTF document into a text document: paragraphs, line breaks, tabs, and
/// the font, size, bold, italic, underline and colour of each run. Pictures, tables and other destinations
/// are left out. Plain text that is not RTF is taken as it stands.
void leerRtf(const QByteArray& rtf, QTextDocument& documento);

/// The text document as RTF with the same parts: every character outside ASCII as its Unicode number.
QByteArray escribirRtf(const QTextDocument& documento);

} // namespace tavorix::wordproc
