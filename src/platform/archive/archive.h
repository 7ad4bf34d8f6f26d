#pragma once

#include "platform/values/result.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <vector>

namespace tavorix::archive {

enum class Format { Zip, Cab };

/// A file to put in an archive, under its own name without folders.
struct Entry {
    QString name;
    QString source; ///< the file's path
};

/// Writes a flat archive of the files to `path`. On failure `path` may hold a part: write to a name of
/// your own and move it into place once this succeeds.
Status write(Format format, const QString& path, const std::vector<Entry>& entries);

/// What an archive may ask for before it is refused as damaged or hostile.
struct Limits {
    qint64 entryBytes = qint64(4) << 30;
    qint64 totalBytes = qint64(32) << 30;
    int entries = 200000;
};

/// Reads a ZIP or CAB archive and hands each plain file to `take`, by its name without folders, with a
/// function that reads its contents piece by piece (an empty piece ends them). A name that is empty, "." or
/// "..", or contents past the limits, refuse the whole archive; folders and links are passed over.
using Reader = std::function<Result<QByteArray>()>;
using Taker = std::function<Status(const QString& name, qint64 declaredSize, const Reader& read)>;
Status read(const QString& path, const Taker& take, const Limits& limits = {});
Status read(const QByteArray& contents, const Taker& take, const Limits& limits = {});

/// Extracts every file into `folder`, which must exist, and gives their names. Nothing is left in the
/// folder by a refused archive.
Result<QStringList> extract(const QString& path, const QString& folder, const Limits& limits = {});

} // namespace tavorix::archive
