#include "forms/tariffs/editor_lineas.h"

#include "clases/controles/botones.h"
#include "clases/controles/control.h"
#include "clases/controles/visible.h"
#include "clases/registro.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QValidator>

namespace tavorix {

namespace {

/// A number typed as its entry format takes it: no more whole figures, nor decimals, than it has room for. The
/// figures a cell already held when it was opened are kept, so that one stored wider can still be mended.
class CifrasDeMascara : public QValidator {
public:
    CifrasDeMascara(int enteros, int decimales, NumberFormat formato, QObject* parent)
        : QValidator(parent), enteros_(enteros), decimales_(decimales), formato_(std::move(formato))
    {}

    void admitir(const QString& texto)
    {
        const auto [enteros, decimales] = cifras(texto);
        enteros_ = std::max(enteros_, enteros);
        decimales_ = std::max(decimales_, decimales);
    }

    State validate(QString& texto, int&) const override
    {
        const auto [enteros, decimales] = cifras(texto);
        return enteros > enteros_ || decimales > decimales_ ? Invalid : Acceptable;
    }

private:
    /// The whole figures and the decimals of a text, read as the format reads it: where decimals are taken, a
    /// thousands mark followed by fewer than three figures at the end is taken as the point.
    std::pair<int, int> cifras(const QString& texto) const
    {
        qsizetype punto = formato_.point.isEmpty() ? -1 : texto.indexOf(formato_.point);
        if (punto < 0 && decimales_ > 0 && !formato_.thousands.isEmpty()) {
            const qsizetype marca = texto.lastIndexOf(formato_.thousands);
            if (marca >= 0 && texto.size() - marca - 1 < 3)
                punto = marca;
        }
        int enteros = 0;
        int decimales = 0;
        for (qsizetype i = 0; i < texto.size(); ++i)
            if (texto.at(i).isDigit())
                ++(punto >= 0 && i > punto ? decimales : enteros);
        return {enteros, decimales};
    }

    int enteros_;
    int decimales_;
    NumberFormat formato_;
};

/// A text cell takes, as it is typed, no more characters than its column allows.
class DelegadoEdicion : public QStyledItemDelegate {
public:
    DelegadoEdicion(const ModeloEdicion& modelo, QObject* parent) : QStyledItemDelegate(parent), modelo_(modelo)
    {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        const ColumnaEditable& deLista = modelo_.columna(index.column());
        if (!deLista.codigos.empty()) {
            // The box shows the code, which may also be typed (as 0, for any type); the list shows each code
            // with its description.
            auto* lista = new QComboBox(parent);
            auto* entradas = new QStandardItemModel(0, 2, lista);
            for (const auto& [codigo, descripcion] : deLista.codigos)
                entradas->appendRow({new QStandardItem(codigo), new QStandardItem(descripcion)});
            auto* vista = new QTreeView;
            vista->setRootIsDecorated(false);
            vista->setHeaderHidden(true);
            vista->setAllColumnsShowFocus(true);
            lista->setModel(entradas);
            lista->setView(vista);
            lista->setModelColumn(0);
            lista->setMaxVisibleItems(deLista.lineasDeLista);
            lista->setEditable(true);
            lista->setInsertPolicy(QComboBox::NoInsert);
            lista->lineEdit()->setValidator(
                new QRegularExpressionValidator(QRegularExpression("\\d{0,2}"), lista->lineEdit()));
            vista->resizeColumnToContents(0);
            vista->resizeColumnToContents(1);
            vista->setMinimumWidth(vista->columnWidth(0) + vista->columnWidth(1) + 24);
            return lista;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* caja = qobject_cast<QLineEdit*>(editor);
        if (!caja)
            return editor;
        const ColumnaEditable& columna = modelo_.columna(index.column());
        if (columna.decimales < 0 && columna.campo->type() == Value::Type::Text) {
            const int ancho = columna.tecleo > 0 ? columna.tecleo : columna.campo->width();
            if (ancho > 0)
                caja->setMaxLength(ancho);
        }
        if (columna.decimales >= 0 && columna.cifras > 0)
            caja->setValidator(new CifrasDeMascara(columna.cifras, columna.decimales, modelo_.formato(), caja));
        return editor;
    }

    /// A code from a list stands on its entry, compared by value, so that a stored 1 finds the code "01".
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* lista = qobject_cast<QComboBox*>(editor);
        if (!lista) {
            QStyledItemDelegate::setEditorData(editor, index);
            if (auto* caja = qobject_cast<QLineEdit*>(editor))
                if (const auto* mascara = dynamic_cast<const CifrasDeMascara*>(caja->validator()))
                    const_cast<CifrasDeMascara*>(mascara)->admitir(caja->text());
            return;
        }
        const QString actual = index.data(Qt::EditRole).toString().trimmed();
        lista->setCurrentIndex(-1);
        for (int i = 0; i < lista->count(); ++i)
            if (lista->itemText(i).trimmed().toInt() == actual.toInt())
                lista->setCurrentIndex(i);
        if (lista->currentIndex() < 0)
            lista->setEditText(actual);
        lista->lineEdit()->selectAll(); // what is typed replaces the code, as in any other cell
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* lista = qobject_cast<QComboBox*>(editor);
        if (!lista)
            return QStyledItemDelegate::setModelData(editor, model, index);
        if (!lista->currentText().isEmpty())
            model->setData(index, lista->currentText(), Qt::EditRole);
    }

private:
    const ModeloEdicion& modelo_;
};

} // namespace

ModeloEdicion::ModeloEdicion(Cursor& filas, tarifas::EditorTabla& editor, std::vector<ColumnaEditable> columnas,
                             NumberFormat formato, bool soloLectura, QObject* parent)
    : QAbstractTableModel(parent),
      filas_(filas),
      editor_(editor),
      columnas_(std::move(columnas)),
      formato_(std::move(formato)),
      soloLectura_(soloLectura)
{
    refrescar();
}

void ModeloEdicion::mostrarSolo(std::function<bool(const Record&)> visible)
{
    visible_ = std::move(visible);
    refrescar();
}

int ModeloEdicion::visible(int enCursor) const
{
    const auto lugar = std::ranges::find(visibles_, enCursor);
    return lugar == visibles_.end() ? -1 : static_cast<int>(lugar - visibles_.begin());
}

int ModeloEdicion::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(visibles_.size());
}

