#pragma once

#include "prgs/dialogos.h"

#include <deque>
#include <functional>
#include <vector>

namespace tavorix::test {

/// Answers dialogs from a script. A dialog that was not expected fails the test, and so does an expected one
/// that never came.
class Guion : public Dialogos {
public:
    ~Guion() override;

    /// The next message must contain `texto`.
    Guion& espera(const QString& texto, Respuesta respuesta = Respuesta::Aceptar);
    Guion& elige(const QStringList& archivos); ///< for the next file dialog; none cancels it
    Guion& eligeColor(int rgb);
    bool cumplido() const { return esperados_.empty() && archivos_.empty(); }

    std::vector<Mensaje> mensajes; ///< all that were shown
    std::vector<PeticionDeArchivo> peticiones;
    QStringList pasos;            ///< of the progress windows, titles included
    std::vector<int> porcentajes; ///< beside each of `pasos`: how far the window stood, -1 for a title
    QStringList notas;
    QStringList sonidos;                                  ///< the files played, in order
    std::vector<std::chrono::milliseconds> plazosDeNotas; ///< how long each of the notes stood
    /// Each message and note in the order they came, with the mouse pointer that showed over the windows.
    std::vector<std::pair<QString, Qt::CursorShape>> punteros;
    /// Told of each message's text and each progress window's title as it comes, to look at the screens then.
    std::function<void(const QString&)> alVer;

    Respuesta mostrar(const Mensaje& mensaje) override;
    QStringList elegirArchivos(const PeticionDeArchivo& peticion) override;
    std::optional<int> elegirColor(int rgb) override;
    std::unique_ptr<Progreso> progreso(const QString& titulo) override;
    void nota(const QString& texto, std::chrono::milliseconds plazo) override;
    void sonar(const QString& archivo) override { sonidos << archivo; }

private:
    std::deque<std::pair<QString, Respuesta>> esperados_;
    std::deque<QStringList> archivos_;
    std::optional<int> color_;
};

} // namespace tavorix::test
