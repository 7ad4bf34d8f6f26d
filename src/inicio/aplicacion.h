#pragma once

#include <QApplication>

namespace tavorix {

class Entorno;

/// What a button does on its own timer, the click that a mnemonic shows pressed for a moment and the repeat of
/// a button held down, comes due after the event that started it. Once a modal window has opened over the
/// button's window in the meantime (a box left for the button asked something, another button clicked at once
/// opened a dialog), that click is dropped: a window that a modal one covers takes no click, and the screen
/// under the dialog is not closed while the dialog that its own command opened still stands.
class SinClicsBajoModal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receptor, QEvent* evento) override;
};

/// The program's application object: an error that no screen handled is shown and logged, and the
/// program goes on after the event that raised it.
class Aplicacion : public QApplication {
public:
    Aplicacion(int& argc, char** argv);

    void setEntorno(Entorno* app) { app_ = app; }

    bool notify(QObject* receptor, QEvent* evento) override;

private:
    Entorno* app_ = nullptr;
    SinClicsBajoModal sinClicsBajoModal_;
};

/// Puts the standard dialogs of Qt (files, printing, page set-up) into Spanish, whatever the desktop's
/// language, as the rest of the program. The translator is a child of the application.
bool traducirDialogosEstandar(QCoreApplication& aplicacion);

} // namespace tavorix
