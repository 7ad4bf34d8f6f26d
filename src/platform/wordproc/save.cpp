/*
 * Turns a document into the bytes of the chosen file type and hands them to replaceFile, after
 * creating the target folder.
 */
#include "platform/os/paths.h"
#include "platform/wordproc/document.h"

#include <QDir>
#include <QFileInfo>

namespace tavorix::wordproc {

Status save(const Document& document, const QString& path, FileType type)
{
    QByteArray contents;
    switch (type) {
    case FileType::Doc:
    // Both types get the same RTF bytes; only the path differs.
    case FileType::Rtf: contents = toRtf(document); break;
    case FileType::Text: contents = toText(document); break;
    case FileType::Html: contents = toHtml(document, QFileInfo(path).completeBaseName()); break;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return os::replaceFile(path, contents, {.freshDate = true});
}

} // namespace tavorix::wordproc
