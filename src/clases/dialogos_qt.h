#pragma once

#include "prgs/dialogos.h"

class QWidget;

namespace tavorix {

/// Messages, questions and file dialogs as the user sees them, in Spanish, over the active window.
class DialogosQt : public Dialogos {
public:
    Respuesta mostrar(const Mensaje& mensaje) override;
    QStringList elegirArchivos(const PeticionDeArchivo& peticion) override;
    std::optional<int> elegirColor(int rgb) override;
    std::unique_ptr<Progreso> progreso(const QString& titulo) override;
    void nota(const QString& texto, std::chrono::milliseconds plazo) override;
    void sonar(const QString& archivo) override;

    /// Where passing notes are shown; without it they go in a small window of their own.
    std::function<void(const QString&, std::chrono::milliseconds)> barraDeEstado;
};

} // namespace tavorix
