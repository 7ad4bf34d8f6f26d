#pragma once

#include <QString>
#include <QStringList>

namespace tavorix::os {

/// What the system says about this workstation, for support requests.
struct SystemFacts {
    QString osVersion; ///< the system's own name and version
    QString osFolder;  ///< where the system's programs live
    QString processor;
    int screenWidth = 0; ///< 0 when no screen is attached
    int screenHeight = 0;
    qint64 physicalMemory = 0;  ///< bytes
    qint64 availableMemory = 0; ///< bytes of memory and swap still free
    QString userName;
    QString computerName;
    bool administrator = false;

    struct Printer {
        QString port;
        QString name;
        bool isDefault = false;
    };
    std::vector<Printer> printers;
};

SystemFacts systemFacts();

/// The file version that a Windows program file declares in its version resource, as "3.1.0.0"; empty when
/// the file cannot be read or declares none.
QString programFileVersion(const QString& path);

} // namespace tavorix::os
