#include "forms/invoicing/resu_ver.h"

#include "clases/controles/cajas.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "forms/invoicing/libro_anual.h"
#include "prgs/database/tablas/directorio.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavorix {

ResuVer::ResuVer(Contexto& app)
    : LibroAnual(app, 8,
                 [this](int fila, int columna, QTableWidgetItem& celda) { formato(fila, columna, celda); }),
      seleccionar_(new QCheckBox("Seleccionar encargo")),
      codigo_(new QLineEdit),
      elegir_(new QToolButton)
{
    setObjectName("Historial_economico");
    setWindowTitle("Historial Económico");
    setAyuda("Historial económico");
    setWindowFlag(Qt::WindowStaysOnBottomHint);

    seleccionar_->setObjectName("expte");
    codigo_->setObjectName("CodExpte");
    soloCifras(codigo_, 5);
    codigo_->setMaximumWidth(codigo_->fontMetrics().averageCharWidth() * 8);
    codigo_->setEnabled(false);
    elegir_->setObjectName("ListaEncargos");
    elegir_->setIcon(QIcon::fromTheme("view-list-details"));
    elegir_->setToolTip("Seleccionar Encargo");
    elegir_->setEnabled(false);

    prepararRejilla(rejilla_,
                    {"Código", "Honorarios", "Cuota I.P.", "Gastos despl.", "Derec. visado", "Prima S.R.C.",
                     "Moneda", "Fecha"},
                    760);
    // The code and the date are fields; the amounts are computed shares.
    rejilla_->buscarEn(app.dialogos, {{0, Value::Type::Text}, {7, Value::Type::Date}});

    QHBoxLayout* filtros =
        filaDeFiltros({{"Ejercicio", ejercicio_}, {"Colegiado", colegiados_}, {"Moneda", moneda_}});
    filtros->addWidget(imagenMoneda_);
    filtros->addWidget(seleccionar_);
    filtros->addWidget(codigo_);
    filtros->addWidget(elegir_);
    filtros->addStretch(1);
    auto [pie, totales] =
        pieDeTotales(rejilla_, 1, {"t_honorarios", "t_cuota_i_p", "t_desplazam", "t_cuota_vis", "t_cuota_src"});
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
    marco->addLayout(pie);
    marco->addLayout(botones);

    connect(seleccionar_, &QCheckBox::toggled, this, [this](bool activo) {
        codigo_->setEnabled(activo);
        elegir_->setEnabled(activo);
        if (activo)
            codigo_->setFocus();
        else {
            codigo_->clear();
            refrescar();
        }
    });
    codigo_->installEventFilter(this);
    connect(elegir_, &QToolButton::clicked, this, [this] {
        // The commission picked here is not made the current one.
        const QString elegido = this->app.registro.abrir(
            this->app, pantallas::buscarC, {"ENCARGO", codigo_->text(), "vrencargoslista", {}, true});
        if (elegido.isEmpty())
            alMostrarFilas();
        else
            elegirEncargo(elegido);
    });
    connect(ver, &QPushButton::clicked, this, &ResuVer::verEncargo);
    connect(aceptar, &QPushButton::clicked, this, &Formulario::terminar);
    // A year the user chooses drops the commission picked out; the one a selection moves to keeps it.
    connect(ejercicio_, &QSpinBox::valueChanged, this, [this] {
        if (moviendo_)
            return;
        soltarEncargo();
        releer();
    });
    // The member chooses among the year's rows held.
    connect(colegiados_, &QComboBox::currentIndexChanged, this, [this] {
        if (!moviendo_)
            refrescar();
    });
    // This class is the most derived one: its own reading is the one meant.
    ResuVer::releer();
}

bool ResuVer::eventFilter(QObject* objeto, QEvent* evento)
{
    // Leaving the code box selects what it holds, an empty box included; a message or another window taking
    // the focus for a while is not leaving it.
    if (objeto == codigo_ && evento->type() == QEvent::FocusOut && codigo_->isEnabled()) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            // What was typed is shown as the code it is looked for by, "00000" for nothing.
            codigo_->setText(codigoHistorial(codigo_->text()));
            elegirEncargo(codigo_->text());
        }
    }
    return LibroAnual::eventFilter(objeto, evento);
}

void ResuVer::releer()
{
    anioLeido_ = ejercicio_->value();
    delAnio_ = filasHistorial(app.db, anioLeido_);
    sumas_.reset();
    leidas();
    filtrar();
}

