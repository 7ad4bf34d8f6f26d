#include "clases/formulario.h"

#include "clases/ayuda.h"

#include <QKeyEvent>
#include <QTimer>

namespace tavorix {

Formulario::Formulario(Contexto& app, QWidget* parent) : QDialog(parent), app(app)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void Formulario::terminar()
{
    terminando_ = true;
    done(QDialog::Accepted);
    terminando_ = false;
}

void Formulario::reject()
{
    if (puedeCerrar())
        terminar();
}

void Formulario::apartarseMientras(const std::function<void()>& accion)
{
    const bool ocultar = windowModality() == Qt::NonModal && isVisible();
    if (ocultar)
        hide();
    accion();
    if (ocultar)
        show();
}

void Formulario::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (mostrado_)
        return;
    mostrado_ = true;
    if (cerrarAlAbrir_)
        QTimer::singleShot(0, this, &Formulario::terminar);
    else
        alMostrar();
}

void Formulario::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && mostrado_ && !cerrarAlAbrir_)
        alActivarse();
}

void Formulario::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        verAyuda(app, ayuda_);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tavorix
