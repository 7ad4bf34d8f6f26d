#pragma once

#include "platform/values/result.h"

#include <QHash>
#include <QString>

#include <optional>

namespace tavorix::os {

/// A value of a classic INI file: `[section]` lines and `key=value` lines, both found without regard to case,
/// values trimmed, ";" lines ignored. Nothing when the file, the section or the key is missing.
std::optional<QString> readIni(const QString& path, const QString& section, const QString& key);

/// The same from the text of such a file.
std::optional<QString> findInIni(QStringView text, QStringView section, QStringView key);

/// Every key of a section of such a text, in lower case, with its value; of a key given twice, the first.
/// Nothing when the section is missing.
std::optional<QHash<QString, QString>> iniSection(QStringView text, QStringView section);

} // namespace tavorix::os
