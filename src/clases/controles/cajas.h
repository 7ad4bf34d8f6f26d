#pragma once

#include "clases/controles/control.h"
#include "platform/db/table.h"
#include "platform/values/number_format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <algorithm>
#include <functional>

class QCalendarWidget;
class QToolButton;

namespace tavorix {

class Dialogos;

/// One line of text, as wide as the field it edits holds.
class CajaTexto : public QLineEdit, public Control {
public:
    explicit CajaTexto(int ancho, QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    Value valor() const override { return text(); }
    void mostrar(const Value& valor) override;
    void setSoloLectura(bool soloLectura) override { setReadOnly(soloLectura); }
};

/// Letters typed into the box become capitals, the caret staying where it was.
void enMayusculas(QLineEdit* caja);

/// Selects what a box that has just received the focus shows, so that what is typed at once replaces it;
/// also after the click that gave the focus, which would otherwise place the cursor and drop the selection.
void seleccionarAlEntrar(QLineEdit* caja);
/// The box selects its whole text each time it receives the focus, however the user enters it. Without
/// `alActivarse`, the focus its window gives it on opening or coming back to the front selects nothing: a box
/// that opens with a key already typed into it goes on after that key.
void seleccionarSiempreAlEntrar(QLineEdit* caja, bool alActivarse = true);
/// What puts the caret after the last character of the box that is not a blank, for the screen to run when the
/// user enters the box; it is run again after the click that gave the box the focus, which puts the caret
/// where it fell.
std::function<void()> alFinalAlEntrar(QLineEdit* caja);

/// A password box: each character typed shows as an asterisk.
void comoClave(QLineEdit* caja);

/// A box that takes fewer characters than its field holds.
void limitar(Control* control, int ancho);

/// A telephone, fax or postal-code box: digits only, at most `ancho` of them.
void soloCifras(Control* control, int ancho = 9);
/// A number typed by hand into a plain box: digits only, at most `ancho` of them.
void soloCifras(QLineEdit* caja, int ancho);

/// How a field's numbers are shown: with the thousands point when the field is grouped (amounts and
/// measures), without it for codes, member numbers, years and short counts ("1204", "2026").
NumberFormat formatoPara(const FieldBase& campo, const NumberFormat& numeros);

/// A number, right-aligned, in the separators of the settings, typed as on a calculator. The first key after
/// the box receives the focus starts a new number; each digit is appended to it and shown at once through
/// the box's mask ("12.500,75"); the "." key, whatever the decimal separator, starts the decimals; "-" and
/// "+" set and clear the sign at any moment; Del starts again from 0. Any other key is swallowed, and a digit
/// for which the mask has no place is refused with a beep, so the box holds exactly what it shows. Each
/// handled key, even one that changed nothing, runs the screen's change handler once.
class CajaNumero : public QLineEdit, public Control {
public:
    /// `ancho` counts the field's characters with sign and point, as a numeric field declares them.
    CajaNumero(int ancho, int decimales, NumberFormat formato, QWidget* parent = nullptr);
    /// A box that takes what its mask shows: "99,999.99" takes five whole digits and two decimals and shows
    /// the thousands point; "99999" takes five digits and shows them without it.
    CajaNumero(QStringView mascara, NumberFormat formato, QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    Value valor() const override { return numero_; }
    void mostrar(const Value& valor) override;
    void setSoloLectura(bool soloLectura) override { setReadOnly(soloLectura); }

    Decimal numero() const { return numero_; }
    int decimales() const { return decimales_; }

    /// The decimals it shows and takes, as an amount in a currency of fewer decimals than its field; never
    /// more than it was made with. The number is kept, rounded to them.
    void setDecimales(int decimales);
    /// The whole digits it takes from now on, as a mask changed by the screen; the number shown is kept.
    void setEnteros(int enteros) { enteros_ = std::max(1, enteros); }

    /// A box for what cannot be below zero, as a count of copies: "-" is refused like any other key.
    void setSinSigno(bool sinSigno) { sinSigno_ = sinSigno; }

protected:
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    bool enUnaRejilla() const;
    void empezar();
    void teclear(QChar tecla);
    void poner(Decimal numero);

    int enteros_; ///< digit places before the point
    int decimales_;
    int campoDecimales_; ///< the most it may show
    NumberFormat formato_;
    Decimal numero_;
    bool sinSigno_ = false;

    bool enPausa_ = false; ///< the focus went with the window or to a menu over it, and comes back to go on

    // What has been typed since the box last received the focus.
    bool negativo_ = false;
    bool punto_ = false;
    QString digitos_;  ///< before the point, without leading zeros
    QString fraccion_; ///< after it
};

/// A count stepped with its arrows or typed, from 0 to its highest: a key that would take it beyond is refused.
/// As in a number box, the first key typed after the box receives the focus starts a new count.
class CajaCuenta : public QSpinBox, public Control {
public:
    explicit CajaCuenta(int maximo, QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    Value valor() const override { return value(); }
    void mostrar(const Value& valor) override;
    void setSoloLectura(bool soloLectura) override { setEnabled(!soloLectura); }

protected:
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool empezar_ = false; ///< no key yet since the box received the focus
    bool enPausa_ = false; ///< as in the number box
};

/// A day typed as 3/7/24 or 03072024 and shown as 03-07-2024, with a calendar to pick it from.
class CajaFecha : public QWidget, public Control {
public:
    explicit CajaFecha(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    Value valor() const override { return fecha_; }
    void mostrar(const Value& valor) override;
    void setSoloLectura(bool soloLectura) override;

    Date fecha() const { return fecha_; }
    QLineEdit* texto() const { return texto_; }

    /// Reads what was typed; false, with the previous day back, when it names no day.
    bool leer();
    /// The same as the box is left: what names no day is refused with the program's warning for dates and
    /// keeps the user in the box, so that nothing goes on over the day it had before.
    bool leer(Dialogos& dialogos);

    /// Whose today the calendar opens at while the box is empty; the computer's when none is given.
    void setReloj(const Clock* reloj) { reloj_ = reloj; }

private:
    void elegir();

    QLineEdit* texto_;
    QToolButton* calendario_;
    Date fecha_;
    const Clock* reloj_ = nullptr;
};

/// A day box with keys of its own, none of which is typed into it: "+" or "=" the next day, "-" or "_" the day
/// before, T today, M and H the first and the last day of its month, Y and R the first and the last day of its
/// year, "[" or "{" the same day a month earlier and "]" or "}" a month later (the other month's last day when
/// it has no such day). Any key but a digit first puts today into an empty box; digits are typed as usual.
class CajaFechaTeclas : public QLineEdit {
public:
    explicit CajaFechaTeclas(QWidget* parent = nullptr);

