#pragma once

#include "platform/values/result.h"

#include <QByteArray>

#include <optional>

namespace tavorix::os {

/// `relative` under `base`, written with either slash. Each part that exists is found in any letter case;
/// the rest stay as they were written. A path that climbs out of `base` by ".." gives an empty path, which
/// names no file.
QString resolve(const QString& base, const QString& relative);

/// Why `name` cannot be the name of a file in a folder (empty, "." or "..", a control character), in words
/// the user is shown; nothing when it can.
std::optional<QString> whyNotAFileName(const QString& name);

/// What follows the last slash of either kind. It can name nothing outside the folder it is looked for in.
QString baseName(const QString& path);

/// A folder for work files that only this user of this machine can enter.
QString privateTemporaryFolder(const QString& name);

Result<QByteArray> readFile(const QString& path);

/// What a write of a file promises besides its bytes.
struct ReplaceOptions {
    /// Written anew even when the file holds the contents already, so that its date tells when it was
    /// written: a report that each run replaces, a file the user has just asked to be saved.
    bool freshDate = false;
};

/// Whoever reads the file finds the old contents or the new, never a part. The new contents are first
/// written beside it as `<name>.XXXXXX.tmp`; such a part left by a program that was stopped before it could
/// finish is swept by every later write of the same file, once it is an hour old. A file that holds the
/// contents already is left as it is, date included, unless the options ask for a fresh date; the sweep
/// takes place all the same.
Status replaceFile(const QString& path, const QByteArray& contents, ReplaceOptions options = {});

} // namespace tavorix::os
