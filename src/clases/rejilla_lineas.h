#pragma once

#include "clases/modelo_cursor.h"

#include <QTableView>

namespace tavorix {

/// The lines of a card (a commission's clients, an invoice's lines) as a grid over a cursor of the card. The
/// grid's current row is the cursor's, in both directions. Cells are typed in only once the grid is made
/// editable, and what is typed goes into the cursor's buffer like any other edit; lines that the card adds
/// or removes through the cursor show after recargar().
class RejillaLineas : public QTableView {
    Q_OBJECT

public:
    RejillaLineas(Cursor& cursor, std::vector<Columna> columnas, NumberFormat numeros,
                  QWidget* parent = nullptr);

    Cursor& cursor() { return cursor_; }
    void setEditable(bool editable);

    /// Shows the cursor's rows as they are now, standing on its current row.
    void recargar();

    /// The cursor's current row, or -1 when it has none.
    int filaActual() const;

signals:
    /// The user moved to another row, which is the cursor's current one by now.
    void filaCambiada();

private:
    void seguirCursor();

    Cursor& cursor_;
    ModeloCursor modelo_;
};

} // namespace tavorix
