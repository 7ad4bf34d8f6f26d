/*
 * Ties the identifier of each tariff screen to the way its form is built. Nothing is built here:
 * the registry receives factories, each of which makes a new form from the context and the request
 * and keeps no pointer to it. Several identifiers share one form class and differ only in the
 * rows, class or family passed to it.
 */
#include "forms/tariffs/registro.h"

#include "clases/registro.h"
#include "forms/tariffs/ayuda_tarifas.h"
#include "forms/tariffs/buscar_tarifa.h"
#include "forms/tariffs/ediciones.h"
#include "forms/tariffs/generador_codigos.h"
#include "forms/tariffs/generador_formulas.h"
#include "forms/tariffs/nueva_tarifa.h"

namespace tavorix {

void registrarTarifas(Registro& registro)
{
    using pantallas::PeticionReferencia;
    using pantallas::PeticionTabla;
    // Registers one numbered table editor. The inner lambda copies cuota and numero because it
    // outlives this call; capturing them by reference would leave it dangling.
    const auto tabla = [&](pantallas::EditorDeTabla pantalla, bool cuota, int numero) {
        registro.registrar(
            pantalla,
            [cuota, numero](Contexto& app, const PeticionTabla& peticion) -> Formulario* {
                // The request is const, so a copy takes the number fixed at registration, which
                // wins over the caller's: a request with table 1 opened through tablah2 edits
                // table 2.
                PeticionTabla dada = peticion;
                dada.tabla = numero;
                return new EditorLineas(app, ediciones::lineasDeTarifa(app, cuota, dada));
            },
            PeticionTabla{.tarifa = "EJ", .tabla = numero});
    };
    // The flag selects fees (false) or quota (true), and the number must match the identifier:
    // tablac3 goes with true and 3.
    tabla(pantallas::tablah1, false, 1);
    tabla(pantallas::tablah2, false, 2);
    tabla(pantallas::tablah3, false, 3);
    tabla(pantallas::tablac1, true, 1);
    tabla(pantallas::tablac2, true, 2);
    tabla(pantallas::tablac3, true, 3);
    registro.registrar(pantallas::forHono, [](Contexto& app, const SinDatos&) -> Formulario* {
        return new GeneradorFormulas(app, GeneradorFormulas::Clase::Honorarios);
    });
    registro.registrar(pantallas::forCuota, [](Contexto& app, const SinDatos&) -> Formulario* {
        return new GeneradorFormulas(app, GeneradorFormulas::Clase::Cuota);
    });
    // The request is accepted but ignored, since these rows depend on the context alone; the three
    // editors below do pass theirs on.
    registro.registrar(pantallas::tablasG, [](Contexto& app, const PeticionReferencia&) -> Formulario* {
        return new EditorLineas(app, ediciones::garantias(app));
    });
    registro.registrar(pantallas::tablaIn,
                       [](Contexto& app, const PeticionReferencia& peticion) -> Formulario* {
                           return new EditorLineas(app, ediciones::codigos(app, peticion));
                       });
    registro.registrar(pantallas::tablaDI,
                       [](Contexto& app, const PeticionReferencia& peticion) -> Formulario* {
                           return new EditorLineas(app, ediciones::visadoPorImporte(app, peticion));
                       });
    registro.registrar(pantallas::tablaDV,
                       [](Contexto& app, const PeticionReferencia& peticion) -> Formulario* {
                           return new EditorLineas(app, ediciones::visadoPorTarifa(app, peticion));
                       });
    registro.registrar<AyudaTarifas>(pantallas::ayudaTarifas, {.tarifa = "EJ", .editar = true});
    // One factory serves six screens. Each captures its own copy of pantalla, as the loop variable
    // is gone when the factory runs, and the screen's name tells lineasPorCodigo which rows to
    // edit.
    for (const pantallas::EditorDeTabla pantalla : {pantallas::tablasK, pantallas::tablatC, pantallas::tablasC,
                                                    pantallas::tablatK, pantallas::tablatD, pantallas::tablasE})
        registro.registrar(
            pantalla,
            [pantalla](Contexto& app, const PeticionTabla& peticion) -> Formulario* {
                return new EditorLineas(app, ediciones::lineasPorCodigo(app, pantalla.nombre, peticion));
            },
            PeticionTabla{.tarifa = "EJ"});
    registro.registrar<NuevaTarifaDialogo>(pantallas::tablaNu, {.euros = true});
    registro.registrar<BuscarTarifa>(pantallas::buscarTarifa, {.tabla = "hono_tab"});
    // As with the fees and quota generators above, both screens are one class, here told apart by
    // the family.
    registro.registrar(pantallas::forCipt, [](Contexto& app, const SinDatos&) -> Formulario* {
        return new GeneradorCodigos(app, tarifas::Familia::Codigos);
    });
    registro.registrar(pantallas::forSegu, [](Contexto& app, const SinDatos&) -> Formulario* {
        return new GeneradorCodigos(app, tarifas::Familia::Prima);
    });
}

} // namespace tavorix
