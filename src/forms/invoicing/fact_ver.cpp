#include "forms/invoicing/fact_ver.h"

#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "prgs/database/tablas/directorio.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavorix {

FactVer::FactVer(Contexto& app)
    : Formulario(app),
      monedas_(leerMonedas(app.db)),
      ejercicio_(new QSpinBox),
      colegiados_(new QComboBox),
      tipo_(new QComboBox),
      moneda_(new QComboBox),
      rejilla_(new QTableWidget(0, 8))
{
    setObjectName("fact_ver");
    setWindowTitle("Propuestas de Minutas y Facturas  emitidas");
    setAyuda("Libro de Facturas y Propuestas de minutas");
    setResultado(SinDatos{});

    ejercicio_->setObjectName("ejercicio");
    ejercicio_->setRange(1900, 2100);
    ejercicio_->setValue(app.hoy().year());
    const ListaColegiados lista = colegiadosDelDespacho(app.db);
    colegiados_->setObjectName("ComboColegiados");
    colegiados_->addItems(lista.nombres);
    colegiados_->setCurrentIndex(lista.porDefecto);
    tipo_->setObjectName("ComboTipo");
    tipo_->addItem("Propuesta Minuta", "1");
    tipo_->addItem("Factura", "2");
    tipo_->addItem("Ambas", "3");
    moneda_->setObjectName("ComboMoneda");
    for (const Divisa& d : monedas_)
        moneda_->addItem(d.abreviado);
    moneda_->setCurrentText(app.ajustes._monedatxt);

    rejilla_->setObjectName("rejilla");
    rejilla_->setHorizontalHeaderLabels(
        {"Orden Factura", "Fecha", "Encargo", "Base", "I.V.A.", "I.R.P.F.", "TOTAL", "Moneda"});
    rejilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla_->verticalHeader()->hide();
    rejilla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The columns share the width equally, so each is as wide as the widest heading, which none cuts.
    QFont negrita = rejilla_->horizontalHeader()->font();
    negrita.setBold(true);
    int columna = 0;
    for (int c = 0; c < rejilla_->columnCount(); ++c)
        columna = std::max(columna,
                           QFontMetrics(negrita).horizontalAdvance(rejilla_->horizontalHeaderItem(c)->text()));
    rejilla_->horizontalHeader()->setMinimumSectionSize(columna + 16);
    rejilla_->setMinimumSize(std::max(640, (columna + 16) * rejilla_->columnCount() + 4),
                             rejilla_->fontMetrics().height() * 18);

    auto* filtros = new QHBoxLayout;
    for (auto [texto, caja] : {std::pair<const char*, QWidget*>{"Ejercicio", ejercicio_},
                               {"Colegiado", colegiados_},
                               {"Tipo", tipo_},
                               {"Moneda", moneda_}}) {
        auto* etiqueta = new QLabel(texto);
        etiqueta->setBuddy(caja);
        filtros->addWidget(etiqueta);
        filtros->addWidget(caja);
    }
    filtros->addStretch(1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(new QLabel("TOTALES"));
    for (const char* nombre : {"t_base", "t_iva", "t_irpf", "t_total"}) {
        auto* caja = new QLineEdit;
        caja->setObjectName(nombre);
        caja->setReadOnly(true);
        caja->setAlignment(Qt::AlignRight);
        totales_.push_back(caja);
        pie->addWidget(caja);
    }
    auto* botones = new QHBoxLayout;
    auto* ver = new QPushButton(QIcon::fromTheme("document-preview"), "&Ver");
    ver->setObjectName("CmdExpte");
    ver->setToolTip("Ver ");
    auto* imprimirBoton = new QPushButton(QIcon::fromTheme("document-print"), "&Imprimir");
    imprimirBoton->setObjectName("Cmdimprimir1");
    auto* aceptar = new QPushButton(QIcon::fromTheme("dialog-ok"), "&Aceptar");
    aceptar->setObjectName("Cmdaceptar1");
    botones->addWidget(ver);
    botones->addStretch(1);
    botones->addWidget(imprimirBoton);
    botones->addWidget(aceptar);
    auto* marco = new QVBoxLayout(this);
    marco->addLayout(filtros);
    marco->addWidget(rejilla_, 1);
    marco->addLayout(pie);
    marco->addLayout(botones);

    connect(ver, &QPushButton::clicked, this, &FactVer::verFactura);
    connect(imprimirBoton, &QPushButton::clicked, this, &FactVer::imprimir);
    connect(aceptar, &QPushButton::clicked, this, &Formulario::terminar);
    connect(ejercicio_, &QSpinBox::valueChanged, this, &FactVer::releer);
    for (QComboBox* lista : {colegiados_, tipo_, moneda_})
        connect(lista, &QComboBox::currentIndexChanged, this, &FactVer::filtrar);
    releer();
}

bool FactVer::event(QEvent* evento)
{
    // Coming back from the invoice card or the print dialog shows what was saved meanwhile.
    if (evento->type() == QEvent::WindowActivate)
        releer();
    return Formulario::event(evento);
}

void FactVer::releer()
{
    delAnio_ = filasLibro(app.db, ejercicio_->value());
    filtrar();
}

void FactVer::filtrar()
{
    const QString colegiado = colegiados_->currentText();
    const QString tipo = tipo_->currentData().toString();
    mostradas_.clear();
    for (const FilaLibro& f : delAnio_)
        if (enLibro(f, colegiado, tipo))
            mostradas_.push_back(f);
    const NumberFormat numeros = app.ajustes.numeros();
    rejilla_->setRowCount(int(mostradas_.size()));
    for (int i = 0; i < int(mostradas_.size()); ++i) {
        const FilaLibro& f = mostradas_[i];
        const QStringList celdas{f.orden,
                                 f.f_factura.isEmpty() ? QString() : f.f_factura.toString(),
                                 f.cod_expte,
                                 numeros.format(parte(f.base, f.porc_par), 2),
                                 numeros.format(parte(f.subtotal - f.base, f.porc_par), 2),
                                 numeros.format(parte(f.subtotal - f.total, f.porc_par), 2),
                                 numeros.format(parte(f.total, f.porc_par), 2),
                                 f.moneda};
        for (int c = 0; c < celdas.size(); ++c) {
            auto* celda = new QTableWidgetItem(celdas[c]);
            celda->setForeground(f.tipo == "1" ? QColor(255, 0, 0) : QColor(0, 0, 128));
            if (c >= 3 && c <= 6)
                celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            rejilla_->setItem(i, c, celda);
        }
    }
    const Divisa* elegida = buscarMoneda(monedas_, moneda_->currentText());
    const TotalesLibro t = totalesLibro(mostradas_, monedas_, elegida ? elegida->cambio : Decimal(1));
    const int decimales = elegida ? elegida->decimales : 2;
    const Decimal importes[] = {t.base, t.iva, t.retencion, t.total};
    for (int i = 0; i < 4; ++i)
        totales_[i]->setText(numeros.format(importes[i].rounded(decimales), decimales));
}

void FactVer::verFactura()
{
    const int fila = rejilla_->currentRow();
    if (fila < 0 || fila >= int(mostradas_.size())) {
        app.dialogos.mostrar({"No se ha seleccionado Factura", "Ver Encargo", Icono::Pregunta});
        return;
    }
    app.registro.abrir(app, pantallas::fichaFactura,
                       Apertura{Accion::Ver, mostradas_[fila].orden, mostradas_[fila].cod_expte});
}

void FactVer::imprimir()
{
    const QString tipo = tipo_->currentData().toString();
    PeticionImpresion peticion;
    peticion.archivo = tipo == "1" ? "l_propta" : tipo == "2" ? "l_factur" : "l_econom";
    peticion.fechas = QString("f_factura");
    peticion.etiqueta = tipo == "1"   ? "Listado de propuestas de minuta emitidas"
                        : tipo == "2" ? "Listado de facturas emitidas"
                                      : "Listado de facturas y propuestas por Encargos";
    app.registro.abrir(app, pantallas::imcopias, peticion);
}

} // namespace tavorix
