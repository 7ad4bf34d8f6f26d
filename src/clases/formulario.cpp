#include "clases/formulario.h"

#include "clases/ayuda.h"
#include "clases/colocacion.h"
#include "clases/foco.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <utility>

namespace tavorix {
namespace {

/// While it lives, every event meant for the screen or for anything inside it is dropped.
class Silencio : public QObject {
public:
    explicit Silencio(QWidget& pantalla) : pantalla_(pantalla) { qApp->installEventFilter(this); }
    ~Silencio() override { qApp->removeEventFilter(this); }
    Silencio(const Silencio&) = delete;
    Silencio& operator=(const Silencio&) = delete;

protected:
    bool eventFilter(QObject* destino, QEvent*) override
    {
        for (; destino; destino = destino->parent())
            if (destino == &pantalla_)
                return true;
        return false;
    }

private:
    QWidget& pantalla_;
};

/// A list box takes every key that types a character to look for one of its entries, Ctrl+Tab's and
/// Ctrl+Shift+Tab's too: in a frame of pages those keys go on to the pages, as they do from any other box.
class TeclasDePagina : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* destino, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool pasaPagina = (tecla->modifiers() & Qt::ControlModifier) &&
                                !(tecla->modifiers() & Qt::AltModifier) &&
                                (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab);
        auto* lista = qobject_cast<QComboBox*>(destino);
        if (!pasaPagina || !lista || !enUnaPagina(*lista))
            return false;
        // Passed on from the list's parent, as if the list had left the keys alone.
        QKeyEvent copia(QEvent::KeyPress, tecla->key(), tecla->modifiers(), tecla->text(),
                        tecla->isAutoRepeat(), tecla->count());
        QCoreApplication::sendEvent(lista->parentWidget(), &copia);
        return true;
    }

private:
    /// On a page of a frame of pages, and not a grid's cell, whose keys are the grid's own.
    static bool enUnaPagina(const QWidget& lista)
    {
        for (const QWidget* dentro = lista.parentWidget(); dentro && !dentro->isWindow();
             dentro = dentro->parentWidget()) {
            if (qobject_cast<const QAbstractItemView*>(dentro))
                return false;
            if (qobject_cast<const QTabWidget*>(dentro))
                return true;
        }
        return false;
    }
};

} // namespace

Formulario::Formulario(Contexto& app, QWidget* parent) : QDialog(parent), app(app)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    static const bool teclasDePagina = [] {
        qApp->installEventFilter(new TeclasDePagina(qApp));
        return true;
    }();
    (void)teclasDePagina;
    teclasDeBotonComoClics();
}

Formulario::~Formulario()
{
    // A screen may be destroyed while it is shown, as the program does with those still open when it ends.
    // By now the members of the screen itself are gone, so nothing that it set up may run while it goes out
    // of sight: no signal of its parts (an editor that commits, a box that is left), nothing that follows
    // the focus, no event.
    for (QObject* parte : findChildren<QObject*>()) {
        parte->blockSignals(true);
        QObject::disconnect(qApp, nullptr, parte, nullptr);
    }
    blockSignals(true);
    if (isVisible()) {
        const Silencio silencio(*this);
        hide();
    }
}

bool cerrarAbierta(Contexto& app, const QString& nombre)
{
    for (const QPointer<Formulario>& abierta : std::vector(app.abiertas.begin(), app.abiertas.end()))
        if (abierta && abierta->objectName().startsWith(nombre, Qt::CaseInsensitive)) {
            abierta->terminar();
            return true;
        }
    return false;
}

void Formulario::cerrarGuardando()
{
    if (puedeGuardar() && !guardar())
        return;
    if (puedeCerrar())
        terminar();
}

void Formulario::terminar()
{
    terminando_ = true;
    done(QDialog::Accepted);
    terminando_ = false;
}

void Formulario::quitarCajaDeCierre()
{
    if (std::exchange(sinCajaDeCierre_, true))
        return;
    // Without the customising hint the frame draws its usual buttons whatever else the flags say.
    const auto sinCierre = [](Qt::WindowFlags flags) {
        if (!flags.testFlag(Qt::CustomizeWindowHint))
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        return flags & ~Qt::WindowCloseButtonHint;
    };
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The main window's frame draws its close button for as long as it has a window menu.
        marco->setWindowFlags(sinCierre(marco->windowFlags()) & ~Qt::WindowSystemMenuHint);
    } else if (isWindow()) {
        // Told to the window as it stands: setting the flags anew would hide it, and end the wait of a caller.
        overrideWindowFlags(sinCierre(windowFlags()));
        if (QWindow* ventana = windowHandle())
            ventana->setFlags(windowFlags());
    }
}

