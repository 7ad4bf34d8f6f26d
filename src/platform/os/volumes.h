#pragma once

#include <QString>

#include <vector>

namespace tavorix::os {

/// A mounted file system.
struct Volume {
    enum class Kind { Unknown, Removable, Fixed, Network, Optical, Memory };

    QString root; ///< where it is mounted, with "/"
    QString name;
    QString fileSystem;
    QString device;          ///< what the system mounted: a device, a share
    int longestFileName = 0; ///< characters a file name may have
    qint64 bytesTotal = 0;
    qint64 bytesFree = 0;
    Kind kind = Kind::Unknown;
    bool ready = false;
};

/// The volumes that hold data, as the system lists them, the one holding the root first.
std::vector<Volume> volumes();

/// The volume that holds a path.
Volume volumeOf(const QString& path);

} // namespace tavorix::os
