#include "clases/rejilla.h"

#include "prgs/dialogos.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace tavorix {
namespace {

constexpr int filasQueHacenPreguntar = 25000;

} // namespace

Rejilla::Rejilla(Dialogos& dialogos, QWidget* parent) : QTableView(parent), dialogos_(dialogos)
{
    setObjectName("Grid1");
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    horizontalHeader()->setSectionsClickable(true);
    setToolTip("Buscar: Sitúe el cursor sobre la columna deseada y escriba un texto");
    setStatusTip(toolTip());
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &Rejilla::ordenar);

    // A right click on the headers shows and hides columns.
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QHeaderView::customContextMenuRequested, this, [this](const QPoint& donde) {
        if (!model())
            return;
        QMenu menu(this);
        menu.setTitle("Lista de campos");
        menu.addSection("Lista de campos");
        for (int columna = 0; columna < model()->columnCount(); ++columna) {
            QAction* accion = menu.addAction(model()->headerData(columna, Qt::Horizontal).toString());
            accion->setCheckable(true);
            accion->setChecked(!isColumnHidden(columna));
            connect(accion, &QAction::toggled, this,
                    [this, columna](bool ver) { setColumnHidden(columna, !ver); });
        }
        menu.exec(horizontalHeader()->mapToGlobal(donde));
    });
}

int Rejilla::anchoDeColumna(const QString& titulo, int caracteres) const
{
    // Short columns hold codes, numbers and dates, whose digits are wider than the average letter.
    const QFontMetrics letra = fontMetrics();
    const int caracter = caracteres <= 12 ? std::max(letra.averageCharWidth(), letra.horizontalAdvance(u'0'))
                                          : letra.averageCharWidth();
    QFont negrita = horizontalHeader()->font();
    negrita.setBold(true);
    return std::max(caracter * (caracteres + 2), QFontMetrics(negrita).horizontalAdvance(titulo) + 16);
}

void Rejilla::setBuscable(int columna, bool buscable)
{
    if (buscable)
        noBuscables_.erase(columna);
    else
        noBuscables_.insert(columna);
}

int Rejilla::filaActual() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void Rejilla::irA(int fila)
{
    if (!model() || model()->rowCount() == 0)
        return;
    fila = std::clamp(fila, 0, model()->rowCount() - 1);
    const QModelIndex indice = model()->index(fila, std::max(currentIndex().column(), 0));
    setCurrentIndex(indice);
    scrollTo(indice);
}

void Rejilla::ordenar(int columna)
{
    if (!model())
        return;
    // The header flips its own indicator on a click before it tells us, so the direction is ours to keep:
    // each column reverses its own last sort, whatever was sorted in between.
    const auto ultima = ordenes_.find(columna);
    const Qt::SortOrder orden = ultima != ordenes_.end() && ultima->second == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    if (model()->rowCount() >= filasQueHacenPreguntar &&
        !dialogos_.preguntar("Esta operación puede llevar bastante tiempo", "Atención")) {
        horizontalHeader()->setSortIndicator(columnaOrdenada_, ordenVigente_);
        return;
    }
    // The model moves the current row with its persistent index.
    const QPersistentModelIndex actual = currentIndex();
    model()->sort(columna, orden);
    ordenes_[columna] = orden;
    columnaOrdenada_ = columna;
    ordenVigente_ = orden;
    horizontalHeader()->setSortIndicator(columna, orden);
    busquedas_.clear();
    if (actual.isValid())
        irA(actual.row());
}

void Rejilla::buscar(int columna, const QString& empiezo)
{
    if (!model() || columna < 0 || model()->rowCount() == 0)
        return;
    if (noBuscables_.contains(columna)) {
        dialogos_.nota("No se puede realizar la búsqueda", std::chrono::seconds(1));
        return;
    }
    BusquedaEnColumna& busqueda = busquedas_[columna];
    Criterio anterior = busqueda.criterio();
    anterior.texto = empiezo;
    DialogoBusqueda dialogo(anterior, this);
    dialogo.texto()->setCursorPosition(int(empiezo.size()));
    if (dialogo.exec() != QDialog::Accepted || dialogo.criterio().texto.isEmpty())
        return;
    const std::vector<int> aciertos = busqueda.buscar(*model(), columna, dialogo.criterio());
    columnaBuscada_ = columna;
    if (aciertos.empty()) {
        dialogos_.informar(" No se encontró : " + dialogo.criterio().texto, "Aviso");
        return;
    }
    irA(aciertos.front());
}

void Rejilla::buscarSiguiente()
{
    const auto busqueda = busquedas_.find(columnaBuscada_);
    if (busqueda == busquedas_.end())
        return;
    if (const std::optional<int> siguiente = busqueda->second.siguiente(filaActual()))
        irA(*siguiente);
}

void Rejilla::keyPressEvent(QKeyEvent* tecla)
{
    switch (tecla->key()) {
    case Qt::Key_F3: buscarSiguiente(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit aceptada(); return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: return;
    default: break;
    }
    const QString texto = tecla->text();
    if (!texto.isEmpty() && texto.front().isPrint() &&
        !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        buscar(currentIndex().column(), texto);
        return;
    }
    QTableView::keyPressEvent(tecla);
}

} // namespace tavorix
