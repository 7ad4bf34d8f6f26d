/*
 * Shows one year's proposals and invoices in a grid with four totals under it, and opens one of
 * them or prints a listing. releer loads the year into delAnio_, filtrar lists in mostradas_ the
 * positions that match the member and the type, and formato goes from grid row to year row through
 * that list. totalizar works from the year's rows, not from the grid, and keeps its sums until the
 * year is read again or the member or currency rate changes.
 */
#include "forms/invoicing/fact_ver.h"

#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "forms/invoicing/libro_anual.h"
#include "prgs/database/tablas/directorio.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavorix {

// The base receives the cell formatter before delAnio_ and mostradas_ are constructed, so the
// lambda must not be called until both exist.
FactVer::FactVer(Contexto& app)
    : LibroAnual(app, 8,
                 [this](int fila, int columna, QTableWidgetItem& celda) { formato(fila, columna, celda); }),
      tipo_(new QComboBox)
{
    setObjectName("Ver_facturas");
    setWindowTitle("Propuestas de Minutas y Facturas  emitidas");
    setAyuda("Libro de Facturas y Propuestas de minutas");

    tipo_->setObjectName("ComboTipo");
    // The filter, the sums and imprimir read the code stored with each entry, not its caption.
    tipo_->addItem("Propuesta Minuta", "1");
    tipo_->addItem("Factura", "2");
    tipo_->addItem("Ambas", "3");

    prepararRejilla(
        rejilla_, {"Orden Factura", "Fecha", "Encargo", "Base", "I.V.A.", "I.R.P.F.", "TOTAL", "Moneda"}, 640);
    // The columns share the width equally, so each is as wide as the widest heading, which none cuts.
    QFont negrita = rejilla_->horizontalHeader()->font();
    negrita.setBold(true);
    int columna = 0;
    for (int c = 0; c < rejilla_->columnCount(); ++c)
        columna = std::max(columna,
                           QFontMetrics(negrita).horizontalAdvance(rejilla_->horizontalHeaderItem(c)->text()));
    rejilla_->horizontalHeader()->setMinimumSectionSize(columna + 16);
    // If the widest heading takes 60 pixels, the eight columns need 76 * 8 + 4 = 612 and 640
    // stands; if it takes 80, they need 96 * 8 + 4 = 772.
    rejilla_->setMinimumWidth(std::max(640, (columna + 16) * rejilla_->columnCount() + 4));

    QHBoxLayout* filtros = filaDeFiltros(
        {{"Ejercicio", ejercicio_}, {"Colegiado", colegiados_}, {"Tipo", tipo_}, {"Moneda", moneda_}});
    filtros->addWidget(imagenMoneda_);
    filtros->addStretch(1);
    // totalizar fills these boxes by position, so their order must stay that of its amounts.
    auto [pie, totales] = pieDeTotales(rejilla_, 3, {"t_base", "t_iva", "t_irpf", "t_total"});
    totales_ = std::move(totales);
    auto* botones = new QHBoxLayout;
    const auto [ver, imprimirBoton, aceptar] = botones_;
    botones->addWidget(ver);
    botones->addStretch(1);
    botones->addWidget(imprimirBoton);
    botones->addWidget(aceptar);
    auto* marco = new QVBoxLayout(this);
    marco->addLayout(filtros);
    marco->addWidget(rejilla_, 1);
    // The order, the date and the commission are fields; the amounts are computed shares.
    rejilla_->buscarEn(app.dialogos, {{0, Value::Type::Text}, {1, Value::Type::Date}, {2, Value::Type::Text}});
    marco->addLayout(pie);
    marco->addLayout(botones);

    // Connected after tipo_ is filled: the first entry added to an empty combo box becomes current
    // and emits currentIndexChanged, which would refresh a form still being built.
    connect(ver, &QPushButton::clicked, this, &FactVer::verFactura);
    connect(aceptar, &QPushButton::clicked, this, &Formulario::terminar);
    connect(ejercicio_, &QSpinBox::valueChanged, this, &FactVer::releer);
    // The member and the type choose among the year's rows held.
    connect(colegiados_, &QComboBox::currentIndexChanged, this, &FactVer::refrescar);
    connect(tipo_, &QComboBox::currentIndexChanged, this, [this] {
        refrescar();
        botones_.ver->setFocus();
    });
    // This class is the most derived one: its own reading is the one meant.
    FactVer::releer();
}

