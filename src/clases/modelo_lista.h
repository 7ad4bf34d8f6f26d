#pragma once

#include "platform/db/record.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>

Q_DECLARE_METATYPE(const tavorix::FieldBase*)
Q_DECLARE_METATYPE(tavorix::Value)

namespace tavorix {

/// What the models of the lists give besides the text they show, for the grid's search: the field a column
/// shows, under this role of the horizontal header (a `const FieldBase*`, none for a composed column), and
/// the stored value of a cell under `rolValor` (a `Value`), since numbers and dates are sought by value.
inline constexpr int rolCampo = Qt::UserRole + 1;
inline constexpr int rolValor = Qt::UserRole + 2;
/// How many characters a cell of text may take: its field's width (an `int`, none when it has no limit).
inline constexpr int rolLongitud = Qt::UserRole + 3;

/// A column of a list: a column of its rows, a text composed from the row, or a picture.
struct Columna {
    QString titulo;
    QString campo;                                    ///< empty for a composed column
    int ancho = 10;                                   ///< in characters
    std::function<QString(const Record&)> texto = {}; ///< for composed columns
    bool imagen = false; ///< the field holds a picture encoded as text (base 64): shown, never read as text
};

/// The rows of a list as the grid shows them. Sorting keeps stored rows untouched: it orders a permutation.
class ModeloLista : public QAbstractTableModel {
public:
    explicit ModeloLista(std::vector<Columna> columnas, QObject* parent = nullptr);

    void asignar(Records filas);
    const Records& filas() const { return filas_; }
    const Columna& columna(int numero) const { return columnas_.at(numero); }
    const Record& fila(int visible) const { return filas_.at(orden_.at(visible)); }

    /// The text a cell shows.
    QString texto(int visible, int columna) const;

    /// The visible row whose column equals `valor`, or -1.
    int buscar(int columna, const QString& valor) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /// Only a header's background colour can be set.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;
    void sort(int column, Qt::SortOrder order) override;

private:
    std::vector<Columna> columnas_;
    std::vector<int> posiciones_; ///< of each column among the rows' columns; -1 when composed
    Records filas_;
    std::vector<int> orden_;
    mutable QHash<QString, QPixmap> imagenes_; ///< each encoded picture decoded once
    QHash<int, QVariant> fondos_;              ///< the background of each header given one
};

} // namespace tavorix
