#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace tavorix::test::conformidad {

/// How the window under test came to be shown, which decides its modality and the buttons of its title bar.
enum class Como {
    Desconocido, ///< opened by the test alone: no menu entry or screen is known to open it
    Modal,       ///< a window of its own that its caller waits for
    Alojada,     ///< inside the main window
    Propia,      ///< a modeless window of its own, beside the main window
};

/// What a property reads, or why it could not be read.
struct Lectura {
    QString valor;
    QString error;
};

Lectura deVentana(QWidget& ventana, Como como, const QString& propiedad);

/// Reads a control's property as the user meets it. `acepta` and `longitud` on a many-line box type into it.
Lectura deControl(QWidget& ventana, QWidget& control, const QString& propiedad, const QStringList& valores);

/// The control of that objectName in the window (not in a window it opened); a name written in other case
/// is found when it is the only one so written. Null when there is none.
QWidget* buscar(QWidget& ventana, const QString& nombre);

/// Makes the page that holds the control the current one of each page set above it, clicking its tab as a
/// user would.
void traerAlFrente(QWidget& ventana, QWidget& control);

/// Clicks the control with the mouse where a user would: a button on its face, a box inside it.
void clicar(QWidget& control);

/// The box inside a control that takes the typing: itself, or the line of a date or an editable list.
QWidget* caja(QWidget& control);

} // namespace tavorix::test::conformidad
