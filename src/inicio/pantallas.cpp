/*
 * Fills the registry of screens by passing it to the registration function of each area of forms
 * in turn.
 */
#include "inicio/pantallas.h"

#include "forms/calculators/registro.h"
#include "forms/commissions/registro_ficha.h"
#include "forms/commissions/registro_listas.h"
#include "forms/database/registro.h"
#include "forms/directory/registro.h"
#include "forms/documents/registro.h"
#include "forms/framework/registro.h"
#include "forms/invoicing/registro.h"
#include "forms/output/registro.h"
#include "forms/shell/registro.h"
#include "forms/tariffs/registro.h"

namespace tavorix {

// Must run before arrancar, which already opens screens from the registry, such as the data
// folder's and the login.
void registrarPantallas(Registro& registro)
{
    registrarCalculadoras(registro);
    registrarFichaEncargo(registro);
    registrarListasEncargos(registro);
    registrarDatos(registro);
    registrarDirectorio(registro);
    registrarDocumentos(registro);
    registrarMarco(registro);
    registrarFacturas(registro);
    registrarSalida(registro);
    registrarTarifas(registro);
    registrarShell(registro);
}

} // namespace tavorix
