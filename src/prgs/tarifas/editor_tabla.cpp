/*
 * Edits rows inside a cursor and writes nothing to the database until aceptar. Typing goes through
 * editar and leaving a cell through dejar, which both keep the two currencies of a pair together;
 * cerrar asks cambiado whether anything is pending and then stores or reverts. The application,
 * the rows and the accompanying masters are held by reference or pointer, so they must outlive the
 * editor.
 */
#include "prgs/tarifas/editor_tabla.h"

#include "prgs/database/actualizar.h"
#include "prgs/tarifas/moneda.h"

#include <algorithm>

namespace tavorix::tarifas {
namespace {

// False for an empty list, so an editor without masters takes the single-table path in aceptar.
bool algunoCambiado(const std::vector<Cursor*>& cursores)
{
    return std::ranges::any_of(cursores, [](const Cursor* c) { return c->isModified(); });
}

} // namespace

EditorTabla::EditorTabla(Entorno& app, Cursor& filas, ConfiguracionEditor configuracion)
    : app_(app), filas_(filas), configuracion_(std::move(configuracion))
{}

bool EditorTabla::editar(int fila, const FieldBase& campo, const Value& valor)
{
    // The other amount of each pair the cell belongs to, worked out from the amount as its column keeps it,
    // before anything changes.
    Record prueba = filas_.at(fila);
    // The value goes into a separate record first and is read back from it, so the conversion
    // starts from what the column holds and a refusal leaves the real row alone.
    prueba.setValue(campo, valor);
    const Decimal tecleado = prueba.value(campo).toNumber();
    std::vector<std::pair<const FieldBase*, Decimal>> otras;
    for (const ParDeMonedas& par : configuracion_.pares) {
        const FieldBase* otra = nullptr;
        Decimal importe;
        // Columns are matched by address, so the caller must pass the same field object that the
        // pair was configured with. The direction is asked on every edit, so its answer may change
        // while the screen is open.
        if (&campo == par.pesetas && par.eurosDePesetas()) {
            otra = par.euros;
            importe = aEuros(tecleado);
            if (importe > par.maximoEuros && par.rehusarExceso)
                return false;
            importe = std::min(importe, par.maximoEuros);
        } else if (&campo == par.euros && par.pesetasDeEuros()) {
            otra = par.pesetas;
            importe = aPesetas(tecleado);
            // If maximoPesetas were 99,999, typing 700 euros would give about 116,470 pesetas:
            // refused with rehusarExceso, otherwise kept as 99,999.
            if (importe > par.maximoPesetas && par.rehusarExceso)
                return false;
            importe = std::min(importe, par.maximoPesetas);
        }
        if (otra)
            otras.emplace_back(otra, importe);
    }
    // Reached when no pair has refused, so the typed amount and its counterparts change together.
    Record& r = filas_.at(fila);
    r.setValue(campo, valor);
    for (const auto& [otra, importe] : otras)
        r.setValue(*otra, importe);
    return true;
}

bool EditorTabla::dejar(int fila, const FieldBase& campo)
{
    // A row number outside the buffer, such as -1 for no row, is answered here with no change;
    // editar makes no such test.
    if (fila < 0 || fila >= filas_.size())
        return false;
    Record& r = filas_.at(fila);
    bool cambiada = false;
    for (const ParDeMonedas& par : configuracion_.pares) {
        const Decimal pesetas = r.value(*par.pesetas).toNumber();
        const Decimal euros = r.value(*par.euros).toNumber();
        // Only an amount missing in the other currency is filled in: two amounts already given stay as they
        // are, so passing through never turns 84 pesetas into the 83 of their 0.50 euros.
        if (&campo == par.pesetas && par.eurosDePesetas() && euros.isZero() && !pesetas.isZero()) {
            const Decimal otra = aEuros(pesetas);
            // A refused amount leaves the other currency at 0 and the remaining pairs are still
            // tried; there is no message, since nothing was typed.
            if (otra > par.maximoEuros && par.rehusarExceso)
                continue;
            r.setValue(*par.euros, std::min(otra, par.maximoEuros));
            cambiada = true;
        } else if (&campo == par.euros && par.pesetasDeEuros() && pesetas.isZero() && !euros.isZero()) {
            const Decimal otra = aPesetas(euros);
            if (otra > par.maximoPesetas && par.rehusarExceso)
                continue;
            r.setValue(*par.pesetas, std::min(otra, par.maximoPesetas));
            cambiada = true;
        }
    }
    return cambiada;
}

Record& EditorTabla::agregar()
{
    Record& fila = filas_.append();
    // The configuration may leave this function out; the row then stays as the cursor appended it.
    if (configuracion_.nueva)
        configuracion_.nueva(fila);
    return fila;
}

bool EditorTabla::borrar(int fila)
{
    if (fila < 0 || fila >= filas_.size() || !configuracion_.preguntaBorrar)
        return false;
    const QString pregunta = configuracion_.preguntaBorrar(filas_.at(fila));
    // An empty question ends here before any dialog opens, which is how the configuration protects
    // a row.
    if (pregunta.isEmpty() || !app_.dialogos.preguntar(pregunta, "Borrar registro", Icono::Aviso))
        return false;
    filas_.remove(fila);
    filas_.moveTo(0);
    return true;
}

bool EditorTabla::aceptar()
{
    if (!algunoCambiado(maestros_))
        return actualizar::tablaunica(app_, filas_);
    // The masters go ahead of the rows in the list. One changed master is enough to send them all
    // along with the rows.
    std::vector<Cursor*> cursores = maestros_;
    cursores.push_back(&filas_);
    return actualizar::tablas(app_, cursores);
}

void EditorTabla::cancelar()
{
    filas_.revert();
    for (Cursor* maestro : maestros_)
        maestro->revert();
}

bool EditorTabla::cambiado() const
{
    // A changed master counts whatever nuevaSinTeclearNoCuenta says; that setting concerns the
    // rows alone.
    if (algunoCambiado(maestros_))
        return true;
    if (!configuracion_.nuevaSinTeclearNoCuenta)
        return filas_.isModified();
    // A new row counts once a value was typed into it; what the row was given on being added is no change.
    return filas_.hasRemovals() ||
           std::ranges::any_of(filas_, [](const Record& fila) { return fila.isChanged(); });
}

bool EditorTabla::cerrar(const std::function<bool()>& aceptar)
{
    if (!cambiado())
        return true;
    // Answering yes returns the outcome of the store, so a failed one keeps the screen open with
    // its edits. Answering no reverts rows and masters and lets it close.
    if (app_.dialogos.preguntar("Se han realizado cambios\n¿Desea grabar los cambios realizados?",
                                "Registro en edición"))
        return aceptar ? aceptar() : this->aceptar();
    cancelar();
    return true;
}

} // namespace tavorix::tarifas
