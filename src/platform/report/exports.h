#pragma once

#include "platform/report/document.h"
#include "platform/values/result.h"

#include <QByteArray>

class QPrinter;

namespace tavorix::report {

enum class Format { Pdf, Html, Doc, Rtf, Txt, Xls, Jpg, Tiff, Png };

/// The format that a file name's extension asks for, in any letter case; nothing for an unknown one.
std::optional<Format> formatFor(const QString& path);

/// Writes the document in the format of the file's extension. An older file of that name is replaced only
/// once the new one is complete, and is replaced even when it holds the same bytes, so that its date tells
/// when it was exported. Pictures of one page each (JPG, PNG) go to `name.ext`, `name_2.ext`...
Status exportTo(const Document& document, const QString& path, const QString& author = "Tavorix");

/// The files that `exportTo` writes for `path`.
QStringList exportedFiles(const Document& document, const QString& path);

/// Prints every page, copy by copy as the printer is set up.
Status print(const Document& document, QPrinter& printer);

// The formats one by one, as bytes.
QByteArray toPdf(const Document& document, const QString& author);
QByteArray toHtml(const Document& document);
QByteArray toRtf(const Document& document);
QByteArray toText(const Document& document);
Result<QByteArray> toXls(const Document& document);
QByteArray toTiff(const Document& document, double dpi);

} // namespace tavorix::report
