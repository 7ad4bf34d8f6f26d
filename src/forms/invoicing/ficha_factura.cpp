#include "forms/invoicing/ficha_factura.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "clases/controles/imagen.h"
#include "clases/controles/lista_valores.h"
#include "clases/controles/visible.h"
#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "platform/values/text.h"
#include "prgs/database/actualizar.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/vistas/facturas.h"
#include "prgs/facturas/factura.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavorix {
namespace {

enum ColumnaLinea { Concepto, Tipo, Base, Iva, Total };

const QString noEncontrada = "ERROR\nNo se ha encontrado la factura o minuta solicitada";

QString nombreDeTipo(const QString& tipo)
{
    return tipo == "1" ? "Propuesta de minuta" : tipo == "2" ? "Factura" : "Factura proforma";
}

QLineEdit* fijo(const QString& texto, int ancho, bool derecha = false)
{
    auto* caja = new QLineEdit(texto);
    caja->setReadOnly(true);
    caja->setFocusPolicy(Qt::ClickFocus);
    caja->setMinimumWidth(anchoPara(*caja, std::min(ancho, 60)));
    if (ancho < 60)
        caja->setMaximumWidth(anchoPara(*caja, ancho));
    if (derecha)
        caja->setAlignment(Qt::AlignRight);
    return caja;
}

/// A tick of the commission that the card shows and never changes.
QCheckBox* marcaFija(const QString& texto, bool marcada)
{
    auto* marca = new QCheckBox(texto);
    marca->setChecked(marcada);
    marca->setEnabled(false);
    return marca;
}

/// The fiscal year of a document, from 1965 to 2100, kept in its field as four characters. A header without one
/// shows the year given, the current one.
class CajaEjercicio : public QSpinBox, public Control {
public:
    explicit CajaEjercicio(int anioSinDato) : anioSinDato_(anioSinDato)
    {
        setRange(1965, 2100);
        setAlignment(Qt::AlignRight);
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        setMaximumWidth(anchoPara(*this, 8));
        // A year typed or spun is a change of the document, also when the card is closed before the box is
        // left.
        connect(this, &QSpinBox::valueChanged, this, [this] {
            if (!mostrando_)
                alEditar();
        });
    }

    QWidget* widget() override { return this; }
    Value valor() const override { return QString::number(value()).rightJustified(4, '0'); }
    void mostrar(const Value& dato) override
    {
        const int anio = static_cast<int>(leadingNumber(dato.toText()));
        mostrando_ = true;
        setValue(anio > 0 ? anio : anioSinDato_);
        mostrando_ = false;
    }
    void setSoloLectura(bool soloLectura) override { setReadOnly(soloLectura); }

private:
    int anioSinDato_;
    bool mostrando_ = false;
};

/// A column of a fixed grid: its text, and the field it shows, by which a number is aligned to the right.
struct ColumnaFija {
    QString titulo;
    std::function<QString(const Record&)> texto;
    QString campo = {};
};

/// The lines as the grid shows them: the total is the base with its VAT, worked out and never typed.
class ModeloLineas : public ModeloCursor {
public:
    using ModeloCursor::ModeloCursor;

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Qt::ItemFlags banderas = ModeloCursor::flags(index);
        return index.column() == Total ? banderas & ~Qt::ItemIsEditable : banderas;
    }
};

