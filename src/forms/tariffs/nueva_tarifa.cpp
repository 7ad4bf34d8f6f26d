/*
 * Runs a small form whose result is either a checked tariff or an empty optional. The empty result
 * is set first, so cancelling only has to end the form. Accepting gathers the fields, has them
 * checked, and replaces the result only when nothing was refused; a refusal leaves the form open
 * with what was typed.
 */
#include "forms/tariffs/nueva_tarifa.h"

#include "clases/controles/botones.h"
#include "clases/controles/control.h"
#include "clases/controles/visible.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix {

NuevaTarifaDialogo::NuevaTarifaDialogo(Contexto& app, const pantallas::PeticionNuevaTarifa& peticion)
    : Formulario(app)
{
    setObjectName("tabla_nu");
    setWindowTitle("Nueva Tarifa");
    setResultado(std::optional<tarifas::NuevaTarifa>());

    tarifa_ = new QLineEdit;
    tarifa_->setObjectName("Tarifa");
    // A requested length of 0 becomes 1 and one of 15 becomes 10, so the box takes at least one
    // character.
    tarifa_->setMaxLength(std::clamp(peticion.longitud, 1, 10));
    // As wide as a code, not as the name below it.
    tarifa_->setFixedWidth(anchoPara(*tarifa_, 12));
    denominacion_ = new QLineEdit;
    denominacion_->setObjectName("Descripcion");
    denominacion_->setMaxLength(30);
    denominacion_->setMinimumWidth(anchoPara(*denominacion_, 32));
    // Ticked even while hidden, so that a table offered no choice keeps its euro column.
    euros_ = new QCheckBox("Columna Euros");
    euros_->setObjectName("Euros");
    euros_->setChecked(true);
    mostrarSi(euros_, peticion.euros);

    QPushButton* aceptar = botonAceptar();
    // Without auto-default, gaining the focus does not turn a button into the one that Enter
    // presses.
    aceptar->setAutoDefault(false);
    QPushButton* cancelar = botonCancelar();
    cancelar->setAutoDefault(false);
    connect(aceptar, &QPushButton::clicked, this, &NuevaTarifaDialogo::aceptar);
    connect(cancelar, &QPushButton::clicked, this, [this] { terminar(); });

    auto* campos = new QFormLayout;
    campos->addRow("Tarifa", tarifa_);
    campos->addRow("Descripción", denominacion_);
    campos->addRow("", euros_);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(campos);
    todo->addLayout(botones);
}

void NuevaTarifaDialogo::alMostrar()
{
    tarifa_->setFocus();
}

void NuevaTarifaDialogo::aceptar()
{
    // The tick is read even when the box is hidden, so a request without the euro choice still
    // yields true.
    const tarifas::NuevaTarifa nueva{tarifa_->text(), denominacion_->text(), euros_->isChecked()};
    // The refusal carries both the message and the field at fault; any field other than the code
    // sends the focus to the name.
    if (const auto negativa = tarifas::comprobarNuevaTarifa(nueva)) {
        app.dialogos.mostrar(negativa->mensaje);
        (negativa->entrada == tarifas::Entrada::Tarifa ? tarifa_ : denominacion_)->setFocus();
        return;
    }
    // The result must be in place before the form ends.
    setResultado(std::optional(nueva));
    terminar();
}

} // namespace tavorix
