/*
 * Shows a dialog that gathers one processing cost line and hands it back as its result, or hands
 * back the confirmation that the line is to be deleted. The constructor loads the tariff tables
 * once into maestros_, builds the boxes and sets them up for the option in the request. Choosing a
 * kind of cost then filters those tables into listadas_ and refills the concept list from it. The
 * result starts as an empty answer, so Cancelar needs only to close, while Aceptar and Eliminar
 * set their own answer first.
 */
#include "forms/calculators/linea_coste.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/tarifas/lecturas.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

namespace tavorix {
namespace {

using namespace honorarios;

// Reads a tariff table into the common form TarifaListada. The tables differ in their columns, so
// version, college and type are read only where the table has them, and elsewhere those members
// keep their defaults. A table with a version is taken to have a college as well.
std::vector<TarifaListada> listar(Database& db, const Table& tabla)
{
    std::vector<TarifaListada> hechas;
    const bool conVersion = tabla.field(u"version") != nullptr;
    for (const Record& fila : db.select(tabla)) {
        TarifaListada t{fila.value(u"tarifa").toText(), fila.value(u"denominacion").toText()};
        if (conVersion) {
            t.version = fila.value(u"version").toText();
            t.colegio = fila.value(u"colegio").toNumber().toInt();
        }
        if (tabla.field(u"tipo"))
            t.tipo = fila.value(u"tipo").toText();
        hechas.push_back(t);
    }
    return hechas;
}

} // namespace

LineaDeCoste::LineaDeCoste(Contexto& app, const pantallas::PeticionLinea& peticion)
    : Formulario(app), peticion_(peticion)
{
    setObjectName("formcostes_linea");
    setWindowTitle("Costes de tramitación colegial");
    // On top and without a close box: it ends only through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setAyuda("Cálculo de costes de tramitación colegial");
    setResultado(pantallas::RespuestaLinea{});
    // College 0 stands for none given: the one in the settings takes its place before the tariffs
    // are filtered by it.
    if (peticion_.colegio == 0)
        peticion_.colegio = app.ajustes._ncolegio;
    // The four tables go in by position, so their order has to match the members of Maestros.
    maestros_ = {listar(app.db, cuota_ip), listar(app.db, hono_tab), listar(app.db, seguro_t),
                 listar(app.db, t_hono_t)};

    intervencion_ = new QComboBox;
    intervencion_->setObjectName("ComboTI");
    intervencion_->setMaxVisibleItems(15);
    for (const Record& fila : app.db.select(interven, where(interven.grupo, "1").orderBy(interven.descrip)))
        intervencion_->addItem(fila[interven.descrip], fila[interven.codi]);
    codigoIntervencion_ = new QLineEdit;
    codigoIntervencion_->setObjectName("txtTipoIn");
    codigoIntervencion_->setReadOnly(true);
    codigoIntervencion_->setMaximumWidth(anchoPara(*codigoIntervencion_, 4));
    // A code missing from the list leaves it with no entry chosen, yet the box beside it still
    // shows the code. As aceptar reads the box, such a line keeps its code.
    intervencion_->setCurrentIndex(intervencion_->findData(peticion_.tipoIntervencion));
    codigoIntervencion_->setText(peticion_.tipoIntervencion);
    connect(intervencion_, &QComboBox::activated, this,
            [this] { codigoIntervencion_->setText(intervencion_->currentData().toString()); });

    auto* opciones = new QGroupBox;
    opciones->setObjectName("Opciones");
    auto* capaOpciones = new QVBoxLayout(opciones);
    for (const char* texto : {"Cuota de Intervención Profesional", "Gastos de gestión y/o tramitación Colegial",
                              "Otros gastos por tramitación de expedientes"}) {
        auto* opcion = new QRadioButton(texto);
        capaOpciones->addWidget(opcion);
        clases_.push_back(opcion);
        // The buttons are made in the order of ClaseCoste, so a button's place in clases_ is its
        // kind: the second one gets 2 - 1 = 1. elegirClase relies on the same match to find the
        // button to check.
        const auto clase = static_cast<ClaseCoste>(clases_.size() - 1);
        // setChecked in elegirClase emits toggled but not clicked, so this connection does not
        // call back into it.
        connect(opcion, &QRadioButton::clicked, this, [this, clase] { elegirClase(clase); });
    }

    concepto_ = new QComboBox;
    concepto_->setObjectName("ComboConcepto");
    concepto_->setMaxVisibleItems(15);
    // The list unfolds the name and the code of each tariff side by side; the box shows the name.
    concepto_->setModel(new QStandardItemModel(0, 2, concepto_));
    auto* columnas = new QTableView;
    columnas->horizontalHeader()->hide();
    columnas->verticalHeader()->hide();
    columnas->setShowGrid(false);
    columnas->setSelectionBehavior(QAbstractItemView::SelectRows);
    columnas->horizontalHeader()->setStretchLastSection(true);
    concepto_->setView(columnas);
    tarifa_ = new QLineEdit;
    tarifa_->setObjectName("txtTarifa");
    tarifa_->setReadOnly(true);
    tarifa_->setMaximumWidth(anchoPara(*tarifa_, 11));
    sinTarifas_ = new QLabel;
    sinTarifas_->setObjectName("SinTarifas");
    connect(concepto_, &QComboBox::activated, this,
            [this] { tarifa_->setText(concepto_->currentData().toString()); });
    importe_ = new CajaNumero(u"99,999,999.99", app.ajustes.numeros());
    importe_->setObjectName("txtImporte");
    importe_->mostrar(peticion_.importe);

    QPushButton* aceptarBoton = botonAceptar();
    QPushButton* eliminarBoton = botonEstandar("Cmdeliminar1", "&Eliminar", "edit-delete", "Eliminar coste");
    QPushButton* cancelarBoton = botonCancelar();
    connect(aceptarBoton, &QPushButton::clicked, this, &LineaDeCoste::aceptar);
    connect(eliminarBoton, &QPushButton::clicked, this, &LineaDeCoste::eliminar);
    connect(cancelarBoton, &QPushButton::clicked, this, [this] { terminar(); });

    auto* filaIntervencion = new QHBoxLayout;
    filaIntervencion->addWidget(intervencion_, 1);
    filaIntervencion->addWidget(codigoIntervencion_);
    auto* filaConcepto = new QHBoxLayout;
    filaConcepto->addWidget(concepto_, 1);
    filaConcepto->addWidget(sinTarifas_, 1);
    filaConcepto->addWidget(tarifa_);
    auto* formulario = new QFormLayout;
    // A row of two boxes has its label name the list, which the user picks from.
    const auto rotulo = [](const QString& texto, QWidget* lista) {
        auto* etiqueta = new QLabel(texto);
        etiqueta->setBuddy(lista);
        return etiqueta;
    };
    formulario->addRow(rotulo("Tipo de intervención profesional", intervencion_), filaIntervencion);
    formulario->addRow(opciones);
    formulario->addRow(rotulo("Concepto", concepto_), filaConcepto);
    formulario->addRow("Importe", importe_);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptarBoton);
    botones->addWidget(eliminarBoton);
    botones->addWidget(cancelarBoton);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(formulario);
    todo->addLayout(botones);