/// How each cell of a line is typed: the concept up to its field's width, the kind from its list, the base
/// like a calculator, and the VAT on a spin box that proposes the practice's own when the line has none.
class DelegadoLineas : public QStyledItemDelegate {
public:
    DelegadoLineas(Cursor& lineas, Decimal ivaPropuesto, NumberFormat numeros,
                   std::function<void(int fila)> tipoRechazado, QObject* parent)
        : QStyledItemDelegate(parent),
          lineas_(lineas),
          ivaPropuesto_(ivaPropuesto),
          numeros_(std::move(numeros)),
          tipoRechazado_(std::move(tipoRechazado))
    {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        switch (index.column()) {
        case Concepto: {
            auto* caja = new QLineEdit(parent);
            caja->setMaxLength(facturad.concepto.width());
            return caja;
        }
        case Tipo: {
            auto* lista = new QComboBox(parent);
            lista->setObjectName("t_concepto");
            lista->addItem("Honorarios", "H");
            lista->addItem("Gastos", "G");
            lista->addItem("Otros", "O");
            lista->setProperty("fila", index.row());
            return lista;
        }
        case Base: return new CajaNumero(facturad.base.width(), facturad.base.decimals(), numeros_, parent);
        case Iva: {
            auto* giro = new QDoubleSpinBox(parent);
            giro->setObjectName("iva");
            giro->setRange(0, 50);
            giro->setSingleStep(0.1);
            giro->setDecimals(2);
            giro->setAlignment(Qt::AlignRight);
            // With the decimal point of the settings, as every other amount of the card.
            giro->setLocale(numeros_.point == "," ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c());
            // Each step of the box is the line's VAT at once, with its total and the document's.
            connect(giro, &QDoubleSpinBox::valueChanged, this,
                    [this, giro] { emit const_cast<DelegadoLineas*>(this)->commitData(giro); });
            return giro;
        }
        default: return QStyledItemDelegate::createEditor(parent, option, index);
        }
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const Record& linea = lineas_.at(index.row());
        if (auto* lista = qobject_cast<QComboBox*>(editor))
            lista->setCurrentIndex(
                std::max(0, lista->findData(linea[facturad.t_concepto].trimmed().toUpper())));
        else if (auto* caja = dynamic_cast<CajaNumero*>(editor))
            caja->mostrar(linea.value(facturad.base));
        else if (auto* giro = qobject_cast<QDoubleSpinBox*>(editor)) {
            // The practice's VAT is proposed on entering the cell only: once the box is open, a line worked out
            // again shows what the user set, 0 included.
            const QSignalBlocker quieto(giro);
            const Decimal iva = linea[facturad.iva];
            const bool entrando = !giro->property("mostrado").toBool();
            giro->setProperty("mostrado", true);
            giro->setValue((iva.isZero() && entrando ? ivaPropuesto_ : iva).toString().toDouble());
        } else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* lista = qobject_cast<QComboBox*>(editor))
            model->setData(index, lista->currentData(), Qt::EditRole);
        else if (auto* caja = dynamic_cast<CajaNumero*>(editor))
            model->setData(index, numeros_.ungrouped().format(caja->numero(), 2), Qt::EditRole);
        else if (auto* giro = qobject_cast<QDoubleSpinBox*>(editor)) {
            // The box holds two decimals: its text is the percentage, without the rounding of a double.
            const Decimal iva = Decimal::parse(QString::number(giro->value(), 'f', 2)).value_or(Decimal{});
            if (iva != Decimal(lineas_.at(index.row())[facturad.iva]))
                model->setData(index, numeros_.ungrouped().format(iva, 2), Qt::EditRole);
        } else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // A letter typed on the kind picks its entry; any other is refused, with the list left open.
        auto* lista = qobject_cast<QComboBox*>(objeto);
        if (lista && evento->type() == QEvent::KeyPress) {
            const QString letra = static_cast<QKeyEvent*>(evento)->text().toUpper();
            if (letra.size() == 1 && letra.front().isPrint() && !letra.front().isSpace()) {
                const int entrada = lista->findData(letra);
                if (entrada >= 0)
                    lista->setCurrentIndex(entrada);
                else
                    tipoRechazado_(lista->property("fila").toInt());
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }

private:
    Cursor& lineas_;
    Decimal ivaPropuesto_;
    NumberFormat numeros_;
    std::function<void(int fila)> tipoRechazado_;
};

QTableView* rejillaFija(const Records& filas, const std::vector<ColumnaFija>& columnas)
{
    auto* vista = new QTableView;
    vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->setSelectionMode(QAbstractItemView::SingleSelection);
    vista->setAlternatingRowColors(true);
    vista->verticalHeader()->hide();
    // Rows as high as those of the card's other grids, so that a commission's people show without scrolling.
    vista->verticalHeader()->setDefaultSectionSize(vista->fontMetrics().height() + 6);
    std::vector<Columna> cols;
    cols.reserve(columnas.size());
    for (const ColumnaFija& columna : columnas)
        cols.push_back({columna.titulo, columna.campo, 30, columna.texto});
    auto* lista = new ModeloLista(std::move(cols), vista);
    lista->asignar(filas);
    vista->setModel(lista);
    vista->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    vista->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    vista->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    vista->setMinimumWidth(vista->fontMetrics().averageCharWidth() * 70);
    vista->setWordWrap(false);
    vista->setMaximumHeight(vista->fontMetrics().height() * 7);
    return vista;
}

} // namespace

FichaFactura::Preparada FichaFactura::preparar(Contexto& app, Apertura apertura)
{
    Preparada p{std::move(apertura), {}, false};
    if (p.apertura.encargo.isEmpty())
        p.apertura.encargo = app.encargo.codigo;
    const QString& encargo = p.apertura.encargo;
    auto pedirNumero = [&] {
        p.nueva = app.registro.abrir(app, pantallas::factNueva, encargo);
        if (!p.nueva) {
            app.dialogos.mostrar(
                {"Ha cancelado la emisión de una nueva factura", "Nueva factura", Icono::Pregunta});
            p.cerrar = true;
        }
    };
    auto numerar = [&] {
        p.apertura.opcion = Accion::Nuevo;
        p.apertura.codigo.clear();
        pedirNumero();
    };
    if (p.apertura.opcion == Accion::Nuevo) {
        numerar();
        return p;
    }
    if (p.apertura.codigo.isEmpty()) {
        const auto documentos = documentosDelEncargo(app.db, encargo);
        if (documentos.empty()) {
            if (p.apertura.opcion != Accion::Editar) {
                app.dialogos.mostrar({"No hay Facturas emitidas para el Encargo seleccionado.",
                                      "Encargo sin facturas", Icono::Aviso});
                p.cerrar = true;
            } else if (app.dialogos.mostrar({"No hay Facturas emitidas para el Encargo seleccionado\n"
                                             "¿Desea realizar una nueva factura o minuta?",
                                             "Encargo sin facturar", Icono::Aviso, Botones::SiNo}) ==
                       Respuesta::Si)
                numerar();
            else
                p.cerrar = true;
            return p;
        }
        if (documentos.size() == 1)
            p.apertura.codigo = documentos.front().orden;
        else {
            p.apertura.codigo = app.registro.abrir(app, pantallas::listaFacturas,
                                                   {.vista = "vrencargo_facturas",
                                                    .ncod = encargo,
                                                    .encargo = encargo,
                                                    .seleccion = true,
                                                    .titulo = "Seleccionar Factura del Encargo actual"});
            if (p.apertura.codigo.isEmpty()) {
                p.cerrar = true;
                return p;
            }
        }
    }
    const std::optional<Record> cabecera = app.db.find(factural.orden, p.apertura.codigo);
    if (!cabecera) {
        app.dialogos.mostrar({noEncontrada, "Factura no encontrada", Icono::Aviso});
        p.cerrar = true;
    } else if (p.apertura.opcion == Accion::Editar && (*cabecera)[factural.n_factura].trimmed().isEmpty()) {
        // A document kept without its number is given one, as a new one is, when it is opened to be edited.
        pedirNumero();
    }
    return p;
}

FichaFactura::~FichaFactura()
{
    // A line being edited is written back when the card stops being shown: that must happen while its
    // lines and totals still exist, not in the base's destructor.
    hide();
}

FichaFactura::FichaFactura(Contexto& app, const Apertura& apertura) : FichaFactura(app, preparar(app, apertura))
{}

