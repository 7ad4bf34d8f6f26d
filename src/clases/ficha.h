#pragma once

#include "clases/form_datos.h"

#include <QPointer>
#include <QPushButton>

namespace tavorix {

/// The base of every record card. It is opened with an action and a code: NUEVO appends a row, EDITAR, VER
/// and BORRAR find one, and VER and BORRAR leave nothing that can be changed. It hands back the code of the
/// record it saved, showed or left current, or "" when the user cancelled.
///
/// A card declares its pages of bound boxes and its rules; this class numbers, asks, saves and closes. A save
/// that fails or is refused keeps the card open with everything typed.
class FormPlantilla : public FormDatos {
    Q_OBJECT

public:
    /// How the card numbers and what it says when the code is missing.
    struct Clave {
        QString lista;                    ///< the row of the counter settings, as "CLIENTES"
        const FieldBase* campo = nullptr; ///< the key; the table's `codigo` when not given
        bool avisarSiFalta = false;       ///< report a code that is not found
        bool numerar = true; ///< false when the card gives the code itself and escribir() checks it
        /// With automatic numbering, a new record is offered the codes missing from the list, the view
        /// named `lista`, before the one after the highest.
        bool huecos = false;
        /// A new record that gets no code, because its list is full, is dropped and the card only shows.
        bool verSinCodigo = false;
        /// VER and BORRAR of a record that is not there show the card empty, to be read, rather than closing.
        bool vacioSiFalta = false;
        /// A record that is not there, whatever the action, leaves the card open without one: empty, only to be
        /// read, and with nothing said of it.
        bool abiertaSiFalta = false;
        QString etiqueta = "Código"; ///< the code box's label
    };

    FormPlantilla(Contexto& app, const Table& tabla, const Apertura& apertura, Clave clave);

    const Apertura& apertura() const { return apertura_; }
    Accion accion() const { return apertura_.opcion; }
    bool editable() const override { return accion() == Accion::Nuevo || accion() == Accion::Editar; }
    bool soloMostrar() const override { return accion() == Accion::Ver || accion() == Accion::Borrar; }

    /// What the card hands back.
    QString valorSalida() const;

    // The buttons, also for the menu's commands and for tests.
    bool aceptar(bool seguirAbierta = false);
    bool validar() { return aceptar(true); }
    void cancelar(bool seguirAbierta = false);
    void eliminar();
    void salir();
    void word(); ///< the Word button

    QPushButton* boton(const QString& nombre) const; ///< by objectName, as "Cmdaceptar1"

    bool puedeGuardar() const override { return editable(); }
    bool guardar() override { return validar(); }
    void cerrarGuardando() override;
    bool puedeImprimir() const override;
    void imprimir() override;
    bool puedeCerrar() override;

protected:
    /// The caption: `texto` and the name, or `texto` and "[Nuevo]" while the name is empty.
    void titulo(const QString& texto, const FieldBase& nombre);

    void mostrarValidar();
    /// For a card whose key is not a code of its own (the commission's, or an order number shown in a box of
    /// the card's): the code box and its label stay out of sight, and the box gives the field's name up to the
    /// box that shows it.
    void ocultarCodigo();
    /// Whether the user is to type the new record's code: its box is open to him under manual numbering.
    bool codigoATeclear() const;
    /// Puts a new record's user in its code box again, as the card did when it opened: a code the program
    /// numbers is passed by, on to the next box. A stored record's code box is left alone.
    void volverAlCodigo();
    void alImprimir(std::function<void()> accion);

    /// Shows the button that writes the card as a word-processor document. Changes are saved or dropped
    /// first, as the user says, so the document shows what is stored.
    void alConvertirWord(std::function<void()> convertir);

    /// A button of the card's own that a card which cannot edit keeps as the card set it, where the others
    /// go: a card that prints, or looks through its other records, while it only shows one.
    void conservarAlLeer(QAbstractButton* boton) { conservados_.push_back(boton); }

    /// The close box then acts as Cancelar, asking nothing about changes not stored.
    void cerrarSinPreguntar() { preguntarAlCerrar_ = false; }

    /// Stores the card's rows, inside the transaction that accept opens. The default writes its cursor.
    virtual void escribir() { cursor().write(); }

    /// Runs once the save has been committed, for what must follow the stored rows and never precede them.
    virtual void alGuardar() {}
    /// Runs once the database has refused a save and the user has been told why.
    virtual void alFallar() {}
    /// Whether the user changed anything, and how it is dropped: cards with rows beyond their own say more. A
    /// new record he has not touched holds no change.
    virtual bool modificado();
    virtual void descartar() { cursor().revert(); }
    /// Reads again what is stored now, once the changes are dropped: cards with rows beyond their own say more.
    virtual void releer() { cursor().reread(); }

    /// What a new record starts with beyond the table's defaults, each time the card starts one.
    virtual void prepararNuevo() {}

    /// What the card answers once the user has deleted its record, asked while the record is still there: by
    /// default the key of the record after it, or before it at the end.
    virtual QString trasEliminar(const QString& borrada) { return vecina(borrada); }

    void alMostrar() override;

    void alCambiar(const FieldBase& campo) override;

    /// A button of the card's frame, as its own buttons are: the hand over it, and a click that leaves the
    /// focus where it is.
    QPushButton* nuevoBoton(const QString& nombre, const QString& texto, const QString& icono);

private:
    void abrir();
    void hacerSoloLectura();
    void soloVer();
    void ponerTitulo();
    void mostrarFila();
    void entrarEnCodigo();
    bool salirDeCodigo();
    Result<QString> codigoNuevo();
    QString claveActual() const;
    QString vecina(const QString& borrada);

    const Table& tabla_;
    std::vector<QPointer<QAbstractButton>> conservados_;
    Apertura apertura_;
    Clave clave_;
    CajaTexto* codigo_;
    QString codigoAlEntrar_;
    bool automatico_ = false;
    bool codigoPropuesto_ = false; ///< the new record's code was proposed and the user has not left its box
    bool preguntarAlCerrar_ = true;
    QString guardado_; ///< the code a save of this opening stored, empty until one has
    QString titulo_;
    const FieldBase* nombre_ = nullptr;
    std::function<void()> imprimir_;
    std::function<void()> convertirWord_;
};

} // namespace tavorix
