#pragma once

#include <QString>

class QPushButton;
class QToolButton;

namespace tavorix {

/// A tool button that shows only a theme icon: its name, and the help that is its tooltip and the name that
/// screen readers say, since it has no text of its own.
QToolButton* botonDeIcono(const QString& nombre, const QString& icono, const QString& ayuda);

/// The accept and cancel buttons that the dialogs share: the same caption, access key, picture and tooltip
/// wherever they stand, under the name by which the screen addresses them.
QPushButton* botonAceptar(const QString& nombre = "cmdaceptar");
QPushButton* botonCancelar(const QString& nombre = "cmdcancelar");

} // namespace tavorix
