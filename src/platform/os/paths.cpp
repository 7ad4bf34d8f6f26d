#include "platform/os/paths.h"

#include "platform/os/move.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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

/// Whether the file already holds exactly `contents`. Only a file of the same size is read, and only as far
/// as the first piece that differs.
bool holdsAlready(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    if (file.size() != contents.size() || !file.open(QIODevice::ReadOnly))
        return false;
    constexpr qsizetype piece = 64 * 1024;
    for (qsizetype at = 0; at < contents.size(); at += piece)
        if (QByteArrayView(file.read(piece)) !=
            QByteArrayView(contents).sliced(at, qMin(piece, contents.size() - at)))
            return false;
    return true;
}

/// Why a file could not be written, in the words the user is shown.
QString whyNotWritten(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "no queda espacio en el disco";
    case EACCES:
    case EPERM:
    case EROFS: return "no se tiene permiso para escribir en la carpeta";
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

/// The permissions the file has, or those a new file gets.
mode_t permissionsFor(const QByteArray& path)
{
    struct stat existing {};
    if (::stat(path.constData(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

QString resolve(const QString& base, const QString& relative)
{
    QStringList parts;
    for (const QString& part : withForwardSlashes(relative).split('/', Qt::SkipEmptyParts)) {
        if (part == "..") {
            if (parts.isEmpty())
                return {};
            parts.removeLast();
        } else if (part != ".") {
            parts << part;
        }
    }
    QString path = base;
    for (const QString& part : parts)
        path = QDir(path).filePath(entryNamed(path, part));
    return path;
}

std::optional<QString> whyNotAFileName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return "falta el nombre del archivo";
    if (name == "." || name == "..")
        return "\"" + name + "\" no es un nombre de archivo";
    if (std::ranges::any_of(name, [](QChar c) { return c.category() == QChar::Other_Control; }))
        return "el nombre del archivo lleva caracteres de control";
    return std::nullopt;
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

Status replaceFile(const QString& path, const QByteArray& contents, ReplaceOptions options)
{
    // What a stopped write left goes with the next write of the file, whether or not that one changes a byte.
    sweepPartsOf(path);
    // Writing what is there already would cost two flushes to the disk, and on a file server as many round
    // trips, for nothing: the start-up saves the folder it works in each time, mostly as it was.
    if (!options.freshDate && holdsAlready(path, contents))
        return {};
    // Every byte is checked: a full disk, or a limit on the size of files, may take only part of a write.
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = target + ".XXXXXX" + QFile::encodeName(partSuffix);
    const int descriptor = ::mkstemps(temporary.data(), int(partSuffix.size()));
    int error = descriptor < 0 ? errno : 0;
    for (qsizetype written = 0; error == 0 && written < contents.size();) {
        const ssize_t wrote =
            ::write(descriptor, contents.constData() + written, static_cast<size_t>(contents.size() - written));
        if (wrote > 0)
            written += wrote;
        else if (wrote == 0 || errno != EINTR)
            error = wrote == 0 ? ENOSPC : errno;
    }
    if (error == 0 && (::fchmod(descriptor, permissionsFor(target)) != 0 || ::fsync(descriptor) != 0))
        error = errno;
    if (descriptor >= 0 && ::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0) {
        Status moved = moveOver(QFile::decodeName(temporary), path);
        if (!moved)
            ::unlink(temporary.constData());
        return moved;
    }
    if (descriptor >= 0)
        ::unlink(temporary.constData());
    return Error{QString("No se puede escribir el archivo %1: %2").arg(path, whyNotWritten(error))};
}

} // namespace tavorix::os
