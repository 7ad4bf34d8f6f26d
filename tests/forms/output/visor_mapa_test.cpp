/*
 * Checks that verEnMapa reports an unreachable service and an address without location data, each
 * message scripted before its call.
 */
#include "clases/visor_mapa.h"
#include "support/pantallas/pantallas.h"

namespace tavorix::test {
namespace {

using VisorMapaTest = ConPantallas;

TEST_F(VisorMapaTest, SaysSoWhenTheServiceCannotBeReached)
{
    app.ajustes._clavemapsgoogle = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abc";
    guion.espera("No es posible conectar con el servicio de mapas");
    // Port 1 on loopback normally has no listener, so the connection fails without outside
    // network.
    verEnMapa(app, {"CL TORO 21, SALAMANCA, ESPAÑA", QString("37002")}, {.google = "http://127.0.0.1:1"});
    EXPECT_FALSE(QFileInfo::exists(app.carpetas.temporal() + "/Maps.htm"));

    guion.espera("No hay datos de localización");
    // With street and town empty, the postcode 37002 and the country alone do not count as
    // location data.
    verEnMapa(app, {", , ESPAÑA", QString("37002")}, {.google = "http://127.0.0.1:1"});
}

} // namespace
} // namespace tavorix::test
