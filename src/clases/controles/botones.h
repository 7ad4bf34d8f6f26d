#pragma once

#include <QString>

class QPushButton;
class QToolButton;
class QWidget;

namespace tavorix {

/// A tool button that shows only a theme icon: its name, and the help that is its tooltip and the name that
/// screen readers say, since it has no text of its own; the hand pointer, as every button has.
QToolButton* botonDeIcono(const QString& nombre, const QString& icono, const QString& ayuda);

/// A button of the library with its caption left of its picture, its tip, and the hand pointer.
QPushButton* botonEstandar(const QString& nombre, const QString& texto, const QString& icono,
                           const QString& ayuda = {});

/// A button of a record list's bar (new, edit, close, view, delete, print): its picture and tip, no caption,
/// and the hand pointer.
QPushButton* botonDeBarra(const QString& nombre, const QString& icono, const QString& ayuda);

/// The accept and cancel buttons that the dialogs share: the same caption, access key, picture, tooltip and
/// hand pointer wherever they stand, under the name by which the screen addresses them. A card's or a dialog's
/// own keys come before the main window's while it has the focus, so Aceptar keeps its A.
QPushButton* botonAceptar(const QString& nombre = QStringLiteral("Cmdaceptar"),
                          const QString& texto = QStringLiteral("&Aceptar"));
QPushButton* botonCancelar(const QString& nombre = QStringLiteral("Cmdcancelar"));
/// The search button: "  Buscar", with B as its key, "Buscar" as tip and status text.
QPushButton* botonBuscar(const QString& nombre);
/// The button that shows a tariff's description: its picture, "Ver descripción" as tip and status text, no
/// caption, and the hand pointer.
QPushButton* botonDescripcion(const QString& nombre = QStringLiteral("Cmdhelp1"));
/// The button that shows some information: its picture, the tip given, "Ver información" as status text, no
/// caption, and the hand pointer.
QPushButton* botonInformacion(const QString& nombre, const QString& ayuda = QStringLiteral("Ver información"));
/// The button that edits a titled section of a memo: its picture, "Editar texto" as tip and status text, no
/// caption, and the hand pointer.
QToolButton* botonEditarTexto(const QString& nombre = QStringLiteral("cmdeditmemo"));

/// Leaves the grid's cell that `enfocado` is typing in, if it is one, with what was typed: a button pressed by
/// its access key takes no focus, and must leave the cell first as a click on it would.
void dejarCeldaDe(QWidget* enfocado);

} // namespace tavorix
