/*
 * Keeps a table view and a cursor standing on the same row. A row picked in the grid reaches the
 * cursor through seguirCursor, which then emits filaCambiada; a change made through the cursor
 * comes back when recargar rereads the model and selects the cursor's row. Editing starts closed,
 * and setEditable opens the model and the view's triggers together.
 */
#include "clases/rejilla_lineas.h"

#include "clases/controles/control.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace tavorix {
namespace {

/// A text cell takes no more characters than its field holds, as its box on a card does.
class LongitudDeCampo : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The limit needs both a QLineEdit from the base class and a valid rolLongitud; any other
        // editor or cell keeps what the base class gave it.
        if (auto* caja = qobject_cast<QLineEdit*>(editor); caja && index.data(rolLongitud).isValid())
            caja->setMaxLength(index.data(rolLongitud).toInt());
        return editor;
    }
};

} // namespace

RejillaLineas::RejillaLineas(Cursor& cursor, std::vector<Columna> columnas, NumberFormat numeros,
                             QWidget* parent)
    : QTableView(parent), cursor_(cursor), modelo_(cursor, columnas, std::move(numeros))
{
    setModel(&modelo_);
    setItemDelegate(new LongitudDeCampo(this));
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
    // setModel created this selection model, so the connection has to come after it; another
    // setModel would leave seguirCursor tied to the old one.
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
        // Without the blocker, placing the row would run seguirCursor and emit filaCambiada for a
        // move the user never made.
        const QSignalBlocker callado(selectionModel());
        // A view with no current index answers column -1, which becomes 0.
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
    // Row -1 means the grid has no current row; the cursor then stays where it is.
    if (fila < 0 || fila == cursor().position())
        return;
    cursor().moveTo(fila);
    emit filaCambiada();
}

} // namespace tavorix
