#include "inicio/pantallas.h"

#include "forms/database/registro.h"
#include "forms/directory/registro.h"

namespace tavorix {

void registrarPantallas(Registro& registro)
{
    registrarDatos(registro);
    registrarDirectorio(registro);
}

} // namespace tavorix
