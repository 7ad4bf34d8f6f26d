#include "forms/directory/registro.h"

#include "clases/pantallas/directorio.h"
#include "clases/registro.h"
#include "forms/directory/buscar_cp.h"
#include "forms/directory/buscar_directorio.h"
#include "forms/directory/ficha_cliente.h"
#include "forms/directory/ficha_colegiado.h"
#include "forms/directory/ficha_contrata.h"
#include "forms/directory/ficha_socio.h"
#include "forms/directory/ficha_tecnico.h"

namespace tavorix {

void registrarDirectorio(Registro& registro)
{
    registro.registrar<FichaCliente>(pantallas::fichaCliente, {Accion::Editar});
    registro.registrar<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar});
    registro.registrar<FichaSocio>(pantallas::fichaSocio, {Accion::Nuevo});
    registro.registrar<FichaContrata>(pantallas::fichaContrata, {Accion::Editar});
    registro.registrar<FichaTecnico>(pantallas::fichaTecnico, {Accion::Editar});
    registro.registrar<BuscarCodigoPostal>(pantallas::buscarcp, {.localidad = "SALAMANCA"});
    registro.registrar<BuscarDirectorio>(pantallas::buscarC, {"CLIENTE"});
}

} // namespace tavorix
