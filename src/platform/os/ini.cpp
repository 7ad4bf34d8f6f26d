/*
 * Scans INI text line by line into a hash of one section's keys. readIni decodes a file and hands
 * the text to findInIni, which looks one key up in what iniSection gathers; nothing is kept, so
 * each lookup scans the text anew.
 */
#include "platform/os/ini.h"

#include "platform/os/paths.h"

namespace tavorix::os {

std::optional<QHash<QString, QString>> iniSection(QStringView text, QStringView section)
{
    std::optional<QHash<QString, QString>> keys;
    bool inside = false;
    for (QStringView line : text.tokenize(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inside = line.sliced(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            // A section that appears twice goes on filling the same hash, and one without keys
            // gives an empty hash, not nothing.
            if (inside && !keys)
                keys.emplace();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // The index is -1 without "=" and 0 when no key precedes it. Being inside implies that
        // keys is set, which the dereferences below rely on.
        if (!inside || equals <= 0)
            continue;
        const QString key = line.first(equals).trimmed().toString().toLower();
        if (!keys->contains(key))
            keys->insert(key, line.sliced(equals + 1).trimmed().toString());
    }
    return keys;
}

std::optional<QString> findInIni(QStringView text, QStringView section, QStringView key)
{
    const std::optional<QHash<QString, QString>> keys = iniSection(text, section);
    if (!keys)
        return std::nullopt;
    const auto found = keys->constFind(key.trimmed().toString().toLower());
    if (found == keys->constEnd())
        return std::nullopt;
    return *found;
}

std::optional<QString> readIni(const QString& path, const QString& section, const QString& key)
{
    const Result<QByteArray> contents = readFile(path);
    if (!contents)
        return std::nullopt;
    // Such files come from older systems in a single-byte code page as often as in UTF-8.
    const QByteArray& bytes = *contents;
    QString text = QString::fromUtf8(bytes);
    // Invalid UTF-8 decodes to the replacement character; Latin-1 has a character for every byte,
    // so a lone E9 becomes "é".
    if (text.contains(QChar::ReplacementCharacter))
        text = QString::fromLatin1(bytes);
    return findInIni(text, section, key);
}

} // namespace tavorix::os
