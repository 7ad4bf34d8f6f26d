/*
 * Ties the name of each output screen to the form class behind it and to the data it is registered
 * with, so that a screen can be asked for by name through the Registro.
 */
#include "forms/output/registro.h"

#include "clases/pantallas/impresion.h"
#include "clases/pantallas/salida.h"
#include "clases/registro.h"
#include "forms/output/archivos_correo.h"
#include "forms/output/config_word.h"
#include "forms/output/form_correo.h"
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
    // LanzadorListados declares an empty default for its SinDatos, so nothing goes with the name
    // here; the others are given their data.
    registro.registrar<LanzadorListados>(pantallas::listados);
    registro.registrar<FormCorreo>(pantallas::correo, {});
    registro.registrar<ArchivosCorreo>(pantallas::correoadj, {{"/datos/Listados e Informes/Facturas.pdf"}, {}});
    registro.registrar<ConfigWord>(pantallas::configword,
                                   {.alineacion = 4, .pospagina = 5, .docname = "Mi_Estudio [00001]"});
}

} // namespace tavorix
