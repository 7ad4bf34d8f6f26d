#include "clases/rejilla.h"

#include "clases/modelo_lista.h"
#include "prgs/dialogos.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStatusTipEvent>

namespace tavorix {
namespace {

constexpr int filasQueHacenPreguntar = 25000;

// The header of the column just sorted, in a grid that colours it, while ascending and while descending.
const QColor cabeceraAscendente(255, 128, 64);
const QColor cabeceraDescendente(55, 255, 55);

/// How the message that nothing was found names what was sought: a text without its blanks, a number in
/// twenty characters, a day as dates are shown; a logical value is not named.
QString nombreDelBuscado(const Value& buscado)
{
    switch (buscado.type()) {
    case Value::Type::Text: return buscado.toText().trimmed();
    case Value::Type::Number: return buscado.toNumber().toString().leftJustified(20);
    case Value::Type::Date: return buscado.toDate().toString();
    case Value::Type::Logical: return {};
    }
    return {};
}

/// What tells a row of a list from the others once its rows have been read again: the texts it shows.
QStringList textosDeFila(const QAbstractItemModel& modelo, int fila)
{
    QStringList textos;
    for (int columna = 0; columna < modelo.columnCount(); ++columna)
        textos << modelo.index(fila, columna).data().toString();
    return textos;
}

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
    connect(horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
            [this](const QPoint& donde) { listaDeCampos(horizontalHeader()->mapToGlobal(donde)); });
}

void Rejilla::currentChanged(const QModelIndex& actual, const QModelIndex& anterior)
{
    QTableView::currentChanged(actual, anterior);
    if (modoOrden_ == Orden::ColumnaVigente && actual.isValid() && anterior.isValid() &&
        actual.column() != anterior.column()) {
        // The form's own caption: inside the main window, window() is the main window.
        QWidget* formulario = this;
        while (formulario->parentWidget() && !qobject_cast<QDialog*>(formulario))
            formulario = formulario->parentWidget();
        QStatusTipEvent titulo(formulario->windowTitle());
        QCoreApplication::sendEvent(this, &titulo);
    }
}

void Rejilla::listaDeCampos(QPoint donde)
{
    if (!model())
        return;
    QMenu menu(this);
    menu.setObjectName("ListaDeCampos");
    menu.setTitle("Lista de campos");
    // Its heading is an entry that does nothing, followed by a line.
    menu.addAction("Lista de campos");
    menu.addSeparator();
    for (int columna = 0; columna < model()->columnCount(); ++columna) {
        QAction* accion = menu.addAction(model()->headerData(columna, Qt::Horizontal).toString());
        accion->setCheckable(true);
        accion->setChecked(!isColumnHidden(columna));
        connect(accion, &QAction::toggled, this, [this, columna](bool ver) { setColumnHidden(columna, !ver); });
    }
    menu.exec(donde);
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

void Rejilla::setConControl(int columna, bool conControl)
{
    if (conControl)
        conControl_.insert(columna);
    else
        conControl_.erase(columna);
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
    const auto restaurarIndicador = [this] {
        horizontalHeader()->setSortIndicator(columnaOrdenada_, ordenVigente_);
    };
    // A memo is not sorted: the headers lose their marks and the rows keep their order.
    if (tipoDeColumna(*model(), columna).memo) {
        columnaOrdenada_ = -1;
        restaurarIndicador();
        return;
    }
    // The header flips its own indicator on a click before it tells us, so the direction is ours to keep.
    const auto ultima = ordenes_.find(columna);
    const bool ordenadaAntes = ultima != ordenes_.end();
    Qt::SortOrder orden = Qt::AscendingOrder;
    if (modoOrden_ == Orden::CadaColumna) {
        if (ordenadaAntes && ultima->second == Qt::AscendingOrder)
            orden = Qt::DescendingOrder;
    } else {
        if (model()->rowCount() == 0) {
            restaurarIndicador();
            return;
        }
        if (columna == columnaOrdenada_ && ordenVigente_ == Qt::AscendingOrder)
            orden = Qt::DescendingOrder;
        // A column sorted before keeps what it was sorted by: only a first sort takes the time.
        if (!ordenadaAntes && model()->rowCount() >= filasQueHacenPreguntar &&
            !dialogos_.preguntar("Esta operación puede llevar bastante tiempo", "Atención")) {
            restaurarIndicador();
            return;
        }
    }
    // The model moves the current row with its persistent index, and each search's match shown last.
    const QPersistentModelIndex actual = currentIndex();
    std::map<int, QPersistentModelIndex> mostrados;
    for (const auto& [numero, busqueda] : busquedas_)
        if (const std::optional<int> fila = busqueda.mostrado())
            mostrados[numero] = model()->index(*fila, numero);
    // The first sort of a column makes its order, which takes a while on a long list; the user is told.
    const bool haciendoOrden = modoOrden_ == Orden::ColumnaVigente && !ordenadaAntes;
    if (haciendoOrden)
        dialogos_.nota("Creando índices temporales...", {});
    model()->sort(columna, orden);
    if (haciendoOrden)
        dialogos_.nota({});
    ordenes_[columna] = orden;
    columnaOrdenada_ = columna;
    ordenVigente_ = orden;
    horizontalHeader()->setSortIndicator(columna, orden);
    // Only the header just sorted changes colour; those sorted earlier keep theirs.
    if (modoOrden_ == Orden::ColumnaVigente)
        model()->setHeaderData(columna, Qt::Horizontal,
                               QBrush(orden == Qt::AscendingOrder ? cabeceraAscendente : cabeceraDescendente),
                               Qt::BackgroundRole);
    // The matches of each column's last search are found again in the new order, for F3 to step on from the
    // one shown last.
    for (auto& [numero, busqueda] : busquedas_)
        if (!busqueda.criterio().texto.trimmed().isEmpty()) {
            busqueda.buscar(*model(), numero, busqueda.criterio(), numero == columnaOrdenada_);
            if (const auto mostrado = mostrados.find(numero); mostrado != mostrados.end())
                busqueda.seguirEn(mostrado->second.row());
        }
    // A list sorted by its headers starts again from its first row. The directory's search goes back to the
    // row the user stood on, in the column just sorted, and gives it the keys: what is typed next seeks there.
    if (modoOrden_ == Orden::CadaColumna) {
        irA(0);
        return;
    }
    const QModelIndex celda = model()->index(actual.isValid() ? actual.row() : 0, columna);
    setCurrentIndex(celda);
    scrollTo(celda);
    setFocus(Qt::OtherFocusReason);
}

void Rejilla::olvidarOrden()
{
    if (model() && modoOrden_ == Orden::ColumnaVigente)
        for (const auto& [columna, orden] : ordenes_)
            model()->setHeaderData(columna, Qt::Horizontal, QVariant(), Qt::BackgroundRole);
    ordenes_.clear();
    columnaOrdenada_ = -1;
    ordenVigente_ = Qt::AscendingOrder;
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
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
    const TipoDeColumna tipo = tipoDeColumna(*model(), columna);
    DialogoBusqueda dialogo(anterior, tipo, this);
    const bool aceptado = dialogo.exec() == QDialog::Accepted;
    busqueda.recordarOpciones(dialogo.criterio());
    if (!aceptado)
        return;
    // Nothing is sought for a blank text, 0, the empty date or false.
    const Value buscado = valorBuscado(tipo, dialogo.criterio().texto);
    if (buscado.isBlank())
        return;
    const std::vector<int> aciertos =
        busqueda.buscar(*model(), columna, dialogo.criterio(), columna == columnaOrdenada_);
    recordarMostrado(columna);
    if (aciertos.empty()) {
        QApplication::beep();
        dialogos_.informar(" No se encontró : " + nombreDelBuscado(buscado), "Aviso");
        return;
    }
    irA(aciertos.front());
}

void Rejilla::setModel(QAbstractItemModel* modelo)
{
    for (const QMetaObject::Connection& conexion : conexiones_)
        disconnect(conexion);
    conexiones_.clear();
    QTableView::setModel(modelo);
    // A list read again (after a card has closed, a search, or a row added or deleted in a register) keeps its
    // searches: their matches are found again among the new rows, so that F3 steps on from the match shown
    // last and never onto a row gone, nor onto one that took its place.
    if (modelo)
        conexiones_.push_back(
            connect(modelo, &QAbstractItemModel::modelReset, this, &Rejilla::buscarEnLasFilasNuevas));
}

void Rejilla::recordarMostrado(int columna)
{
    // Read as it is shown: a register's rows may have changed under the grid before it is told so.
    const auto busqueda = busquedas_.find(columna);
    const std::optional<int> fila = busqueda != busquedas_.end() ? busqueda->second.mostrado() : std::nullopt;
    if (fila && *fila < model()->rowCount())
        mostradosAntes_[columna] = textosDeFila(*model(), *fila);
    else
        mostradosAntes_.erase(columna);
}

void Rejilla::buscarEnLasFilasNuevas()
{
    for (auto& [numero, busqueda] : busquedas_) {
        if (busqueda.criterio().texto.trimmed().isEmpty())
            continue;
        const std::vector<int> aciertos =
            busqueda.buscar(*model(), numero, busqueda.criterio(), numero == columnaOrdenada_);
        if (aciertos.empty()) {
            mostradosAntes_.erase(numero);
            continue;
        }
        // The match shown last when it is still there; otherwise F3 starts again from the first.
        int seguir = aciertos.back();
        if (const auto antes = mostradosAntes_.find(numero); antes != mostradosAntes_.end())
            for (const int fila : aciertos)
                if (textosDeFila(*model(), fila) == antes->second) {
                    seguir = fila;
                    break;
                }
        busqueda.seguirEn(seguir);
        recordarMostrado(numero);
    }
}

void Rejilla::buscarSiguiente()
{
    // F3 steps through the matches of the search last run in the column that has the focus.
    const auto busqueda = busquedas_.find(currentIndex().column());
    if (busqueda == busquedas_.end())
        return;
    if (const std::optional<int> siguiente = busqueda->second.siguiente()) {
        irA(*siguiente);
        recordarMostrado(busqueda->first);
    }
}

void Rejilla::keyPressEvent(QKeyEvent* tecla)
{
    const Qt::KeyboardModifiers modificadores = tecla->modifiers() & ~Qt::KeypadModifier;
    switch (tecla->key()) {
    case Qt::Key_F3:
        if (modificadores == Qt::NoModifier && conBusqueda_)
            buscarSiguiente();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter picks nothing: it goes on to the next column, and from the last to the next row's first.
        if (const QModelIndex siguiente = moveCursor(MoveNext, tecla->modifiers()); siguiente.isValid())
            setCurrentIndex(siguiente);
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab moves between the columns; with Ctrl it leaves the grid.
        if (modificadores & Qt::ControlModifier) {
            QWidget::focusNextPrevChild(tecla->key() == Qt::Key_Tab && !(modificadores & Qt::ShiftModifier));
            return;
        }
        break;
    default: break;
    }
    // Any printable key but "{" opens the search box with it.
    const QString texto = tecla->text();
    if (!texto.isEmpty() && texto.front().isPrint() && texto.front() != u'{' &&
        !(modificadores & (Qt::ControlModifier | Qt::AltModifier))) {
        if (conBusqueda_ && !conControl_.contains(currentIndex().column()))
            buscar(currentIndex().column(), texto);
        return;
    }
    QTableView::keyPressEvent(tecla);
}

} // namespace tavorix
