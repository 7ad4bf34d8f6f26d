/*
 * Registers the calculator and cost windows under their identifiers in pantallas, each with the
 * class that builds it from a request, so that they can be opened through the Registro.
 */
#include "forms/calculators/registro.h"

#include "clases/registro.h"
#include "forms/calculators/calculadora_codigos.h"
#include "forms/calculators/calculadora_prima.h"
#include "forms/calculators/calculadora_tablas.h"
#include "forms/calculators/costes_tramitacion.h"
#include "forms/calculators/linea_coste.h"

namespace tavorix {

void registrarCalculadoras(Registro& registro)
{
    using Clase = CalculadoraTablas::Clase;
    // Two windows share CalculadoraTablas and differ in the Clase passed to its constructor. The
    // request does not carry it, so each gets a function of its own that supplies it.
    registro.registrar(pantallas::calHono,
                       [](Contexto& app, const pantallas::PeticionCalculadora& peticion) -> Formulario* {
                           return new CalculadoraTablas(app, Clase::Honorarios, peticion);
                       });
    registro.registrar(pantallas::calCip,
                       [](Contexto& app, const pantallas::PeticionCalculadora& peticion) -> Formulario* {
                           return new CalculadoraTablas(app, Clase::Cuota, peticion);
                       });
    registro.registrar<CostesTramitacion>(pantallas::formCostes,
                                          {.codigo = "00001", .tiposCoste = "CT", .tiposIntervencion = {"14"}});
    registro.registrar<LineaDeCoste>(pantallas::formCostesLinea, {.opcion = "NUEVO", .tipoCoste = "C"});
    registro.registrar<CalculadoraCodigos>(pantallas::calCipt, {.cuota = true});
    registro.registrar<CalculadoraPrima>(pantallas::calSrc, {});
}

} // namespace tavorix
