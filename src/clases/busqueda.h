#pragma once

#include "clases/consultas.h"
#include "platform/values/value.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QAbstractItemModel;
class QCheckBox;
class QLineEdit;

namespace tavorix {

class Dialogos;

/// What a column holds, as its search takes it: a text is sought by its beginning (or anywhere), any other
/// value by equality, and the box takes no more characters than the field holds.
struct TipoDeColumna {
    Value::Type tipo = Value::Type::Text;
    int ancho = 0;     ///< characters of the field; 0 when not known or without limit
    bool memo = false; ///< a memo field: sought as a text, never sorted
    bool esTexto() const { return tipo == Value::Type::Text; }
};

/// The column's kind, from the field that its model names for it, else from the value of its first row.
TipoDeColumna tipoDeColumna(const QAbstractItemModel& modelo, int columna);

/// What the text typed in the box seeks in a column of that kind: the text without its surrounding blanks,
/// a whole number, a day or a logical value. A blank one ("", 0, the empty date, false) seeks nothing.
Value valorBuscado(const TipoDeColumna& tipo, const QString& texto);

/// Each column of a grid keeps its own search: its last text, its options and its matches, so F3 steps on.
class BusquedaEnColumna {
public:
    /// The visible rows that match; none when nothing does. The first is the one shown. They go in the order
    /// shown while the grid is sorted by this column, and otherwise as the rows were read. A text is matched
    /// by the rule of TextPattern. A list whose rows are not all read yet is asked for that column alone.
    std::vector<int> buscar(const QAbstractItemModel& modelo, int columna, const Criterio& criterio,
                            bool ordenadaPorLaColumna = true);

    /// The match after the one shown last, wherever the user has moved meanwhile; after the last, the first.
    std::optional<int> siguiente();

    /// The match shown last; none when nothing matched.
    std::optional<int> mostrado() const
    {
        return aciertos_.empty() ? std::nullopt : std::optional<int>(aciertos_[mostrado_]);
    }

    /// The matches found again after the rows were sorted: the one shown is still `fila`, if it matches.
    void seguirEn(int fila);

    const Criterio& criterio() const { return criterio_; }

    /// The box's two options as the user left them, searched or not: its next use shows them so.
    void recordarOpciones(const Criterio& elegido)
    {
        criterio_.distinguirMayusculas = elegido.distinguirMayusculas;
        criterio_.enCualquierPosicion = elegido.enCualquierPosicion;
    }

private:
    Criterio criterio_;
    std::vector<int> aciertos_;
    std::size_t mostrado_ = 0; ///< of `aciertos_`
};

/// The small box in which the user types what to look for in a column, centred on the screen. Enter runs the
/// search. It takes what the column's field can hold, and its two options only for texts.
class DialogoBusqueda : public QDialog {
public:
    DialogoBusqueda(const Criterio& anterior, const TipoDeColumna& tipo, QWidget* parent = nullptr);

    Criterio criterio() const;
    QLineEdit* texto() const { return texto_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLineEdit* texto_;
    QCheckBox* mayusculas_;
    QCheckBox* posicion_;
};

} // namespace tavorix
