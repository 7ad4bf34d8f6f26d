/*
 * Shows a clause merged with sample data in a read-only window. The merge is done once, in the
 * constructor, so another text needs another window.
 */
#include "forms/contracts/simulacion.h"

#include "clases/controles/botones.h"
#include "prgs/contratos/clausulas.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavorix {

Simulacion::Simulacion(Contexto& app, const pantallas::PeticionSimulacion& peticion) : Formulario(app)
{
    setObjectName("clausver");
    setWindowTitle("Simulación");
    setAyuda("Declaraciones y Estipulaciones de Contrato");
    // Only its Aceptar closes it: the title bar offers no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(
        new QLabel("El contenido de la ventana es una SIMULACION con datos no reales, que muestra"));
    capa->addWidget(
        new QLabel("el texto fusionado con los campos utilizados de la lista de macro-sustituciones"));
    // The wording comes from the request and not from a stored clause, so text still being edited
    // can be previewed. The database and the contract type are passed on for the merge.
    texto_ = new QPlainTextEdit(simulacionDeClausula(app.db, peticion.texto, peticion.tipocon));
    texto_->setObjectName("texto");
    texto_->setReadOnly(true);
    texto_->setMinimumSize(560, 300);
    capa->addWidget(texto_);
    QPushButton* aceptar = botonAceptar("CmdAceptar");
    capa->addWidget(aceptar, 0, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, &Formulario::terminar);
}

// Gives the merged text as it is displayed, not the clause with its placeholders.
QString Simulacion::texto() const
{
    return texto_->toPlainText();
}

} // namespace tavorix
