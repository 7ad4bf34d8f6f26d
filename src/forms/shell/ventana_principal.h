#pragma once

#include "clases/contexto.h"

#include <QMainWindow>

class QMdiArea;

namespace tavorix {

class Formulario;

/// The main window: the menu, the toolbar, and the screens that work inside it.
class VentanaPrincipal : public QMainWindow {
    Q_OBJECT

public:
    explicit VentanaPrincipal(Contexto& app);

    /// The screen the user is working in, or null.
    Formulario* activa() const;

    void alojar(Formulario& formulario);
    void ponerTitulo();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void crearMenu();
    bool cerrarTodo();

    Contexto& app_;
    QMdiArea* escritorio_;
};

} // namespace tavorix
