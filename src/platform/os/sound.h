#pragma once

#include "platform/values/result.h"

#include <QByteArray>

namespace tavorix::os {

/// The sound a WAV file of uncompressed samples holds.
struct Wave {
    int channels = 0;
    int rate = 0;          ///< frames a second
    int bitsPerSample = 0; ///< 8 (unsigned), 16, 24 or 32 (signed, least significant byte first)
    QByteArray samples;    ///< interleaved, whole frames only

    qsizetype frameBytes() const { return qsizetype(channels) * (bitsPerSample / 8); }
    qsizetype frames() const { return frameBytes() > 0 ? samples.size() / frameBytes() : 0; }
};

/// The sound of a WAV file's bytes; an error when they are not a WAV file of uncompressed samples.
Result<Wave> readWave(const QByteArray& file);

/// Starts playing a WAV file on the default sound device and returns at once. An error when the file cannot
/// be read or the sound library is missing; a device that is busy or absent plays nothing, unreported.
Status playWave(const QString& path);

} // namespace tavorix::os