int ModeloEdicion::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant ModeloEdicion::data(const QModelIndex& index, int role) const
{
    const ColumnaEditable& columna = columnas_.at(index.column());
    if (role == Qt::TextAlignmentRole)
        return columna.decimales >= 0 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const Value& valor = filas_.at(enCursor(index.row())).value(*columna.campo);
    if (columna.decimales < 0)
        return valor.toText();
    return formato_.format(valor.toNumber(), columna.decimales);
}

bool ModeloEdicion::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // A cell editor still open as its window goes hands its text back after the lines were stored or dropped.
    if (role != Qt::EditRole || soloLectura_ || !index.isValid() || index.row() >= rowCount({}) ||
        enCursor(index.row()) >= filas_.size())
        return false;
    const ColumnaEditable& columna = columnas_.at(index.column());
    Value valor = value.toString();
    if (columna.decimales >= 0) {
        const auto numero = formato_.parse(value.toString().trimmed());
        if (!numero)
            return false;
        valor = *numero;
    }
    if (!columna.campo->holds(valor))
        return false;
    const int fila = enCursor(index.row());
    if (valor == filas_.at(fila).value(*columna.campo))
        return true; // passing through a cell changes nothing
    if (!editor_.editar(fila, *columna.campo, valor))
        return false;
    alEditar(fila, *columna.campo);
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
    return true;
}

Qt::ItemFlags ModeloEdicion::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    return soloLectura_ ? base : base | Qt::ItemIsEditable;
}

QVariant ModeloEdicion::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnas_.at(section).cabecera;
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ModeloEdicion::titular(int columna, const QString& cabecera)
{
    columnas_.at(columna).cabecera = cabecera;
    emit headerDataChanged(Qt::Horizontal, columna, columna);
}

void ModeloEdicion::dejar(const QModelIndex& celda)
{
    if (soloLectura_ || !celda.isValid() || celda.row() >= rowCount({}) || celda.column() >= columnCount({}))
        return;
    if (editor_.dejar(enCursor(celda.row()), *columnas_.at(celda.column()).campo))
        emit dataChanged(index(celda.row(), 0), index(celda.row(), columnCount() - 1));
}