    /// The day the box shows; the empty date when it shows none.
    Date fecha() const;
    void mostrar(Date fecha) { setText(fecha.toString()); }

    /// Whose today the keys take; the computer's when none is given.
    void setReloj(const Clock* reloj) { reloj_ = reloj; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    const Clock* reloj_ = nullptr;
};

/// A day box that unfolds a month calendar beside itself: its button opens the calendar in one of four
/// quadrants (1 below and to the right, 2 below and to the left, 3 above and to the left, 4 above and to the
/// right) while the box and the button stay where they are; a day picked in the calendar is the value; a
/// double click on the calendar, or the calendar losing the focus, folds it again. The box takes no typing.
class CalendarioPlegable : public QWidget {
public:
    explicit CalendarioPlegable(QWidget* parent = nullptr);

    Date valor() const { return valor_; }
    void setValor(Date valor);
    /// Where the calendar unfolds, 1 to 4, and how large the unfolded control is.
    void setCuadrante(int cuadrante) { cuadrante_ = std::clamp(cuadrante, 1, 4); }
    void setTamanoDesplegado(QSize tamano) { desplegado_ = tamano; }
    void setReloj(const Clock* reloj);

    CajaFechaTeclas* caja() const { return caja_; }
    QToolButton* boton() const { return boton_; }
    QCalendarWidget* calendario() const { return calendario_; }
    bool desplegado() const;

private:
    void desplegar();
    void plegar();
    QSize plegado() const;

