#pragma once

#include "clases/formulario.h"
#include "clases/modelo_lista.h"
#include "clases/rejilla.h"

#include <QPushButton>

namespace tavorix {

/// The base of every list of records: a grid that is searched by typing in a column and sorted by its
/// headers, the buttons that open the records' card, and Aceptar, which hands back the current row's code.
///
/// While a New or Edit card is open the list is hidden; once a card has closed the list is read again and
/// stands on the record that the card handed back. A Delete card leaves the list in sight, and when it hands
/// back no record still listed the list stands on its last row.
class FormLista : public Formulario {
    Q_OBJECT

public:
    FormLista(Contexto& app, std::vector<Columna> columnas);

    Rejilla* rejilla() const { return rejilla_; }
    ModeloLista& modelo() { return modelo_; }
    const ModeloLista& modelo() const { return modelo_; }
    QPushButton* boton(const QString& nombre) const;

    /// The code of the current row, from the column `codigo`; "" when there is no row.
    QString codigoActual() const;

    /// Stands on the row with that code; false, and on the first row, when there is none.
    bool situar(const QString& codigo);

    void aceptar();
    void cancelar();

    virtual void nuevo();
    virtual void editar();
    virtual void ver();
    virtual void eliminar();

    bool puedeCerrar() override;
    bool conDocumento() const override { return true; }

protected:
    /// How the rows are read, each time the list is filled.
    void consulta(std::function<Records()> leer);
    /// For long lists: where the rows are read from, each time the list is filled, a screenful at a time.
    void consulta(std::function<std::unique_ptr<OrigenFilas>()> origen);
    void refrescar();

    /// The card that the buttons open. Without one, they are disabled.
    void ficha(Ficha pantalla);

    /// Only Aceptar and Cancelar.
    void modoSeleccion();

    /// The least size of a list that may be made smaller than it opens: the grid then gives up rows and
    /// columns, and the buttons stay in sight.
    void setMinimo(QSize minimo);

    /// After a New that stored a record, the focus goes on from the grid to Aceptar, so that Enter takes it.
    void aceptarTrasNuevo() { aceptarTrasNuevo_ = true; }

    /// After an Edit the list stands on the code the card handed back (the first row when it handed back
    /// none), not on the row that was edited.
    void situarTrasEditarEnLoDevuelto() { situarEnLoDevuelto_ = true; }

    /// Eliminar goes as Editar does: the list is hidden while the card is open, and afterwards stands on the
    /// code the card handed back, the first row when that is not listed.
    void eliminarComoEditar() { eliminarComoEditar_ = true; }

    /// The column that holds each row's code, when it is not `codigo`.
    void columnaClave(const QString& columna) { clave_ = columna; }

    /// The card of a row, as the buttons open it. A list whose cards need more fills it in.
    virtual Apertura apertura(Accion accion, const QString& codigo) const { return {accion, codigo}; }

    /// The code a card is opened on, for lists whose rows belong to another record.
    virtual QString codigoDeFicha() const { return codigoActual(); }

    /// What Aceptar hands back; the default is the code of the current row.
    virtual void alAceptar() { setResultado(codigoActual().left(5)); }

    /// After Eliminar, once the list stands where it goes and before the focus moves: `enLoDevuelto` tells
    /// whether it stands on the code the card handed back, or went elsewhere because that is not listed.
    virtual void trasEliminar(bool enLoDevuelto) { Q_UNUSED(enLoDevuelto); }

    void alMostrar() override;

private:
    ModeloLista modelo_;
    Rejilla* rejilla_;
    std::function<Records()> leer_;
    std::function<std::unique_ptr<OrigenFilas>()> origen_;
    std::optional<Ficha> ficha_;
    QString clave_ = "codigo";
    bool aceptarTrasNuevo_ = false;
    bool situarEnLoDevuelto_ = false;
    bool eliminarComoEditar_ = false;
};

} // namespace tavorix
