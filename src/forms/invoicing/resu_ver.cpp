#include "forms/invoicing/resu_ver.h"

#include "clases/pantallas/encargos.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "forms/invoicing/libro_anual.h"
#include "prgs/database/tablas/directorio.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavorix {

ResuVer::ResuVer(Contexto& app)
    : LibroAnual(app, 8), seleccionar_(new QCheckBox("Seleccionar encargo")), codigo_(new QLineEdit)
{
    setObjectName("resu_ver");
    setWindowTitle("Historial Económico");
    setAyuda("Historial Económico");

    seleccionar_->setObjectName("expte");
    codigo_->setObjectName("CodExpte");
    codigo_->setMaxLength(5);
    codigo_->setMaximumWidth(codigo_->fontMetrics().averageCharWidth() * 8);
    codigo_->setEnabled(false);
    auto* elegir = new QToolButton;
    elegir->setObjectName("ListaEncargos");
    elegir->setIcon(QIcon::fromTheme("view-list-details"));
    elegir->setToolTip("Seleccionar Encargo");
    elegir->setEnabled(false);

    prepararRejilla(rejilla_,
                    {"Código", "Honorarios", "Cuota I.P.", "Gastos despl.", "Derec. visado", "Prima S.R.C.",
                     "Moneda", "Fecha"},
                    760);

    QHBoxLayout* filtros =
        filaDeFiltros({{"Ejercicio", ejercicio_}, {"Colegiado", colegiados_}, {"Moneda", moneda_}});
    filtros->addWidget(seleccionar_);
    filtros->addWidget(codigo_);
    filtros->addWidget(elegir);
    filtros->addStretch(1);
    auto [pie, totales] =
        pieDeTotales(rejilla_, 1, {"t_honorarios", "t_cuota_i_p", "t_desplazam", "t_cuota_vis", "t_cuota_src"});
    totales_ = std::move(totales);
    auto* botones = new QHBoxLayout;
    const auto [ver, imprimirBoton, aceptar] = botonesDelLibro();
    botones->addWidget(ver);
    botones->addStretch(1);
    botones->addWidget(imprimirBoton);
    botones->addWidget(aceptar);
    auto* marco = new QVBoxLayout(this);
    marco->addLayout(filtros);
    marco->addWidget(rejilla_, 1);
    marco->addLayout(pie);
    marco->addLayout(botones);

    connect(seleccionar_, &QCheckBox::toggled, this, [this, elegir](bool activo) {
        codigo_->setEnabled(activo);
        elegir->setEnabled(activo);
    });
    connect(codigo_, &QLineEdit::editingFinished, this, [this] { elegirEncargo(codigo_->text()); });
    connect(elegir, &QToolButton::clicked, this, [this] {
        const QString elegido = this->app.registro.abrir(this->app, pantallas::buscarEnc,
                                                         {.codigo = codigo_->text(), .seleccion = true});
        if (!elegido.isEmpty())
            elegirEncargo(elegido);
    });
    connect(ver, &QPushButton::clicked, this, &ResuVer::verEncargo);
    connect(imprimirBoton, &QPushButton::clicked, this, &ResuVer::imprimir);
    connect(aceptar, &QPushButton::clicked, this, &Formulario::terminar);
    connect(ejercicio_, &QSpinBox::valueChanged, this, &ResuVer::releer);
    for (QComboBox* combo : {colegiados_, moneda_})
        connect(combo, &QComboBox::currentIndexChanged, this, &ResuVer::filtrar);
    // This class is the most derived one: its own reading is the one meant.
    ResuVer::releer();
}

void ResuVer::releer()
{
    delAnio_ = filasHistorial(app.db, ejercicio_->value());
    filtrar();
}

void ResuVer::filtrar()
{
    const QString colegiado = colegiados_->currentText();
    mostradas_.clear();
    for (const FilaHistorial& f : delAnio_)
        if (enHistorial(f, colegiado))
            mostradas_.push_back(f);
    const NumberFormat numeros = app.ajustes.numeros();
    const QString elegido = seleccionar_->isChecked() ? codigo_->text() : QString();
    rejilla_->setRowCount(int(mostradas_.size()));
    int actual = -1;
    for (int i = 0; i < int(mostradas_.size()); ++i) {
        const FilaHistorial& f = mostradas_[i];
        const bool marcada = !elegido.isEmpty() && f.codigo == elegido;
        if (marcada && actual < 0)
            actual = i;
        const QStringList celdas{f.codigo,
                                 numeros.format(parte(f.honorarios, f.porc_par), 2),
                                 numeros.format(parte(f.cuota_i_p, f.porc_par), 2),
                                 numeros.format(parte(f.desplazam, f.porc_par), 2),
                                 numeros.format(parte(f.cuota_vis, f.porc_par), 2),
                                 numeros.format(parte(f.cuota_src, f.porc_par), 2),
                                 f.moneda,
                                 f.fecha.isEmpty() ? QString() : f.fecha.toString()};
        for (int c = 0; c < celdas.size(); ++c) {
            auto* celda = new QTableWidgetItem(celdas[c]);
            celda->setForeground(marcada ? QColor(0, 0, 128) : QColor(255, 0, 0));
            celda->setBackground(marcada ? QColor(255, 255, 128) : QColor(255, 255, 255));
            if (c >= 1 && c <= 5)
                celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            rejilla_->setItem(i, c, celda);
        }
    }
    if (actual >= 0)
        rejilla_->setCurrentCell(actual, 0);
    const Divisa* elegida = buscarMoneda(monedas_, moneda_->currentText());
    const int decimales = elegida ? elegida->decimales : 2;
    const TotalesHistorial t = totalesHistorial(mostradas_, monedas_, elegida ? elegida->cambio : Decimal(1));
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
        colegiados_->setCurrentText(todosLosColegiados);
        if (ejercicio_->value() != *anio)
            ejercicio_->setValue(*anio);
    }
    filtrar();
}

void ResuVer::verEncargo()
{
    const int fila = rejilla_->currentRow();
    if (fila < 0 || fila >= int(mostradas_.size())) {
        app.dialogos.mostrar({"No se ha seleccionado Encargo", "Ver Encargo", Icono::Pregunta});
        return;
    }
    app.registro.abrir(app, pantallas::verEncargo, {mostradas_[fila].codigo});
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