void Formulario::closeEvent(QCloseEvent* event)
{
    // Asked by the close box, or by the frame's, that is no longer there: the window manager may still offer
    // it, as it does to a window of its own that never asked for one.
    const bool sinCajaPedida = event->spontaneous() && isWindow() &&
                               windowFlags().testFlag(Qt::CustomizeWindowHint) &&
                               !windowFlags().testFlag(Qt::WindowCloseButtonHint);
    if ((sinCajaDeCierre_ || sinCajaPedida) && isVisible()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Formulario::reject()
{
    dejarCeldaEnCurso();
    if (puedeCerrar())
        terminar();
}

void Formulario::dejarCeldaEnCurso()
{
    // The close box takes no focus: a grid's cell being typed in still holds what the user typed, and the grid
    // puts it into its row only once the cell is left, as it is here, so that the screen sees it as a change.
    QWidget* enfocado = QApplication::focusWidget();
    if (!enfocado || !isAncestorOf(enfocado))
        return;
    for (QWidget* w = enfocado->parentWidget(); w && w != this; w = w->parentWidget())
        if (auto* rejilla = qobject_cast<QAbstractItemView*>(w)) {
            rejilla->setFocus();
            return;
        }
}

void Formulario::aceptarConIntro(QPushButton* boton)
{
    intro_ = boton;
    boton->setDefault(true);
}

void Formulario::apartarseMientras(const std::function<void()>& accion)
{
    const bool ocultar = windowModality() == Qt::NonModal && isVisible();
    if (ocultar)
        fueraDeVista(true);
    accion();
    if (ocultar)
        fueraDeVista(false);
}

void Formulario::fueraDeVista(bool fuera)
{
    auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!marco) {
        setVisible(!fuera);
        return;
    }
    marco->setVisible(!fuera);
    if (!fuera && marco->mdiArea())
        marco->mdiArea()->setActiveSubWindow(marco);
}

bool Formulario::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip && isWindow() && parentWidget())
        return QCoreApplication::sendEvent(parentWidget(), event);
    return QDialog::event(event);
}

void Formulario::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (mostrado_)
        return;
    mostrado_ = true;
    // A button box makes its first button the default as it is shown; only the screen's own Enter button
    // looks like one, since no other takes Enter.
    for (QPushButton* boton : findChildren<QPushButton*>())
        if (boton != intro_ && boton->isDefault())
            boton->setDefault(false);
    // A modal screen, a window of its own over the main window, is placed wholly inside the screen's work
    // area, as is a modeless one that stands beside it; the others are placed by the main window that holds
    // them. One shown maximised stays so.
    if (isWindow() && (windowModality() != Qt::NonModal || ventanaPropia_) && !cerrarAlAbrir_ && !isMaximized())
        colocarSobre(*this, parentWidget());
    if (cerrarAlAbrir_) {
        QTimer::singleShot(0, this, &Formulario::terminar);
        return;
    }
    alMostrar();
    // The keyboard starts in the screen: where the screen put it, else on the first control the Tab key
    // reaches, never left behind in the toolbar or the screen the user came from.
    if (!isAncestorOf(focusWidget()))
        focusNextChild();
}

void Formulario::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isWindow())
        return;
    if (!isActiveWindow()) {
        trasDialogo_ = esDialogoDeApoyo(QApplication::activeWindow());
        trasPantalla_ = esPantallaModal(QApplication::activeWindow());
    } else if (!std::exchange(trasDialogo_, false))
        activada(std::exchange(trasPantalla_, false));
}

bool esDialogoDeApoyo(const QWidget* ventana)
{
    return qobject_cast<const QDialog*>(ventana) && !qobject_cast<const Formulario*>(ventana);
}

bool esPantallaModal(const QWidget* ventana)
{
    return qobject_cast<const Formulario*>(ventana) && ventana->windowModality() != Qt::NonModal;
}

void Formulario::activada(bool trasPantalla)
{
    if (!mostrado_ || cerrarAlAbrir_ || terminando_)
        return;
    deVueltaDePantalla_ = trasPantalla;
    alActivarse();
    deVueltaDePantalla_ = false;
}

void Formulario::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        verAyuda(app, ayuda_);
        return;
    }
    // What reaches here is an Enter that the box itself did not want: a memo or a grid keeps its own.
    const bool intro = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (intro && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A button the Tab key reached is pressed, a picture button too; a tick box is a box, and Enter moves
        // on.
        QAbstractButton* boton = qobject_cast<QPushButton*>(focusWidget());
        if (!boton)
            boton = qobject_cast<QToolButton*>(focusWidget());
        if (!boton && intro_ && intro_->isVisible())
            boton = intro_;
        if (boton) {
            if (boton->isEnabled())
                boton->click();
        } else
            focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tavorix
