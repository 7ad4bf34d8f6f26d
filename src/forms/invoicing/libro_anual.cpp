#include "forms/invoicing/libro_anual.h"

#include "clases/controles/botones.h"
#include "clases/pantallas/facturas.h"
#include "clases/registro.h"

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

LibroAnual::LibroAnual(Contexto& app, int columnas)
    : Formulario(app),
      monedas_(leerMonedas(app.db)),
      ejercicio_(new QSpinBox),
      colegiados_(new QComboBox),
      moneda_(new QComboBox),
      rejilla_(new QTableWidget(0, columnas))
{
    setResultado(SinDatos{});
    // It may be minimised out of the way while the user works elsewhere, but not maximised.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    prepararFiltros(app, ejercicio_, colegiados_, moneda_, monedas_);
}

bool LibroAnual::event(QEvent* evento)
{
    // Coming back from a card or the print dialog shows what was saved meanwhile.
    if (evento->type() == QEvent::WindowActivate)
        releer();
    return Formulario::event(evento);
}

void prepararFiltros(Contexto& app, QSpinBox* ejercicio, QComboBox* colegiados, QComboBox* moneda,
                     const std::vector<Divisa>& monedas)
{
    ejercicio->setObjectName("ejercicio");
    ejercicio->setRange(1900, 2100);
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
