#pragma once

#include "platform/values/result.h"

#include <QString>

#include <optional>

namespace tavorix::os {

/// The user's own store of small named texts, where other systems keep a registry: one file under the
/// user's configuration folder, replaced whole on each change. Keys are paths such as "Ventana/Alto".
class SettingsStore {
public:
    explicit SettingsStore(QString file); ///< the file's path; see standardFile()

    /// `name`.ini in the user's configuration folder.
    static QString standardFile(const QString& name);

    std::optional<QString> read(const QString& key) const;

    /// Writes the value, or removes the key when there is none; the file is on disk when this returns.
    Status write(const QString& key, const std::optional<QString>& value);

private:
    QString file_;
};

} // namespace tavorix::os
