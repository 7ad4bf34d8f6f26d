#pragma once

// What the benchmarks of memory share: each figure is taken in a process of its own, which this program
// starts again with arguments that say what to open, and which prints its resident memory.

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cstdlib>

#include <unistd.h>

namespace tavorix::bench {

/// Resident memory in kilobytes, from the kernel's count of pages.
inline double residente()
{
    QFile estado("/proc/self/statm");
    if (!estado.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> campos = estado.readAll().split(' ');
    return campos.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1024.0;
}

/// The figure that `programa` prints when started with these arguments.
inline double medirEnOtroProceso(const QString& programa, const QStringList& argumentos)
{
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(120'000) || proceso.exitCode() != 0)
        std::exit(1);
    return proceso.readAllStandardOutput().trimmed().toDouble();
}

} // namespace tavorix::bench
