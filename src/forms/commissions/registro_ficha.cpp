/*
 * Ties four commission screens to the registry, each with the form that it builds and a set of
 * arguments.
 */
#include "forms/commissions/registro_ficha.h"

#include "clases/pantallas/encargos.h"
#include "clases/registro.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "forms/commissions/sel_linea.h"

namespace tavorix {

void registrarFichaEncargo(Registro& registro)
{
    registro.registrar<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    // SelLinea serves two screens: its last constructor argument is false here and true for
    // selTecnico, which is why these two need a lambda in place of the plain template form.
    registro.registrar(pantallas::selLinea,
                       [](Contexto& app, const pantallas::PeticionParticipante& peticion) -> Formulario* {
                           return new SelLinea(app, peticion, false);
                       },
                       {.opcion = "CLIENTE", .codigo = "00001"});
    registro.registrar(
        pantallas::selTecnico,
        [](Contexto& app, const pantallas::PeticionParticipante& peticion) -> Formulario* {
            return new SelLinea(app, peticion, true);
        },
        {.opcion = "TECNICO", .codigo = "00001", .funcion = "Autor Proyecto", .tipoFuncion = "P"});
    registro.registrar<SelSocio>(pantallas::selSocio, {.codigo = "00001"});
}

} // namespace tavorix
