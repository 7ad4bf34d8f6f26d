#pragma once

#include "varios/menu.h"

#include <QToolBar>

class QComboBox;
class QToolButton;

namespace tavorix {

/// A button of the main toolbar.
struct Boton {
    QString nombre; ///< its object name
    QString icono;  ///< a theme icon
    QString ayuda;  ///< its tool tip
    Opcion opcion;  ///< the status text is its message; it is disabled while one of its `excluyentes` is open
};

/// The buttons of the main toolbar, in the order they are shown; the calculations button is laid out
/// with its list of calculators after the fifth.
const std::vector<Boton>& botonesDeLaBarra();

/// The calculators that the calculations button offers, the one chosen last running on a click.
const std::vector<Boton>& calculosDeLaBarra();

/// The main toolbar: the daily screens, the calculations, the member's college and the exit.
class BarraHerramientas : public QToolBar {
    Q_OBJECT

public:
    BarraHerramientas(Contexto& app, Escritorio& escritorio);

    /// Follows the settings: button size and tool tips, and the college shown.
    void aplicarAjustes();

    /// Enables each button as the open screens and the user's rights allow.
    void actualizar();

    /// Loads the settings of another college of the list, while no screen is active.
    void cambiarColegio(const QString& nombre);

    QComboBox* colegio() const { return colegio_; }

protected:
    /// Keeps the buttons' tips hidden while the settings say so.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void elegirCalculo(std::size_t numero);

    Contexto& app_;
    Escritorio& escritorio_;
    QComboBox* colegio_;
    QToolButton* calcular_;
    std::size_t calculo_ = 1;  ///< the processing-costs calculator until another is chosen
    bool recorriendo_ = false; ///< the keys are moving through the closed college list
    std::vector<std::pair<QAction*, const Opcion*>> acciones_;
};

} // namespace tavorix
