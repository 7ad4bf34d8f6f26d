#include "platform/mail/desktop_client.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace tavorix::mail {

bool desktopClientInstalled(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

Status composeInDesktopClient(const Message& message, const QString& program)
{
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty())
        return Error{"No se encuentra el programa de correo del escritorio"};
    if (message.recipients.empty())
        return Error{"Debe indicar el Destinatario del correo"};
    for (const QString& address : message.recipients.all())
        if (!isAddress(address))
            return Error{"No es una cuenta de e-mail: " + address};

    // Every value is an argument of its own, so nothing in it can reach a shell.
    QStringList arguments{"--utf8"};
    for (const QString& address : message.recipients.cc)
        arguments << "--cc" << address;
    for (const QString& address : message.recipients.bcc)
        arguments << "--bcc" << address;
    arguments << "--subject" << message.subject << "--body" << message.body;
    for (const QString& path : message.attachments) {
        if (!QFileInfo(path).isFile())
            return Error{"Archivo adjunto inexistente: " + path};
        arguments << "--attach" << QFileInfo(path).absoluteFilePath();
    }
    arguments << message.recipients.to;

    auto owned = std::make_unique<QProcess>();
    QProcess& process = *owned;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    process.start(executable, arguments);
    if (!process.waitForStarted())
        return Error{"No se ha podido abrir el programa de correo del escritorio"};
    // Some mail programs keep the composer's process until the user sends. After a while that counts as
    // done, and the process is left to end by itself.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process.state() != QProcess::NotRunning) {
        QProcess* left = owned.release();
        QObject::connect(left, &QProcess::finished, left, &QObject::deleteLater);
        return {};
    }
    switch (process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1) {
    case 0: return {};
    case 3: return Error{"No hay ningún programa de correo instalado en el escritorio"};
    default:
        return Error{"El programa de correo del escritorio no ha podido preparar el mensaje: " +
                     QString::fromLocal8Bit(process.readAllStandardError()).trimmed()};
    }
}

} // namespace tavorix::mail
