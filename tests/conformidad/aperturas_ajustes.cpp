// The openings of the settings form for settings other than the sample practice's.

#include "aperturas.h"

#include "clases/contexto.h"
#include "clases/pantallas/shell.h"
#include "clases/registro.h"

namespace tavorix::test::conformidad {
namespace {

// The college of code 6, the one with a minimum for official works.
const AperturaEspecial configBadajoz{"config_codigo_6", [](Contexto& app) {
                                         app.db.execute(
                                             "INSERT INTO vglobal (colegio, codigo_col) VALUES ('BADAJOZ', 6)");
                                         app.ajustes._nombrecol = "BADAJOZ";
                                         return app.registro.crear(app, pantallas::config, {});
                                     }};

// Settings that name no tariff scale.
const AperturaEspecial configSinEscala{"config_sin_escala", [](Contexto& app) {
                                           app.ajustes._ciptabla.clear();
                                           return app.registro.crear(app, pantallas::config, {});
                                       }};

} // namespace
} // namespace tavorix::test::conformidad
