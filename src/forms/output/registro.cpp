#include "forms/output/registro.h"

#include "clases/pantallas/salida.h"
#include "clases/registro.h"
#include "forms/output/archivos_correo.h"
#include "forms/output/config_word.h"
#include "forms/output/form_correo.h"

namespace tavorix {

void registrarSalida(Registro& registro)
{
    registro.registrar<FormCorreo>(pantallas::correo, {});
    registro.registrar<ArchivosCorreo>(pantallas::correoadj, {{"/datos/Listados e Informes/Facturas.pdf"}, {}});
    registro.registrar<ConfigWord>(pantallas::configword,
                                   {.alineacion = 4, .pospagina = 5, .docname = "Mi_Estudio [00001]"});
}

} // namespace tavorix
