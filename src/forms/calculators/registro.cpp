#include "forms/calculators/registro.h"

#include "clases/registro.h"
#include "forms/calculators/calculadora_tablas.h"

namespace tavorix {

void registrarCalculadoras(Registro& registro)
{
    using Clase = CalculadoraTablas::Clase;
    registro.registrar(pantallas::calHono,
                       [](Contexto& app, const pantallas::PeticionCalculadora& peticion) -> Formulario* {
                           return new CalculadoraTablas(app, Clase::Honorarios, peticion);
                       });
    registro.registrar(pantallas::calCip,
                       [](Contexto& app, const pantallas::PeticionCalculadora& peticion) -> Formulario* {
                           return new CalculadoraTablas(app, Clase::Cuota, peticion);
                       });
}

} // namespace tavorix
