// The tariff screens as their callers open them.

#include "aperturas.h"

#include "clases/pantallas/tarifas.h"
#include "clases/registro.h"
#include "prgs/database/tablas/tarifas.h"

namespace tavorix::test::conformidad {
namespace {

const AperturaEspecial nuevaSinEuros{"tabla_nu_sin_euros", [](Contexto& app) {
                                         return app.registro.crear(app, pantallas::tablaNu, {.euros = false});
                                     }};

/// The visa rights by amount as the main menu opens them, for a college that charges them on the fees
/// (3) or on the quota (4).
AperturaEspecial::Fabrica visadoPorImporte(int visados)
{
    return [visados](Contexto& app) {
        app.ajustes._visados = visados;
        return app.registro.crear(app, pantallas::tablaDI, {.colegio = app.ajustes._ncolegio});
    };
}

const AperturaEspecial visadoHonorarios{"tablad_i_honorarios", visadoPorImporte(3)};
const AperturaEspecial visadoCuota{"tablad_i_cuota", visadoPorImporte(4)};

/// The tariff picker as each generator opens it, on no code in particular.
const AperturaEspecial buscarCuota{"buscar_cuota", [](Contexto& app) {
                                       return app.registro.crear(
                                           app, pantallas::buscarTarifa,
                                           {.tabla = "cuota_ip", .posicion = "", .version = "T"});
                                   }};
const AperturaEspecial buscarPrima{"buscar_prima", [](Contexto& app) {
                                       return app.registro.crear(app, pantallas::buscarTarifa,
                                                                 {.tabla = "seguro_t", .posicion = ""});
                                   }};

/// A calculator's look at a tariff that has a description.
const AperturaEspecial descripcionLeida{
    "ayuda_tarifas_leida", [](Contexto& app) {
        (void)app.db.transaction([&] {
            Record fila = app.db.newRecord(help_tar);
            fila.set(help_tar.tipo, "1");
            fila.set(help_tar.version, "A");
            fila.set(help_tar.colegio, 0);
            fila.set(help_tar.tarifa, "EJ");
            fila.set(help_tar.descripc, "EJEMPLO Honorarios");
            app.db.insert(help_tar, fila);
        });
        return app.registro.crear(app, pantallas::ayudaTarifas, {.version = "A", .colegio = 0, .tarifa = "EJ"});
    }};

} // namespace
} // namespace tavorix::test::conformidad
