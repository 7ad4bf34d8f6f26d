#pragma once

#include "clases/controles/cajas.h"
#include "clases/controles/importes.h"
#include "clases/controles/nif.h"
#include "clases/diseno.h"
#include "clases/foco.h"
#include "clases/formulario.h"
#include "platform/db/cursor.h"

// The buttons it makes are handed to screens, which place them among their fields.
#include <QToolButton>

#include <deque>
#include <optional>

class QTabWidget;

namespace tavorix {

/// How a postal-code button asks for the town.
enum class BusquedaCp {
    ConLocalidad, ///< the code and the town typed so far; the chosen town brings its code as well
    SoloCodigo,   ///< the code alone; the chosen town fills town and province, the code stays as typed
};

/// A screen of boxes bound to the current row of its own cursor, laid out in pages. Record cards and the
/// browse-and-edit forms stand on it; they decide when the row may be changed and how it is stored.
class FormDatos : public Formulario {
    Q_OBJECT

public:
    FormDatos(Contexto& app, const Table& tabla);

    Cursor& cursor() { return cursor_; }
    Record& fila() { return cursor_.current(); }
    const Record& fila() const { return cursor_.current(); }
    Control* control(const FieldBase& campo) const;

    bool completarEdicion() override { return foco_.completar(); }
    /// What closing the screen asks of the box the user is in: its leave, once he has typed in it.
    bool completarAlCerrar() { return foco_.completarAlCerrar(); }
    bool conDocumento() const override { return true; }

    /// Whether the user may change the row now, and this field of it.
    virtual bool editable() const = 0;
    virtual bool campoEditable(const FieldBase&) const { return editable(); }
    /// Whether the screen shows its row only, as a card opened to look or to delete: its boxes are then
    /// disabled, where a field that merely cannot be changed now is read-only.
    virtual bool soloMostrar() const { return false; }

    /// A button beside a box, reached by Tab but not taking the focus when clicked.
    QToolButton* botonDeCampo(const QString& nombre, const QString& icono, const QString& ayuda);

    /// One that acts on the row: a click first completes the box being edited, which the button did not
    /// leave, so that what was typed there is neither lost nor shown back as it was; it acts only when
    /// that box may be left.
    QToolButton* botonDeCampo(const QString& nombre, const QString& icono, const QString& ayuda,
                              std::function<void()> accion);

protected:
    // What a screen declares, in its constructor.

    /// A page of boxes. A screen of one page shows no tabs.
    void pagina(const QString& titulo, const Form& form);
    /// A page name that the screen's own pages must not take, as the list page's "Page4".
    void reservarPagina(const QString& nombre) { reservadas_ << nombre; }
    QTabWidget* paginas() const { return paginas_; }

    /// A box that suits the field: text, number, date, tick box or memo, bound to the current row.
    Campo campo(const QString& etiqueta, const FieldBase& campo);
    /// A number box that takes the whole digits and decimals of its mask ("999,999,999.99": nine and two),
    /// whatever room the field declares.
    Campo numero(const QString& etiqueta, const FieldBase& campo, const QString& mascara);
    Campo memo(const QString& etiqueta, const FieldBase& campo);
    Campo sigla(const FieldBase& campo); ///< the kind of street
    Campo lista(const QString& etiqueta, const FieldBase& campo, const std::vector<Lista::Opcion>& opciones);

    /// A tax number: a person's gets its control letter, a company's code is checked (see corregirNif).
    Campo nif(const QString& etiqueta, const FieldBase& campo, ClaseNif clase = ClaseNif::Personal);

    /// An e-mail address, which must hold an at sign, with a button that writes to it.
    Campo email(const QString& etiqueta, const FieldBase& campo);

    /// A web address, given "www." when it has neither that nor a scheme, with a button that opens it.
    Campo web(const QString& etiqueta, const FieldBase& campo);

    /// The postal code, with a button that finds the town and fills the fields.
    Campo codigoPostal(const QString& etiqueta, const FieldBase& codigo, const FieldBase& municipio,
                       const FieldBase& provincia, BusquedaCp busqueda = BusquedaCp::ConLocalidad);

