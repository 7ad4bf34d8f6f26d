#pragma once

#include <QString>

class QToolButton;

namespace tavorix {

/// A tool button that shows only a theme icon: its name, and the help that is its tooltip and the name that
/// screen readers say, since it has no text of its own.
QToolButton* botonDeIcono(const QString& nombre, const QString& icono, const QString& ayuda);

} // namespace tavorix
