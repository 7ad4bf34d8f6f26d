/*
 * Checks web addresses and hands them to the desktop's browser. The page openers pass through one
 * function, which completes the address, tests the connection and then opens it, telling the user
 * where it stopped. Its result is true only when the desktop accepted the page.
 */
#include "prgs/utiles/web.h"

#include "platform/os/desktop.h"
#include "prgs/database/tablas/referencia.h"

namespace tavorix {

QString direccionWeb(const QString& direccion)
{
    QString completa = direccion.trimmed();
    if (!completa.contains("http://", Qt::CaseInsensitive) &&
        !completa.contains("https://", Qt::CaseInsensitive))
        completa = "HTTP://" + completa;
    const bool web = completa.startsWith("http://", Qt::CaseInsensitive) ||
                     completa.startsWith("https://", Qt::CaseInsensitive);
    // An empty input has become the bare scheme by now and is refused here, as is text that holds
    // a scheme somewhere other than at its start.
    if (!web || completa.compare("HTTP://", Qt::CaseInsensitive) == 0 ||
        completa.compare("HTTPS://", Qt::CaseInsensitive) == 0)
        return {};
    return completa;
}

bool visitaWeb(Entorno& app, const QString& direccion)
{
    const QString completa = direccionWeb(direccion);
    if (completa.isEmpty()) {
        app.dialogos.error("Se desconoce la dirección de la página Web solicitada", "Dirección desconocida");
        return false;
    }
    if (!os::canReach(completa)) {
        app.dialogos.aviso("No dispone de conexión a Internet\nVerifique la conexión");
        return false;
    }
    if (Status abierta = os::openWithDesktop(completa); !abierta) {
        app.dialogos.error(abierta.error().message);
        return false;
    }
    return true;
}

bool webCol(Entorno& app)
{
    const std::optional<Record> colegio =
        app.db.first(colegios, where(colegios.cod_provin, app.ajustes._ncolegio));
    // A college without a record gives an empty address, which ends in the unknown address
    // message.
    return visitaWeb(app, colegio ? QString((*colegio)[colegios.web]) : QString());
}

bool paginaDeActualizaciones(Entorno& app)
{
    // The right is checked first; when it is refused, the page is not opened.
    return app.autorizar(Derecho::Usuarios) && visitaWeb(app, app.ajustes._web.trimmed());
}

} // namespace tavorix
