/*
 * Replaces, links and trashes files, turning a failed call into an error for the user. moveOver
 * sets its rename between two flushes, first the file, then the folder.
 */
#include "platform/os/move.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tavorix::os {
namespace {

// A flush that fails is passed over and does not stop the move.
void flushToDisk(const QString& path, int flags)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

Status moveOver(const QString& from, const QString& to)
{
    // Without this, a crash after the rename could leave `to` naming a file whose contents never
    // reached the disk.
    flushToDisk(from, O_RDONLY);
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return Error{
            QString("No se puede sustituir %1: %2").arg(to, QString::fromLocal8Bit(std::strerror(errno)))};
    // The rename is a change to the folder, which needs its own flush to outlast a power cut.
    flushToDisk(QFileInfo(to).absolutePath(), O_RDONLY | O_DIRECTORY);
    return {};
}

Status linkFile(const QString& from, const QString& to)
{
    // Unlike rename, link fails when `to` exists, so nothing is replaced.
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return Error{
            QString("No se puede enlazar %1: %2").arg(from, QString::fromLocal8Bit(std::strerror(errno)))};
    return {};
}

Status moveToTrash(const QString& path)
{
    if (!QFile::moveToTrash(path))
        return Error{QString("No se puede llevar %1 a la papelera").arg(path)};
    return {};
}

} // namespace tavorix::os
