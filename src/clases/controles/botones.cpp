#include "clases/controles/botones.h"

#include <QIcon>
#include <QPushButton>
#include <QToolButton>

namespace tavorix {

QToolButton* botonDeIcono(const QString& nombre, const QString& icono, const QString& ayuda)
{
    auto* boton = new QToolButton;
    boton->setObjectName(nombre);
    boton->setIcon(QIcon::fromTheme(icono));
    boton->setToolTip(ayuda);
    boton->setAccessibleName(ayuda);
    return boton;
}

QPushButton* botonAceptar(const QString& texto)
{
    auto* boton = new QPushButton(QIcon::fromTheme("dialog-ok"), texto);
    boton->setObjectName("Cmdaceptar");
    boton->setToolTip("Aceptar");
    return boton;
}

QPushButton* botonCancelar()
{
    auto* boton = new QPushButton(QIcon::fromTheme("dialog-cancel"), "&Cancelar");
    boton->setObjectName("Cmdcancelar");
    boton->setToolTip("Cancelar");
    return boton;
}

} // namespace tavorix
