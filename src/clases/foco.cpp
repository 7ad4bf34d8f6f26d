#include "clases/foco.h"

#include "clases/controles/botones.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace tavorix {

namespace {

/// Pressed by its access key, a button takes no focus, so the box being visited would not be left before it
/// acts. A button that a click gives the focus leaves it first, as the click would: a cell being typed into is
/// closed with what was typed, and a leave that refuses keeps the user in the box and the button unpressed.
class TeclaDeBoton : public QObject {
public:
    TeclaDeBoton(Foco& foco, QWidget& pantalla) : QObject(&foco), foco_(foco), pantalla_(pantalla) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(evento)->isAmbiguous())
            return false;
        auto* boton = qobject_cast<QAbstractButton*>(objeto);
        QWidget* enfocado = QApplication::focusWidget();
        if (!boton || !boton->isEnabled() || !(boton->focusPolicy() & Qt::ClickFocus) ||
            !pantalla_.isAncestorOf(boton) || !enfocado || !pantalla_.isAncestorOf(enfocado))
            return false;
        dejarCeldaDe(enfocado);
        return !foco_.completar();
    }

private:
    Foco& foco_;
    QWidget& pantalla_;
};

/// A button pressed by its access key takes the focus as a click gives it; see teclasDeBotonComoClics.
class TeclaComoClic : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(evento)->isAmbiguous())
            return false;
        auto* boton = qobject_cast<QAbstractButton*>(objeto);
        QWidget* enfocado = QApplication::focusWidget();
        if (!boton || !boton->isEnabled() || !(boton->focusPolicy() & Qt::ClickFocus) || !enfocado ||
            enfocado == boton || enfocado->window() != boton->window())
            return false;
        const QPointer<QWidget> dejado = enfocado;
        boton->setFocus(Qt::ShortcutFocusReason);
        // What leaving the box did may have sent the focus on; only when it is back in the box was it refused.
        return dejado && QApplication::focusWidget() == dejado;
    }
};

} // namespace

void teclasDeBotonComoClics()
{
    static const bool instaladas = [] {
        qApp->installEventFilter(new TeclaComoClic(qApp));
        return true;
    }();
    (void)instaladas;
}

Foco::Foco(QWidget& pantalla) : QObject(&pantalla), pantalla_(pantalla)
{
    connect(qApp, &QApplication::focusChanged, this, &Foco::cambio);
    qApp->installEventFilter(new TeclaDeBoton(*this, pantalla));
}

void Foco::vigilar(QWidget* caja, AlFoco acciones)
{
    cajas_[caja] = std::move(acciones);
    connect(caja, &QObject::destroyed, this, [this, caja] { cajas_.erase(caja); });
}

void Foco::alSalir(QWidget* caja, std::function<void()> accion)
{
    if (!cajas_.contains(caja))
        vigilar(caja, {});
    AlFoco& acciones = cajas_[caja];
    acciones.salir = [antes = std::move(acciones.salir), accion = std::move(accion)] {
        if (antes && !antes())
            return false;
        accion();
        return true;
    };
}

void Foco::editando(QWidget* caja)
{
    if (ocupado_)
        return;
    // A day picked with a box's calendar while the user is elsewhere does not take him into the box: the rule
    // of its leaving waits until he is in it and leaves it.
    if (caja->property("desdeCalendario").toBool() && cajaDe(QApplication::focusWidget()) != cajaDe(caja))
        return;
    tecleada_ = visitada_ = cajaDe(caja);
}

void Foco::enfocar(QWidget* caja)
{
    caja->setFocus();
    QWidget* visitada = cajaDe(caja);
    if (ocupado_)
        return;
    // Being put in the box starts a new visit, also in the box the user was in.
    if (visitada_ && visitada_ != visitada && !salir(visitada_))
        return;
    visitada_ = visitada;
    entrar(visitada);
}

void Foco::senalar(QWidget* caja, const std::function<void()>& mostrar)
{
    senalada_ = cajaDe(caja);
    {
        const QScopedValueRollback callado(senalando_, true);
        if (mostrar)
            mostrar();
        caja->setFocus();
    }
    // Already in it, the visit goes on; in a window not active yet, the focus arrives with the activation.
    if (senalada_ && senalada_ == visitada_)
        senalada_ = nullptr;
}

void Foco::entrar(QWidget* caja)
{
    if (senalando_)
        return;
    const bool senalada = caja && caja == senalada_;
    senalada_ = nullptr;
    if (caja && !senalada && cajas_[caja].entrar)
        cajas_[caja].entrar();
}

