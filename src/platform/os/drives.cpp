/*
 * Lists the roots of writable volumes by taking what Qt reports as mounted and dropping the file
 * system types that are not disks.
 */
#include "platform/os/drives.h"

#include <QStorageInfo>

namespace tavorix::os {

QStringList fixedDrives()
{
    // This list excludes: a type it does not name counts as a disk.
    static const QList<QByteArray> notDisks{"tmpfs",      "devtmpfs", "proc",  "sysfs", "cgroup", "cgroup2",
                                            "overlay",    "squashfs", "nfs",   "nfs4",  "cifs",   "smb3",
                                            "fuse.sshfs", "autofs",   "ramfs", "devpts"};
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly() &&
            !notDisks.contains(volume.fileSystemType()))
            roots << volume.rootPath();
    }
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

} // namespace tavorix::os
