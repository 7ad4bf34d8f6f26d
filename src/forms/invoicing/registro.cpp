/*
 * Ties the invoicing screen keys in `pantallas` to the code that builds their forms. Forms built
 * straight from their request are registered by type; the rest go through a lambda that gets the
 * context and the request and returns a new form as a `Formulario*`. The lambdas capture nothing,
 * so they stay valid after the function returns.
 */
#include "forms/invoicing/registro.h"

#include "clases/pantallas/facturas.h"
#include "clases/registro.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/cambio_euros.h"
#include "forms/invoicing/fact_abono.h"
#include "forms/invoicing/fact_ban.h"
#include "forms/invoicing/fact_nueva.h"
#include "forms/invoicing/fact_ver.h"
#include "forms/invoicing/ficha_factura.h"
#include "forms/invoicing/resu_ver.h"
#include "forms/invoicing/tablas_facturacion.h"

namespace tavorix {

void registrarFacturas(Registro& registro)
{
    registro.registrar<FichaFactura>(pantallas::fichaFactura, {Accion::Ver, "2024/00001", "00001"});
    registro.registrar<FactNueva>(pantallas::factNueva, QString("00001"));
    registro.registrar<FactAbono>(pantallas::factAbono, {{}, "2024/00001"});
    registro.registrar<BuscarF>(pantallas::buscarF, {.vista = "vrfacturastodas"});
    // The same `BuscarF` class serves two keys; this one needs a lambda because it takes a third
    // constructor argument and a further call before it is handed over.
    registro.registrar(pantallas::listaFacturas,
                       [](Contexto& app, const pantallas::PeticionFacturas& peticion) -> Formulario* {
                           // The request arrives const, so a copy is changed: `seleccion` ends up
                           // true whatever the caller set, and the other fields pass through as
                           // given.
                           pantallas::PeticionFacturas seleccion = peticion;
                           seleccion.seleccion = true;
                           auto* selector = new BuscarF(app, seleccion, true);
                           selector->comoSelectorDelEncargo();
                           return selector;
                       },
                       {.encargo = "00001"});
    // From here on the constructors take only the context, so each lambda leaves its `SinDatos`
    // request unnamed and unused.
    registro.registrar(pantallas::factVer,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new FactVer(app); });
    registro.registrar(pantallas::factBan,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new FactBan(app); });
    registro.registrar(pantallas::resuVer,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new ResuVer(app); });
    registro.registrar(pantallas::conversor,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new CambioEuros(app); });
    registro.registrar(pantallas::bancos,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new FormBancos(app); });
    registro.registrar(pantallas::monedas,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new FormMonedas(app); });
    registro.registrar(pantallas::conceptos,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new FormConceptos(app); });
}

} // namespace tavorix
