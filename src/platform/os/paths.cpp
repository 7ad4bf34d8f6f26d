#include "platform/os/paths.h"

#include "platform/os/move.h"

#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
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

// A file is replaced by writing the new contents beside it under a name of its own and moving that over it.
// One that a stopped program left there is swept by the next write of the same file; a part that another
// workstation may be writing at this moment is young, and is left alone.
const QString partSuffix = ".tmp";
constexpr int partsLeftForSeconds = 3600;

QString randomLetters(int count)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return text;
}

void sweepPartsOf(const QString& path)
{
    const QFileInfo target(path);
    const QRegularExpression part('^' + QRegularExpression::escape(target.fileName()) + "\\.[A-Za-z0-9]{6}" +
                                  QRegularExpression::escape(partSuffix) + '$');
    const QDateTime now = QDateTime::currentDateTime();
    for (const QFileInfo& file :
         target.dir().entryInfoList({target.fileName() + ".*"}, QDir::Files | QDir::Hidden))
        if (part.match(file.fileName()).hasMatch() && file.lastModified().secsTo(now) > partsLeftForSeconds)
            QFile::remove(file.filePath());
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
    sweepPartsOf(path);
    const auto failed = [&](const QFile& file) -> Status {
        return Error{QString("No se puede escribir el archivo %1: %2").arg(path, file.errorString())};
    };
    for (int attempt = 0;; ++attempt) {
        QFile file(path + '.' + randomLetters(6) + partSuffix);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists() && attempt < 10)
                continue;
            return failed(file);
        }
        auto removePart = qScopeGuard([&] { file.remove(); });
        if (file.write(contents) != contents.size() || !file.flush())
            return failed(file);
        file.close();
        if (const QFileInfo old(path); old.isFile())
            file.setPermissions(old.permissions());
        if (Status moved = moveOver(file.fileName(), path); !moved)
            return moved;
        removePart.dismiss();
        return {};
    }
}

} // namespace tavorix::os
