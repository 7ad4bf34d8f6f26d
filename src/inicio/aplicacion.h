#pragma once

#include <QApplication>

namespace tavorix {

class Entorno;

/// The program's application object: an error that no screen handled is shown and logged, and the
/// program goes on after the event that raised it.
class Aplicacion : public QApplication {
public:
    using QApplication::QApplication;

    void setEntorno(Entorno* app) { app_ = app; }

    bool notify(QObject* receptor, QEvent* evento) override;

private:
    Entorno* app_ = nullptr;
};

/// Puts the standard dialogs of Qt (files, printing, page set-up) into Spanish, whatever the desktop's
/// language, as the rest of the program. The translator is a child of the application.
bool traducirDialogosEstandar(QCoreApplication& aplicacion);

} // namespace tavorix
