#include "aperturas.h"

#include "clases/pantallas/encargos.h"
#include "clases/pantallas/marco.h"
#include "clases/registro.h"

namespace tavorix::test::conformidad {
namespace {

const AperturaEspecial seccionNueva{
    "seccion_nueva", [](Contexto& app) {
        return app.registro.crear(app, pantallas::editmemo,
                                  {"[#RECEPCIÓN DE LA OBRA]\r\nSin reservas", "OBSERVACIONES", "Ninguna."});
    }};

// The commission list as a picker: a screen that only asks for a commission.
const AperturaEspecial listaParaElegir{
    "para_elegir",
    [](Contexto& app) { return app.registro.crear(app, pantallas::buscarEnc, {.seleccion = true}); }};

} // namespace
} // namespace tavorix::test::conformidad