void ResuVer::filtrar()
{
    ColegiadoElegido delColegiado(colegiados_->currentText());
    mostradas_.clear();
    mostradas_.reserve(delAnio_.size());
    for (int i = 0; i < int(delAnio_.size()); ++i)
        if (delColegiado(delAnio_[i].col_nombre))
            mostradas_.push_back(i);
    marcado_ = codigo_->text();
    rejilla_->mostrar(int(mostradas_.size()));
    totalizar();
    alMostrarFilas();
}

void ResuVer::formato(int fila, int columna, QTableWidgetItem& celda) const
{
    const FilaHistorial& f = delAnio_[mostradas_[fila]];
    const NumberFormat numeros = app.ajustes.numeros();
    const Decimal* importes[] = {&f.honorarios, &f.cuota_i_p, &f.desplazam, &f.cuota_vis, &f.cuota_src};
    if (columna == 0)
        celda.setText(f.codigo);
    else if (columna <= 5) {
        celda.setText(numeros.format(parte(*importes[columna - 1], f.porc_par), 2));
        celda.setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else if (columna == 6)
        celdaMoneda(celda, f.moneda);
    else
        celda.setText(f.fecha.isEmpty() ? QString() : f.fecha.toString());
    const bool marcada = !marcado_.isEmpty() && f.codigo == marcado_;
    // The commission picked out in navy on yellow, the others in red on white.
    static const QBrush tinta[] = {QBrush(QColor(255, 0, 0)), QBrush(QColor(0, 0, 128))};
    static const QBrush fondo[] = {QBrush(QColor(255, 255, 255)), QBrush(QColor(255, 255, 128))};
    celda.setForeground(tinta[marcada]);
    celda.setBackground(fondo[marcada]);
}

void ResuVer::totalizar()
{
    const NumberFormat numeros = app.ajustes.numeros();
    const Divisa* divisa = elegida();
    const int decimales = divisa ? divisa->decimales : 2;
    const Decimal tasaElegida = divisa ? divisa->cambio : Decimal(1);
    // Each member's sums are taken in one pass for the currency: choosing another member asks no more.
    if (!sumas_ || sumadaTasa_ != tasaElegida) {
        sumas_.emplace(delAnio_, tasas_, tasaElegida);
        sumadaTasa_ = tasaElegida;
    }
    const TotalesHistorial t = sumas_->totales(colegiados_->currentText());
    // In the order of the columns above them.
    const Decimal importes[] = {t.honorarios, t.cuota_i_p, t.desplazam, t.cuota_vis, t.cuota_src};
    for (int i = 0; i < 5; ++i)
        totales_[i]->setText(numeros.format(importes[i].rounded(decimales), decimales));
}

void ResuVer::elegirEncargo(const QString& tecleado)
{
    const QString codigo = codigoHistorial(tecleado);
    if (const auto anio = anioDelEncargo(app.db, codigo)) {
        codigo_->setText(codigo);
        moviendo_ = true;
        colegiados_->setCurrentText(todosLosColegiados);
        ejercicio_->setValue(*anio);
        moviendo_ = false;
        // Within the year held, the commission is looked for among its rows.
        if (*anio == anioLeido_)
            refrescar();
        else
            releer();
    } else
        filtrar();
    // The commission's first row is the current one, or none when it is not listed.
    int actual = -1;
    for (int i = 0; i < int(mostradas_.size()) && actual < 0; ++i)
        if (delAnio_[mostradas_[i]].codigo == codigo)
            actual = i;
    rejilla_->setCurrentCell(actual, actual < 0 ? -1 : 0);
}

void ResuVer::soltarEncargo()
{
    const QSignalBlocker quieto(seleccionar_);
    codigo_->clear();
    seleccionar_->setChecked(false);
    codigo_->setEnabled(false);
    elegir_->setEnabled(false);
}

void ResuVer::verEncargo()
{
    const int fila = rejilla_->currentRow();
    if (fila < 0 || fila >= int(mostradas_.size())) {
        app.dialogos.mostrar({"No se ha seleccionado Encargo", "Ver Encargo", Icono::Pregunta});
        return;
    }
    app.registro.abrir(app, pantallas::verEncargo, {delAnio_[mostradas_[fila]].codigo});
}

void ResuVer::imprimir()
{
    PeticionImpresion peticion;
    peticion.archivo = "l_res_ec";
    peticion.fechas = QString("Fecha");
    peticion.etiqueta = "Listado Resumen Económico de Encargos";
    app.registro.abrir(app, pantallas::imcopias, peticion);
}

} // namespace tavorix