FichaFactura::FichaFactura(Contexto& app, Preparada p)
    : FormPlantilla(app, factural, p.apertura, {.campo = &factural.orden, .numerar = false}),
      encargo_(p.apertura.encargo),
      lineas_(app.db, vrfacturad)
{
    setObjectName("FormFacturas");
    setAyuda("Facturas");
    cursor().identifyRowsBy(vrfactural);
    // The totals are those of the whole list of lines.
    lineas_.keepWhole();
    setResultado(QString());
    if (p.cerrar || cerradoAlAbrir()) {
        cerrarAlAbrir();
        return;
    }

    const Records e = app.db.select(encargos, where(encargos.codigo, encargo_));
    encargo_fila_ = e.empty() ? Record(std::make_shared<const Columns>(encargos)) : e.front();
    clientesEncargo_ = app.db.select(enc_clie, where(enc_clie.codigo, encargo_).orderBy(enc_clie.p_nombre));
    colegiadosEncargo_ = app.db.select(enc_apas, where(enc_apas.codigo, encargo_));
    clientes_ = static_cast<int>(clientesEncargo_.size());
    colegiados_ = static_cast<int>(colegiadosEncargo_.size());
    const QString tituloEncargo = encargo_fila_[encargos.titulo].trimmed();
    setWindowTitle(tituloEncargo.isEmpty() ? "Factura  [Nuevo]" : "Factura del Encargo: " + tituloEncargo);

    if (accion() != Accion::Nuevo)
        lineas_.requery({p.apertura.codigo});
    if (p.nueva)
        nuevaCabecera(*p.nueva);
    construir();
}

void FichaFactura::nuevaCabecera(const NuevaFactura& nueva)
{
    const auto monedas = leerMonedas(app.db);
    const Decimal tasaEncargo = tasaDe(monedas, encargo_fila_[encargos.moneda]);
    const QString primerCliente =
        clientesEncargo_.empty() ? QString() : clientesEncargo_.front()[enc_clie.cliente_id];
    rellenarCabecera(fila(), {nueva, encargo_, clientes_, colegiados_, primerCliente, app.ajustes._monedatxt,
                              razonDeMoneda(monedas, encargo_fila_[encargos.moneda], app.ajustes._monedatxt),
                              app.hoy()});
    // A new document starts with no lines, whatever another workstation stored meanwhile under the number
    // proposed; one that had no number keeps its own. Its number is taken when it is saved, and its lines
    // follow it.
    if (accion() == Accion::Nuevo) {
        lineas_.assign({});
        lineas_.rebind({nueva.orden});
    }
    ordenPedido_ = nueva.orden;
    const Facturado hecho = facturadoDelEncargo(app.db, encargo_, encargo_fila_[encargos.honorarios]);
    const auto automatica = lineaAutomatica(
        nueva.clase, {encargo_fila_[encargos.honorarios], encargo_fila_[encargos.primer_pag], tasaEncargo},
        hecho.pendiente);
    if (automatica) {
        rellenarLinea(lineas_.append(), fila(), app.ajustes._iva, automatica);
        ponerTotales(fila(), totalesDeLineas(lineas_, fila()[factural.irpf]));
    }
}