void ModeloEdicion::refrescar(const std::function<void()>& cambio)
{
    // The grid lets go of every row, and of a cell being typed into, before the rows change under it.
    beginResetModel();
    if (cambio)
        cambio();
    visibles_.clear();
    for (int i = 0; i < filas_.size(); ++i)
        if (visible_(filas_.at(i)))
            visibles_.push_back(i);
    endResetModel();
}

EditorLineas::EditorLineas(Contexto& app, Edicion edicion)
    : Formulario(app),
      edicion_(std::move(edicion)),
      filas_(app.db, *edicion_.tabla),
      editor_(app, filas_, edicion_.reglas)
{
    setObjectName(edicion_.nombre);
    setWindowTitle(edicion_.titulo);
    // Neither minimised nor maximised, also where it stands beside the screen that opened it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAyuda(edicion_.ayuda);
    filas_.load(edicion_.filtro);
    if (edicion_.alta) {
        maestro_ = std::make_unique<Cursor>(app.db, *edicion_.alta->maestro);
        editor_.acompanar(*maestro_);
    }

    modelo_ = new ModeloEdicion(filas_, editor_, edicion_.columnas,
                                edicion_.numeros.value_or(app.ajustes.numeros()), edicion_.soloLectura, this);
    if (edicion_.alEditar)
        modelo_->alEditar = [this](int fila, const FieldBase& campo) {
            if (!edicion_.alEditar(this->app, filas_, fila, campo))
                return;
            // A cell left with its editor open goes back once the grid has moved on from it.
            if (rejilla_->indexWidget(rejilla_->currentIndex()))
                volverA_ = fila;
            else
                volverAlPrincipio(fila);
        };
    rejilla_ = new QTableView;
    rejilla_->setObjectName("Grid1");
    rejilla_->setModel(modelo_);
    auto* delegado = new DelegadoEdicion(*modelo_, rejilla_);
    rejilla_->setItemDelegate(delegado);
    connect(
        delegado, &QAbstractItemDelegate::closeEditor, this,
        [this] {
            if (volverA_ >= 0)
                volverAlPrincipio(std::exchange(volverA_, -1));
        },
        Qt::QueuedConnection);
    rejilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla_->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla_->horizontalHeader()->setStretchLastSection(true);
    rejilla_->verticalHeader()->hide();

    // Alt+A is Aceptar's: a second button with that key would leave both to the focus alone.
    auto* nuevo = new QPushButton(QIcon::fromTheme("list-add"), "A&gregar");
    nuevo->setObjectName("CmdNuevo");
    nuevo->setToolTip("Agregar registro");
    auto* borrar = new QPushButton(QIcon::fromTheme("edit-delete"), "&Borrar");
    borrar->setObjectName("CmdBorrar");
    borrar->setToolTip("Borrar registro");
    QPushButton* aceptar = botonAceptar();
    QPushButton* cancelar = botonCancelar();
    mostrarSi(nuevo, !edicion_.soloLectura);
    mostrarSi(borrar, !edicion_.soloLectura);
    auto* nuevaTarifa = new QPushButton(QIcon::fromTheme("document-new"), "&Nueva Tarifa");
    nuevaTarifa->setObjectName("CmdNuevaTarifa");
    nuevaTarifa->setToolTip("Nueva Tarifa");
    mostrarSi(nuevaTarifa, edicion_.alta && edicion_.selector && !edicion_.soloLectura);
    // While the login is on, lines and tariffs are added and deleted only by a user who holds the right.
    nuevo->setEnabled(app.puede(Derecho::Agregar));
    nuevaTarifa->setEnabled(app.puede(Derecho::Agregar));
    borrar->setEnabled(app.puede(Derecho::Borrar));
    connect(nuevaTarifa, &QPushButton::clicked, this, [this] {
        if (this->app.puede(Derecho::Agregar))
            this->nuevaTarifa();
    });
    connect(nuevo, &QPushButton::clicked, this, [this] {
        if (this->app.puede(Derecho::Agregar))
            agregar();
    });
    connect(borrar, &QPushButton::clicked, this, [this] {
        if (this->app.puede(Derecho::Borrar))
            this->borrar();
    });
    connect(aceptar, &QPushButton::clicked, this, &EditorLineas::aceptar);
    connect(cancelar, &QPushButton::clicked, this, &EditorLineas::cancelar);

    auto* botones = new QHBoxLayout;
    botones->addWidget(nuevo);
    botones->addWidget(borrar);
    botones->addWidget(nuevaTarifa);
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* todo = new QVBoxLayout(this);
    if (edicion_.selector) {
        QWidget* eleccion = nullptr;
        if (const auto numero = edicion_.selector->numero) {
            numero_ = new QSpinBox;
            numero_->setRange(numero->first, numero->second);
            numero_->setValue(edicion_.selector->inicial.toInt());
            eleccion = numero_;
            // Each number the user spins to shows its rows at once; he stays on the spinner.
            connect(numero_, &QSpinBox::valueChanged, this,
                    [this](int valor) { elegir(QString::number(valor)); });
        } else {
            selector_ = new QComboBox;
            selector_->setMaxVisibleItems(15);
            for (const auto& [texto, valor] : edicion_.selector->opciones)
                selector_->addItem(texto, valor);
            eleccion = selector_;
            // The user's choice takes him on to its rows.
            connect(selector_, &QComboBox::activated, this, [this] {
                elegir(selector_->currentData().toString());
                rejilla_->setFocus();
            });
        }
        eleccion->setObjectName("Selector");
        auto* fila = new QHBoxLayout;
        auto* rotulo = new QLabel(edicion_.selector->rotulo);
        rotulo->setObjectName("Label1");
        rotulo->setBuddy(eleccion);
        fila->addWidget(rotulo);
        fila->addWidget(eleccion, numero_ ? 0 : 1);
        if (numero_)
            fila->addStretch(1);
        if (edicion_.selector->oculta) {
            eleccion->setEnabled(false);
            eleccion->hide();
        }
        if (edicion_.selector->detalle) {
            // Beside the list, or in its place when the caller fixed the choice, and labelled by it then.
            detalle_ = new QLineEdit;
            detalle_->setObjectName("Detalle");
            detalle_->setReadOnly(true);
            detalle_->setFocusPolicy(Qt::NoFocus);
            detalle_->setFixedWidth(anchoPara(*detalle_, 20));
            fila->addWidget(detalle_);
            if (edicion_.selector->oculta) {
                rotulo->setBuddy(detalle_);
                fila->addStretch();
            }
        } else if (edicion_.selector->oculta) {
            rotulo->hide();
        }
        todo->addLayout(fila);
    }
    if (edicion_.deTarifa) {
        // The tariff's name, never edited here; alone, as wide as the grid, when there is no list.
        descripcion_ = new QLineEdit;
        descripcion_->setObjectName("Text1");
        descripcion_->setReadOnly(true);
        descripcion_->setFocusPolicy(Qt::NoFocus);
        auto* fila = new QHBoxLayout;
        if (selector_ || edicion_.deTarifa->rotuloSinLista) {
            auto* rotulo = new QLabel("Descripción");
            rotulo->setObjectName("Label2");
            rotulo->setBuddy(descripcion_);
            fila->addWidget(rotulo);
        }
        fila->addWidget(descripcion_, 1);
        todo->addLayout(fila);
    }
    if (!edicion_.ambito.isEmpty()) {
        auto* ambito = new QLabel(edicion_.ambito);
        ambito->setObjectName("LabelAmbito");
        todo->addWidget(ambito);
    }
    todo->addWidget(rejilla_);
    todo->addLayout(botones);
    // Each column as wide as its field, up to a point, and never narrower than its title; the last one takes
    // what is left, so that a description reads on one line.
    int total = 0;
    const int columnas = static_cast<int>(edicion_.columnas.size());
    for (int i = 0; i < columnas; ++i) {
        const ColumnaEditable& columna = edicion_.columnas[i];
        // A number also shows its thousands points.
        const int ancho = columna.campo->width();
        const bool numero = columna.campo->type() == Value::Type::Number;
        const int caracteres = std::clamp(numero ? ancho + ancho / 3 + 1 : ancho, 6, 40);
        const int pixeles = std::max(anchoPara(*rejilla_, caracteres),
                                     rejilla_->fontMetrics().horizontalAdvance(columna.cabecera) + 24);
        rejilla_->setColumnWidth(i, pixeles);
        total += pixeles;
    }
    rejilla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    rejilla_->verticalHeader()->setDefaultSectionSize(rejilla_->fontMetrics().height() + 8);
    rejilla_->setWordWrap(false);
    rejilla_->horizontalHeader()->setStretchLastSection(true);
    rejilla_->setMinimumWidth(std::max(total + 24, anchoPara(*rejilla_, 18 * columnas)));
    // As narrow as the grid and the buttons beside it need, no narrower.
    setMinimumHeight(360);

    if (edicion_.selector) {
        elegir(edicion_.selector->inicial);
    } else if (edicion_.deTarifa) {
        mostrarTarifa(edicion_.deTarifa->codigo);
        if (edicion_.deTarifa->primeraLinea && filas_.isEmpty())
            agregar();
    }
    // `situar` names a place in the cursor; the grid shows only the rows of the choice.
    const int enCursor =
        edicion_.situar ? edicion_.situar(filas_) : (modelo_->rowCount() ? modelo_->enCursor(0) : -1);
    const int inicial = enCursor >= 0 ? modelo_->visible(enCursor) : -1;
    if (inicial >= 0) {
        filas_.moveTo(enCursor);
        rejilla_->setCurrentIndex(modelo_->index(inicial, 0));
    } else if (edicion_.situar) {
        // The row sought is not there: none is current until the user picks one.
        rejilla_->setCurrentIndex({});
    }
    if (edicion_.releerCadaMs > 0) {
        auto* reloj = new QTimer(this);
        connect(reloj, &QTimer::timeout, this, &EditorLineas::releer);
        reloj->start(edicion_.releerCadaMs);
    }
    connect(rejilla_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual) {
                if (actual.isValid())
                    filas_.moveTo(modelo_->enCursor(actual.row()));
            });
    // Leaving a cell fills in the other currency of its amount, also where nothing was typed into it.
    connect(rejilla_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex& anterior) { modelo_->dejar(anterior); });
}

