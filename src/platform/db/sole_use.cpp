/*
 * Keeps one entry per container with its open lock file and two flags, and makes the lock on a
 * single byte follow them. While sole is set the byte is held exclusively; otherwise it is held
 * shared while shared is set. Share, release, takeSole and the end of a Sole each change one flag,
 * and the entry, with its file, goes when neither is left.
 */
#include "platform/db/sole_use.h"

#include "platform/os/lock_file.h"

#include <QFileInfo>
#include <map>

namespace tavorix::use {
namespace {

constexpr qint64 useByte = 0;

struct Held {
    std::unique_ptr<os::LockFile> file;
    bool shared = false;
    bool sole = false;
};

// One open of each lock file per program: a second open would stand in the way of the first.
std::map<QString, Held>& held()
{
    static std::map<QString, Held> all;
    return all;
}

QString keyOf(const QString& container)
{
    // Relative and absolute spellings of a path must give one key, or the same lock file would be
    // opened twice.
    return QFileInfo(container).absoluteFilePath();
}

Result<Held*> opened(const QString& container)
{
    // The lookup adds an empty entry, so it is taken out again if the file fails to open. A map
    // does not move its entries: the pointer given back holds until this one is erased.
    Held& entry = held()[keyOf(container)];
    if (!entry.file) {
        Result<std::unique_ptr<os::LockFile>> file = os::LockFile::open(lockFileOf(container));
        if (!file) {
            held().erase(keyOf(container));
            return file.error();
        }
        entry.file = *std::move(file);
    }
    return &entry;
}

void forgetWhenUnused(const QString& container)
{
    const auto found = held().find(keyOf(container));
    if (found != held().end() && !found->second.shared && !found->second.sole)
        held().erase(found);
}

} // namespace

QString lockFileOf(const QString& container)
{
    return container + ".lck";
}

Status share(const QString& container)
{
    Result<Held*> entry = opened(container);
    if (!entry)
        return entry.error();
    Held& use = **entry;
    // The byte is already held, so only the flag changes. If sole use holds it, the end of the
    // Sole will leave a shared lock behind.
    if (use.shared || use.sole) {
        use.shared = true;
        return {};
    }
    if (!use.file->tryLock(useByte, 1, os::LockFile::Kind::Shared)) {
        forgetWhenUnused(container);
        return Error{"Otro usuario tiene la base de datos abierta para su uso exclusivo"};
    }
    use.shared = true;
    return {};
}

void release(const QString& container)
{
    const auto found = held().find(keyOf(container));
    if (found == held().end() || !found->second.shared)
        return;
    found->second.shared = false;
    // Under sole use the byte stays locked; the Sole's destructor then finds no share and unlocks
    // it.
    if (!found->second.sole)
        found->second.file->unlock(useByte, 1);
    forgetWhenUnused(container);
}

Result<Sole> takeSole(const QString& container)
{
    Result<Held*> entry = opened(container);
    if (!entry)
        return entry.error();
    Held& use = **entry;
    if (use.sole)
        return Error{"La base de datos ya está en uso exclusivo"};
    if (!use.file->tryLock(useByte, 1, os::LockFile::Kind::Exclusive)) {
        // A program that already shared the container keeps its entry here, since its shared flag
        // is still set.
        forgetWhenUnused(container);
        return Error{"Hay otro puesto de trabajo que tiene abiertos los datos.\n"
                     "Cierre TAVORIX en los demás equipos e inténtelo de nuevo."};
    }
    use.sole = true;
    return Sole(container);
}

Sole::~Sole()
{
    // A Sole that was moved from has no path left and must not end the use that now belongs to
    // another.
    if (container_.isEmpty())
        return;
    const auto found = held().find(keyOf(container_));
    if (found == held().end())
        return;
    Held& use = found->second;
    use.sole = false;
    if (use.shared)
        use.file->tryLock(useByte, 1, os::LockFile::Kind::Shared); // giving up a lock never waits
    else
        use.file->unlock(useByte, 1);
    forgetWhenUnused(container_);
}

} // namespace tavorix::use
