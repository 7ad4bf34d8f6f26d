/*
 * Asks for the year, number, type and automatic line of a new document and answers them as an
 * optional NuevaFactura. The year drives the rest: leerAnio loads that year's documents, proposes
 * a number from them and has ponerOrden build the order from both. Numbers are either given by the
 * program, when the box is read-only, or typed, when salirDeNumero checks them against the year as
 * the box is left. Two fields carry that check: alEntrar_, the number to go back to, and
 * confirmado_, whether the number may be accepted.
 */
#include "forms/invoicing/fact_nueva.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "clases/controles/visible.h"
#include "clases/diseno.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/encargos.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace tavorix {

FactNueva::FactNueva(Contexto& app, const QString& encargo)
    : Formulario(app),
      encargo_(encargo),
      // Owned by the dialog from the start: it may close before they are laid out.
      ejercicio_(new QSpinBox(this)),
      numero_(new QLineEdit(this)),
      orden_(new QLineEdit(this)),
      tipo_(new QComboBox(this)),
      primerPago_(new QCheckBox("Elaborar asiento automático de primer pago de honorarios", this)),
      liquidacion_(new QCheckBox("Elaborar asiento automático de liquidación final de honorarios", this)),
      pagoUnico_(new QCheckBox("Elaborar asiento automático de pago único de honorarios", this))
{
    setObjectName("fact_nueva");
    setWindowTitle("Nueva Propuesta  de Minuta - Factura");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAyuda("nueva factura");
    // Set before anything can end the dialog, so an early close or a cancel answers none.
    setResultado(std::optional<NuevaFactura>());

    const Records encargo_fila = app.db.select(encargos, where(encargos.codigo, encargo));
    if (encargo_fila.empty()) {
        const bool existe = false;
        if (const auto impide = impideNuevaFactura(encargo, existe))
            app.dialogos.mostrar(*impide);
        // The dialog is not open yet while it is being constructed, so the closing is left for
        // when it opens. Returning here skips the layout and the connections.
        cerrarAlAbrir();
        return;
    }
    const Record& e = encargo_fila.front();
    const auto documentos = documentosDelEncargo(app.db, encargo);

    auto* codigo = new QLineEdit(encargo);
    codigo->setReadOnly(true);
    codigo->setObjectName("codigo");
    codigo->setMaximumWidth(fontMetrics().averageCharWidth() * 8);
    auto* objeto = new QLineEdit(e[encargos.ob_trabajo].trimmed());
    objeto->setObjectName("ob_trabajo");
    objeto->setReadOnly(true);
    objeto->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    ejercicio_->setObjectName("ejercicio");
    ejercicio_->setRange(1998, 2100);
    ejercicio_->setValue(app.hoy().year());
    ejercicio_->setMaximumWidth(fontMetrics().averageCharWidth() * 10);
    numero_->setObjectName("codigocontador");
    numero_->setMaxLength(5);
    soloCifras(numero_, 5);
    numero_->setMaximumWidth(fontMetrics().averageCharWidth() * 8);
    numero_->setAlignment(Qt::AlignRight);
    orden_->setObjectName("orden");
    orden_->setReadOnly(true);
    orden_->setMaximumWidth(fontMetrics().averageCharWidth() * 14);
    tipo_->setObjectName("tipo");
    tipo_->addItem(" Propuesta de Minuta", "1");
    tipo_->addItem(" Factura", "2");
    tipo_->addItem(" Factura Proforma", "3");
    // A proposed type that is not in the list gives -1, which falls back to the first entry, the
    // Propuesta.
    tipo_->setCurrentIndex(std::max(0, tipo_->findData(tipoPropuesto(documentos))));
    tipo_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    const EntradaPropuesta propuesta = entradaPropuesta(e[encargos.primer_pag], !documentos.empty());
    // The three boxes share one place and at most one of them shows, the one whose letter is
    // proposed. With 'F', liquidacion_ appears, ticked if the proposal is marked, and the other
    // two are hidden and unticked.
    for (auto [caja, clase] : {std::pair{primerPago_, 'I'}, {liquidacion_, 'F'}, {pagoUnico_, 'U'}}) {
        caja->setObjectName(QString("entrada") + clase);
        mostrarSi(caja, propuesta.clase == QChar(clase));
        caja->setChecked(propuesta.clase == QChar(clase) && propuesta.marcada);
    }

    auto* datos = new QFormLayout;
    datos->addRow("Nº Encargo", codigo);
    datos->addRow("Objeto del Encargo", objeto);
    datos->addRow("Ejercicio", ejercicio_);
    datos->addRow("Código Factura", numero_);
    datos->addRow("Nº Orden", orden_);
    datos->addRow("Tipo", tipo_);
    auto* marco = new QVBoxLayout(this);
    marco->addLayout(datos);
    for (QCheckBox* caja : {primerPago_, liquidacion_, pagoUnico_})
        marco->addWidget(caja);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    auto* aceptar = botonAceptar();
    auto* cancelar = botonCancelar();
    // Push buttons in a dialog are auto-default in Qt; turning that off keeps Enter in a box from
    // pressing one by that route.
    for (QPushButton* b : {aceptar, cancelar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    marco->addLayout(botones);
    connect(aceptar, &QPushButton::clicked, this, &FactNueva::aceptar);
    connect(cancelar, &QPushButton::clicked, this, &FactNueva::cancelar);

    // Must be known before leerAnio, which takes from it whether the proposed number already
    // counts as confirmed.
    automatico_ = app.ajustes.numeracionAutomatica("VRFACTURASEJERCICIO");
    numero_->setReadOnly(automatico_);
    numero_->installEventFilter(this);
    // The year was set before the signal was connected, so the first reading is made by hand.
    leerAnio();
    connect(ejercicio_, &QSpinBox::valueChanged, this, &FactNueva::leerAnio);
    // A refused number goes back to what the box held, and the user goes where he was going.
    foco_.vigilar(numero_, {.salir = [this] {
                      salirDeNumero();
                      return true;
                  }});
    alEntrar_ = numero_->text();
}

// Letters other than 'I' and 'F' give the single payment box; there is no null answer for an
// unknown one.
QCheckBox* FactNueva::entrada(QChar clase) const
{
    return clase == 'I' ? primerPago_ : clase == 'F' ? liquidacion_ : pagoUnico_;
}

void FactNueva::alMostrar()
{
    // The user starts at the number; one that is numbered automatically is only shown, and he goes on.
    numero_->setFocus();
    if (automatico_)
        focusNextChild();
}

bool FactNueva::eventFilter(QObject* objeto, QEvent* evento)
{
    // A number the program gives is only shown: whoever comes to its box, by a click or either Tab, is
    // passed on the way he was going.
    if (objeto == numero_ && evento->type() == QEvent::FocusIn && automatico_) {
        // The direction is noted now because the event no longer exists when the timer fires.
        const bool atras = static_cast<QFocusEvent*>(evento)->reason() == Qt::BacktabFocusReason;
        // Moving the focus waits until Qt has finished the present change. The box is asked again
        // whether it has the focus, since the user may have gone elsewhere by then.
        QTimer::singleShot(0, this, [this, atras] {
            if (numero_->hasFocus())
                atras ? focusPreviousChild() : focusNextChild();
        });
    }
    return Formulario::eventFilter(objeto, evento);
}

// Runs at the start and at every change of year, replacing whatever number the box held, because a
// number belongs to its year's series.
void FactNueva::leerAnio()
{
    delAnio_ = documentosDelAnio(app.db, ejercicio_->value());
    numero_->setText(numeroPropuesto(delAnio_));
    alEntrar_ = numero_->text();
    // An automatic number needs no visit to the box; one typed by hand must be confirmed by leaving it.
    confirmado_ = automatico_;
    ponerOrden();
}

// Without a number the order stays empty, which aceptar takes as not ready.
void FactNueva::ponerOrden()
{
    orden_->setText(numero_->text().isEmpty() ? QString() : ordenFactura(ejercicio_->value(), numero_->text()));
}

// Tells whether the number stands. A proposed number left untouched is still checked the first
// time, as confirmado_ is false; after that, the same text passes at once. A refusal puts back
// alEntrar_ and leaves confirmado_ as it was, so a number confirmed earlier remains so.
bool FactNueva::salirDeNumero()
{
    if (automatico_ || numero_->isReadOnly())
        return confirmado_ = true;
    if (numero_->text() == alEntrar_ && confirmado_)
        return true;
    const Result<QString> numero = numeroManual(numero_->text(), delAnio_);
    if (!numero) {
        // The title and icon are chosen by the opening words of the error, so rewording that
        // message in numeroManual means changing this test too.
        const bool nulo = numero.error().message.startsWith("El Código no puede");
        numero_->setText(alEntrar_);
        app.dialogos.mostrar({numero.error().message, nulo ? "Código inválido" : "Código duplicado",
                              nulo ? Icono::Stop : Icono::Pregunta});
        ponerOrden();
        return false;
    }
    // The checked form of the number replaces the typed one, so the box, alEntrar_ and the order
    // agree.
    numero_->setText(*numero);
    alEntrar_ = *numero;
    confirmado_ = true;
    ponerOrden();
    return true;
}

void FactNueva::aceptar()
{
    // A number that reads as zero is refused first, for automatic numbering as well.
    if (leadingNumber(numero_->text()) == 0) {
        app.dialogos.mostrar({"El número de factura es incorrecto", "ERROR de Datos", Icono::Stop});
        numero_->setFocus();
        return;
    }
    // A typed number that was never confirmed is checked here; on refusal the dialog stays open
    // with the earlier number back in its box.
    if (!automatico_ && !confirmado_ && !salirDeNumero())
        return;
    if (orden_->text().isEmpty() || !confirmado_) {
        numero_->setFocus();
        return;
    }
    // The blank class means no automatic line and stays if no box is both shown and ticked.
    // isHidden is asked because it tells whether the box itself was hidden, whatever the state of
    // the dialog around it.
    NuevaFactura nueva{orden_->text(), ' ', tipo_->currentData().toString()};
    for (QChar clase : {QChar('I'), QChar('F'), QChar('U')})
        if (!entrada(clase)->isHidden() && entrada(clase)->isChecked()) {
            nueva.clase = clase;
            break;
        }
    setResultado(std::optional<NuevaFactura>(nueva));
    terminar();
}

void FactNueva::cancelar()
{
    setResultado(std::optional<NuevaFactura>());
    terminar();
}

} // namespace tavorix
