#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

class QWidget;

namespace tavorix {

/// What a box does when the user enters it and when he leaves it. A leave that refuses keeps him there.
struct AlFoco {
    std::function<void()> entrar;
    std::function<bool()> salir;
};

/// Follows the focus within one screen, so that each box's leave runs exactly once a visit: when the focus
/// moves to another part of the screen, or when a button or menu command asks for it, but not when a message
/// box takes the focus for a while.
class Foco : public QObject {
public:
    explicit Foco(QWidget& pantalla);

    /// `caja` and everything inside it count as one box.
    void vigilar(QWidget* caja, AlFoco acciones);

    /// Something more that leaving a watched box does, after what it did already and only when that let go.
    void alSalir(QWidget* caja, std::function<void()> accion);

    /// Puts the focus in the box and enters it, also while the window is not active yet.
    void enfocar(QWidget* caja);

    /// Puts the focus in the box that a refused check names, after `mostrar` has brought it into view, and
    /// enters neither it nor any box the focus passes on the way: what an entry fills in must not answer the
    /// check for the user. Leaving the box runs as usual.
    void senalar(QWidget* caja, const std::function<void()>& mostrar = {});

    /// The user typed in this box: it is the one that will be left next.
    void editando(QWidget* caja);

    /// A button or a tab bar that the user reaches with the mouse only once the box being visited lets him
    /// go: a press that its leave refuses never reaches it, so the box keeps the focus and its page stays.
    /// The same holds for the keys that turn a tab bar's pages, Ctrl+Tab and Ctrl+Shift+Tab.
    void antesDe(QWidget* destino);

    /// Runs the leave of the box being visited, if it has not run yet. False when it refused.
    bool completar();
    /// The same for a screen that is closing: a box the user only passed through, typing nothing, owes it
    /// no check.
    bool completarAlCerrar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* cajaDe(QWidget* widget) const;
    void cambio(QWidget* antes, QWidget* ahora);
    bool salir(QWidget* caja);
    void entrar(QWidget* caja);
    void seguirEn(QWidget* widget);

    QWidget& pantalla_;
    std::map<QWidget*, AlFoco> cajas_;
    QPointer<QWidget> visitada_;
    QPointer<QWidget> tecleada_; ///< the box being visited, once the user has typed in it
    QPointer<QWidget> senalada_; ///< the box that the focus is on its way to without entering it
    QPointer<QWidget> seguida_;  ///< where the user stayed after a leave: his next edit there starts a visit
    bool senalando_ = false;     ///< the focus is being moved by the program: no box is entered
    bool ocupado_ = false;
};

/// Once for the program: a button pressed by its access key takes the focus first, as a click gives it, so that
/// the box being typed in (a grid's cell too) is left before the button acts, on every screen, whether its
/// boxes are checked by a Foco or by their own handlers of the focus leaving them; a box that refuses to be
/// left and takes the focus back keeps the button unpressed. A button that a click does not focus is left
/// alone.
void teclasDeBotonComoClics();

} // namespace tavorix
