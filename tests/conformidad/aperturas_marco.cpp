#include "aperturas.h"

#include "clases/pantallas/marco.h"
#include "clases/registro.h"

namespace tavorix::test::conformidad {
namespace {

const AperturaEspecial seccionNueva{
    "seccion_nueva", [](Contexto& app) {
        return app.registro.crear(app, pantallas::editmemo,
                                  {"[#RECEPCIÓN DE LA OBRA]\r\nSin reservas", "OBSERVACIONES", "Ninguna."});
    }};

} // namespace
} // namespace tavorix::test::conformidad