    // Case does not matter in the option. NUEVO opens every choice, BORRAR leaves only the buttons
    // to use, and any other option lets all but the intervention type change.
    const QString opcion = peticion_.opcion.toUpper();
    const bool borrando = opcion == "BORRAR";
    opciones->setEnabled(!borrando);
    importe_->setEnabled(!borrando);
    intervencion_->setEnabled(opcion == "NUEVO");
    concepto_->setEnabled(!borrando);
    aceptarBoton->setVisible(!borrando);
    eliminarBoton->setVisible(borrando);
    eliminarBoton->setEnabled(app.puede(Derecho::Borrar));
    // Comes after the boxes and maestros_ are ready, because it fills the concept list from them
    // and may set the amount to 0.
    elegirClase(claseCoste(peticion_.tipoCoste));
    if (!listadas_.empty())
        tarifa_->setText(concepto_->currentData().toString());
}

QPushButton* LineaDeCoste::boton(const QString& nombre) const
{
    return findChild<QPushButton*>(nombre);
}

void LineaDeCoste::elegirClase(ClaseCoste clase)
{
    clase_ = clase;
    clases_[static_cast<int>(clase)]->setChecked(true);
    llenarConceptos();
}

// Rebuilds the list for the current kind and college. With no tariffs, a message takes the place
// of the list and the code, and the amount drops to 0; going back to a kind with tariffs does not
// bring the old amount back.
void LineaDeCoste::llenarConceptos()
{
    listadas_ = tarifasDeLinea(clase_, peticion_.colegio, app.ajustes, maestros_);
    concepto_->clear();
    auto* modelo = static_cast<QStandardItemModel*>(concepto_->model());
    for (const TarifaListada& t : listadas_) {
        auto* nombre = new QStandardItem(t.denominacion.trimmed());
        nombre->setData(t.tarifa.trimmed(), Qt::UserRole);
        modelo->appendRow({nombre, new QStandardItem(t.tarifa.trimmed())});
    }
    // Makes the unfolded list wide enough for both columns and the scroll bar: columns of 220 and
    // 80 pixels with a bar of 16 ask for 316.
    if (auto* columnas = qobject_cast<QTableView*>(concepto_->view())) {
        columnas->resizeColumnsToContents();
        columnas->setMinimumWidth(columnas->horizontalHeader()->length() +
                                  columnas->verticalScrollBar()->sizeHint().width());
    }
    const bool sinNinguna = listadas_.empty();
    concepto_->setVisible(!sinNinguna);
    tarifa_->setVisible(!sinNinguna);
    sinTarifas_->setVisible(sinNinguna);
    if (sinNinguna) {
        sinTarifas_->setText(
            sinTarifas(clase_, tarifas::nombreDeColegio(app.db, peticion_.colegio, app.ajustes._nombrecol)));
        importe_->mostrar(0);
        tarifa_->clear();
        return;
    }
    // The rows follow listadas_ one to one, so an index into it is also a row of the list. The
    // tariff looked for is the request's, whichever kind is now chosen.
    concepto_->setCurrentIndex(preseleccion(listadas_, peticion_.tarifa));
    tarifa_->setText(concepto_->currentData().toString());
    concepto_->setFocus();
}

