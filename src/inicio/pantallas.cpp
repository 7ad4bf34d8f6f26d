#include "inicio/pantallas.h"

#include "forms/calculators/registro.h"
#include "forms/directory/registro.h"
#include "forms/output/registro.h"
#include "forms/shell/registro.h"

namespace tavorix {

void registrarPantallas(Registro& registro)
{
    registrarCalculadoras(registro);
    registrarDirectorio(registro);
    registrarSalida(registro);
    registrarShell(registro);
}

} // namespace tavorix
