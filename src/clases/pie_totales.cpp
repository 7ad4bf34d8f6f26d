#include "clases/pie_totales.h"

#include "platform/values/number_format.h"

#include <QHeaderView>
#include <QScrollBar>

namespace tavorix {
namespace {

/// The totals of the source's columns over the rows the source shows, read from what its cells show, computed
/// again on every change.
class ModeloTotales : public QAbstractTableModel {
public:
    ModeloTotales(const QTableView& vista, std::set<int> columnas, NumberFormat numeros, QObject* parent)
        : QAbstractTableModel(parent),
          vista_(vista),
          origen_(*vista.model()),
          columnas_(std::move(columnas)),
          numeros_(std::move(numeros))
    {
        connect(&origen_, &QAbstractItemModel::modelReset, this, [this] { recalcular(); });
        connect(&origen_, &QAbstractItemModel::layoutChanged, this, [this] { recalcular(); });
        connect(&origen_, &QAbstractItemModel::dataChanged, this, [this] { recalcular(); });
        connect(&origen_, &QAbstractItemModel::rowsInserted, this, [this] { recalcular(); });
        connect(&origen_, &QAbstractItemModel::rowsRemoved, this, [this] { recalcular(); });
        // A row is hidden by sizing it to nothing.
        connect(vista.verticalHeader(), &QHeaderView::sectionResized, this, [this] { recalcular(); });
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }

    QVariant headerData(int, Qt::Orientation, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : origen_.columnCount();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return int((columnas_.contains(index.column()) ? Qt::AlignRight : Qt::AlignLeft) |
                       Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        if (index.column() == 0 && !columnas_.contains(0))
            return QString("TOTAL");
        if (!columnas_.contains(index.column()))
            return {};
        Decimal suma;
        int decimales = 0;
        for (int fila = 0; fila < origen_.rowCount(); ++fila) {
            if (vista_.isRowHidden(fila))
                continue;
            const QString texto = origen_.data(origen_.index(fila, index.column())).toString();
            if (const std::optional<Decimal> numero = numeros_.parse(texto.trimmed().isEmpty() ? "0" : texto)) {
                suma += *numero;
                decimales = std::max(decimales, numero->decimals());
            }
        }
        return numeros_.format(suma, std::max(decimales, 2));
    }

private:
    void recalcular()
    {
        beginResetModel();
        endResetModel();
    }

    const QTableView& vista_;
    QAbstractItemModel& origen_;
    std::set<int> columnas_;
    NumberFormat numeros_;
};

} // namespace

PieTotales::PieTotales(QTableView& origen, std::set<int> columnas, const NumberFormat& numeros, QWidget* parent)
    : QTableView(parent), origen_(origen), origenObjeto_(&origen), barra_(origen.verticalScrollBar())
{
    setObjectName("gridfooter");
    setModel(new ModeloTotales(origen, std::move(columnas), numeros, this));
    horizontalHeader()->hide();
    setEditTriggers(NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setEnabled(false);
    // The footer takes the source's horizontal bar: it stands under the totals, and the source keeps only its
    // vertical one.
    setHorizontalScrollBarPolicy(origen.horizontalScrollBarPolicy());
    origen.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ajustarAltura();
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &PieTotales::ajustarAltura);
    // The look of the grid above: its font in bold, its colours (also where a cell would be highlighted), its
    // grid lines and its row height.
    QFont negrita = origen.font();
    negrita.setBold(true);
    setFont(negrita);
    QPalette colores = origen.palette();
    colores.setColor(QPalette::Highlight, colores.color(QPalette::Base));
    colores.setColor(QPalette::HighlightedText, colores.color(QPalette::Text));
    setPalette(colores);
    setShowGrid(origen.showGrid());
    setGridStyle(origen.gridStyle());
    verticalHeader()->setDefaultSectionSize(origen.verticalHeader()->defaultSectionSize());

    const auto alinear = [this, &origen] {
        // A column being hidden is first sized to nothing and only then marked hidden: either way its
        // total goes out of sight with it, and the footer scrolls over as many columns as the source.
        for (int columna = 0; columna < model()->columnCount(); ++columna) {
            const bool oculta = origen.isColumnHidden(columna) || origen.columnWidth(columna) == 0;
            if (!oculta)
                setColumnWidth(columna, origen.columnWidth(columna));
            setColumnHidden(columna, oculta);
        }
    };
    alinear();
    alinearMargenes();
    connect(origen.verticalHeader(), &QHeaderView::geometriesChanged, this, &PieTotales::alinearMargenes);
    origen.verticalScrollBar()->installEventFilter(this);
    connect(origen.horizontalHeader(), &QHeaderView::sectionResized, this, alinear);
    connect(origen.horizontalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int desde, int hasta) { horizontalHeader()->moveSection(desde, hasta); });
    connect(origen.horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, origen.horizontalScrollBar(),
            &QScrollBar::setValue);
}

void PieTotales::ajustarAltura()
{
    // One row high, and the bar under it when the columns do not fit.
    const QScrollBar* barra = horizontalScrollBar();
    const bool conBarra = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                          (horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded && barra->maximum() > 0);
    setFixedHeight(origen_.verticalHeader()->defaultSectionSize() + 2 * frameWidth() +
                   (conBarra ? barra->sizeHint().height() : 0));
}

void PieTotales::alinearMargenes()
{
    // The source's record mark takes room left of its first column, and its vertical scroll bar room right
    // of its last: the footer takes as much room on each side, an empty mark and a bar with nothing to
    // scroll, so that both scroll their columns alike and each total stays under its column.
    verticalHeader()->setVisible(origen_.verticalHeader()->isVisible());
    verticalHeader()->setFixedWidth(origen_.verticalHeader()->width());
    setVerticalScrollBarPolicy(origen_.verticalScrollBar()->isVisibleTo(&origen_) ? Qt::ScrollBarAlwaysOn
                                                                                  : Qt::ScrollBarAlwaysOff);
}

bool PieTotales::eventFilter(QObject* objeto, QEvent* evento)
{
    // The bar's last events come while the source is being destroyed: there is nothing to follow then.
    if (objeto == barra_ && qobject_cast<const QTableView*>(origenObjeto_) &&
        (evento->type() == QEvent::Show || evento->type() == QEvent::Hide || evento->type() == QEvent::Resize))
        alinearMargenes();
    return QTableView::eventFilter(objeto, evento);
}

QString PieTotales::total(int columna) const
{
    return model()->data(model()->index(0, columna)).toString();
}

} // namespace tavorix
