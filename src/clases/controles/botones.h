#pragma once

#include <QString>

class QPushButton;
class QToolButton;

namespace tavorix {

/// A tool button that shows only a theme icon: its name, and the help that is its tooltip and the name that
/// screen readers say, since it has no text of its own.
QToolButton* botonDeIcono(const QString& nombre, const QString& icono, const QString& ayuda);

/// The framework's Aceptar and Cancelar, named `Cmdaceptar` and `Cmdcancelar`, with their pictures and their
/// tips. Aceptar keeps P as its access key, since Alt+A belongs to the main window's menu bar, unless the
/// screen gives another caption.
QPushButton* botonAceptar(const QString& texto = QStringLiteral("Ace&ptar"));
QPushButton* botonCancelar();

} // namespace tavorix