    /// A map button, shown while the settings show maps, that opens the map as `accion` says. Once it has had
    /// the focus and lost it, the screen has no close box for the rest of its life.
    QToolButton* botonDeMapa(const QString& nombre, std::function<void()> accion);

    /// The button of the postal-code search alone, for a screen that fills its fields from the search itself.
    QToolButton* botonCodigoPostal(const QString& nombre, std::function<void()> accion);

    /// The record's picture, a file of the pictures folder kept by its name.
    Campo imagen(const FieldBase& campo);

    /// The button that shows an address on the map: `direccion` composes it from the row when it is pressed.
    /// It is there only while the maps are switched on in the settings.
    QToolButton* botonMapa(std::function<QString(const Record&)> direccion, const FieldBase& postal);
    QToolButton* botonMapa(std::function<QString(const Record&)> direccion); ///< without a postal code

    /// Binds a box that a screen made itself.
    Campo enlazar(const QString& etiqueta, const FieldBase& campo, Control* control, AlFoco alFoco = {});

    QWidget* junto(QWidget* caja, QWidget* boton);

    /// The amounts `importes` are in the currency that the row's field `moneda` names: their boxes show its
    /// decimals whenever the row is shown, so a screen that converts its amounts only shows the row again.
    /// Boxes of amounts that are not stored join it through what it returns.
    ImportesEnMoneda& enMoneda(const FieldBase& moneda, std::initializer_list<const FieldBase*> importes);

    /// While the field cannot be changed its box is disabled, not merely read-only.
    void deshabilitarSiFijo(const FieldBase& campo) { apagables_.push_back(&campo); }

    /// Refuses to save while the field is empty, and takes the user to it.
    void exigir(const FieldBase& campo, const QString& mensaje, const QString& tituloMensaje = "Faltan datos");

    /// Asks before saving with the field empty: Sí takes the user to it, No saves all the same.
    void sugerir(const FieldBase& campo, const QString& pregunta,
                 const QString& tituloMensaje = "Faltan datos");

    /// The declared rules, then reglas(). False keeps the user where he is; he has been told why.
    bool comprobar();

    /// The screen's own rules, after those it declared.
    virtual bool reglas() { return true; }

    /// What follows from a field when the user leaves its box, not at each key typed into it.
    void alSalir(const FieldBase& campo, std::function<void()> accion);

    /// Turns to the field's page and puts the cursor in its box, as a refused check does: the box is not
    /// entered, so that nothing its entry fills in answers the check. A field bound on several pages is
    /// sought on `pagina`, by default the one shown.
    void enfocar(const FieldBase& campo, int pagina = -1);

    /// Turns to the field's page and enters its box, as the user would.
    void entrarEn(const FieldBase& campo);

    /// Shows the current row in every box, and whether it may be changed.
    void refrescar();

    /// Called after the boxes show the current row, for what a screen shows besides its fields.
    virtual void alRefrescar() {}

    /// Called after the user changed a field.
    virtual void alCambiar(const FieldBase&) {}

    /// The buttons laid out before the pages go after them in the tab order.
    void ordenarTabulacion();

    /// Puts the cursor in the first box that may be changed.
    void enfocarPrimero();

    Foco& foco() { return foco_; }

private:
    /// The field's box on that page, else its first; none when it has no box.
    Control* cajaDe(const FieldBase& campo, QWidget* pagina) const;
    void mostrarPagina(QWidget* caja);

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

    void alEditar(const FieldBase& campo, Control& control);
    QToolButton* botonMapa(std::function<std::pair<QString, std::optional<QString>>(const Record&)> lugar);

    Cursor cursor_;
    Foco foco_{*this};
    QTabWidget* paginas_;
    QStringList reservadas_;
    std::vector<Enlace> enlaces_;
    std::vector<const FieldBase*> apagables_;
    std::vector<Regla> reglas_;
    std::deque<std::pair<const FieldBase*, ImportesEnMoneda>> monedas_; // handed out by reference
};

} // namespace tavorix
