#pragma once

#include "clases/form_datos.h"
#include "clases/modelo_cursor.h"
#include "clases/rejilla.h"

#include <QPushButton>

#include <algorithm>

namespace tavorix {

/// A screen that keeps one master table: pages of the current record, a page listing every row, and the
/// bar that moves through the records and adds, edits, saves, discards and deletes them.
///
/// Nothing can be typed until Agregar or Modificar; pressed again, Agregar saves and Modificar discards. A
/// save that is refused or fails keeps the form editing, with what was typed.
class FormTabla : public FormDatos {
    Q_OBJECT

public:
    FormTabla(Contexto& app, const Table& tabla, std::vector<Columna> lista, Filter filtro = {});

    bool editable() const override { return modo_ != Modo::Navegando; }
    bool agregando() const { return modo_ == Modo::Agregando; }
    bool campoEditable(const FieldBase& campo) const override
    {
        return &campo == codigo_ ? agregando() && !codigoDejado_ : editable() || seEligeAlNavegar(campo);
    }

    QPushButton* boton(const QString& nombre) const; ///< cmdTop, cmdPrev, cmdNext, cmdEnd, cmdAdd, cmdEdit...
    Rejilla* rejilla() const { return rejilla_; }

    void primero() { ir(0); }
    void anterior() { ir(cursor().position() - 1); }
    void siguiente() { ir(cursor().position() + 1); }
    void ultimo() { ir(cursor().size() - 1); }
    bool agregar();   ///< a new record; while adding or editing, saves it
    void modificar(); ///< edits the record; while adding or editing, discards the changes
    void eliminar();

    bool puedeGuardar() const override { return editable(); }
    bool guardar() override { return editable() && agregar(); }
    bool puedeImprimir() const override;
    void imprimir() override;
    bool puedeCerrar() override;

protected:
    /// The record's code: editable only while adding, where it proposes the next one on the first visit.
    Campo codigo(const QString& etiqueta, const FieldBase& campo);

    /// A picture box whose choice, made while browsing, is stored at once; while editing it waits for Save.
    Campo imagenAlElegir(const FieldBase& campo);

    void alImprimir(std::function<void()> accion);
    /// The question Eliminar asks before the record goes.
    void setPreguntaBorrar(const QString& pregunta) { preguntaBorrar_ = pregunta; }
    /// The caption of the list page, "Lista" unless the screen names it otherwise.
    void setTituloLista(const QString& titulo) { tituloLista_ = titulo; }
    /// Where the list page stands among the pages, counted from 0; after all of them unless the screen
    /// places it.
    void setLugarLista(int lugar) { lugarLista_ = lugar; }
    /// Turning to the list puts the user in its first column, not in the one he left it in.
    void setListaEnPrimeraColumna() { listaEnPrimeraColumna_ = true; }

    /// What a new row starts with, beyond the table's defaults.
    virtual void alAgregar(Record&) {}

    /// Called each time the form starts or stops adding or editing, and on each move.
    virtual void alCambiarModo() {}

    /// Where the cursor goes when an add or an edit starts: by default the first box that may be changed.
    virtual void enfocarAlEditar() { enfocarPrimero(); }

    /// Shows only the rows of the filter, from the first.
    void filtrar(Filter filtro);
    /// Reads the rows again, as another screen may have changed them, and stays on the record it was on.
    void releer();

    /// Stores the record, inside the save's transaction. The default writes the cursor.
    virtual void escribir() { cursor().write(); }

    void alMostrar() override;

private:
    enum class Modo { Navegando, Agregando, Editando };

    QPushButton* nuevoBoton(const QString& nombre, const QString& icono, const QString& ayuda);
    void ir(int fila);
    void ponerModo(Modo modo);
    /// Reads the rows again in the screen's order and stands on the row of that key; a row the filter leaves
    /// out, as a postal code stored for another province, or a key not stored, leaves it on the first.
    void volverA(qint64 clave);
    void alCambiarPagina(int pagina);
    /// The picture page: entered only after a pending edit is saved or dropped, and it neither adds, edits nor
    /// deletes, since its picture is stored as it is chosen.
    bool esPaginaDeImagen(int pagina) const;
    bool preguntarSiGuardar(const QString& pregunta);

    Filter filtro_;
    /// A picture stored as soon as it is chosen changes the row: it is offered only to whoever may edit.
    bool seEligeAlNavegar(const FieldBase& campo) const;

    std::vector<const FieldBase*> alElegir_; ///< pictures stored as soon as they are chosen
    QString preguntaBorrar_ = "¿Confirma la eliminación del registro activo";
    ModeloCursor modelo_;
    Rejilla* rejilla_;
    Modo modo_ = Modo::Navegando;
    int paginaLista_ = -1;
    int lugarLista_ = -1;
    bool listaEnPrimeraColumna_ = false;
    QString tituloLista_ = "Lista";
    bool proponerCodigo_ = false;
    bool codigoDejado_ = false;   ///< a new row's code, once left, is settled
    int filaAntesDeAgregar_ = -1; ///< where a new row given up leaves the form
    const FieldBase* codigo_ = nullptr;
    std::function<void()> imprimir_;
};

} // namespace tavorix
