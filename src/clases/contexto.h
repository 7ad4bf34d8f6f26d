#pragma once

#include "prgs/entorno.h"
#include "prgs/output/mapa.h"

#include <QPageLayout>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace tavorix {

class Formulario;
class Registro;

/// What every screen is handed: the practice's shared state, and the screens it may open.
class Contexto : public Entorno {
public:
    Contexto(Dialogos& dialogos, Registro& registro) : Entorno(dialogos), registro(registro) {}
    Contexto(const Contexto&) = delete;
    Contexto& operator=(const Contexto&) = delete;

    /// The modeless screens still open go first: they work on this context.
    ~Contexto();

    Registro& registro;

    /// The main window, which outlives every screen; none in a program without one.
    QPointer<QWidget> principal;

    /// The printer's page settings (paper, orientation, margins) the user last confirmed, in the menu's printer
    /// set-up or in the print dialog's: every print after it is laid out with them. None until he confirms any.
    std::optional<QPageLayout> paginaImpresora;

    /// Where the map buttons' pages find the map services.
    ServiciosMapa mapas;

    /// Puts a modeless screen inside the main window. Without a main window it becomes a window of its own.
    std::function<void(Formulario&)> alojar;

    /// Called when a screen opens or closes, so the main window can follow which ones are open.
    std::function<void()> alCambiarPantallas = [] {};

    /// Shows this wallpaper of the FONDOS folder over the main window, or, with none, this colour (0xRRGGBB);
    /// the settings are not changed. The next change of the settings draws theirs again.
    std::function<void(const QString& tapiz, int fondo)> mostrarFondo = [](const QString&, int) {};

    /// The modeless screens that are open, as Registro::mostrar left them.
    std::vector<QPointer<Formulario>> abiertas;
};

} // namespace tavorix
