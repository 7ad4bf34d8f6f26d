#pragma once

#include "platform/db/cursor.h"
#include "prgs/entorno.h"

#include <functional>

/// The rules of the editors of tariff lines and reference tables, apart from their grid: one buffer of
/// rows, edited in place and stored whole on acceptance.
namespace tavorix::tarifas {

/// An amount kept in pesetas and in euros: editing one column recomputes the other.
struct ParDeMonedas {
    const FieldBase* pesetas = nullptr;
    const FieldBase* euros = nullptr;
    Decimal maximoPesetas = Decimal(99'999'999'999);
    Decimal maximoEuros = Decimal(999'999'999'999);
    std::function<bool()> eurosDePesetas = [] { return true; }; ///< whether a peseta edit recomputes the euros
    std::function<bool()> pesetasDeEuros = [] { return true; };
    /// An amount whose other currency would pass its maximum is refused, where a column narrower than the
    /// other's range would otherwise keep two amounts that disagree; without it the other is cut down.
    bool rehusarExceso = false;
};

struct ConfiguracionEditor {
    std::vector<ParDeMonedas> pares;
    std::function<void(Record&)> nueva;                   ///< what a new row carries
    std::function<QString(const Record&)> preguntaBorrar; ///< empty for a row that cannot be deleted
    /// A new row that nobody has typed into is no change for the close box, which then closes without asking
    /// and keeps nothing of it.
    bool nuevaSinTeclearNoCuenta = false;
};

class EditorTabla {
public:
    EditorTabla(Entorno& app, Cursor& filas, ConfiguracionEditor configuracion);

    /// A value typed into a cell. Only the cell edited recomputes its pair: passing through a cell (`dejar`)
    /// changes no amount already given, so 84 pesetas stay 84 after their 0.50 euros were shown. False, with
    /// the row unchanged, for an amount its pair refuses.
    [[nodiscard]] bool editar(int fila, const FieldBase& campo, const Value& valor);

    /// A cell left without a value typed into it: where the row holds the cell's amount and nothing in the
    /// other currency of its pair, as a row stored with one of them only, the other is worked out from it.
    /// True when a value changed.
    bool dejar(int fila, const FieldBase& campo);

    Record& agregar();
    bool borrar(int fila); ///< after the question; the first row becomes current

    /// A cursor stored with the rows, before them, as the master of a tariff made on the screen.
    void acompanar(Cursor& maestro) { maestros_.push_back(&maestro); }

    /// Stores every change; false, with the message shown and the edits kept, when that fails.
    bool aceptar();
    void cancelar();

    /// The close box: asks whether to store when any row changed, and stores with `aceptar` (by default,
    /// aceptar() alone), which says whether it did. False when the screen stays open.
    bool cerrar(const std::function<bool()>& aceptar = {});

private:
    bool cambiado() const;

    Entorno& app_;
    Cursor& filas_;
    ConfiguracionEditor configuracion_;
    std::vector<Cursor*> maestros_;
};

} // namespace tavorix::tarifas