void Foco::antesDe(QWidget* destino)
{
    destino->installEventFilter(this);
    // The keys that turn the pages reach the tab widget from the box being typed in: they wait for it too.
    if (auto* barra = qobject_cast<QTabBar*>(destino))
        if (auto* paginas = qobject_cast<QTabWidget*>(barra->parentWidget()))
            paginas->installEventFilter(this);
}

namespace {

/// A key that changes what a box holds, as against one that only moves within it or away from it.
bool edita(const QKeyEvent& tecla)
{
    if (tecla.matches(QKeySequence::Paste) || tecla.matches(QKeySequence::Cut))
        return true;
    if (tecla.key() == Qt::Key_Backspace || tecla.key() == Qt::Key_Delete)
        return true;
    return !tecla.text().isEmpty() && tecla.text().front().isPrint();
}

bool pasaDePagina(const QKeyEvent& tecla)
{
    if (!(tecla.modifiers() & Qt::ControlModifier))
        return false;
    switch (tecla.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return true;
    default: return false;
    }
}

} // namespace

bool Foco::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == seguida_) {
        // A message box or a menu over the window takes the focus for a while: the user comes back to go on.
        if (evento->type() == QEvent::FocusOut) {
            const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
            if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
                seguirEn(nullptr);
        } else if (evento->type() == QEvent::KeyPress && edita(*static_cast<QKeyEvent*>(evento)) && !ocupado_ &&
                   !visitada_)
            tecleada_ = visitada_ = cajaDe(seguida_);
        return QObject::eventFilter(objeto, evento);
    }
    // Of the tab widget, only its keys: the presses that reach it are the pages' own, passed on.
    if (qobject_cast<QTabWidget*>(objeto))
        return evento->type() == QEvent::KeyPress && pasaDePagina(*static_cast<QKeyEvent*>(evento)) &&
               !completar();
    if ((evento->type() != QEvent::MouseButtonPress && evento->type() != QEvent::MouseButtonDblClick) ||
        static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton)
        return QObject::eventFilter(objeto, evento);
    auto* destino = static_cast<QWidget*>(objeto);
    // A press that gives the focus has let the box be left already: refused, the focus went back to the box.
    // The window's own focus is asked, which the press gave also while another window was still the active one.
    if ((destino->focusPolicy() & Qt::ClickFocus) && evento->spontaneous())
        return destino->window()->focusWidget() != destino;
    return !completar();
}

bool Foco::completar()
{
    if (ocupado_ || !visitada_)
        return true;
    return salir(visitada_);
}

bool Foco::completarAlCerrar()
{
    return !visitada_ || tecleada_ != visitada_ || completar();
}

QWidget* Foco::cajaDe(QWidget* widget) const
{
    for (; widget && widget != &pantalla_; widget = widget->parentWidget())
        if (cajas_.contains(widget))
            return widget;
    return nullptr;
}

void Foco::cambio(QWidget*, QWidget* ahora)
{
    // A message box or another window takes the focus for a while: the visit goes on.
    if (ocupado_ || !ahora || !pantalla_.isAncestorOf(ahora))
        return;
    QWidget* caja = cajaDe(ahora);
    if (caja == visitada_)
        return;
    if (visitada_) {
        salir(visitada_);
        return;
    }
    visitada_ = caja;
    entrar(caja);
}

bool Foco::salir(QWidget* caja)
{
    ocupado_ = true;
    visitada_ = nullptr;
    const auto acciones = cajas_.find(caja);
    const bool aceptada = acciones == cajas_.end() || !acciones->second.salir || acciones->second.salir();
    if (!aceptada)
        caja->setFocus();
    else if (tecleada_ == caja)
        tecleada_ = nullptr;
    ocupado_ = false;

    // A refused leave keeps the visit going. An accepted one that leaves the user in the box ends it: he may
    // go on typing there, which starts another.
    QWidget* ahora = cajaDe(QApplication::focusWidget());
    if (ahora == caja) {
        if (!aceptada)
            visitada_ = caja;
        else
            seguirEn(QApplication::focusWidget());
        return aceptada;
    }
    visitada_ = ahora;
    entrar(ahora);
    return aceptada;
}

void Foco::seguirEn(QWidget* widget)
{
    if (seguida_)
        seguida_->removeEventFilter(this);
    seguida_ = widget;
    if (widget)
        widget->installEventFilter(this);
}

} // namespace tavorix
