#pragma once

#include "clases/contexto.h"
#include "clases/pantalla.h"

#include <QDialog>
#include <QPointer>

#include <any>
#include <functional>

class QPushButton;

namespace tavorix {

/// A screen. Modal screens make their caller wait; modeless ones live in the main window. The close box and
/// Escape ask puedeCerrar() first, so a screen with unsaved work can keep itself open.
///
/// Enter moves on to the next box, as Tab does, and presses a button that has the focus. Only a screen that
/// names its button with aceptarConIntro() takes Enter as that button's click; a half-typed form is never
/// stored because Enter was pressed in one of its boxes.
class Formulario : public QDialog {
    Q_OBJECT

public:
    explicit Formulario(Contexto& app, QWidget* parent = nullptr);
    ~Formulario() override;

    Contexto& app;

    /// The page of help that F1 opens.
    const QString& ayuda() const { return ayuda_; }

    /// What the screen hands back to its caller. Empty until it has something to say.
    const std::any& resultado() const { return resultado_; }

    /// True once the screen has decided to close before the user could act, as a card for a missing code.
    bool cerradoAlAbrir() const { return cerrarAlAbrir_; }

    /// Runs the edits of the box that has the focus as though the user had left it, once. Menu commands
    /// call it before they act, since they take no focus themselves.
    virtual bool completarEdicion() { return true; }

    /// The menu's commands on the active screen. A screen that lacks one leaves it disabled.
    ///
    /// They are meant for the screens that hold documents: cards, browse forms, lists and the year's books.
    /// Cerrar closes one of those, and Guardar or Imprimir on one with nothing to store or print does nothing;
    /// any other screen is told it holds none, for all three.
    virtual bool conDocumento() const { return false; }
    virtual bool puedeImprimir() const { return false; }
    virtual void imprimir() {}
    virtual bool puedeGuardar() const { return false; }
    virtual bool guardar() { return false; }
    /// Cerrar: stores what the screen holds, as its own way out does, and closes it; a refused save keeps it.
    virtual void cerrarGuardando();

    /// A modeless screen that stands beside the main window, as a window of its own, rather than inside it.
    bool ventanaPropia() const { return ventanaPropia_; }

    /// A screen inside the main window that opens at the top left corner of its area, rather than centred.
    bool enEsquina() const { return enEsquina_; }

    /// Whether it may close now. It may ask the user; the default asks nothing.
    virtual bool puedeCerrar() { return true; }

    /// Enter, wherever the focus is but on another button, clicks `boton`: for the few screens whose
    /// default button is their whole purpose (a picker, a login).
    void aceptarConIntro(QPushButton* boton);

    /// Closes it with the result it holds, asking nothing.
    void terminar();

    /// Takes the close box away for the rest of its life, from its own window or from the frame that hosts it
    /// in the main window: it closes through its own buttons from then on.
    void quitarCajaDeCierre();
    bool conCajaDeCierre() const { return !sinCajaDeCierre_; }

    /// Said each time it becomes the screen worked in: by its own window, or by the window that hosts it when
    /// the user comes back to it there; `trasPantalla` when what closes is a screen it waited for.
    void activada(bool trasPantalla = false);
    /// Runs as soon as a screen that this one waited for (a picker, a calculator, a card) has closed, before
    /// the step that opened it goes on: what coming back does here, the step may then change.
    virtual void alVolverDePantalla() {}

    void reject() override;

protected:
    void setAyuda(const QString& tema) { ayuda_ = tema; }
    void setResultado(std::any resultado) { resultado_ = std::move(resultado); }
    void cerrarAlAbrir() { cerrarAlAbrir_ = true; }
    void setVentanaPropia() { ventanaPropia_ = true; }
    void setEnEsquina() { enEsquina_ = true; }

    /// Runs `accion`, which opens another screen, with this one out of the way. A screen its caller waits for
    /// stays on screen under the other: hiding it would end the wait, and it would be gone, with whatever was
    /// typed in it, when the other closes.
    void apartarseMientras(const std::function<void()>& accion);

    /// Takes the screen out of sight, or brings it back. One inside the main window goes with the frame that
    /// hosts it, which would otherwise stay on the desk, empty, and comes back as the screen worked in.
    void fueraDeVista(bool fuera);

    /// The status texts of a screen in a window of its own go to the window it was opened over, so that the
    /// main window's status bar shows them as it does for the screens inside it.
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    /// F1 opens the screen's page of help, wherever the focus is inside it; Enter moves on or accepts.
    void keyPressEvent(QKeyEvent* event) override;

    /// Runs once, when it is first shown: the place to put the focus where the user starts.
    virtual void alMostrar() {}
    /// Runs each time the window becomes the active one, as on coming back from a dialog it opened. The focus
    /// put here wins over the one the window had when it was left.
    virtual void alActivarse() {}
    /// While `alActivarse` runs: whether the user comes back from a screen that this one waited for (a picker,
    /// a card) rather than from another window; the step that opened it then goes on from there.
    bool deVueltaDePantalla() const { return deVueltaDePantalla_; }
    void changeEvent(QEvent* event) override;

private:
    /// Puts what a grid's cell being typed in holds into its row, as leaving the cell does.
    void dejarCeldaEnCurso();
    QString ayuda_;
    QPointer<QPushButton> intro_;
    std::any resultado_;
    bool cerrarAlAbrir_ = false;
    bool ventanaPropia_ = false;
    bool enEsquina_ = false;
    bool mostrado_ = false;
    bool terminando_ = false;
    bool sinCajaDeCierre_ = false;
    bool trasDialogo_ = false;  ///< left for a message or a file dialog, whose closing brings nobody back
    bool trasPantalla_ = false; ///< left for a modal screen
    bool deVueltaDePantalla_ = false;
};

/// Whether the window that has taken the activation is a modal screen, which the one left waits for.
bool esPantallaModal(const QWidget* ventana);

/// Whether the window that has taken the activation is one of the small dialogs a screen asks through (a
/// message, a file or a colour to choose, a progress bar) rather than a screen or another program: coming back
/// from one is not coming back to the screen.
bool esDialogoDeApoyo(const QWidget* ventana);

/// Closes, asking nothing, the first open screen whose name begins with `nombre` (letter case ignored), as the
/// card of a document that is about to be removed. False when none is open.
bool cerrarAbierta(Contexto& app, const QString& nombre);

} // namespace tavorix
