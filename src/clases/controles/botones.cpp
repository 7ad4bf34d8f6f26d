/*
 * Builds the buttons that the screens share, so that the same action has the same icon, tip and
 * pointer everywhere. The specific builders start from botonEstandar or botonDeIcono and change
 * only what sets them apart. Every button is returned without a parent, so the caller must put it
 * in a layout or give it an owner, and must connect it.
 */
#include "clases/controles/botones.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

namespace tavorix {

// Climbs from the focused widget to the nearest item view and gives it the focus, which takes it
// away from an editor open in a cell. The climb stops at the window, so a grid outside it is not
// touched; a null widget does nothing.
void dejarCeldaDe(QWidget* enfocado)
{
    for (QWidget* w = enfocado ? enfocado->parentWidget() : nullptr; w && !w->isWindow(); w = w->parentWidget())
        if (auto* rejilla = qobject_cast<QAbstractItemView*>(w)) {
            rejilla->setFocus();
            return;
        }
}

QToolButton* botonDeIcono(const QString& nombre, const QString& icono, const QString& ayuda)
{
    auto* boton = new QToolButton;
    boton->setObjectName(nombre);
    boton->setIcon(QIcon::fromTheme(icono));
    boton->setToolTip(ayuda);
    // The button shows no text, so a screen reader needs the tip as its name.
    boton->setAccessibleName(ayuda);
    boton->setCursor(Qt::PointingHandCursor);
    return boton;
}

QPushButton* botonEstandar(const QString& nombre, const QString& texto, const QString& icono,
                           const QString& ayuda)
{
    auto* boton = new QPushButton(QIcon::fromTheme(icono), texto);
    boton->setObjectName(nombre);
    boton->setToolTip(ayuda);
    boton->setCursor(Qt::PointingHandCursor);
    return boton;
}

QPushButton* botonDeBarra(const QString& nombre, const QString& icono, const QString& ayuda)
{
    QPushButton* boton = botonEstandar(nombre, {}, icono, ayuda);
    boton->setAccessibleName(ayuda);
    // Push buttons in a dialog are auto-default, so Enter could press one that has the focus; this
    // one leaves Enter to the dialog's default button.
    boton->setAutoDefault(false);
    return boton;
}

// The caption is the caller's, but the tip remains "Aceptar" whatever it says.
QPushButton* botonAceptar(const QString& nombre, const QString& texto)
{
    return botonEstandar(nombre, texto, "dialog-ok", "Aceptar");
}

QPushButton* botonCancelar(const QString& nombre)
{
    QPushButton* boton = botonEstandar(nombre, "&Cancelar", "dialog-cancel", "Cancelar");
    // What was typed is about to be dropped: a click leaves the focus in the box, so that the box is not left
    // and its check does not speak of a value that nobody will keep. The keyboard still reaches the button.
    boton->setFocusPolicy(Qt::TabFocus);
    return boton;
}

QPushButton* botonBuscar(const QString& nombre)
{
    QPushButton* boton = botonEstandar(nombre, QStringLiteral("  &Buscar"), "edit-find", "Buscar");
    boton->setStatusTip("Buscar");
    return boton;
}

QPushButton* botonDescripcion(const QString& nombre)
{
    QPushButton* boton = botonEstandar(nombre, {}, "help-about", "Ver descripción");
    boton->setStatusTip("Ver descripción");
    boton->setAccessibleName("Ver descripción");
    return boton;
}

// The caller's help text serves as both tip and accessible name, while the status bar shows a
// fixed phrase.
QPushButton* botonInformacion(const QString& nombre, const QString& ayuda)
{
    QPushButton* boton = botonEstandar(nombre, {}, "dialog-information", ayuda);
    boton->setStatusTip("Ver información");
    boton->setAccessibleName(ayuda);
    return boton;
}

QToolButton* botonEditarTexto(const QString& nombre)
{
    QToolButton* boton = botonDeIcono(nombre, "document-edit", "Editar texto");
    boton->setStatusTip("Editar texto");
    return boton;
}

} // namespace tavorix
