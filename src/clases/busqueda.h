#pragma once

#include <QString>

#include <optional>
#include <vector>

class QAbstractItemModel;

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace tavorix {

class Dialogos;

/// How a column is searched: what the user typed and the two options of the search box.
struct Criterio {
    QString texto;
    bool distinguirMayusculas = false;
    bool enCualquierPosicion = false;
};

/// Whether the text shown in a cell matches. Without case, accents are ignored too.
bool coincide(const QString& celda, const Criterio& criterio);

/// Each column of a grid keeps its own search: its last text, its options and its matches, so F3 steps on.
class BusquedaEnColumna {
public:
    /// The visible rows that match, in order; none when nothing does.
    std::vector<int> buscar(const QAbstractItemModel& modelo, int columna, const Criterio& criterio);

    /// The match after `actual`, starting again from the first one.
    std::optional<int> siguiente(int actual) const;

    const Criterio& criterio() const { return criterio_; }

private:
    Criterio criterio_;
    std::vector<int> aciertos_;
};

/// The small box in which the user types what to look for in a column. Enter runs the search.
class DialogoBusqueda : public QDialog {
public:
    explicit DialogoBusqueda(const Criterio& anterior, QWidget* parent = nullptr);

    Criterio criterio() const;
    QLineEdit* texto() const { return texto_; }

private:
    QLineEdit* texto_;
    QCheckBox* mayusculas_;
    QCheckBox* posicion_;
};

} // namespace tavorix