void FichaFactura::construir()
{
    // The order number has a box of its own.
    ocultarCodigo();

    dibujoFactura_ = new QLabel;
    dibujoFactura_->setObjectName("imagen_factura");
    std::vector<Lista::Opcion> divisas;
    for (const Divisa& d : leerMonedas(app.db))
        divisas.push_back({d.abreviado, d.abreviado});

    Campo fiscal = enlazar("Orden Factura", factural.ordfiscal, new CajaTexto(10),
                           {[this] { entrarEnFiscal(); }, [this] { return salirDeFiscal(); }});
    QWidget* cabecera =
        Form{
            Row{lista("Tipo", factural.tipo,
                      {{"1", " Propuesta de Minuta"}, {"2", " Factura"}, {"3", " Factura Proforma"}}),
                campo("Nº Orden", factural.orden),
                enlazar("Ejercicio", factural.ejercicio, new CajaEjercicio(app.hoy().year())), fiscal,
                campo("Fecha", factural.f_factura)},
            Row{lista("Moneda", factural.moneda, divisas),
                {{}, dibujoFactura_},
                campo("Observaciones", factural.notas)},
            Row{campo("Emitida por la Sociedad Profesional", factural.emitido_sp)},
        }
            .construir();
    for (auto* etiqueta : cabecera->findChildren<QLabel*>())
        if (etiqueta->buddy() == fiscal.control || etiqueta->text() == "Orden Factura")
            etiquetaFiscal_ = etiqueta;

    modelo_ = new ModeloLineas(lineas_,
                               {{"Concepto", "concepto", 50},
                                {"Tipo", "t_concepto", 3},
                                {"Base", "base", 12},
                                {"Iva", "iva", 6},
                                {"Total", "total", 12}},
                               app.ajustes.numeros(), this);
    modelo_->setEditable(editable());
    rejilla_ = new QTableView;
    rejilla_->setObjectName("lineas");
    rejilla_->setModel(modelo_);
    rejilla_->setItemDelegate(new DelegadoLineas(
        lineas_, app.ajustes._iva, app.ajustes.numeros(), [this](int fila) { rechazarTipo(fila); }, rejilla_));
    rejilla_->verticalHeader()->hide();
    // Rows as high as those of the other grids of lines; a cell being typed in still fits.
    rejilla_->verticalHeader()->setDefaultSectionSize(rejilla_->fontMetrics().height() + 8);
    rejilla_->setAlternatingRowColors(true);
    rejilla_->horizontalHeader()->setSectionResizeMode(Concepto, QHeaderView::Stretch);
    rejilla_->setMinimumHeight(rejilla_->fontMetrics().height() * 8);
    rejilla_->setEditTriggers(editable() ? QAbstractItemView::AllEditTriggers
                                         : QAbstractItemView::NoEditTriggers);
    connect(modelo_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& i) { alCambiarLinea(i.row(), i.column()); });

    auto* botonesLineas = new QHBoxLayout;
    auto herramienta = [&](const QString& nombre, const QString& icono, const QString& ayuda, auto accion) {
        QToolButton* b = botonDeIcono(nombre, icono, ayuda);
        connect(b, &QToolButton::clicked, this, accion);
        botonesLineas->addWidget(b);
        return b;
    };
    herramienta("cmdnuevalinea", "list-add", "Nuevo concepto", &FichaFactura::nuevaLinea)
        ->setStatusTip("Nueva linea de factura (Concepto)");
    // The row of buttons is not in the card yet: a button simply shown now would flash up as a window.
    mostrarSi(herramienta("cmdlista", "view-list-text", "Lista de conceptos", &FichaFactura::elegirConcepto),
              editable());
    QToolButton* calculadora = herramienta("cmdcalhono", "accessories-calculator", "Calcular Honorarios",
                                           &FichaFactura::calcularHonorarios);
    calculadora->setEnabled(editable());
    // The calculator works out a line's base: it is offered while the user stands in a base cell, and its place
    // in the row of buttons stays while it is away.
    QSizePolicy sitio = calculadora->sizePolicy();
    sitio.setRetainSizeWhenHidden(true);
    calculadora->setSizePolicy(sitio);
    calculadora->setVisible(false);
    // The focus also moves while the card is torn down: the grid is held by a guarded pointer.
    const auto ofrecerCalculadora = [rejilla = QPointer<QTableView>(rejilla_), calculadora] {
        QWidget* foco = QApplication::focusWidget();
        if (!rejilla || foco == calculadora)
            return;
        calculadora->setVisible(foco && (foco == rejilla || rejilla->isAncestorOf(foco)) &&
                                rejilla->currentIndex().column() == Base);
    };
    connect(qApp, &QApplication::focusChanged, calculadora, ofrecerCalculadora);
    connect(rejilla_->selectionModel(), &QItemSelectionModel::currentChanged, calculadora, ofrecerCalculadora);
    herramienta("cmdborrarlinea", "list-remove", "Borrar concepto", &FichaFactura::borrarLinea)
        ->setStatusTip("Borrar linea de factura");
    mostrarSi(herramienta("cmdpago", "wallet-open", "Forma de pago", &FichaFactura::formaDePago), editable());
    QToolButton* otras = herramienta("cmdotras", "document-open", "Otras facturas o propuestas de minutas",
                                     &FichaFactura::otrasFacturas);
    mostrarSi(otras, accion() != Accion::Nuevo && documentosDelEncargo(app.db, encargo_).size() > 1);
    botonesLineas->addStretch(1);
    facturado_ = new QLabel;
    facturado_->setObjectName("facturado");
    pendiente_ = new QLabel;
    pendiente_->setObjectName("pendiente");
    botonesLineas->addWidget(facturado_);
    botonesLineas->addSpacing(12);
    botonesLineas->addWidget(pendiente_);

    // A document holds no withholding until its box is entered, which then proposes the practice's own.
    auto* porcentaje = new CajaNumero(factural.irpf.width(), 2, app.ajustes.numeros());
    Campo irpf = enlazar("% I.R.P.F.", factural.irpf, porcentaje,
                         {[this, porcentaje] {
                              if (!editable() || Decimal(fila()[factural.irpf]) != 0)
                                  return;
                              fila().set(factural.irpf, app.ajustes._irpf);
                              porcentaje->mostrar(fila().value(factural.irpf));
                              alCambiar(factural.irpf);
                          },
                          {}});
    retencion_ = new CajaNumero(12, 2, app.ajustes.numeros());
    retencion_->setObjectName("retencion");
    retencion_->setReadOnly(true);
    retencion_->setFocusPolicy(Qt::NoFocus);
    QWidget* importes = Form{Row{campo("Base", factural.base), campo("Suma", factural.subtotal), irpf,
                                 Campo{"I.R.P.F.", retencion_}, campo("Total Factura", factural.total)}}
                            .construir();
    importes_ = &enMoneda(factural.moneda, {&factural.base, &factural.subtotal, &factural.total});
    importes_->gobernar(retencion_);

    auto* arriba = new QWidget;
    auto* capa = new QVBoxLayout(arriba);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(cabecera);
    capa->addWidget(rejilla_, 1);
    capa->addLayout(botonesLineas);
    capa->addWidget(importes);
    if (auto* marco = qobject_cast<QVBoxLayout*>(layout()))
        marco->insertWidget(1, arriba, 3);

    paginasDelEncargo();
    alImprimir([this] { imprimirFactura(); });
    mostrarValidar();
    boton("Cmdeliminar1")->disconnect();
    connect(boton("Cmdeliminar1"), &QPushButton::clicked, this, &FichaFactura::borrar);
    boton("Cmdcancelar1")->disconnect();
    connect(boton("Cmdcancelar1"), &QPushButton::clicked, this, &FichaFactura::cancelarDocumento);
}

QString FichaFactura::ordenQueQueda()
{
    return cursor().isEmpty() || fila().isNew() ? QString() : QString(fila()[factural.orden]);
}

void FichaFactura::cancelarDocumento()
{
    // A new document that Validar or a print has stored is the stored document from then on.
    if (ordenQueQueda().isEmpty()) {
        cancelar();
        return;
    }
    cancelar(true);
    setResultado(ordenQueQueda());
    terminar();
}

bool FichaFactura::puedeCerrar()
{
    // The close box cancels as Cancelar does, unless the user chose to save.
    if (!FormPlantilla::puedeCerrar())
        return false;
    if (valorSalida().isEmpty())
        setResultado(ordenQueQueda());
    return true;
}

