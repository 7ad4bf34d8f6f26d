/*
 * Gathers facts about the workstation from Qt, the C library and the environment, and finds a
 * Windows program's version by searching the file's bytes, with no state shared between the two.
 */
#include "platform/os/system.h"

#include <QFile>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QScreen>
#include <QSysInfo>

#include <sys/sysinfo.h>
#include <unistd.h>

namespace tavorix::os {

SystemFacts systemFacts()
{
    SystemFacts facts;
    facts.osVersion =
        QSysInfo::prettyProductName() + " (" + QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion() + ')';
    facts.osFolder = "/usr/bin";
    facts.processor = QSysInfo::currentCpuArchitecture();
    // A program without a graphical application object has no screens to ask for, so both sizes
    // then stay 0.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            facts.screenWidth = screen->size().width();
            facts.screenHeight = screen->size().height();
        }
    struct sysinfo memory {};
    if (sysinfo(&memory) == 0) {
        // The counts come in units of mem_unit bytes; widening to 64 bits first keeps the product
        // from overflowing where long has 32.
        facts.physicalMemory = qint64(memory.totalram) * memory.mem_unit;
        facts.availableMemory = (qint64(memory.freeram) + memory.bufferram + memory.freeswap) * memory.mem_unit;
    }
    facts.userName = qEnvironmentVariable("USER");
    facts.computerName = QSysInfo::machineHostName();
    facts.administrator = geteuid() == 0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters())
            facts.printers.push_back({printer.printerName(), printer.description(), printer.isDefault()});
    return facts;
}

QString programFileVersion(const QString& path)
{
    QFile archivo(path);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    const QByteArray datos = archivo.readAll();
    if (!datos.startsWith("MZ"))
        return {};
    // The fixed part of the version resource opens with its signature, then the structure's version and the
    // file version as two double words, most significant first, each in little-endian order.
    static const QByteArray firma("\xBD\x04\xEF\xFE", 4);
    // The first match anywhere in the file is taken, without walking the resource tables. The
    // sixteen bytes from it must all be present, since palabra does not check its range.
    const qsizetype en = datos.indexOf(firma);
    if (en < 0 || en + 16 > datos.size())
        return {};
    const auto palabra = [&](qsizetype desde) {
        const auto byte = [&](qsizetype i) { return quint32(quint8(datos[desde + i])); };
        return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    };
    const quint32 alta = palabra(en + 8);
    const quint32 baja = palabra(en + 12);
    return QString("%1.%2.%3.%4").arg(alta >> 16).arg(alta & 0xFFFF).arg(baja >> 16).arg(baja & 0xFFFF);
}

} // namespace tavorix::os
