#include "inicio/pantallas.h"

#include "forms/calculators/registro.h"
#include "forms/directory/registro.h"

namespace tavorix {

void registrarPantallas(Registro& registro)
{
    registrarCalculadoras(registro);
    registrarDirectorio(registro);
}

} // namespace tavorix
