/*
 * Finds the map viewer and runs it as a process of its own, turning the way it ends into a Status.
 * With no program to run, the page goes to the desktop instead.
 */
#include "platform/web/web_view.h"

#include "platform/os/desktop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace tavorix::web {

QString viewerProgram()
{
    // A viewer beside this program wins over one found on the PATH.
    QString beside = QCoreApplication::applicationDirPath() + "/tavorix-mapa";
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable("tavorix-mapa");
}

Status showPage(const QString& page, const QString& title, const QString& caption, const QString& program)
{
    if (program.isEmpty())
        return os::openWithDesktop(page);
    QProcess viewer;
    QEventLoop loop;
    // The end of the process is what ends the wait below.
    QObject::connect(&viewer, &QProcess::finished, &loop, &QEventLoop::quit);
    viewer.setProcessChannelMode(QProcess::ForwardedChannels);
    viewer.start(program, {page, title, caption});
    if (!viewer.waitForStarted())
        return Error{"No se ha podido abrir el visor de mapas: " + viewer.errorString()};
    // The viewer is modal: this program paints but takes no input until it closes.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A crash and a nonzero exit code, such as the viewer's 2 for a missing page, both count as
    // errors.
    if (viewer.exitStatus() != QProcess::NormalExit || viewer.exitCode() != 0)
        return Error{"El visor de mapas se ha cerrado por un error"};
    return {};
}

} // namespace tavorix::web
