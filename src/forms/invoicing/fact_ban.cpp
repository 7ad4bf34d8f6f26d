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

FactBan::FactBan(Contexto& app) : LibroAnual(app, 7, AlVolver::Quieto), banco_(new QComboBox)
{
    setObjectName("fact_ban");
    setWindowTitle("Estado de Ingresos");
    setAyuda("Control de Ingresos");

    std::vector<CuentaBanco> cuentas;
    for (const Record& b : app.db.select(bancos, Filter().orderBy(bancos.c_entidad)))
        cuentas.push_back({b[bancos.c_entidad], b[bancos.cc]});
    entradas_ = entradasCobro(cuentas);
    banco_->setObjectName("ComboBanco");
    for (const EntradaCobro& e : entradas_)
        banco_->addItem(e.cuenta.isEmpty() ? textoEntrada(e) : textoEntrada(e) + "   " + e.cuenta);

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
    marco->addLayout(pie);

    connect(ver, &QPushButton::clicked, this, &FactBan::verFactura);
    connect(imprimirBoton, &QPushButton::clicked, this, &FactBan::imprimir);
    connect(aceptar, &QPushButton::clicked, this, &Formulario::terminar);
    connect(ejercicio_, &QSpinBox::valueChanged, this, &FactBan::releer);
    for (QComboBox* combo : {colegiados_, banco_})
        connect(combo, &QComboBox::currentIndexChanged, this, &FactBan::releer);
    // This class is the most derived one: its own reading is the one meant.
    FactBan::releer();
}

void FactBan::releer()
{
    delAnio_ = filasLibro(app.db, ejercicio_->value());
    filtrar();
}

void FactBan::filtrar()
{
    const QString colegiado = colegiados_->currentText();
    const EntradaCobro& entrada = entradas_.at(std::max(0, banco_->currentIndex()));
    mostradas_.clear();
    for (const FilaLibro& f : delAnio_)
        if (enIngresos(f, colegiado, entrada))
            mostradas_.push_back(f);
    const NumberFormat numeros = app.ajustes.numeros();
    rejilla_->setRowCount(int(mostradas_.size()));
    for (int i = 0; i < int(mostradas_.size()); ++i) {
        const FilaLibro& f = mostradas_[i];
        const QStringList celdas{f.orden,
                                 f.f_factura.isEmpty() ? QString() : f.f_factura.toString(),
                                 f.fechacobro.isEmpty() ? QString() : f.fechacobro.toString(),
                                 f.cod_expte,
                                 numeros.format(parte(f.total, f.porc_par), 2),
                                 {},
                                 entidadFinanciera(f)};
        for (int c = 0; c < celdas.size(); ++c) {
            auto* celda = c == 5 ? celdaMoneda(f.moneda) : new QTableWidgetItem(celdas[c]);
            celda->setForeground(f.cobro == 0 ? QColor(255, 0, 0) : QColor(0, 0, 128));
            if (c == 4)
                celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            rejilla_->setItem(i, c, celda);
        }
    }
    totalizar();
    alMostrarFilas();
}

void FactBan::totalizar()
{
    const Divisa* divisa = elegida();
    const int decimales = divisa ? divisa->decimales : 2;
    total_->setText(app.ajustes.numeros().format(
        totalIngresos(mostradas_, monedas_, divisa ? divisa->cambio : Decimal(1)).rounded(decimales),
        decimales));
}

void FactBan::verFactura()
{
    verFacturaElegida(app, *rejilla_, mostradas_);
}

void FactBan::imprimir()
{
    PeticionImpresion peticion;
    peticion.archivo = "l_ingres";
    peticion.fechas = QString("fechaCobro");
    peticion.etiqueta = "Listado de ingresos y gastos";
    app.registro.abrir(app, pantallas::imcopias, peticion);
}

} // namespace tavorix
