#include "inicio/pantallas.h"

#include "forms/directory/registro.h"

namespace tavorix {

void registrarPantallas(Registro& registro)
{
    registrarDirectorio(registro);
}

} // namespace tavorix
