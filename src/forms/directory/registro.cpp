#include "forms/directory/registro.h"

#include "clases/pantallas/directorio.h"
#include "clases/registro.h"
#include "forms/directory/buscar_directorio.h"
#include "forms/directory/ficha_cliente.h"

namespace tavorix {

void registrarDirectorio(Registro& registro)
{
    registro.registrar<FichaCliente>(pantallas::fichaCliente, {Accion::Editar});
    registro.registrar<BuscarDirectorio>(pantallas::buscarC, {"CLIENTE"});
}

} // namespace tavorix
