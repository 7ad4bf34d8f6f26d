#include "forms/shell/camlogin.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/utiles/acceso.h"
#include "prgs/utiles/claves.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix {

Camlogin::Camlogin(Contexto& app, const QString& usuario)
    : Formulario(app),
      id_((usuario.trimmed().isEmpty() ? app.usuario.id : usuario).trimmed().toUpper()),
      anterior_(new QLineEdit),
      nueva_(new QLineEdit),
      confirmar_(new QLineEdit)
{
    setObjectName("Cambiar_Password");
    setWindowTitle("Cambiar contraseña");
    // No close box and no window menu: the dialog is left by its own two buttons, or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAyuda("Cambiar Contraseña");
    if (const std::optional<Record> fila = acceso::cuenta(app.db, id_))
        huella_ = QString((*fila)[users.password]).trimmed();

    auto* nombre = new QLineEdit(id_);
    nombre->setObjectName("txtUserName");
    nombre->setReadOnly(true);
    anterior_->setObjectName("txtOldPassword");
    nueva_->setObjectName("txtNewPassword");
    confirmar_->setObjectName("txtConfirm");
    for (QLineEdit* caja : {anterior_, nueva_, confirmar_})
        comoClave(caja);
    for (QLineEdit* caja : {nueva_, confirmar_}) {
        caja->setEnabled(false);
        enMayusculas(caja);
        seleccionarSiempreAlEntrar(caja);
        foco_.vigilar(caja, {.salir = [this, caja] { return largaBastante(caja); }});
    }
    connect(anterior_, &QLineEdit::textChanged, this, &Camlogin::alEscribirAnterior);

    auto* campos = new QFormLayout;
    campos->addRow("Nombre de usuario", nombre);
    campos->addRow("Contraseña anterior", anterior_);
    campos->addRow("Nueva contraseña", nueva_);
    campos->addRow("Confirmar nueva contraseña", confirmar_);
    auto* botones = new QDialogButtonBox;
    QPushButton* aceptar = botonAceptar("cmdOK");
    QPushButton* cancelar = botonCancelar("cmdCancel");
    botones->addButton(aceptar, QDialogButtonBox::AcceptRole);
    botones->addButton(cancelar, QDialogButtonBox::RejectRole);
    connect(aceptar, &QPushButton::clicked, this, &Camlogin::aceptar);
    // Aceptar leaves the box the user is in: a new password it refuses there is not accepted under it.
    foco_.antesDe(aceptar);
    connect(cancelar, &QPushButton::clicked, this, &Formulario::terminar);
    auto* llaves = new QLabel;
    llaves->setObjectName("imagen");
    llaves->setPixmap(QIcon::fromTheme("dialog-password").pixmap(48));
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(llaves, 0, Qt::AlignTop);
    arriba->addLayout(campos, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(arriba);
    layout->addWidget(botones);
    setMinimumWidth(380);
}

void Camlogin::alMostrar()
{
    // The user id above is only shown: the keys go where the user starts, the old password.
    anterior_->setFocus();
}

void Camlogin::alEscribirAnterior()
{
    // The stored hash is checked, not a password worked back from it: none can be.
    const bool probada = !huella_.isEmpty() && claveCorrecta(huella_, anterior_->text().trimmed());
    nueva_->setEnabled(probada);
    confirmar_->setEnabled(probada);
}

bool Camlogin::largaBastante(QLineEdit* caja)
{
    if (!caja->isEnabled() || caja->text().trimmed().size() >= acceso::minimo || caja->text().isEmpty())
        return true;
    app.dialogos.mostrar(
        {"La contraseña debe tener un mínimo de 6 de caracteres", "CONTRASEÑA", Icono::Pregunta});
    caja->clear();
    caja->setFocus();
    return false;
}

void Camlogin::aceptar()
{
    // Pressed by its key the focus stays in the box, which is left all the same.
    if (!foco_.completar())
        return;
    if (!nueva_->isEnabled()) {
        if (app.dialogos.preguntar("Todavía no ha introducido la contraseña anterior. ¿Desea continuar?",
                                   "Cambio de contraseña")) {
            anterior_->clear();
            anterior_->setFocus();
        } else {
            terminar();
        }
        return;
    }
    if (nueva_->text().trimmed().isEmpty()) {
        app.dialogos.aviso("La nueva contraseña no puede estar vacía.", "Cambio de contraseña");
        nueva_->setFocus();
        return;
    }
    if (!largaBastante(nueva_))
        return;
    // Compared as it is stored: without the surrounding blanks, in capitals.
    if (confirmar_->text().trimmed().toUpper() != nueva_->text().trimmed().toUpper()) {
        app.dialogos.aviso("No se puede confirmar la nueva contraseña. Inténtelo de nuevo.",
                           "Cambio de contraseña");
        confirmar_->clear();
        confirmar_->setFocus();
        return;
    }
    if (Status cambiada = acceso::cambiarClave(app, id_, confirmar_->text()); !cambiada) {
        app.dialogos.error("No se ha podido guardar la nueva contraseña:\n" + cambiada.error().message,
                           "Cambio de contraseña");
        return;
    }
    if (app.usuario.id == id_)
        app.usuario._user_fecha = app.hoy();
    terminar();
}

} // namespace tavorix
