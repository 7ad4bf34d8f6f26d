#include "forms/tariffs/buscar_tarifa.h"

#include "clases/controles/botones.h"
#include "clases/controles/control.h"
#include "clases/modelo_lista.h"
#include "clases/rejilla.h"
#include "prgs/database/esquema.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStandardItemModel>

namespace tavorix {

BuscarTarifa::BuscarTarifa(Contexto& app, const pantallas::PeticionBuscarTarifa& peticion) : Formulario(app)
{
    setObjectName("buscar");
    setWindowTitle("Seleccionar tarifa");
    setResultado(std::optional<pantallas::TarifaElegida>());
    // The master is named by the caller; it must be a tariff master of the schema.
    const Table* tabla = esquema().table(peticion.tabla);
    const QStringList maestros{"hono_tab", "cuota_ip", "t_hono_t", "seguro_t"};
    if (tabla && maestros.contains(tabla->name())) {
        Filter filtro;
        const FieldBase* version = tabla->field(u"version");
        if (version && !peticion.version.isEmpty()) {
            filtro = where(*version, peticion.version);
            if (peticion.version == "C" || peticion.version == "T")
                filtro = filtro.also(*tabla->field(u"colegio"), app.ajustes._ncolegio);
        }
        if (version && tabla->name() != "t_hono_t" && tabla->name() != "seguro_t")
            filtro = filtro.orderBy(*version).orderBy(*tabla->field(u"colegio"));
        filas_ = app.db.select(*tabla, filtro.orderBy(*tabla->field(u"tarifa")));
    }
    if (filas_.empty() && peticion.posicion) {
        app.dialogos.informar("No hay registros", "Tabla vacia");
        cerrarAlAbrir();
    }

    // The picker's cells search as every list's do: a key typed in a column opens the search on its field,
    // F3 goes on to the next match. Neither Enter nor a double click picks, and the order is the master's.
    auto* modelo = new QStandardItemModel(static_cast<int>(filas_.size()), 2, this);
    const bool mayusculas = tabla && (tabla->name() == "t_hono_t" || tabla->name() == "seguro_t");
    modelo->setHorizontalHeaderLabels(
        {mayusculas ? "Tarifa" : "tarifa", mayusculas ? "Denominación" : "denominación"});
    if (tabla)
        for (const auto& [columna, campo] : {std::pair{0, u"tarifa"}, std::pair{1, u"denominacion"}})
            modelo->setHeaderData(columna, Qt::Horizontal, QVariant::fromValue(tabla->field(campo)), rolCampo);
    int inicial = -1;
    const QString posicion = peticion.posicion.value_or(QString()).trimmed();
    for (int i = 0; i < static_cast<int>(filas_.size()); ++i) {
        const QString codigo = filas_[i].value(u"tarifa").toText().trimmed();
        modelo->setItem(i, 0, new QStandardItem(codigo));
        modelo->setItem(i, 1, new QStandardItem(filas_[i].value(u"denominacion").toText()));
        if (inicial < 0 && codigo.startsWith(posicion, Qt::CaseInsensitive))
            inicial = i;
    }
    rejilla_ = new Rejilla(app.dialogos);
    rejilla_->setObjectName("Grid1");
    rejilla_->setModel(modelo);
    rejilla_->horizontalHeader()->setSectionsClickable(false);
    rejilla_->horizontalHeader()->setSortIndicatorShown(false);
    rejilla_->setAlternatingRowColors(false);
    rejilla_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for a code and a name of some sixty characters on one line.
    rejilla_->setColumnWidth(0, anchoPara(*rejilla_, 10));
    rejilla_->setMinimumWidth(anchoPara(*rejilla_, 10) + rejilla_->fontMetrics().averageCharWidth() * 62);
    if (inicial >= 0)
        rejilla_->irA(inicial);

    QPushButton* aceptar = botonAceptar();
    QPushButton* cancelar = botonCancelar();
    connect(aceptar, &QPushButton::clicked, this, &BuscarTarifa::aceptar);
    connect(cancelar, &QPushButton::clicked, this, [this] { terminar(); });
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(rejilla_);
    todo->addLayout(botones);
}

void BuscarTarifa::alMostrar()
{
    rejilla_->setFocus();
}

void BuscarTarifa::aceptar()
{
    // Only a highlighted row is picked: the grid's focus alone puts its cursor on the first row unmarked.
    if (const auto marcadas = rejilla_->selectionModel()->selectedRows(); !marcadas.isEmpty()) {
        const Record& fila = filas_.at(marcadas.first().row());
        if (!fila.value(u"tarifa").toText().trimmed().isEmpty()) {
            const bool conVersion = fila.columns().find(u"version") >= 0;
            setResultado(std::optional(pantallas::TarifaElegida{
                fila.value(u"tarifa").toText(), conVersion ? fila.value(u"version").toText() : QString(),
                conVersion ? fila.value(u"colegio").toNumber().toInt() : 0}));
        }
    }
    terminar();
}

} // namespace tavorix
