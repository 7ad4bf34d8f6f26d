#pragma once

#include "clases/foco.h"
#include "clases/formulario.h"
#include "platform/db/cursor.h"
#include "prgs/tarifas/generador.h"

#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QFormLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace tavorix {

class CajaNumero;

/// The base of the formula generators. It browses the tariffs of its table and holds the row being added or
/// edited, the boxes that only editing opens, and the code the tariff had when the editing began.
class GeneradorDeTarifas : public Formulario {
    Q_OBJECT

public:
    enum class Modo { Consulta, Alta, Edicion };

    ~GeneradorDeTarifas() override;

    Modo modo() const { return modo_; }
    Cursor& maestro() { return maestro_; }
    QPushButton* boton(const QString& nombre) const;
    QLineEdit* caja(const QString& nombre) const;

    void mover(int fila);
    /// The tariff picker over the table, from the code shown and in the version shown; it moves to the tariff
    /// chosen. Only while browsing.
    void buscar();
    void borrar(); ///< the current tariff, once the user confirms; its lines and description stay
    bool puedeCerrar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

protected:
    GeneradorDeTarifas(Contexto& app, const Table& tabla);
    void alActivarse() override;

    virtual void mostrar() = 0;
    virtual void ajustarModo(Modo modo) = 0;

    /// Whether the bar's action may run now: always while a row is added or edited, else by the user's right.
    bool permitido(Derecho derecho) const;

    /// The code box, `anchoCodigo` characters at most, and the name box, `anchoNombre`: both open to editing.
    void cajasDeIdentidad(int anchoCodigo, int anchoNombre);
    /// What leaving the code box does, each time it is left for another control of the screen once the user
    /// has typed in it; not as the screen closes, nor as Editar drops the changes.
    void vigilarCodigo(std::function<void()> alDejarlo);
    /// The formula box, open to editing.
    void cajaDeFormula();
    /// What a symbol, operand or number button writes: at the formula's caret, over the text marked there when
    /// the box last had the focus, with the caret left after it and the focus back in the box.
    void insertarEnFormula(const QString& texto);
    /// A list of options, each a text shown and the code it stands for.
    static QComboBox* listaDeOpciones(const QString& nombre,
                                      const std::vector<std::pair<QString, QString>>& opciones);
    /// Shows the option of that code; none when the list holds no such code, or there is no list.
    static void elegirOpcion(QComboBox* lista, const QString& codigo);
    /// A number box of that mask, "#" that hands its number to `insertar`, and Borrar that empties the
    /// formula; the three open to editing.
    QHBoxLayout* filaDeNumeros(std::function<void(const QString&)> insertar,
                               QStringView mascara = u"999,999,999,999.99");
    /// The currency list under "Moneda", with the picture of the currency chosen beside it.
    void filaDeMoneda(QFormLayout& opciones, QComboBox* moneda);
    /// The currency's picture shown or hidden.
    void mostrarDibujoMoneda(bool mostrado);
    /// The identity of the tariff on top, its parameters and options side by side, the formula with its
    /// symbols and numbers under them, and the bar of actions at the foot.
    void montar(QLayout* identidad, QLayout* parametros, QLayout* opciones, QGridLayout* simbolos,
                QHBoxLayout* numeros, QHBoxLayout* barra);
    /// Takes the mode, and opens the boxes of `editables_` to editing or closes them.
    void ponerModo(Modo modo);
    /// The box that a refused tariff names takes the focus.
    void enfocar(tarifas::Entrada entrada);
    /// The description of the tariff shown, of the family `tipo`, open to editing; nothing while the code box
    /// is empty. The premium tariffs have neither version nor college.
    void verDescripcion(const QString& tipo);
    /// A blank tariff appended to the master, to be added.
    Record& anadirTarifa();
    /// The changes given up; a new tariff given up goes back to the tariff the user was on.
    void descartar();
    /// The tariffs of the table that the screen browses, in the order the filter gives them; the first is
    /// shown.
    void cargarMaestro(const Filter& filtro = {});
    /// Stores the table's rows and goes back to browsing on the tariff stored, in its place among the others;
    /// false when the database refused them.
    bool escribirMaestro();
    /// Reads the master again in the screen's order and stands on the row just stored, back in browse mode.
    void mostrarGuardada();

    Modo modo_ = Modo::Consulta;
    QString version_;
    QString codigoAlEntrar_;
    const Table& tablaMaestra_;
    Cursor maestro_;
    Filter filtroMaestro_;
    int filaAntesDeAnadir_ = -1;
    QLineEdit* tarifa_ = nullptr;
    QLineEdit* denominacion_ = nullptr;
    QLineEdit* formula_ = nullptr;
    std::pair<int, int> marcado_{-1, 0}; ///< where the formula's marked text began, and how long it was
    CajaNumero* numero_ = nullptr;       ///< the number that "#" puts into the formula
    Modo modoPuesto_ = Modo::Consulta;   ///< the mode whose layout the boxes show
    std::vector<QWidget*> editables_;
    QLabel* dibujoMoneda_ = nullptr;
    QComboBox* monedaDibujada_ = nullptr;
    /// The code is checked as its box is left for another control of the screen, not as the screen closes or
    /// its window frame takes the focus.
    Foco foco_{*this};
    void dibujarMoneda(const QString& abreviado);
};

} // namespace tavorix
