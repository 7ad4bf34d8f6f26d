#include "clases/rejilla_lineas.h"

#include "clases/controles/control.h"

#include <QHeaderView>

namespace tavorix {

RejillaLineas::RejillaLineas(Cursor& cursor, std::vector<Columna> columnas, NumberFormat numeros,
                             QWidget* parent)
    : QTableView(parent), cursor_(cursor), modelo_(cursor, columnas, std::move(numeros))
{
    setModel(&modelo_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(true);
    for (int i = 0; i < int(columnas.size()); ++i)
        setColumnWidth(i, anchoPara(*this, columnas[i].ancho));
    // The first column, a name as a rule, takes the width to spare.
    if (!columnas.empty())
        horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &RejillaLineas::seguirCursor);
    recargar();
}

void RejillaLineas::setEditable(bool editable)
{
    modelo_.setEditable(editable);
    setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed
                             : QAbstractItemView::NoEditTriggers);
}

void RejillaLineas::recargar()
{
    const int fila = cursor().position();
    modelo_.recargar();
    if (fila >= 0) {
        const QSignalBlocker callado(selectionModel());
        setCurrentIndex(modelo_.index(fila, std::max(0, currentIndex().column())));
        selectRow(fila);
    }
}

int RejillaLineas::filaActual() const
{
    return cursor_.isEmpty() ? -1 : cursor_.position();
}

void RejillaLineas::seguirCursor()
{
    const int fila = currentIndex().row();
    if (fila < 0 || fila == cursor().position())
        return;
    cursor().moveTo(fila);
    emit filaCambiada();
}

} // namespace tavorix
