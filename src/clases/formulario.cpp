#include "clases/formulario.h"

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

} // namespace tavorix
