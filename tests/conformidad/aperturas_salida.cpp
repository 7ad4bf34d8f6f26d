// The openings of the output screens that neither their sample nor an empty request gives.

#include "aperturas.h"

#include "clases/contexto.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/salida.h"
#include "clases/registro.h"

namespace tavorix::test::conformidad {
namespace {

// The support request, to the practice's support mailbox.
const AperturaEspecial correoConsulta{"correo_consulta", [](Contexto& app) {
                                          app.ajustes._emailconsulta = "soporte@ejemplo.es";
                                          return app.registro.crear(app, pantallas::correo, {.consulta = true});
                                      }};

// An exported listing handed on by the print dialog.
const AperturaEspecial correoAdjunto{"correo_adjunto", [](Contexto& app) {
                                         return app.registro.crear(
                                             app, pantallas::correo,
                                             {.archivo = "/datos/Listados e Informes/Facturas.pdf"});
                                     }};

// The client list, with nothing asked for: Aceptar previews it at once.
const AperturaEspecial imcopiasLista{"imcopias_lista", [](Contexto& app) {
                                         return app.registro.crear(
                                             app, pantallas::imcopias,
                                             {.archivo = "l_client", .etiqueta = "Listado de Clientes"});
                                     }};

// As the contract opens it: the logo not offered, the page number in the footer's centre.
const AperturaEspecial configwordContrato{
    "configword_contrato", [](Contexto& app) {
        return app.registro.crear(
            app, pantallas::configword,
            {.alineacion = 4, .pospagina = 5, .incluirlogo = "D", .docname = "Mi Contrato [00001]"});
    }};

// With nothing but the defaults.
const AperturaEspecial configwordSinDatos{
    "configword_sin_datos", [](Contexto& app) { return app.registro.crear(app, pantallas::configword, {}); }};

} // namespace
} // namespace tavorix::test::conformidad