void EditorLineas::volverAlPrincipio(int fila)
{
    rejilla_->setCurrentIndex(modelo_->index(modelo_->visible(fila), 0));
    rejilla_->setFocus();
}

void EditorLineas::releer()
{
    // What is being typed or is waiting to be stored here is never replaced by another workstation's rows,
    // nor are the rows while a question about one of them waits for its answer.
    const QWidget* encima = QApplication::activeModalWidget();
    if (filas_.isModified() || rejilla_->indexWidget(rejilla_->currentIndex()) || (encima && encima != this))
        return;
    const QModelIndex actual = rejilla_->currentIndex();
    const qint64 clave = actual.isValid() ? filas_.at(modelo_->enCursor(actual.row())).key() : 0;
    filas_.load(edicion_.filtro);
    modelo_->refrescar();
    for (int i = 0; i < filas_.size(); ++i) {
        if (clave != 0 && filas_.at(i).key() == clave && modelo_->visible(i) >= 0) {
            filas_.moveTo(i);
            rejilla_->setCurrentIndex(modelo_->index(modelo_->visible(i), actual.column()));
        }
    }
}

QPushButton* EditorLineas::boton(const QString& nombre) const
{
    return findChild<QPushButton*>(nombre);
}

QString EditorLineas::elegido() const
{
    if (numero_)
        return QString::number(numero_->value());
    return selector_ ? selector_->currentData().toString() : QString();
}