// Without a concept there is no line, and the dialog stays open after the warning. If the kind has
// no tariffs at all it switches to Tramitacion; otherwise it sends the user to the list.
void LineaDeCoste::aceptar()
{
    if (listadas_.empty() || concepto_->currentIndex() < 0) {
        app.dialogos.mostrar({"Seleccione un concepto de tarifación colegial", "Concepto desconocido",
                              Icono::Pregunta, Botones::Aceptar, std::nullopt, std::chrono::seconds(5)});
        if (listadas_.empty()) {
            elegirClase(ClaseCoste::Tramitacion);
            clases_[static_cast<int>(ClaseCoste::Tramitacion)]->setFocus();
        } else {
            concepto_->setFocus();
        }
        return;
    }
    pantallas::RespuestaLinea respuesta;
    respuesta.linea = LineaCoste{codigoIntervencion_->text(),         letraCoste(clase_),
                                 versionDeLinea(clase_, app.ajustes), concepto_->currentData().toString(),
                                 concepto_->currentText().trimmed(),  importe_->numero()};
    setResultado(respuesta);
    terminar();
}

// The right is tested again here because the method can be called without its button. The dialog
// closes whatever the user answers, and borrar carries that answer to the caller.
void LineaDeCoste::eliminar()
{
    if (!app.puede(Derecho::Borrar))
        return;
    pantallas::RespuestaLinea respuesta;
    respuesta.borrar = app.dialogos.preguntar("¿Confirma la eliminación del coste de tramitación seleccionado?",
                                              "Borrar coste");
    setResultado(respuesta);
    terminar();
}

// Closing this way replaces whatever answer was set with the empty one.
bool LineaDeCoste::puedeCerrar()
{
    setResultado(pantallas::RespuestaLinea{});
    return true;
}

} // namespace tavorix