QWidget* FichaFactura::paginasDelEncargo()
{
    const Record& e = encargo_fila_;
    const NumberFormat numeros = app.ajustes.numeros();
    const std::vector<Divisa> monedas = leerMonedas(app.db);
    const Divisa* moneda = buscarMoneda(monedas, e[encargos.moneda]);
    auto importe = [&](const Field<Decimal>& campo, int ancho) {
        return fijo(textoImporte(e[campo], moneda, numeros), ancho, true);
    };

    auto* cliente = new QWidget;
    auto* c = new QVBoxLayout(cliente);
    c->addWidget(new QLabel("Destinatario/s de la Factura"));
    clientesRejilla_ = rejillaFija(
        clientesEncargo_,
        {{"Nombre", [](const Record& r) { return r[enc_clie.p_nombre]; }},
         {"% Partic.", [numeros](const Record& r) { return numeros.format(r[enc_clie.porc_par], 3); },
          "porc_par"}});
    clientesRejilla_->setObjectName("clientes");
    c->addWidget(clientesRejilla_);
    Campo varias = campo("Facturación individualizada", factural.varias_fac);
    mostrarSi(varias.control, clientes_ > 1);
    c->addWidget(varias.control);
    c->addWidget(campo("Enviar comunicación de la propuesta de minuta al Cliente", factural.comunicar).control);
    pagina("Cliente", Form{Row{{{}, cliente}}});

    auto* colegiados = new QWidget;
    auto* k = new QVBoxLayout(colegiados);
    colegiadosRejilla_ = rejillaFija(
        colegiadosEncargo_,
        {{"Nombre y Apellidos", [](const Record& r) { return r[enc_apas.col_nombre]; }},
         {"% Partic.", [numeros](const Record& r) { return numeros.format(r[enc_apas.porc_par], 3); },
          "porc_par"}});
    colegiadosRejilla_->setObjectName("colegiados");
    k->addWidget(colegiadosRejilla_);
    // The professional company of the member row chosen in the grid.
    sociedad_ = fijo({}, 30);
    sociedad_->setObjectName("soc_nombre");
    auto* conSociedad = new QHBoxLayout;
    etiquetaSociedad_ = new QLabel("Sociedad Profesional");
    etiquetaSociedad_->setBuddy(sociedad_);
    conSociedad->addWidget(etiquetaSociedad_);
    conSociedad->addWidget(sociedad_, 1);
    k->addLayout(conSociedad);
    const auto seguirColegiado = [this](const QModelIndex& actual) {
        const int fila = actual.isValid() ? actual.row() : 0;
        sociedad_->setText(fila < int(colegiadosEncargo_.size())
                               ? colegiadosEncargo_.at(fila)[enc_apas.soc_nombre].trimmed()
                               : QString());
    };
    connect(colegiadosRejilla_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            seguirColegiado);
    if (!colegiadosEncargo_.empty())
        colegiadosRejilla_->setCurrentIndex(colegiadosRejilla_->model()->index(0, 0));
    seguirColegiado(colegiadosRejilla_->currentIndex());
    pagina("Colegiados", Form{Row{{{}, colegiados}}});

    pagina(
        "Datos del encargo",
        Form{Row{{"Código", fijo(e[encargos.codigo], 5)}, {"Titulo", fijo(e[encargos.titulo].trimmed(), 60)}},
             Row{{"Intervención Prof.", fijo(e[encargos.ob_trabajo].trimmed(), 60)}},
             Row{{"Emplazamiento", fijo((e[encargos.e_sigla] + ' ' + e[encargos.emplazam]).trimmed(), 50)},
                 {"Nº", fijo(e[encargos.e_num], 5)},
                 {"Piso", fijo(e[encargos.e_piso], 3)},
                 {"Puerta", fijo(e[encargos.e_puerta], 3)}}});
    pagina("Datos Económicos",
           Form{Row{{"Moneda", fijo(e[encargos.moneda], 5)},
                    {{}, dibujoDeMoneda(app, e[encargos.moneda])},
                    {"Presupesto E.M./ Importe", importe(encargos.pem, 18)},
                    {"Honorarios", importe(encargos.honorarios, 14)}},
                Row{{"% Honorarios", fijo(numeros.format(e[encargos.porc_p_pag], 2), 6, true)},
                    {"1ª Cantidad", importe(encargos.primer_pag, 14)},
                    {"Desplazamiento. Importe visita", importe(encargos.desplazam, 13)},
                    {"Nº Visitas", fijo(QString::number(e[encargos.visitas]), 3, true)}},
                Row{{{}, marcaFija("Obra Oficial", e[encargos.obra_ofici])},
                    {{}, marcaFija("Cobro Honorarios por el Colegio", e[encargos.cobro_col])},
                    {{}, marcaFija("Honorarios Liquidados", e[encargos.liq_honor])}}});
    // A page of people is entered in its grid, on the row that is current there.
    connect(paginas(), &QTabWidget::currentChanged, this, [this](int pagina) {
        const QString nombre = paginas()->tabText(pagina);
        if (nombre == "Cliente")
            clientesRejilla_->setFocus();
        else if (nombre == "Colegiados")
            colegiadosRejilla_->setFocus();
    });
    pagina("Gastos", Form{Row{{{}, new QLabel(" GASTOS COLEGIALES ")}},
                          Row{{"Cuota de Intervención Profesional", importe(encargos.cuota_i_p, 14)}},
                          Row{{"Derechos de Visado", importe(encargos.cuota_vis, 14)}},
                          Row{{"Priima complementaria del Seguro Resposabilidad Civil",
                               importe(encargos.cuota_src, 14)}}});
    return cliente;
}

void FichaFactura::alMostrar()
{
    FormPlantilla::alMostrar();
    // The company rule is applied on every opening: a professional company issues, a person never does.
    const ReglaSociedad regla = reglaSociedad(encargo_fila_[encargos.apa_soc]);
    sociedad_->setVisible(regla.mostrarSociedad);
    etiquetaSociedad_->setVisible(regla.mostrarSociedad);
    if (Control* caja = control(factural.emitido_sp)) {
        caja->widget()->setVisible(regla.mostrarCaja);
        if (regla.emitido && editable() && fila()[factural.emitido_sp] != *regla.emitido) {
            fila().set(factural.emitido_sp, *regla.emitido);
            caja->mostrar(*regla.emitido);
        }
    }
    aplicarTipo();
    mostrarFacturado();
    // A document that is only shown can still be printed.
    if (accion() == Accion::Ver)
        boton("Cmdimprimir1")->show();
    // The commission's other documents are offered however the card shows this one, save a new one.
    if (auto* otras = findChild<QAbstractButton*>("cmdotras"))
        otras->setVisible(accion() != Accion::Nuevo && documentosDelEncargo(app.db, encargo_).size() > 1);
    // The fiscal number is proposed when the user goes to it, never behind his back.
    aLasLineas();
}

