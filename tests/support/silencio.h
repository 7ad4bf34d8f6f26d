#pragma once

#include "prgs/dialogos.h"

#include <cstdio>
#include <cstdlib>

namespace tavorix::test {

/// The dialogs of a program that runs unattended, a benchmark or a helper process: any message means that
/// something went wrong, so it is written to the error output and the process ends with status 1. File and
/// colour dialogs are cancelled, progress and notes go nowhere.
class Silencio : public Dialogos {
public:
    Respuesta mostrar(const Mensaje& mensaje) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(mensaje.texto));
        std::exit(1);
    }
    QStringList elegirArchivos(const PeticionDeArchivo&) override { return {}; }
    std::optional<int> elegirColor(int) override { return {}; }
    std::unique_ptr<Progreso> progreso(const QString&) override { return std::make_unique<SinProgreso>(); }
    void nota(const QString&, std::chrono::milliseconds) override {}
    void sonar(const QString&) override {}

private:
    class SinProgreso : public Progreso {
    public:
        void avanzar(int, const QString&) override {}
    };
};

} // namespace tavorix::test
