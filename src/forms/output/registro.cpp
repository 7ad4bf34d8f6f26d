#include "forms/output/registro.h"

#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "forms/output/imcopias.h"
#include "forms/output/listados.h"

namespace tavorix {

void registrarSalida(Registro& registro)
{
    registro.registrar<Imcopias>(pantallas::imcopias,
                                 {.archivo = "l_client",
                                  .titulos = {"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL CLIENTE"},
                                  .dato = "",
                                  .fechas = "fecha",
                                  .etiqueta = "Listado de Clientes"});
    registro.registrar<LanzadorListados>(pantallas::listados);
}

} // namespace tavorix