void FichaFactura::alActivarse()
{
    // Back on the card the user is on the concept of his line; a cell he is typing in is left to him.
    if (rejilla_ && !rejilla_->viewport()->isAncestorOf(focusWidget()))
        aLasLineas();
    update();
}

void FichaFactura::aLasLineas()
{
    rejilla_->setFocus();
    if (lineas_.size() > 0)
        rejilla_->setCurrentIndex(modelo_->index(std::max(0, rejilla_->currentIndex().row()), Concepto));
}

bool FichaFactura::campoEditable(const FieldBase& campo) const
{
    if (&campo == &factural.orden || &campo == &factural.base || &campo == &factural.subtotal ||
        &campo == &factural.total)
        return false;
    return editable();
}

void FichaFactura::aplicarTipo()
{
    const QString tipo = fila()[factural.tipo];
    if (Control* c = control(factural.comunicar))
        c->widget()->setVisible(tipo == "1");
    if (Control* f = control(factural.ordfiscal)) {
        f->widget()->setVisible(tipo == "2");
        if (etiquetaFiscal_)
            etiquetaFiscal_->setVisible(tipo == "2");
    }
    if (auto* caja = qobject_cast<QCheckBox*>(control(factural.emitido_sp)->widget()))
        caja->setText(textoEmitida(tipo));
}

void FichaFactura::alCambiar(const FieldBase& campo)
{
    FormPlantilla::alCambiar(campo);
    if (&campo == &factural.tipo) {
        if (fila()[factural.tipo] != "2" && !fila()[factural.ordfiscal].isEmpty()) {
            fila().set(factural.ordfiscal, QString());
            control(factural.ordfiscal)->mostrar(QString());
        }
        aplicarTipo();
        // An invoice takes the user to its fiscal number, which the box proposes as he arrives.
        if (fila()[factural.tipo] == "2")
            entrarEn(factural.ordfiscal);
    } else if (&campo == &factural.irpf) {
        ponerTotales(fila(),
                     conRetencion(fila()[factural.base], fila()[factural.subtotal], fila()[factural.irpf]));
        refrescar();
    } else if (&campo == &factural.moneda) {
        const auto monedas = leerMonedas(app.db);
        const Divisa* nueva = buscarMoneda(monedas, fila()[factural.moneda]);
        if (!nueva)
            return;
        // The totals still stand in the currency they were shown in: the document's until now.
        const int actual = rejilla_->currentIndex().row();
        convertirDocumento(fila(), lineas_, importes_->moneda().cambio, *nueva,
                           tasaDe(monedas, encargo_fila_[encargos.moneda]));
        modelo_->recargar();
        if (actual >= 0 && actual < lineas_.size())
            rejilla_->setCurrentIndex(modelo_->index(actual, Concepto));
        refrescar();
        // The withholding is what the user reviews next in the new currency.
        entrarEn(factural.irpf);
    } else if (&campo == &factural.varias_fac) {
        // Unticked with one member, the document goes to the client chosen in the recipients grid.
        const int elegido = std::max(0, clientesRejilla_ ? clientesRejilla_->currentIndex().row() : 0);
        const QString cliente = elegido < int(clientesEncargo_.size())
                                    ? clientesEncargo_.at(elegido)[enc_clie.cliente_id]
                                    : QString();
        fila().set(factural.cod_prom,
                   destinatarios(fila()[factural.varias_fac], clientes_, colegiados_, cliente));
    }
}

void FichaFactura::entrarEnFiscal()
{
    if (!editable() || fila()[factural.tipo] != "2" || !fiscalVacio(fila()[factural.ordfiscal]))
        return;
    const int anio = static_cast<int>(leadingNumber(fila()[factural.ejercicio]));
    const QString propuesto = fiscalPropuesto(documentosDelEjercicio(app.db, anio), anio);
    fila().set(factural.ordfiscal, propuesto);
    control(factural.ordfiscal)->mostrar(propuesto);
}

bool FichaFactura::salirDeFiscal()
{
    const QString fiscal = fila()[factural.ordfiscal];
    if (!editable() || leadingNumber(fiscal) <= 0)
        return true;
    if (const auto otro = fiscalRepetido(app.db, fiscal, fila()[factural.orden])) {
        app.dialogos.mostrar({mensajeFiscalRepetido(*otro), "Número de orden duplicado", Icono::Pregunta});
        return false;
    }
    return true;
}

void FichaFactura::alCambiarLinea(int fila_, int columna)
{
    if (cambiando_ || fila_ < 0 || fila_ >= lineas_.size())
        return;
    cambiando_ = true;
    Record& linea = lineas_.at(fila_);
    if (columna == Tipo) {
        const Result<QString> tipo = tipoConcepto(linea[facturad.t_concepto]);
        if (!tipo) {
            app.dialogos.mostrar({tipo.error().message, "Carácter no permitido", Icono::Pregunta});
            linea.set(facturad.t_concepto, "H");
        } else
            linea.set(facturad.t_concepto, *tipo);
    }
    // Only an amount sums the document again: a header converted to another currency keeps its own converted
    // totals while the user merely writes a concept or a kind.
    const bool importe = columna == Base || columna == Iva;
    if (importe) {
        linea.set(facturad.total, totalLinea(linea[facturad.base], linea[facturad.iva]));
        emit modelo_->dataChanged(modelo_->index(fila_, Total), modelo_->index(fila_, Total));
    }
    cambiando_ = false;
    if (importe)
        sumar();
}

