#include "platform/os/system.h"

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
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            facts.screenWidth = screen->size().width();
            facts.screenHeight = screen->size().height();
        }
    struct sysinfo memory {};
    if (sysinfo(&memory) == 0) {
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

} // namespace tavorix::os
