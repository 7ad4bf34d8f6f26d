/*
 * Ties five screen classes to their names in the registry, so that opening one takes only its
 * name.
 */
#include "forms/commissions/registro_listas.h"

#include "clases/registro.h"
#include "forms/commissions/arbol_registros.h"
#include "forms/commissions/ficha_nueva.h"
#include "forms/commissions/generar_dec.h"
#include "forms/commissions/lista_encargos.h"
#include "forms/commissions/ver_encargo.h"

namespace tavorix {

void registrarListasEncargos(Registro& registro)
{
    registro.registrar<ListaEncargos>(pantallas::buscarEnc);
    registro.registrar<GenerarDec>(pantallas::genDec);
    registro.registrar<FichaNueva>(pantallas::fichaNueva);
    // The tree and the viewer also hand the registry a text value; the three above give only a
    // name.
    registro.registrar<ArbolRegistros>(pantallas::buscarL, {"CERTIFICADO"});
    registro.registrar<VerEncargo>(pantallas::verEncargo, {"00001"});
}

} // namespace tavorix
