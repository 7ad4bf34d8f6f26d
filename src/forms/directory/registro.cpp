/*
 * Ties each screen name of the directory to the class that shows it, so that callers open a screen
 * through the Registro without knowing its class. It has to run before those screens are looked
 * up: FichaTecnico, for one, asks for buscarC while it is being built.
 */
#include "forms/directory/registro.h"

#include "clases/pantallas/directorio.h"
#include "clases/registro.h"
#include "forms/directory/buscar_cp.h"
#include "forms/directory/buscar_directorio.h"
#include "forms/directory/c_postal.h"
#include "forms/directory/col_profesionales.h"
#include "forms/directory/colegios.h"
#include "forms/directory/ficha_cliente.h"
#include "forms/directory/ficha_colegiado.h"
#include "forms/directory/ficha_contrata.h"
#include "forms/directory/ficha_sociedad.h"
#include "forms/directory/ficha_socio.h"
#include "forms/directory/ficha_tecnico.h"
#include "forms/directory/tablas_directorio.h"

namespace tavorix {

// The braces after a name hold a request of the kind the screen takes, such as an action, a code
// or a town. FichaSocio and FichaColProfesional are registered with Nuevo, the other cards with
// Editar. The two tables take SinDatos and carry no request.
void registrarDirectorio(Registro& registro)
{
    registro.registrar<FichaCliente>(pantallas::fichaCliente, {Accion::Editar});
    registro.registrar<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar});
    registro.registrar<FichaSociedad>(pantallas::fichaSociedad, {Accion::Editar, "00001"});
    registro.registrar<FichaSocio>(pantallas::fichaSocio, {Accion::Nuevo});
    registro.registrar<FichaContrata>(pantallas::fichaContrata, {Accion::Editar});
    registro.registrar<FichaTecnico>(pantallas::fichaTecnico, {Accion::Editar});
    registro.registrar<BuscarCodigoPostal>(pantallas::buscarcp, {.localidad = "SALAMANCA"});
    registro.registrar<FichaColProfesional>(pantallas::fichaColProfesional, {Accion::Nuevo});
    registro.registrar<ColProfesionales>(pantallas::colProfesionales);
    registro.registrar<CPostalRegistro>(pantallas::cPostal);
    registro.registrar<ColegiosRegistro>(pantallas::colegios);
    registro.registrar<MunicipiosRegistro>(pantallas::municip);
    registro.registrar<TablaClientes>(pantallas::tablaClientes);
    registro.registrar<TablaTecnicos>(pantallas::tablaTecnicos);
    registro.registrar<BuscarDirectorio>(pantallas::buscarC, {"CLIENTE"});
}

} // namespace tavorix
