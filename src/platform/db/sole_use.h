#pragma once

#include "platform/values/result.h"

namespace tavorix {

/// Who has a container open. Every program that works on it holds a shared lock on the first byte of the
/// lock file beside it, and record locks lie further on in the same file; sole use is that byte held by one
/// program alone. The locks die with their process, so a crash leaves nothing behind.
namespace use {

/// The lock file of a container: its path with ".lck" added.
QString lockFileOf(const QString& container);

/// This program works on the container until release(). Repeating it changes nothing.
Status share(const QString& container);
void release(const QString& container);

/// Sole use of the container, held while it lives. When this program already shares the container, its own
/// share is turned into sole use and back, so it never stands in its own way.
class Sole {
public:
    Sole(Sole&& other) noexcept : container_(std::exchange(other.container_, {})) {}
    Sole& operator=(Sole&&) = delete;
    ~Sole();

private:
    friend Result<Sole> takeSole(const QString& container);
    explicit Sole(QString container) : container_(std::move(container)) {}
    QString container_;
};

/// Refused when another program, on this workstation or another, has the container open.
Result<Sole> takeSole(const QString& container);

} // namespace use
} // namespace tavorix
