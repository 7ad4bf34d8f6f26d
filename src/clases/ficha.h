#pragma once

#include "clases/controles/cajas.h"
#include "clases/controles/nif.h"
#include "clases/diseno.h"
#include "clases/foco.h"
#include "clases/formulario.h"
#include "platform/db/cursor.h"

#include <QPushButton>

class QTabWidget;
class QToolButton;

namespace tavorix {

/// The base of every record card. It is opened with an action and a code: NUEVO appends a row, EDITAR, VER
/// and BORRAR find one, and VER and BORRAR leave nothing that can be changed. It hands back the code of the
/// record it saved, showed or left current, or "" when the user cancelled.
///
/// A card declares its pages of bound boxes and its rules; this class numbers, asks, saves and closes. A save
/// that fails or is refused keeps the card open with everything typed.
class FormPlantilla : public Formulario {
    Q_OBJECT

public:
    /// How the card numbers and what it says when the code is missing.
    struct Clave {
        QString lista;                    ///< the row of the counter settings, as "CLIENTES"
        const FieldBase* campo = nullptr; ///< the key; the table's `codigo` when not given
        bool avisarSiFalta = false;       ///< report a code that is not found
    };

    FormPlantilla(Contexto& app, const Table& tabla, const Apertura& apertura, Clave clave);

    const Apertura& apertura() const { return apertura_; }
    Accion accion() const { return apertura_.opcion; }
    bool editable() const { return accion() == Accion::Nuevo || accion() == Accion::Editar; }

    /// What the card hands back.
    QString valorSalida() const;

    Cursor& cursor() { return cursor_; }
    Record& fila() { return cursor_.current(); }

    // The buttons, also for the menu's commands and for tests.
    bool aceptar(bool seguirAbierta = false);
    bool validar() { return aceptar(true); }
    void cancelar(bool seguirAbierta = false);
    void eliminar();
    void salir();

    QPushButton* boton(const QString& nombre) const; ///< by objectName, as "Cmdaceptar1"
    Control* control(const FieldBase& campo) const;

    bool completarEdicion() override { return foco_.completar(); }
    bool puedeGuardar() const override { return editable(); }
    bool guardar() override { return validar(); }
    bool puedeImprimir() const override;
    void imprimir() override;
    bool puedeCerrar() override;

protected:
    // What a card declares, in its constructor.

    /// A page of boxes. A card of one page shows no tabs.
    void pagina(const QString& titulo, const Form& form);

    /// A box that suits the field: text, number, date, tick box or memo, bound to the current row.
    Campo campo(const QString& etiqueta, const FieldBase& campo);
    Campo memo(const QString& etiqueta, const FieldBase& campo);
    Campo sigla(const FieldBase& campo); ///< the kind of street
    Campo lista(const QString& etiqueta, const FieldBase& campo, std::vector<Lista::Opcion> opciones);

    /// An e-mail address, which must hold an at sign, with a button that writes to it.
    Campo email(const QString& etiqueta, const FieldBase& campo);

    /// A web address, given "www." when it has neither that nor a scheme, with a button that opens it.
    Campo web(const QString& etiqueta, const FieldBase& campo);

    /// The postal code, with a button that finds the town and fills the three fields.
    Campo codigoPostal(const QString& etiqueta, const FieldBase& codigo, const FieldBase& municipio,
                       const FieldBase& provincia);

    /// A tax number: a person's gets its control letter, a company's code is checked (see corregirNif).
    Campo nif(const QString& etiqueta, const FieldBase& campo, ClaseNif clase = ClaseNif::Personal);

    /// Binds a box that a card made itself.
    Campo enlazar(const QString& etiqueta, const FieldBase& campo, Control* control, AlFoco alFoco = {});

    /// The caption: `texto` and the name, or `texto` and "[Nuevo]" while the name is empty.
    void titulo(const QString& texto, const FieldBase& nombre);

    /// Refuses to save while the field is empty, and takes the user to it.
    void exigir(const FieldBase& campo, const QString& mensaje, const QString& tituloMensaje = "Faltan datos");

    /// Asks before saving with the field empty: Sí takes the user to it, No saves all the same.
    void sugerir(const FieldBase& campo, const QString& pregunta,
                 const QString& tituloMensaje = "Faltan datos");

    void mostrarValidar();
    void alImprimir(std::function<void()> accion);

    /// Turns to the field's page and puts the cursor in its box.
    void enfocar(const FieldBase& campo);

    /// The card's own rules, after those it declared. False keeps it open; the rule has told the user why.
    virtual bool reglas() { return true; }

    /// Stores the card's rows, inside the transaction that accept opens. The default writes its cursor.
    virtual void escribir() { cursor_.write(); }

    /// Shows the current row in every box.
    void refrescar();

    void alMostrar() override;

private:
    struct Enlace {
        const FieldBase* campo;
        Control* control;
    };
    struct Regla {
        const FieldBase* campo;
        QString mensaje;
        QString titulo;
        bool exigida;
    };

    void abrir();
    void hacerSoloLectura();
    void ordenarTabulacion();
    QToolButton* botonDeCampo(const QString& nombre, const QString& icono, const QString& ayuda);
    QWidget* junto(QWidget* caja, QWidget* boton);
    QPushButton* nuevoBoton(const QString& nombre, const QString& texto, const QString& icono);
    void alEditar(const FieldBase& campo, Control& control);
    bool comprobar();
    void ponerTitulo();
    void entrarEnCodigo();
    bool salirDeCodigo();
    QString claveActual() const;
    QString vecina(const QString& borrada);

    const Table& tabla_;
    Apertura apertura_;
    Clave clave_;
    Cursor cursor_;
    Foco foco_{*this};

    QTabWidget* paginas_;
    CajaTexto* codigo_;
    QString codigoAlEntrar_;
    bool automatico_ = false;
    std::vector<Enlace> enlaces_;
    std::vector<Regla> reglas_;
    QString titulo_;
    const FieldBase* nombre_ = nullptr;
    std::function<void()> imprimir_;
};

} // namespace tavorix
