/*
 * Edits the payment of one document and answers an optional Pago. The payment lives in edicion_,
 * not in the widgets: leer copies the boxes into it, mostrar draws the boxes from it, and the
 * handlers change it between the two. Aceptar reads the boxes a last time, lets edicion_ check
 * them and answers the payment; Cancelar answers none.
 */
#include "forms/invoicing/fact_abono.h"

#include "clases/controles/botones.h"
#include "prgs/database/tablas/directorio.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavorix {

FactAbono::FactAbono(Contexto& app, const pantallas::PeticionPago& peticion)
    : Formulario(app),
      edicion_(peticion.pago, app.hoy()),
      efectivo_(new QRadioButton("Pago en efectivo  (Cheque)")),
      transferencia_(new QRadioButton("Ingreso en Cuenta (Transferencia)")),
      banco_(new QLineEdit),
      cuenta_(new QLineEdit),
      bancos_(new QComboBox),
      fecha_(new CajaFecha)
{
    setObjectName("fact_abono");
    fecha_->setReloj(&app.reloj);
    setWindowTitle("Forma de pago de la Factura  " + peticion.orden);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setAyuda("Forma de pago de la Factura");
    // The answer is none from the start, so until Aceptar succeeds there is no payment to hand
    // back.
    setResultado(std::optional<Pago>());

    auto* orden = new QLineEdit(peticion.orden);
    orden->setObjectName("orden");
    orden->setReadOnly(true);
    fecha_->setObjectName("fechacobro");
    orden->setMaximumWidth(anchoPara(*orden, 12));
    banco_->setObjectName("banco");
    banco_->setMaxLength(25);
    banco_->setMinimumWidth(anchoPara(*banco_, 25));
    cuenta_->setObjectName("cc_banco");
    cuenta_->setMaxLength(23);
    cuenta_->setMinimumWidth(anchoPara(*cuenta_, 23));
    bancos_->setObjectName("bancos");
    // The blank first entry carries no data. Choosing it gives an empty list below, which fails
    // the size test and leaves the payment as it was.
    bancos_->addItem(QString());
    // Bank and account travel as a pair in the entry's data, so a choice never has to be taken
    // apart from the text shown.
    for (const Record& b : app.db.select(tavorix::bancos, Filter().orderBy(tavorix::bancos.c_entidad)))
        bancos_->addItem(b[tavorix::bancos.c_entidad].trimmed() + "   " + b[tavorix::bancos.cc],
                         QStringList{b[tavorix::bancos.c_entidad], b[tavorix::bancos.cc]});
    efectivo_->setObjectName("efectivo");
    transferencia_->setObjectName("transferencia");
    auto* grupo = new QButtonGroup(this);
    // The button ids are the values of cobro itself: 1 for cash or cheque, 2 for a transfer. The
    // click handler passes the id straight to cambiarForma, so the two must stay equal.
    grupo->addButton(efectivo_, 1);
    grupo->addButton(transferencia_, 2);

    auto* datos = new QFormLayout;
    datos->addRow("Nº Factura", orden);
    datos->addRow("Fecha pago", fecha_);
    datos->addRow(efectivo_);
    datos->addRow(transferencia_);
    auto* fila = new QHBoxLayout;
    fila->addWidget(banco_);
    fila->addWidget(bancos_, 1);
    datos->addRow("Banco o Caja", fila);
    // A row whose field is a layout gets a label without a buddy, so the bank box is tied to it by
    // hand.
    if (auto* rotulo = qobject_cast<QLabel*>(datos->labelForField(fila)))
        rotulo->setBuddy(banco_);
    datos->addRow("Nº C.C.C.", cuenta_);
    auto* marco = new QVBoxLayout(this);
    marco->addLayout(datos);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    auto* aceptar = botonAceptar();
    auto* cancelar = botonCancelar();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    marco->addLayout(botones);

    // Wide enough for its title, which names the invoice, beside the buttons of the title bar.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) * 5 / 4 + 120);

    mostrar();
    // The boxes are read before the form of payment changes, because mostrar rewrites them and
    // would lose what was typed. Checking a button from mostrar does not come back here: idClicked
    // answers clicks, not setChecked.
    connect(grupo, &QButtonGroup::idClicked, this, [this](int cobro) {
        leer();
        edicion_.cambiarForma(cobro);
        mostrar();
    });
    connect(bancos_, &QComboBox::activated, this, [this](int i) {
        const QStringList elegido = bancos_->itemData(i).toStringList();
        if (elegido.size() == 2) {
            edicion_.elegirBanco(elegido[0], elegido[1]);
            mostrar();
        }
    });
    // The date is read as its box is left, and what names no day keeps the user there.
    foco_.vigilar(fecha_->texto(), {.salir = [this] { return fecha_->leer(this->app.dialogos); }});
    for (QWidget* destino : std::initializer_list<QWidget*>{efectivo_, transferencia_, aceptar})
        foco_.antesDe(destino);
    connect(aceptar, &QPushButton::clicked, this, &FactAbono::aceptar);
    connect(cancelar, &QPushButton::clicked, this, &FactAbono::cancelar);
}

// Draws the payment held in edicion_. A cobro other than 2 shows as cash, so one of 0 does too.
// The same condition shows the list of banks and locks the account box, which is then filled from
// the list instead of typed.
void FactAbono::mostrar()
{
    const Pago& p = edicion_.pago();
    (p.cobro == 2 ? transferencia_ : efectivo_)->setChecked(true);
    banco_->setText(p.banco);
    cuenta_->setText(p.cc_banco);
    fecha_->mostrar(p.fechacobro);
    bancos_->setVisible(edicion_.listaDeBancos());
    cuenta_->setReadOnly(edicion_.listaDeBancos());
}

void FactAbono::alActivarse()
{
    // Back in the dialog, from the date picker or from another window, an emptied date is today again.
    leer();
    edicion_.completarFecha(app.hoy());
    fecha_->mostrar(edicion_.pago().fechacobro);
}

// The date box turns its text into a date first; fecha() is asked for it afterwards, so the order
// matters.
void FactAbono::leer()
{
    fecha_->leer();
    edicion_.escribir(banco_->text(), cuenta_->text(), fecha_->fecha());
}

void FactAbono::aceptar()
{
    // Pressed by its key, Aceptar leaves the box the user is in all the same.
    if (!foco_.completar())
        return;
    leer();
    // A refusal keeps the dialog open, tells what is missing and puts the user in the box
    // concerned: the date if enFecha is set, otherwise the bank.
    if (const auto falta = edicion_.aceptar()) {
        app.dialogos.mostrar({falta->texto, falta->titulo, Icono::Pregunta});
        if (falta->enFecha)
            fecha_->texto()->setFocus();
        else
            banco_->setFocus();
        return;
    }
    setResultado(std::optional<Pago>(edicion_.pago()));
    terminar();
}

void FactAbono::cancelar()
{
    setResultado(std::optional<Pago>());
    terminar();
}

} // namespace tavorix
