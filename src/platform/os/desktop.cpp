/*
 * Hands files and addresses to the desktop's own programs and probes whether a host accepts a
 * connection, both through Qt and with no state between calls.
 */
#include "platform/os/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QTcpSocket>
#include <QUrl>

namespace tavorix::os {

Status openWithDesktop(const QString& fileOrAddress)
{
    const QString target = fileOrAddress.trimmed();
    const bool address = target.startsWith(u"http:", Qt::CaseInsensitive) ||
                         target.startsWith(u"https:", Qt::CaseInsensitive) ||
                         target.startsWith(u"mailto:", Qt::CaseInsensitive);
    // Paths alone are checked for existence. The slashes are turned on a copy, so the message
    // shows the path as it was written.
    if (!address && !QFileInfo::exists(QString(target).replace(u'\\', u'/')))
        return Error{QStringLiteral("No se encuentra el archivo %1").arg(target)};
    const QUrl url = address ? QUrl(target) : QUrl::fromLocalFile(QString(target).replace(u'\\', u'/'));
    if (!QDesktopServices::openUrl(url))
        return Error{QStringLiteral("No hay ningún programa para abrir %1").arg(target)};
    return {};
}

bool canReach(const QString& address, int milliseconds)
{
    QUrl url = QUrl::fromUserInput(address);
    if (url.host().isEmpty())
        return false;
    QTcpSocket socket;
    // A port in the address wins. A bare host such as example.org gets "http" from fromUserInput
    // and so is tried on 80.
    socket.connectToHost(url.host(), quint16(url.port(url.scheme() == u"http" ? 80 : 443)));
    return socket.waitForConnected(milliseconds);
}

} // namespace tavorix::os
