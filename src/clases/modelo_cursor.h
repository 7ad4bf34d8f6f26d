#pragma once

#include "clases/modelo_lista.h"
#include "platform/db/cursor.h"
#include "platform/values/number_format.h"

#include <QAbstractTableModel>

namespace tavorix {

/// The buffered rows of a cursor as a grid shows them, in the cursor's order. The grid's current row is the
/// cursor's, and what is typed in a cell goes into the buffer, like any other edit.
class ModeloCursor : public QAbstractTableModel {
public:
    ModeloCursor(Cursor& cursor, std::vector<Columna> columnas, NumberFormat numeros,
                 QObject* parent = nullptr);

    Cursor& cursor() { return cursor_; }

    /// Cells may be typed in; the grid decides when.
    void setEditable(bool editable) { editable_ = editable; }

    /// The rows were read again, or added or removed outside the grid.
    void recargar();

    QString texto(int fila, int columna) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int posicion(int columna) const;

    Cursor& cursor_;
    std::vector<Columna> columnas_;
    NumberFormat numeros_;
    bool editable_ = false;
};

} // namespace tavorix
