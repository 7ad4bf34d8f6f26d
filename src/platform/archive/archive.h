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

/// How far a long step over an archive has gone: the part done, in per cent, and the file it is at.
using Progress = std::function<void(int percent, const QString& name)>;

/// Writes a flat archive of the files to `path`. On failure `path` may hold a part: write to a name of
/// your own and move it into place once this succeeds. A cabinet tells `progress` of each file as it is
/// compressed, with the part done before it, and of 100 at the end; a ZIP archive tells nothing.
Status write(Format format, const QString& path, const std::vector<Entry>& entries,
             const Progress& progress = {});

/// What an archive may ask for before it is refused as damaged or hostile.
struct Limits {
    qint64 entryBytes = qint64(4) << 30;
    qint64 totalBytes = qint64(32) << 30;
    int entries = 200000;
    /// Contents that expand past `denseFrom` may take at most `ratio` times the archive's own size.
    qint64 denseFrom = qint64(256) << 20;
    int ratio = 100;
};

/// Reads a ZIP or CAB archive and hands each plain file to `take`, by its name without folders, with a
/// function that reads its contents piece by piece (an empty piece ends them). The whole archive is refused,
/// saying why, when an entry's name is empty, rooted, names a drive, climbs out with "..", or holds control
/// characters; when an entry is a link or anything but a file or a folder; or when its contents pass the
/// limits, as they declare them or as they are read. Folders are passed over.
using Reader = std::function<Result<QByteArray>()>;
using Taker = std::function<Status(const QString& name, qint64 declaredSize, const Reader& read)>;
Status read(const QString& path, const Taker& take, const Limits& limits = {});
Status read(const QByteArray& contents, const Taker& take, const Limits& limits = {});

/// Extracts every file into `folder`, which must exist, and gives their names. An archive that read()
/// refuses, or that would not fit in the free space of the folder's disk, is refused before anything is
/// written; nothing is left in the folder by an archive refused while it is extracted. `progress` is told of
/// each file once it is written, with the part of the files done.
Result<QStringList> extract(const QString& path, const QString& folder, const Limits& limits = {},
                            const Progress& progress = {});

} // namespace tavorix::archive