void FactVer::releer()
{
    delAnio_ = filasLibro(app.db, ejercicio_->value(), Cobros::SinLeer);
    // The sums are keyed by member and rate, not by year: without this reset the same member would
    // keep the former year's totals.
    sumas_.reset();
    leidas();
    // Until this runs, mostradas_ still holds the former year's positions, which may lie beyond
    // the end of the new rows.
    filtrar();
}

void FactVer::filtrar()
{
    FiltroLibro elegidas(colegiados_->currentText(), tipo_->currentData().toString());
    mostradas_.clear();
    mostradas_.reserve(delAnio_.size());
    // If the filter accepts year rows 0 and 2, mostradas_ becomes {0, 2} and grid row 1 shows year
    // row 2.
    for (int i = 0; i < int(delAnio_.size()); ++i)
        if (elegidas(delAnio_[i]))
            mostradas_.push_back(i);
    rejilla_->mostrar(int(mostradas_.size()));
    totalizar();
    alMostrarFilas();
}

void FactVer::formato(int fila, int columna, QTableWidgetItem& celda) const
{
    const FilaLibro& f = delAnio_[mostradas_[fila]];
    const NumberFormat numeros = app.ajustes.numeros();
    switch (columna) {
    case 0: celda.setText(f.orden); break;
    case 1: celda.setText(f.f_factura.isEmpty() ? QString() : f.f_factura.toString()); break;
    case 2: celda.setText(f.cod_expte); break;
    case 3: celda.setText(numeros.format(parte(f.base, f.porc_par), 2)); break;
    // Both taxes are differences: base 1000, subtotal 1210 and total 1060 give 210 of I.V.A. here
    // and 150 of I.R.P.F. below, before parte applies porc_par.
    case 4: celda.setText(numeros.format(parte(f.subtotal - f.base, f.porc_par), 2)); break;
    case 5: celda.setText(numeros.format(parte(f.subtotal - f.total, f.porc_par), 2)); break;
    case 6: celda.setText(numeros.format(parte(f.total, f.porc_par), 2)); break;
    default: celdaMoneda(celda, f.moneda);
    }
    // A proposal in red, an invoice in navy.
    static const QBrush propuesta(QColor(255, 0, 0));
    static const QBrush factura(QColor(0, 0, 128));
    celda.setForeground(f.tipo == "1" ? propuesta : factura);
    if (columna >= 3 && columna <= 6)
        celda.setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FactVer::totalizar()
{
    const NumberFormat numeros = app.ajustes.numeros();
    const Divisa* divisa = elegida();
    const Decimal tasaElegida = divisa ? divisa->cambio : Decimal(1);
    // Each type's sums are taken in one pass for the member and the currency: changing the type asks no more.
    const QString colegiado = colegiados_->currentText();
    // Of the chosen currency only the rate enters the sums; its decimals matter just when the text
    // is made.
    if (!sumas_ || sumadas_ != std::pair{colegiado, tasaElegida}) {
        sumas_.emplace(delAnio_, colegiado, tasas_, tasaElegida);
        sumadas_ = {colegiado, tasaElegida};
    }
    const TotalesLibro t = sumas_->totales(tipo_->currentData().toString());
    const int decimales = divisa ? divisa->decimales : 2;
    const Decimal importes[] = {t.base, t.iva, t.retencion, t.total};
    for (int i = 0; i < 4; ++i)
        totales_[i]->setText(numeros.format(importes[i].rounded(decimales), decimales));
}

void FactVer::verFactura()
{
    // Both vectors are passed because a grid row is a position in mostradas_, not in delAnio_.
    verFacturaElegida(app, *rejilla_, delAnio_, mostradas_);
}

void FactVer::imprimir()
{
    const QString tipo = tipo_->currentData().toString();
    PeticionImpresion peticion;
    // Any code other than "1" or "2" takes the joint listing. The request carries none of the
    // rows, year or member shown in the grid.
    peticion.archivo = tipo == "1" ? "l_propta" : tipo == "2" ? "l_factur" : "l_econom";
    peticion.fechas = QString("f_factura");
    peticion.etiqueta = tipo == "1"   ? "Listado de propuestas de minuta emitidas"
                        : tipo == "2" ? "Listado de facturas emitidas"
                                      : "Listado de facturas y propuestas por Encargos";
    app.registro.abrir(app, pantallas::imcopias, peticion);
}

} // namespace tavorix
