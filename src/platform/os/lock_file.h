#pragma once

#include "platform/values/result.h"

#include <memory>

namespace tavorix::os {

/// Byte-range locks on one file, which die with their process. Each open of the file holds its own locks:
/// two opens in one process exclude each other as two workstations do.
class LockFile {
public:
    enum class Kind { Shared, Exclusive };

    /// Opens the file, creating it when missing.
    static Result<std::unique_ptr<LockFile>> open(const QString& path);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    /// Without waiting. A range this open already holds changes kind, when no one else stands in the way.
    bool tryLock(qint64 offset, qint64 length, Kind kind);
    void unlock(qint64 offset, qint64 length);

private:
    explicit LockFile(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

} // namespace tavorix::os
