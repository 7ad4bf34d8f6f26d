#include "forms/invoicing/registro.h"

#include "clases/pantallas/facturas.h"
#include "clases/registro.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/fact_abono.h"
#include "forms/invoicing/fact_nueva.h"
#include "forms/invoicing/ficha_factura.h"

namespace tavorix {

void registrarFacturas(Registro& registro)
{
    registro.registrar<FichaFactura>(pantallas::fichaFactura, {Accion::Ver, "2024/00001", "00001"});
    registro.registrar<FactNueva>(pantallas::factNueva, QString("00001"));
    registro.registrar<FactAbono>(pantallas::factAbono, {{}, "2024/00001"});
    registro.registrar<BuscarF>(pantallas::buscarF, {.vista = "vrfacturastodas"});
    registro.registrar(pantallas::listaFacturas,
                       [](Contexto& app, const pantallas::PeticionFacturas& peticion) -> Formulario* {
                           pantallas::PeticionFacturas seleccion = peticion;
                           seleccion.seleccion = true;
                           return new BuscarF(app, seleccion);
                       },
                       {.encargo = "00001"});
}

} // namespace tavorix