void EditorLineas::elegir(const QString& valor)
{
    if (!edicion_.selector)
        return;
    if (numero_) {
        const QSignalBlocker quieto(numero_);
        numero_->setValue(valor.toInt());
    } else {
        selector_->setCurrentIndex(selector_->findData(valor));
    }
    if (detalle_)
        detalle_->setText(edicion_.selector->detalle(valor));
    mostrarTarifa(valor);
    const auto pertenece = edicion_.selector->pertenece;
    modelo_->mostrarSolo([pertenece, valor](const Record& fila) { return pertenece(fila, valor); });
    if (modelo_->rowCount() > 0) {
        rejilla_->setCurrentIndex(modelo_->index(0, 0));
        filas_.moveTo(modelo_->enCursor(0));
    }
}

void EditorLineas::mostrarTarifa(const QString& codigo)
{
    if (!edicion_.deTarifa)
        return;
    LineasDeTarifa& deTarifa = *edicion_.deTarifa;
    const auto hecha = hechas_.find(codigo);
    *deTarifa.actual = hecha != hechas_.end() ? hecha->second : deTarifa.describir(codigo);
    const TarifaMostrada& tarifa = *deTarifa.actual;
    if (!edicion_.columnas.empty())
        modelo_->titular(0, tarifa.cabecera.value_or(edicion_.columnas.front().cabecera));
    for (int i = 0; i < static_cast<int>(edicion_.columnas.size()); ++i)
        if (edicion_.columnas[i].enEuros)
            rejilla_->setColumnHidden(i, !tarifa.euros);
    descripcion_->setText(tarifa.denominacion);
}

