#pragma once

#include "prgs/dialogos.h"

namespace tavorix::test {

/// Says yes to every question, for work done in a process that the test kills.
class SiATodo : public Dialogos {
public:
    Respuesta mostrar(const Mensaje& mensaje) override;
    QStringList elegirArchivos(const PeticionDeArchivo&) override { return {}; }
    std::optional<int> elegirColor(int) override { return std::nullopt; }
    std::unique_ptr<Progreso> progreso(const QString&) override;
    void nota(const QString&, std::chrono::milliseconds) override {}
    void sonar(const QString&) override {}
    QStringList mensajes;
};

/// Runs the test `filtro` of this same program in a child process with `variable` set to `valor`, and
/// kills it after `plazo` unless it has ended by then. Gives whether it ended by itself.
bool hijoHasta(const QString& filtro, const QString& variable, const QString& valor, int plazoMs);

} // namespace tavorix::test
