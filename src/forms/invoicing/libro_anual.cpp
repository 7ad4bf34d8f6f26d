#include "forms/invoicing/libro_anual.h"

#include "clases/controles/botones.h"
#include "clases/pantallas/facturas.h"
#include "clases/registro.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/referencia.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace tavorix {
namespace {

/// The year of a book: its arrows run from 1900 to 2100, while a year typed must be from 1990 on.
class CajaEjercicio : public QSpinBox {
public:
    CajaEjercicio() { setRange(1900, 2100); }

protected:
    QValidator::State validate(QString& texto, int& posicion) const override
    {
        const QValidator::State estado = QSpinBox::validate(texto, posicion);
        const int anio = valueFromText(texto);
        // What the arrows reached is shown, and stands, even below the first year that may be typed.
        if (estado == QValidator::Acceptable && anio < 1990 && anio != value())
            return QValidator::Intermediate;
        return estado;
    }
};

BotonesLibro botonesDelLibro()
{
    BotonesLibro botones{new QPushButton(QIcon::fromTheme("document-preview"), "&Ver"),
                         new QPushButton(QIcon::fromTheme("document-print"), "Imp&rimir"),
                         botonAceptar("Cmdaceptar1")};
    botones.ver->setObjectName("CmdExpte");
    botones.ver->setToolTip("Ver ");
    botones.ver->setStatusTip("Ver detalle");
    botones.imprimir->setObjectName("Cmdimprimir1");
    botones.imprimir->setToolTip("Vista previa/Imprimir");
    botones.imprimir->setStatusTip("Vista previa o Imprimir");
    for (QPushButton* boton : {botones.ver, botones.imprimir, botones.aceptar})
        boton->setCursor(Qt::PointingHandCursor);
    return botones;
}

} // namespace

LibroAnual::LibroAnual(Contexto& app, int columnas, AlVolver alVolver)
    : Formulario(app),
      monedas_(leerMonedas(app.db)),
      ejercicio_(new CajaEjercicio),
      colegiados_(new QComboBox),
      moneda_(new QComboBox),
      imagenMoneda_(new QLabel),
      rejilla_(new QTableWidget(0, columnas)),
      botones_(botonesDelLibro()),
      alVolver_(alVolver)
{
    setResultado(SinDatos{});
    // It may be minimised out of the way while the user works elsewhere, but not maximised.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const Monedas& tabla = tavorix::moneda;
    for (const Record& fila : app.db.select(tabla)) {
        const QString abreviado = fila[tabla.abreviado].trimmed().toUpper();
        imagenes_.insert(abreviado, fila[tabla.imagen].trimmed());
        QPixmap dibujo;
        if (const QString codificado = fila[tabla.bmp].trimmed(); !codificado.isEmpty())
            dibujo.loadFromData(QByteArray::fromBase64(codificado.toLatin1()));
        if (!dibujo.isNull())
            dibujos_.insert(abreviado, dibujo);
    }
    imagenMoneda_->setObjectName("imagenMoneda");
    prepararFiltros(app, ejercicio_, colegiados_, moneda_, monedas_);
    mostrarImagenMoneda();
    connect(moneda_, &QComboBox::currentIndexChanged, this, [this] {
        mostrarImagenMoneda();
        totalizar();
        botones_.ver->setFocus();
    });
}

bool LibroAnual::event(QEvent* evento)
{
    // Coming back from a card or the print dialog shows what was saved meanwhile.
    if (evento->type() == QEvent::WindowActivate && alVolver_ == AlVolver::Releer)
        releer();
    return Formulario::event(evento);
}

const Divisa* LibroAnual::elegida() const
{
    return buscarMoneda(monedas_, moneda_->currentText());
}

void LibroAnual::alMostrarFilas()
{
    rejilla_->setCurrentCell(rejilla_->rowCount() > 0 ? 0 : -1, rejilla_->rowCount() > 0 ? 0 : -1);
    // A year being typed or stepped through keeps its box.
    if (!ejercicio_->hasFocus())
        rejilla_->setFocus();
}