void FichaFactura::rechazarTipo(int fila_)
{
    // Said once the key has been dealt with: the message takes the focus, which closes the list, and the
    // kind is then offered as a list again.
    QTimer::singleShot(0, rejilla_, [this, fila_] {
        app.dialogos.mostrar({tipoConcepto({}).error().message, "Carácter no permitido", Icono::Pregunta});
        if (fila_ < lineas_.size())
            rejilla_->edit(modelo_->index(fila_, Tipo));
    });
}

void FichaFactura::alRefrescar()
{
    // The document's currency by its picture, as it now stands: on opening, on another document, on another
    // currency chosen.
    if (dibujoFactura_) {
        const QPixmap imagen = imagenDeMoneda(app, fila()[factural.moneda]);
        dibujoFactura_->setPixmap(
            imagen.isNull()
                ? QPixmap()
                : imagen.scaledToHeight(dibujoFactura_->fontMetrics().height() + 6, Qt::SmoothTransformation));
    }
    if (retencion_)
        retencion_->mostrar(Decimal(fila()[factural.subtotal]) - Decimal(fila()[factural.total]));
}

void FichaFactura::sumar()
{
    ponerTotales(fila(), totalesDeLineas(lineas_, fila()[factural.irpf]));
    refrescar();
}

void FichaFactura::mostrarFacturado()
{
    const NumberFormat numeros = app.ajustes.numeros();
    const Facturado hecho = facturadoDelEncargo(app.db, encargo_, encargo_fila_[encargos.honorarios]);
    // The commission's amounts are in its own currency, named after them.
    const std::vector<Divisa> monedas = leerMonedas(app.db);
    const Divisa* moneda = buscarMoneda(monedas, encargo_fila_[encargos.moneda]);
    const QString nombre = moneda ? " " + moneda->plural.trimmed() : QString();
    facturado_->setText("Facturado: " + textoImporte(hecho.facturado, moneda, numeros) + nombre);
    pendiente_->setText("Pendiente: " + textoImporte(hecho.pendiente, moneda, numeros) + nombre);
}

void FichaFactura::nuevaLinea()
{
    if (!editable())
        return;
    Record& linea = lineas_.append();
    rellenarLinea(linea, fila(), app.ajustes._iva);
    // A line is worth what its currency is worth now against the commission's, whatever ratio the header kept
    // from the day it was made: the commission's currency or the rates may have changed since.
    linea.set(facturad.cambio,
              razonDeMoneda(leerMonedas(app.db), encargo_fila_[encargos.moneda], fila()[factural.moneda]));
    modelo_->recargar();
    // A new line sums the document again, which also ends the converted sums a change of currency left.
    sumar();
    rejilla_->setCurrentIndex(modelo_->index(lineas_.size() - 1, Concepto));
    rejilla_->setFocus();
}

void FichaFactura::elegirConcepto()
{
    const int actual = rejilla_->currentIndex().row();
    if (!editable() || actual < 0 || actual >= lineas_.size())
        return;
    // The billing concepts in code order, dropped under the line's concept; the one chosen replaces its text.
    QStringList conceptos;
    for (const Record& fila : app.db.select("SELECT concepto FROM concepto ORDER BY codigo, _id"))
        conceptos << fila.value(0).toText();
    if (conceptos.isEmpty())
        return;
    const QModelIndex celda = modelo_->index(actual, Concepto);
    const std::optional<QString> elegido = elegirDeLista(*rejilla_->viewport(), rejilla_->visualRect(celda),
                                                         conceptos, lineas_.at(actual)[facturad.concepto]);
    rejilla_->setCurrentIndex(celda);
    rejilla_->setFocus();
    if (elegido && *elegido != lineas_.at(actual)[facturad.concepto])
        ponerConcepto(*elegido);
}

void FichaFactura::ponerConcepto(const QString& texto)
{
    const int actual = rejilla_->currentIndex().row();
    if (!editable() || actual < 0 || actual >= lineas_.size())
        return;
    lineas_.at(actual).set(facturad.concepto, texto);
    emit modelo_->dataChanged(modelo_->index(actual, Concepto), modelo_->index(actual, Concepto));
}

void FichaFactura::calcularHonorarios()
{
    const int actual = rejilla_->currentIndex().row();
    if (!editable() || actual < 0 || actual >= lineas_.size())
        return;
    pantallas::PeticionCalculadora peticion;
    peticion.encargo = encargo_.isEmpty() ? QStringLiteral("*") : encargo_;
    const auto resultado = app.registro.abrir(app, pantallas::calHono, peticion);
    // A cancelled calculator, or one that worked out nothing, leaves the line as it was.
    if (!resultado || resultado->importe <= Decimal{})
        return;
    lineas_.at(actual).set(facturad.base, importeEnDocumento(leerMonedas(app.db), resultado->importe,
                                                             resultado->moneda, fila()[factural.moneda]));
    emit modelo_->dataChanged(modelo_->index(actual, Base), modelo_->index(actual, Base));
}

void FichaFactura::borrarLinea()
{
    const int actual = rejilla_->currentIndex().row();
    if (!editable())
        return;
    if (actual < 0 || actual >= lineas_.size()) {
        app.dialogos.mostrar(
            {"No se ha seleccionado concepto a eliminar", "ERROR: Concepto inexistente", Icono::Pregunta});
        return;
    }
    const Record& linea = lineas_.at(actual);
    if (app.dialogos.mostrar(
            {preguntaBorrarConcepto(linea[facturad.concepto], linea[facturad.total], app.ajustes.numeros()),
             "Suprimir concepto", Icono::Aviso, Botones::SiNo}) != Respuesta::Si)
        return;
    lineas_.remove(actual);
    modelo_->recargar();
    // The grid stays on a line, the one that took the deleted one's place or, for the last, the one before,
    // so that another deletion has a line to ask about.
    if (!lineas_.isEmpty())
        rejilla_->setCurrentIndex(modelo_->index(std::min(actual, lineas_.size() - 1), Concepto));
    sumar();
}

