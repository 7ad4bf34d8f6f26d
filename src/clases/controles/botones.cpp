#include "clases/controles/botones.h"

#include <QIcon>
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

} // namespace tavorix
