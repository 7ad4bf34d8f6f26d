/*
 * Binds the key of each contract screen to the form class that serves it, so a caller can open a
 * screen through the registry without including its header, as Carpeta does with the model picker.
 * The braces after a key hold a request of the kind that class's constructor takes.
 */
#include "forms/contracts/registro.h"

#include "clases/registro.h"
#include "forms/contracts/arbol_contratos.h"
#include "forms/contracts/clausula.h"
#include "forms/contracts/ficha_contrato.h"
#include "forms/contracts/listas_contratos.h"
#include "forms/contracts/ordenar.h"
#include "forms/contracts/simulacion.h"

namespace tavorix {

void registrarContratos(Registro& registro)
{
    registro.registrar<ListaContrato>(pantallas::listaContrato, {"contrato02"});
    registro.registrar<ListaContratosEncargo>(pantallas::listaContratosEncargo, {"00001"});
    registro.registrar<ArbolContratos>(pantallas::arbolcon);
    registro.registrar<Clausula>(pantallas::clausula, {"contrato01", "Dirección de la ejecución de la obra"});
    // FichaContrato is built from an Apertura, so its request is first wrapped by
    // aperturaDeContrato.
    registro.registrar<FichaContrato>(pantallas::fichaContrato,
                                      pantallas::aperturaDeContrato({"00001", "contrato02", 0, 1, {}, true}));
    registro.registrar<Ordenar>(pantallas::ordenar, {"contrato01", "E"});
    registro.registrar<Carpeta>(pantallas::carpeta);
    registro.registrar<Simulacion>(pantallas::clausver,
                                   {"Contrato de {TIPO_CONTRATO} para {TITULO_OBRA}, {OTRO}.", "Peritaje"});
}

} // namespace tavorix
