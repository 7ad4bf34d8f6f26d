#include "inicio/pantallas.h"

#include "forms/calculators/registro.h"
#include "forms/database/registro.h"
#include "forms/directory/registro.h"
#include "forms/output/registro.h"

namespace tavorix {

void registrarPantallas(Registro& registro)
{
    registrarCalculadoras(registro);
    registrarDatos(registro);
    registrarDirectorio(registro);
    registrarSalida(registro);
}

} // namespace tavorix