QTableWidgetItem* LibroAnual::celdaMoneda(const QString& abreviado) const
{
    auto* celda = new QTableWidgetItem;
    const auto dibujo = dibujos_.constFind(abreviado.trimmed().toUpper());
    if (dibujo == dibujos_.cend())
        celda->setText(abreviado);
    else {
        celda->setData(Qt::DecorationRole, *dibujo);
        celda->setToolTip(abreviado.trimmed());
    }
    return celda;
}

void LibroAnual::mostrarImagenMoneda()
{
    const QString archivo = imagenes_.value(moneda_->currentText().trimmed().toUpper());
    QPixmap imagen;
    if (!archivo.isEmpty())
        imagen.load(os::resolve(app.carpetas.ruta("BMPS"), archivo));
    imagenMoneda_->setPixmap(imagen);
}

void prepararFiltros(Contexto& app, QSpinBox* ejercicio, QComboBox* colegiados, QComboBox* moneda,
                     const std::vector<Divisa>& monedas)
{
    ejercicio->setObjectName("ejercicio");
    ejercicio->setValue(app.hoy().year());
    const ListaColegiados lista = colegiadosDelDespacho(app.db);
    colegiados->setObjectName("ComboColegiados");
    colegiados->addItems(lista.nombres);
    colegiados->setCurrentIndex(lista.porDefecto);
    moneda->setObjectName("ComboMoneda");
    for (const Divisa& d : monedas)
        moneda->addItem(d.abreviado);
    moneda->setCurrentText(app.ajustes._monedatxt);
}

void prepararRejilla(QTableWidget* rejilla, const QStringList& cabeceras, int ancho)
{
    rejilla->setObjectName("rejilla");
    rejilla->setHorizontalHeaderLabels(cabeceras);
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla->verticalHeader()->hide();
    rejilla->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    rejilla->setMinimumSize(ancho, rejilla->fontMetrics().height() * 18);
}

QHBoxLayout* filaDeFiltros(std::initializer_list<std::pair<const char*, QWidget*>> cajas)
{
    auto* fila = new QHBoxLayout;
    for (auto [texto, caja] : cajas) {
        auto* etiqueta = new QLabel(texto);
        etiqueta->setBuddy(caja);
        fila->addWidget(etiqueta);
        fila->addWidget(caja);
    }
    return fila;
}

std::vector<QLineEdit*> cajasDeTotales(QHBoxLayout* fila, std::initializer_list<const char*> nombres)
{
    std::vector<QLineEdit*> cajas;
    for (const char* nombre : nombres) {
        auto* caja = new QLineEdit;
        caja->setObjectName(nombre);
        caja->setReadOnly(true);
        caja->setAlignment(Qt::AlignRight);
        cajas.push_back(caja);
        fila->addWidget(caja);
    }
    return cajas;
}

PieDeTotales pieDeTotales(QTableWidget* rejilla, int primera, std::initializer_list<const char*> nombres)
{
    auto* fila = new QHBoxLayout;
    fila->setSpacing(0);
    auto* rotulo = new QLabel("TOTALES");
    fila->addWidget(rotulo);
    std::vector<QLineEdit*> cajas = cajasDeTotales(fila, nombres);
    fila->addStretch(1);
    const auto alinear = [rejilla, rotulo, primera, cajas] {
        int antes = rejilla->frameWidth();
        for (int c = 0; c < primera; ++c)
            antes += rejilla->columnWidth(c);
        rotulo->setFixedWidth(antes);
        for (int i = 0; i < int(cajas.size()); ++i)
            cajas[i]->setFixedWidth(rejilla->columnWidth(primera + i));
    };
    QObject::connect(rejilla->horizontalHeader(), &QHeaderView::sectionResized, rotulo, alinear);
    alinear();
    return {fila, std::move(cajas)};
}

void verFacturaElegida(Contexto& app, const QTableWidget& rejilla, const std::vector<FilaLibro>& filas)
{
    const int fila = rejilla.currentRow();
    if (fila < 0 || fila >= int(filas.size())) {
        app.dialogos.mostrar({"No se ha seleccionado Factura", "Ver Encargo", Icono::Pregunta});
        return;
    }
    app.registro.abrir(app, pantallas::fichaFactura,
                       Apertura{Accion::Ver, filas[fila].orden, filas[fila].cod_expte});
}

} // namespace tavorix
