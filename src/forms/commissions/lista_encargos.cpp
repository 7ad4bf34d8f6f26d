#include "forms/commissions/lista_encargos.h"

#include "prgs/settings/archivo_ajustes.h"

namespace tavorix {
namespace {

ParametrosLista parametrosDe(const Contexto& app, const pantallas::PeticionListaEncargos& peticion)
{
    ParametrosLista parametros;
    parametros.ficha = pantallas::fichaEncargo;
    parametros.tabla = "ENCARGOS";
    parametros.titulo = "Encargos de Intervención Profesional";
    // "*" is no code, so without a current commission the first row is current.
    parametros.codigo =
        peticion.codigo.value_or(app.encargo.codigo.isEmpty() ? QString("*") : app.encargo.codigo);
    parametros.seleccion = peticion.seleccion;
    return parametros;
}

} // namespace

ListaEncargos::ListaEncargos(Contexto& app, const pantallas::PeticionListaEncargos& peticion)
    : ListaFormulario(app, parametrosDe(app, peticion)),
      seleccion_(peticion.seleccion),
      maximizada_(peticion.maximizada)
{
    setObjectName("lista_encargos");
    setAyuda("Lista de Encargos de Intervención Profesional");
    boton("cmd_salir")->setToolTip("Salir seleccionando Encargo");
    // Unlike the class's other lists, the register offers Aceptar and Cancelar beside its bar as well.
    boton("CmdAceptar")->show();
    boton("CmdCancelar")->show();
}

void ListaEncargos::alMostrar()
{
    ListaFormulario::alMostrar();
    // Once placed: the whole screen is the list's.
    if (maximizada_)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void ListaEncargos::hacerActual(int fila)
{
    if (fila < 0 || fila >= modelo().rowCount())
        ajustes::hacerActual(app, {});
    else
        ajustes::hacerActual(app, {modelo().fila(fila).value(u"codigo").toText().left(5),
                                   modelo().fila(fila).value(u"titulo").toText()});
}

void ListaEncargos::alAceptar()
{
    FormLista::alAceptar();
    if (!seleccion_ && !codigoActual().isEmpty())
        hacerActual(rejilla()->filaActual());
}

void ListaEncargos::trasEliminar(bool enLoDevuelto)
{
    // The card hands back the code only when left with Salir; after a deletion, declined or not, or its
    // close box, the list stands on its last row, and that is the current commission from then on.
    if (!enLoDevuelto && !seleccion_)
        hacerActual(modelo().rowCount() - 1);
}

} // namespace tavorix
