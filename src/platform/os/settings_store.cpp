/*
 * Keeps named texts in one INI file through QSettings. Each call opens the file by its path, the
 * one thing the object holds, and a write is synced before it returns, so a later read finds it.
 */
#include "platform/os/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tavorix::os {

SettingsStore::SettingsStore(QString file) : file_(std::move(file)) {}

QString SettingsStore::standardFile(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + name + ".ini";
}

std::optional<QString> SettingsStore::read(const QString& key) const
{
    const QSettings settings(file_, QSettings::IniFormat);
    const QVariant value = settings.value(key);
    // An absent key gives an invalid QVariant, which tells it apart from a key whose text is
    // empty.
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

Status SettingsStore::write(const QString& key, const std::optional<QString>& value)
{
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QSettings settings(file_, QSettings::IniFormat);
    if (value)
        settings.setValue(key, *value);
    else
        settings.remove(key);
    settings.sync(); // QSettings writes through a temporary file and renames it into place
    // sync() returns nothing, so a failed write shows only in the status.
    if (settings.status() != QSettings::NoError)
        return Error{QStringLiteral("No se pueden guardar los ajustes en %1").arg(file_)};
    return {};
}

} // namespace tavorix::os
