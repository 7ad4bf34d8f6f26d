/*
 * Shows an address on a map: abrirMapa settles the service and the address, the service is probed,
 * a page is written and web::showPage displays it. If any step before the display fails, the
 * function returns there and no page is shown.
 */
#include "clases/visor_mapa.h"

#include "clases/contexto.h"
#include "platform/os/desktop.h"
#include "platform/web/web_view.h"

namespace tavorix {

void verEnMapa(Contexto& app, const PeticionMapa& peticion, const ServiciosMapa& servicios)
{
    const auto visor = abrirMapa(app, peticion);
    if (!visor)
        return;
    if (!os::canReach(visor->bing ? servicios.bing : servicios.google)) {
        app.dialogos.aviso(
            "No es posible conectar con el servicio de mapas.\nCompruebe la conexión a Internet.",
            visor->titulo);
        return;
    }
    const QString pagina = escribirPaginaMapa(app, paginaMapa(app.ajustes, *visor, servicios));
    if (pagina.isEmpty())
        return;
    // The system's browser reads the page after this returns, so only the web view's page is deleted.
    const QString programa = servicios.visor.isEmpty() ? web::viewerProgram() : servicios.visor;
    const bool vista = !programa.isEmpty();
    if (Status mostrado = web::showPage(pagina, visor->titulo, visor->direccion, programa); !mostrado)
        app.dialogos.error(mostrado.error().message, visor->titulo);
    // The choice rests on there being a viewer program, not on showPage's outcome, so the page is
    // deleted even when showing it failed.
    if (vista)
        borrarPaginaMapa(app);
}

} // namespace tavorix
