#include "platform/os/paths.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace tavorix::os {
namespace {

QString withForwardSlashes(QString path)
{
    return path.replace('\\', '/');
}

QString entryNamed(const QDir& folder, const QString& name)
{
    if (folder.exists(name))
        return name;
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString resolve(const QString& base, const QString& relative)
{
    QString path = base;
    for (const QString& part : withForwardSlashes(relative).split('/', Qt::SkipEmptyParts))
        path = QDir(path).filePath(entryNamed(path, part));
    return path;
}

QString baseName(const QString& path)
{
    const QString name = withForwardSlashes(path).section('/', -1).trimmed();
    return name == "." || name == ".." ? QString() : name;
}

QString privateTemporaryFolder(const QString& name)
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + '/' + name;
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

Result<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray contents = file.readAll();
        if (file.error() == QFile::NoError)
            return contents;
    }
    return Error{QString("No se puede leer el archivo %1: %2").arg(path, file.errorString())};
}

Status replaceFile(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit())
        return {};
    return Error{QString("No se puede escribir el archivo %1: %2").arg(path, file.errorString())};
}

} // namespace tavorix::os
