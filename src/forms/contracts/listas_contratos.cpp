/*
 * Two pickers that list database rows and hand the chosen one back as a string, empty when nothing
 * is chosen. Each constructor starts from an empty result and supplies the query, and alAceptar
 * turns the current row into the result. When the request forces a choice, Cancelar is hidden and
 * puedeCerrar itself goes through alAceptar.
 */
#include "forms/contracts/listas_contratos.h"

#include "prgs/contratos/arbol.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/contratos.h"

namespace tavorix {

ListaContrato::ListaContrato(Contexto& app, const pantallas::PeticionModelo& peticion)
    : FormLista(app, {{" Modelos de Contratos", "text", 50}}), forzar_(peticion.forzar)
{
    setObjectName("lista_contrato");
    setWindowTitle("Selecionar modelo de contrato");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMinimo({200, 250});
    setResultado(QString());
    modoSeleccion();
    columnaClave("file");
    // The constructor's parameter hides the member of the same name and is not captured, hence
    // this->app.
    consulta([this] {
        return this->app.db.select(arbol, where(arbol.parent, QString(claveCarpeta)).orderBy(arbol.text));
    });
    situar(peticion.modelo.trimmed());
    if (peticion.forzar)
        if (QPushButton* cancelar = boton("CmdCancelar"))
            cancelar->hide();
}

bool ListaContrato::puedeCerrar()
{
    if (!forzar_)
        return FormLista::puedeCerrar();
    alAceptar();
    return true;
}

void ListaContrato::alAceptar()
{
    const int actual = rejilla()->filaActual();
    if (actual < 0)
        return setResultado(QString());
    const Record& fila = modelo().fila(actual);
    // Fixed widths let the caller split the result by position: a title of 20 characters gets 100
    // spaces, so the code starts at index 120. Carpeta::elegirModelo reads it that way, so both
    // must change together.
    setResultado(fila[arbol.text].leftJustified(120).left(120) + fila[arbol.file].leftJustified(10).left(10));
}

ListaContratosEncargo::ListaContratosEncargo(Contexto& app, const pantallas::PeticionContratosEncargo& peticion)
    : FormLista(app, {{"Fecha Contrato", "fecha_cont", 12}, {" Contratos elaborados", "tipo_contr", 50}}),
      forzar_(peticion.forzar)
{
    // A blank code in the request means the commission held in app.encargo.
    const QString encargo =
        peticion.encargo.trimmed().isEmpty() ? app.encargo.codigo : peticion.encargo.trimmed();
    setObjectName("lista_contratos_encargo");
    setWindowTitle("Selecionar contrato del encargo " + encargo);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMinimo({200, 250});
    setResultado(QString());
    modoSeleccion();
    columnaClave("contrato");
    // Counted before any query is set, so a commission without contracts gets the message and the
    // result stays empty.
    if (app.db.count(contrato, where(contrato.cod_expte, encargo)) == 0) {
        app.dialogos.mostrar({"Debe seleccionar un contrato", windowTitle(), Icono::Pregunta});
        cerrarAlAbrir();
        return;
    }
    consulta([this, encargo] { return this->app.db.select(contrato, where(contrato.cod_expte, encargo)); });
    if (peticion.forzar)
        if (QPushButton* cancelar = boton("CmdCancelar"))
            cancelar->hide();
}

bool ListaContratosEncargo::puedeCerrar()
{
    if (!forzar_)
        return FormLista::puedeCerrar();
    alAceptar();
    return true;
}

void ListaContratosEncargo::alAceptar()
{
    const int actual = rejilla()->filaActual();
    setResultado(actual < 0 ? QString() : modelo().fila(actual)[contrato.contrato].trimmed());
}

} // namespace tavorix
