#include "platform/os/lock_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tavorix::os {
namespace {

// Locks that belong to the open file, not to the process: closing another descriptor of the same file
// does not drop them, and they exclude each other within one process too.
bool setLock(int descriptor, short type, qint64 offset, qint64 length)
{
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = offset;
    range.l_len = length;
    return fcntl(descriptor, F_OFD_SETLK, &range) == 0;
}

} // namespace

Result<std::unique_ptr<LockFile>> LockFile::open(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return Error{
            QString("No se puede abrir %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)))};
    return std::unique_ptr<LockFile>(new LockFile(descriptor));
}

LockFile::~LockFile()
{
    ::close(descriptor_);
}

bool LockFile::tryLock(qint64 offset, qint64 length, Kind kind)
{
    return setLock(descriptor_, kind == Kind::Shared ? F_RDLCK : F_WRLCK, offset, length);
}

void LockFile::unlock(qint64 offset, qint64 length)
{
    setLock(descriptor_, F_UNLCK, offset, length);
}

} // namespace tavorix::os
