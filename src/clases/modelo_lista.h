#pragma once

#include "platform/db/record.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>

namespace tavorix {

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
    void sort(int column, Qt::SortOrder order) override;

private:
    std::vector<Columna> columnas_;
    std::vector<int> posiciones_; ///< of each column among the rows' columns; -1 when composed
    Records filas_;
    std::vector<int> orden_;
    mutable QHash<QString, QPixmap> imagenes_; ///< each encoded picture decoded once
};

} // namespace tavorix
