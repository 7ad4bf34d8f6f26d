// The tariff screens as their callers open them.

#include "aperturas.h"

#include "clases/pantallas/tarifas.h"
#include "clases/registro.h"

namespace tavorix::test::conformidad {
namespace {

const AperturaEspecial nuevaSinEuros{"tabla_nu_sin_euros", [](Contexto& app) {
                                         return app.registro.crear(app, pantallas::tablaNu, {.euros = false});
                                     }};

} // namespace
} // namespace tavorix::test::conformidad
