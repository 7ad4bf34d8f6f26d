#include "support/pantallas/pantallas.h"

#include "inicio/pantallas.h"

#include <QApplication>
#include <QTest>

namespace tavorix::test {

ConPantallas::ConPantallas()
{
    instalar(app, carpeta.path());
    cargarMuestra(app);
    registrarPantallas(registro);
}

void ConPantallas::mostrar(Formulario* formulario)
{
    if (!formulario)
        return;
    formulario->show();
    formulario->activateWindow();
    QApplication::setActiveWindow(formulario);
    QApplication::processEvents();
}

namespace {

QWidget* destino()
{
    QWidget* widget = QApplication::focusWidget();
    return widget ? widget : QApplication::activeWindow();
}

} // namespace

void teclear(const QString& texto)
{
    // QTest::keyClicks cannot type ñ or €: each character goes as the text of its own key event.
    for (const QChar letra : texto) {
        QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, letra);
        QKeyEvent soltada(QEvent::KeyRelease, 0, Qt::NoModifier, letra);
        QApplication::sendEvent(destino(), &pulsada);
        QApplication::sendEvent(destino(), &soltada);
    }
    QApplication::processEvents();
}

void pulsar(Qt::Key tecla, Qt::KeyboardModifiers modificadores)
{
    QTest::keyClick(destino(), tecla, modificadores);
    QApplication::processEvents();
}

void clic(QAbstractButton* boton)
{
    QTest::mouseClick(boton, Qt::LeftButton);
    QApplication::processEvents();
}

QString enfocado()
{
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            return widget->objectName();
    return {};
}

} // namespace tavorix::test
