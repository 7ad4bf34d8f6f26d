/*
 * Turns Qt's view of mounted file systems into Volume records, with the kind judged from file
 * system type, mount point and device name, in that order.
 */
#include "platform/os/volumes.h"

#include <QFile>
#include <QStorageInfo>

#include <algorithm>

#include <unistd.h>

namespace tavorix::os {

namespace {

// The first test that holds decides, so a disc of type udf under /media/ is Optical and a cifs
// share there is Network, not Removable.
Volume::Kind kindOf(const QStorageInfo& storage)
{
    const QByteArray type = storage.fileSystemType();
    const QByteArray device = storage.device();
    if (type.startsWith("nfs") || type == "cifs" || type == "smb3" || type.startsWith("fuse.sshfs"))
        return Volume::Kind::Network;
    if (type == "iso9660" || type == "udf")
        return Volume::Kind::Optical;
    if (type == "tmpfs" || type == "ramfs")
        return Volume::Kind::Memory;
    if (storage.rootPath().startsWith(u"/media/") || storage.rootPath().startsWith(u"/run/media/"))
        return Volume::Kind::Removable;
    return device.startsWith("/dev/") ? Volume::Kind::Fixed : Volume::Kind::Unknown;
}

Volume describe(const QStorageInfo& storage)
{
    Volume volume;
    volume.root = storage.rootPath();
    volume.name = storage.name();
    volume.fileSystem = QString::fromUtf8(storage.fileSystemType());
    volume.device = QString::fromUtf8(storage.device());
    volume.longestFileName = int(pathconf(QFile::encodeName(volume.root).constData(), _PC_NAME_MAX));
    volume.bytesTotal = storage.bytesTotal();
    volume.bytesFree = storage.bytesAvailable();
    volume.kind = kindOf(storage);
    volume.ready = storage.isValid() && storage.isReady();
    return volume;
}

} // namespace

std::vector<Volume> volumes()
{
    std::vector<Volume> found;
    // Read-only mounts and those without a size, such as proc, are left out.
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes())
        if (storage.isValid() && !storage.isReadOnly() && storage.bytesTotal() > 0)
            found.push_back(describe(storage));
    // Stable, so that the other volumes keep the system's order behind the root.
    std::stable_partition(found.begin(), found.end(), [](const Volume& volume) { return volume.root == u"/"; });
    return found;
}

// Not filtered as in volumes(), so the result may be read-only or have no size.
Volume volumeOf(const QString& path)
{
    return describe(QStorageInfo(path));
}

} // namespace tavorix::os
