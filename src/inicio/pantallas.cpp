#include "inicio/pantallas.h"

#include "forms/calculators/registro.h"
#include "forms/commissions/registro_ficha.h"
#include "forms/directory/registro.h"
#include "forms/output/registro.h"

namespace tavorix {

void registrarPantallas(Registro& registro)
{
    registrarCalculadoras(registro);
    registrarFichaEncargo(registro);
    registrarDirectorio(registro);
    registrarSalida(registro);
}

} // namespace tavorix
