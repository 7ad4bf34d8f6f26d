#include "forms/commissions/registro_listas.h"

#include "clases/registro.h"
#include "forms/commissions/lista_encargos.h"

namespace tavorix {

void registrarListasEncargos(Registro& registro)
{
    registro.registrar<ListaEncargos>(pantallas::buscarEnc);
}

} // namespace tavorix