bool EditorLineas::escribir(int fila, int columna, const QString& texto)
{
    return modelo_->setData(modelo_->index(fila, columna), texto, Qt::EditRole);
}

void EditorLineas::alMostrar()
{
    if (edicion_.rejillaAlAbrir || edicion_.rejillaAlActivarse)
        rejilla_->setFocus();
}

void EditorLineas::alActivarse()
{
    if (edicion_.rejillaAlActivarse)
        rejilla_->setFocus();
}

void EditorLineas::agregar()
{
    Record& nueva = editor_.agregar();
    if (edicion_.selector && edicion_.selector->nueva)
        edicion_.selector->nueva(nueva, elegido());
    nueva.markUnchanged();
    modelo_->refrescar();
    rejilla_->setCurrentIndex(modelo_->index(modelo_->visible(filas_.size() - 1), 0));
    rejilla_->setFocus();
}

void EditorLineas::borrar()
{
    // Only a row the grid shows and stands on is deleted: with none shown, or none current, the cursor may
    // still stand on a row of another college, list, year or tariff, which the user cannot see.
    const int fila =
        rejilla_->currentIndex().isValid() ? modelo_->enCursor(rejilla_->currentIndex().row()) : -1;
    if (editor_.borrar(fila)) {
        modelo_->refrescar();
        const int primera = edicion_.trasBorrar ? modelo_->visible(edicion_.trasBorrar(filas_)) : 0;
        rejilla_->setCurrentIndex(modelo_->index(std::max(primera, 0), edicion_.columnaTrasBorrar));
    } else if (rejilla_->currentIndex().isValid()) {
        rejilla_->setCurrentIndex(modelo_->index(rejilla_->currentIndex().row(), 0)); // back on its key
    }
    rejilla_->setFocus();
}

void EditorLineas::nuevaTarifa()
{
    if (!edicion_.alta || !selector_)
        return;
    const auto nueva = app.registro.abrir(app, pantallas::tablaNu, edicion_.alta->peticion);
    if (!nueva)
        return;
    Record& fila = maestro_->append();
    edicion_.alta->llenar(fila, *nueva);
    const QString codigo = nueva->tarifa.trimmed();
    hechas_[codigo] = {.euros = nueva->columnaEuros, .denominacion = nueva->denominacion.trimmed()};
    selector_->addItem(codigo + "  " + nueva->denominacion.trimmed(), codigo);
    elegir(codigo);
    agregar();
}

void EditorLineas::aceptar()
{
    if (almacenar())
        terminar();
}

bool EditorLineas::almacenar()
{
    if (!edicion_.soloLectura && !editor_.aceptar())
        return false;
    if (edicion_.despues)
        edicion_.despues(app);
    if (edicion_.respuesta)
        setResultado(edicion_.respuesta(rejilla_->currentIndex().isValid() ? &filas_.current() : nullptr));
    return true;
}

void EditorLineas::cancelar()
{
    modelo_->refrescar([this] { editor_.cancelar(); });
    terminar();
}

bool EditorLineas::puedeCerrar()
{
    if (edicion_.soloLectura)
        return true;
    // Storing from the close box is Aceptar, with all that follows it. Whatever the answer, the rows the grid
    // shows until the window goes are those kept.
    const bool puede = editor_.cerrar([this] { return almacenar(); });
    if (puede)
        modelo_->refrescar();
    return puede;
}

} // namespace tavorix