    CajaFechaTeclas* caja_;
    QToolButton* boton_;
    QCalendarWidget* calendario_;
    Date valor_;
    int cuadrante_ = 1;
    QSize desplegado_{153, 190};
    QRect lugarPlegado_;
    QPalette coloresPlegado_;
    bool rellenoPlegado_ = false;
    const Clock* reloj_ = nullptr;
};

/// A month calendar as every calendar of the program shows it: Spanish names, weeks from Monday, a grid.
void enEspanol(QCalendarWidget& calendario);

/// Typing into a combo box whose text may also be typed freely runs ahead to the first row that begins, without
/// regard to case, with the text before the caret and the key: the box takes that row's text, the caret stands
/// after the key and the rest of the row is selected, up to its last non-blank, or to its end when the key is a
/// blank, so the next key replaces it. Only blanks to "z" search; a key that continues no row is typed as
/// usual. However the box is entered, by a click too, its whole text is selected.
void adelantarAlEscribir(QComboBox& lista);

class Casilla : public QCheckBox, public Control {
public:
    explicit Casilla(const QString& etiqueta, QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    Value valor() const override { return isChecked(); }
    void mostrar(const Value& valor) override;
    void setSoloLectura(bool soloLectura) override { setEnabled(!soloLectura); }
};

/// Free text of many lines.
class CajaMemo : public QPlainTextEdit, public Control {
public:
    /// A text field kept in a memo box takes no more than its `ancho` characters; 0 for a memo field.
    explicit CajaMemo(int ancho = 0, QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    Value valor() const override { return toPlainText(); }
    void mostrar(const Value& valor) override;
    void setSoloLectura(bool soloLectura) override { setReadOnly(soloLectura); }
};

/// A text field long enough to be a sentence, as the title of the works, shown over as many lines as it
/// needs. It takes no more characters than its field holds, and keeps the field on one line: Enter goes on
/// to the next box, and each line break pasted into it is a blank in the field, and in the box once the user
/// leaves it.
class CajaRenglones : public QPlainTextEdit, public Control {
public:
    explicit CajaRenglones(int ancho, QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    Value valor() const override;
    void mostrar(const Value& valor) override;
    void setSoloLectura(bool soloLectura) override { setReadOnly(soloLectura); }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void ajustarAlto();

    int ancho_;
};

/// A list to choose from: each row shows a text and stores a code. A stored code that is not in the list
/// selects no row, or the usual one, and is kept.
///
/// Typing finds a row by its visible text: each letter, digit or sign chooses the first row from the top
/// that begins, without regard to case, with what has been typed so far, so further keys narrow the match.
/// A key that continues no row, an accented letter or a ñ changes nothing; entering the box or choosing a
/// row otherwise starts the typing afresh.
class Lista : public QComboBox, public Control {
public:
    struct Opcion {
        QString codigo;
        QString texto;
    };

    explicit Lista(const std::vector<Opcion>& opciones, QWidget* parent = nullptr);

    /// Offers these rows instead, as wide as the longest; the value shown is chosen again among them.
    void setOpciones(const std::vector<Opcion>& opciones);

    QWidget* widget() override { return this; }
    Value valor() const override;
    void mostrar(const Value& valor) override;
    void setSoloLectura(bool soloLectura) override { setEnabled(!soloLectura); }

    /// Any value that the list lacks, an empty one too, shows the row of this code instead, as a group of
    /// options shows its usual choice; leaving the box then stores it.
    void usual(const QString& codigo) { usual_ = codigo; }

    /// A stored value that the list lacks is shown as it stands, as a box that also takes a typed text shows
    /// it, and kept until a row is chosen.
    void mostrarAjenos() { mostrarAjenos_ = true; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;

private:
    /// The row that the typed text chooses, or -1.
    int filaQueEmpieza(const QString& texto) const;

    QString fuera_;    ///< a stored code that the list lacks
    QString usual_;    ///< what such a code shows, when the list has one
    int escritos_ = 0; ///< how many characters of the current row's text have been typed
    bool mostrarAjenos_ = false;
    bool tecleando_ = false;
};

/// The kind of street of an address: its list reads each abbreviation with its name, in the usual order and
/// not sorted, and the box shows the abbreviation it stores. Two kinds share "MN", so either stores it.
class ListaSiglas : public Lista {
public:
    explicit ListaSiglas(QWidget* parent = nullptr);

    /// What the closed box reads: the abbreviation of the chosen kind, or nothing.
    QString mostrado() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
};

/// The Spanish provinces by their statistical codes, "01" to "52".
const std::vector<Lista::Opcion>& provincias();

/// The 31 kinds of street, by their two-letter codes.
const std::vector<Lista::Opcion>& tiposDeVia();

} // namespace tavorix
