/*
 * Shows one section of a memo for editing and, on accepting, hands back the whole memo with that
 * section rewritten. The constructor reads the section and aceptar writes it into the memo kept
 * from the request.
 */
#include "forms/framework/editor_memo.h"

#include "clases/controles/botones.h"
#include "prgs/utiles/secciones.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavorix {

EditorMemo::EditorMemo(Contexto& app, const pantallas::PeticionMemo& peticion)
    : Formulario(app), peticion_(peticion), texto_(new QPlainTextEdit(this))
{
    setObjectName("editmemo");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Set before anything can close the form, so that cancelling or a missing key yields an empty
    // result, not the memo.
    setResultado(QString());
    // Without a key no section can be found; the form closes before its buttons exist.
    if (peticion.clave.isEmpty()) {
        app.dialogos.mostrar({"Clave desconocida [#   ]", "Procedure: INIT", Icono::Stop});
        cerrarAlAbrir();
        return;
    }
    const SeccionMemo seccion = leerSeccion(peticion.memo, peticion.clave);
    texto_->setObjectName("Edit1");
    texto_->setPlainText(textoAMostrar(seccion, peticion.porDefecto));
    texto_->setMinimumSize(texto_->fontMetrics().averageCharWidth() * 72,
                           texto_->fontMetrics().lineSpacing() * 14);
    setWindowTitle("Editar " + peticion.clave + (seccion.existe ? QString() : " [NUEVO]"));

    auto* botones = new QDialogButtonBox;
    // The pair of the button group: captions and pictures, and no tips.
    for (QPushButton* boton : {botonAceptar("CmdAceptar"), botonCancelar("CmdCancelar")}) {
        boton->setToolTip({});
        botones->addButton(boton, boton->objectName() == "CmdAceptar" ? QDialogButtonBox::AcceptRole
                                                                      : QDialogButtonBox::RejectRole);
    }
    // The roles given above decide which of these two signals a button raises.
    connect(botones, &QDialogButtonBox::accepted, this, &EditorMemo::aceptar);
    connect(botones, &QDialogButtonBox::rejected, this, &EditorMemo::terminar);
    auto* marco = new QVBoxLayout(this);
    marco->addWidget(texto_, 1);
    marco->addWidget(botones);
}

void EditorMemo::aceptar()
{
    // The result must be in place before terminar ends the form.
    setResultado(escribirSeccion(peticion_.memo, peticion_.clave, texto_->toPlainText()));
    terminar();
}

} // namespace tavorix
