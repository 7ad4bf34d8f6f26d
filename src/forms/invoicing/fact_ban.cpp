/*
 * Lists a year's documents with how they were paid, and totals them. The data goes through three
 * stages: releer loads the year into delAnio_, filtrar keeps in mostradas_ the positions that
 * match the member and the payment, and formato fills the grid's cells through both. A new year
 * runs every stage again, while a change of member or payment works on the rows held. The total is
 * computed over the same positions as the grid.
 */
#include "forms/invoicing/fact_ban.h"

#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "forms/invoicing/libro_anual.h"
#include "prgs/database/tablas/directorio.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavorix {

// The base receives the cell formatter before this class's own members exist, so it may store it
// but must not call it until they are built.
FactBan::FactBan(Contexto& app)
    : LibroAnual(
          app, 7, [this](int fila, int columna, QTableWidgetItem& celda) { formato(fila, columna, celda); },
          AlVolver::Quieto),
      banco_(new QComboBox)
{
    setObjectName("Ver_Ingresos");
    setWindowTitle("Estado de Ingresos");
    setAyuda("Control de Ingresos");

    std::vector<CuentaBanco> cuentas;
    for (const Record& b : app.db.select(bancos, Filter().orderBy(bancos.c_entidad)))
        cuentas.push_back({b[bancos.c_entidad], b[bancos.cc]});
    // The combo is filled from entradas_ in the same order, and filtrar uses its index to look the
    // entry up. Adding, sorting or removing on one side alone would filter by the wrong payment.
    entradas_ = entradasCobro(cuentas);
    banco_->setObjectName("ComboBanco");
    for (const EntradaCobro& e : entradas_)
        banco_->addItem(e.cuenta.isEmpty() ? textoEntrada(e) : textoEntrada(e) + "   " + e.cuenta);

    // The order of these headings is the one formato's switch and the searchable columns below
    // count by; moving a column means changing the three together.
    prepararRejilla(
        rejilla_,
        {"Orden Factura", "Fecha emisión", "Fecha Valor", "Encargo", "TOTAL", "Moneda", "Entidad Financiera"},
        700);

    QHBoxLayout* filtros = filaDeFiltros({{"Ejercicio", ejercicio_},
                                          {"Colegiado", colegiados_},
                                          {"Banco o Caja / Nº cuenta", banco_},
                                          {"Moneda", moneda_}});
    filtros->addWidget(imagenMoneda_);
    filtros->addStretch(1);
    auto* pie = new QHBoxLayout;
    const auto [ver, imprimirBoton, aceptar] = botones_;
    pie->addWidget(ver);
    pie->addStretch(1);
    pie->addWidget(new QLabel("TOTAL"));
    total_ = cajasDeTotales(pie, {"TotalFactura"}).front();
    pie->addWidget(imprimirBoton);
    pie->addWidget(aceptar);
    auto* marco = new QVBoxLayout(this);
    marco->addLayout(filtros);
    marco->addWidget(rejilla_, 1);
    // The order, the dates and the commission are fields; the amounts are computed, the bank chosen.
    rejilla_->buscarEn(
        app.dialogos,
        {{0, Value::Type::Text}, {1, Value::Type::Date}, {2, Value::Type::Date}, {3, Value::Type::Text}});
    marco->addLayout(pie);

    connect(ver, &QPushButton::clicked, this, &FactBan::verFactura);
    connect(aceptar, &QPushButton::clicked, this, &Formulario::terminar);
    // Connected after the bank combo is filled: its first entry moves the index from -1 to 0,
    // which would ask for a refresh before any year was read.
    connect(ejercicio_, &QSpinBox::valueChanged, this, &FactBan::releer);
    // The member and the payment choose among the year's rows held.
    for (QComboBox* combo : {colegiados_, banco_})
        connect(combo, &QComboBox::currentIndexChanged, this, &FactBan::refrescar);
    // This class is the most derived one: its own reading is the one meant.
    FactBan::releer();
}

// Until filtrar runs, mostradas_ still holds positions in the previous year's rows, so a reading
// has to be followed by it.
void FactBan::releer()
{
    delAnio_ = filasLibro(app.db, ejercicio_->value());
    leidas();
    filtrar();
}

void FactBan::filtrar()
{
    // A combo with nothing selected has index -1, which is taken as the first entry; entradas_
    // must therefore hold at least one.
    FiltroIngresos elegidas(colegiados_->currentText(), entradas_.at(std::max(0, banco_->currentIndex())));
    mostradas_.clear();
    mostradas_.reserve(delAnio_.size());
    // Positions are kept instead of copies. If rows 0, 2 and 5 of the year match, mostradas_ is
    // {0, 2, 5} and grid row 1 stands for delAnio_[2].
    for (int i = 0; i < int(delAnio_.size()); ++i)
        if (elegidas(delAnio_[i]))
            mostradas_.push_back(i);
    rejilla_->mostrar(int(mostradas_.size()));
    totalizar();
    alMostrarFilas();
}

void FactBan::formato(int fila, int columna, QTableWidgetItem& celda) const
{
    const FilaLibro& f = delAnio_[mostradas_[fila]];
    switch (columna) {
    case 0: celda.setText(f.orden); break;
    case 1: celda.setText(f.f_factura.isEmpty() ? QString() : f.f_factura.toString()); break;
    case 2: celda.setText(f.fechacobro.isEmpty() ? QString() : f.fechacobro.toString()); break;
    case 3: celda.setText(f.cod_expte); break;
    case 4:
        celda.setText(app.ajustes.numeros().format(parte(f.total, f.porc_par), 2));
        celda.setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case 5: celdaMoneda(celda, f.moneda); break;
    default: celda.setText(entidadFinanciera(f));
    }
    // Set after the switch, so the colour holds for the whole row: red where cobro is 0, dark blue
    // otherwise.
    celda.setForeground(f.cobro == 0 ? QColor(255, 0, 0) : QColor(0, 0, 128));
}

// Without a chosen currency the total uses a rate of 1 and two decimals. Rounding is applied here
// to the finished sum, not row by row.
void FactBan::totalizar()
{
    const Divisa* divisa = elegida();
    const int decimales = divisa ? divisa->decimales : 2;
    total_->setText(app.ajustes.numeros().format(
        totalIngresos(delAnio_, mostradas_, tasas_, divisa ? divisa->cambio : Decimal(1)).rounded(decimales),
        decimales));
}

void FactBan::verFactura()
{
    verFacturaElegida(app, *rejilla_, delAnio_, mostradas_);
}

// The printing screen is told which listing to print and by which date; the rows held here are not
// passed on.
void FactBan::imprimir()
{
    PeticionImpresion peticion;
    peticion.archivo = "l_ingres";
    peticion.fechas = QString("fechaCobro");
    peticion.etiqueta = "Listado de ingresos y gastos";
    app.registro.abrir(app, pantallas::imcopias, peticion);
}

} // namespace tavorix