void FichaFactura::formaDePago()
{
    if (!editable())
        return;
    if (fila()[factural.tipo] == "3" &&
        app.dialogos.mostrar({"Las facturas proforma no tienen validez fiscal\n"
                              "Desea proseguir con la anotación del ingreso?",
                              "Advertencia", Icono::Pregunta, Botones::SiNo}) != Respuesta::Si)
        return;
    const std::optional<Pago> pago =
        app.registro.abrir(app, pantallas::factAbono, {leerPago(fila()), fila()[factural.orden]});
    if (pago)
        escribirPago(fila(), *pago);
}

void FichaFactura::otrasFacturas()
{
    if (editable() && modificado()) {
        const Respuesta r =
            app.dialogos.mostrar({"¿Desea grabar la " + nombreDeTipo(fila()[factural.tipo]) + " actual?",
                                  "Registro en edición", Icono::Pregunta, Botones::SiNo});
        if (r == Respuesta::Si && !aceptar(true))
            return;
        if (r != Respuesta::Si)
            descartar();
    } else
        descartar();
    const QString elegida = app.registro.abrir(app, pantallas::listaFacturas,
                                               {.vista = "vrencargo_facturas",
                                                .ncod = fila()[factural.orden],
                                                .encargo = encargo_,
                                                .seleccion = true,
                                                .titulo = "Seleccionar Factura del Encargo actual"});
    if (elegida.isEmpty())
        return;
    if (app.db.count(factural, where(factural.orden, elegida)) == 0) {
        app.dialogos.mostrar({noEncontrada, "Factura no encontrada", Icono::Aviso});
        return;
    }
    cargar(elegida);
}

void FichaFactura::cargar(const QString& orden)
{
    cursor().load(where(factural.orden, orden));
    lineas_.requery({orden});
    modelo_->recargar();
    refrescar();
    aplicarTipo();
    mostrarFacturado();
}

bool FichaFactura::reglas()
{
    const auto rechazo = comprobarFactura(fila(), lineas_.size());
    if (!rechazo)
        return true;
    app.dialogos.mostrar({rechazo->texto, rechazo->titulo, Icono::Aviso});
    switch (rechazo->foco) {
    // The boxes are entered as the user would enter them: the fiscal number is proposed on arrival.
    case RechazoFactura::Foco::Fiscal: entrarEn(factural.ordfiscal); break;
    case RechazoFactura::Foco::Fecha: entrarEn(factural.f_factura); break;
    case RechazoFactura::Foco::Lineas: nuevaLinea(); break;
    }
    return false;
}

void FichaFactura::escribir()
{
    const Status guardado = guardarFactura(cursor(), lineas_);
    if (guardado)
        return;
    // A number another workstation took first is the user's to mend; anything else is a failed write.
    const QString& motivo = guardado.error().message;
    if (motivo.startsWith("Ya existe otra factura") || motivo.startsWith("Existe otra factura"))
        throw actualizar::Rechazo({motivo, "Número de orden duplicado", Icono::Aviso});
    throw Failure(motivo);
}

void FichaFactura::alGuardar()
{
    const QString orden = fila()[factural.orden];
    if (!ordenPedido_.isEmpty() && ordenPedido_ != orden)
        app.dialogos.mostrar({"Otra persona ha emitido entretanto un documento con el nº de orden " +
                                  ordenPedido_ + ".\nEste documento se ha guardado con el nº de orden " +
                                  orden + '.',
                              "Nº de orden", Icono::Informacion});
    ordenPedido_.clear();
}

bool FichaFactura::modificado()
{
    return cursor().isModified() || lineas_.isModified();
}

void FichaFactura::descartar()
{
    cursor().revert();
    lineas_.revert();
    if (modelo_)
        modelo_->recargar();
    // The card may stay on its document: it shows it again as stored, in its currency and with its type's
    // boxes.
    if (!cursor().isEmpty() && rejilla_) {
        refrescar();
        aplicarTipo();
    }
}

void FichaFactura::releer()
{
    cursor().reread();
    lineas_.reread();
    if (modelo_)
        modelo_->recargar();
    // What is stored now may be of another type, and the commission's stored lines may bill another amount.
    if (!cursor().isEmpty() && rejilla_) {
        aplicarTipo();
        mostrarFacturado();
    }
}

void FichaFactura::borrar()
{
    const QString orden = fila()[factural.orden];
    if (!isBlank(orden) &&
        app.dialogos.mostrar(
            {"¿Confirma la eliminación de la " + palabraDocumento(fila()[factural.tipo]) + " actual?",
             "Borrar registro", Icono::Pregunta, Botones::SiNo}) == Respuesta::Si) {
        if (const Status borrado = borrarFactura(app.db, orden); borrado)
            setResultado(QString());
        else
            app.dialogos.error(borrado.error().message);
    }
    terminar();
}

void FichaFactura::imprimirFactura()
{
    if (editable()) {
        if (!aceptar(true))
            return;
    } else
        descartar();
    const QString orden = fila()[factural.orden];
    if (isBlank(orden)) {
        app.dialogos.mostrar(
            {"No se ha emitido la minuta/factura correspondiente", "Impreso FACTURA", Icono::Aviso});
        return;
    }
    const ImpresoFactura impreso = impresoFactura(fila()[factural.tipo], orden);
    if (!impreso.aviso.isEmpty())
        app.dialogos.mostrar({impreso.aviso, "Advertencia", Icono::Pregunta});
    PeticionImpresion peticion;
    peticion.archivo = impreso.informe + ".FRX";
    peticion.logoyes = true;
    peticion.campo = "orden";
    peticion.condcampo = orden;
    for (int i = 0; i < impreso.copias.size() && i < 4; ++i)
        peticion.titulos[i] = impreso.copias[i];
    if (impreso.conMoneda)
        peticion.euro = fila()[factural.moneda];
    peticion.nopciones = impreso.opciones;
    peticion.etiqueta = impreso.etiqueta;
    peticion.pctiposalida = "11101101";
    app.registro.abrir(app, pantallas::imcopias, peticion);
}

} // namespace tavorix
