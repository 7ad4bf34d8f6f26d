/*
 * Plays the user's part in front of the program's dialogs: messages and file dialogs take their
 * answers from queues that the test fills beforehand, and what was shown is recorded for the test
 * to examine. Answers are used in order, one for each dialog. A dialog with no matching answer
 * adds a test failure but still gets a refusal or a cancel, so the code that asked can go on.
 * Answers left over fail the test when the script is destroyed.
 */
#include "support/practica/guion.h"

#include "support/prueba.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>

namespace tavorix::test {
namespace {

// The pointer over every window: the one the program puts over them all, or the normal arrow.
Qt::CursorShape puntero()
{
    const QCursor* encima = QGuiApplication::overrideCursor();
    return encima ? encima->shape() : Qt::ArrowCursor;
}

// Writes into the lists of the Guion that made it, through references, so it must not outlive that
// script.
class ProgresoAnotado : public Progreso {
public:
    ProgresoAnotado(QStringList& pasos, std::vector<int>& porcentajes)
        : pasos_(pasos), porcentajes_(porcentajes)
    {}
    void avanzar(int porcentaje, const QString& mensaje) override
    {
        pasos_ << mensaje;
        porcentajes_.push_back(porcentaje);
    }

private:
    QStringList& pasos_;
    std::vector<int>& porcentajes_;
};

} // namespace

Guion::~Guion()
{
    for (const auto& [texto, respuesta] : esperados_)
        ADD_FAILURE() << "This message never came: " << texto.toStdString();
    EXPECT_TRUE(archivos_.empty()) << "A file dialog never came";
}

Guion& Guion::espera(const QString& texto, Respuesta respuesta)
{
    esperados_.emplace_back(texto, respuesta);
    return *this;
}

Guion& Guion::elige(const QStringList& archivos)
{
    archivos_.push_back(archivos);
    return *this;
}

Guion& Guion::eligeColor(int rgb)
{
    color_ = rgb;
    return *this;
}

Respuesta Guion::mostrar(const Mensaje& mensaje)
{
    mensajes.push_back(mensaje);
    punteros.emplace_back(mensaje.texto, puntero());
    // Called before the answer is given, while the code that asked is still waiting.
    if (alVer)
        alVer(mensaje.texto);
    // Only the front of the queue is tried, so expected messages that come in another order fail.
    // A mismatch leaves the queue as it was.
    if (esperados_.empty() || !mensaje.texto.contains(esperados_.front().first)) {
        ADD_FAILURE() << "Unexpected message: " << mensaje.texto.toStdString();
        return mensaje.botones == Botones::SiNo ? Respuesta::No : Respuesta::Cancelar;
    }
    const Respuesta respuesta = esperados_.front().second;
    esperados_.pop_front();
    return respuesta;
}

QStringList Guion::elegirArchivos(const PeticionDeArchivo& peticion)
{
    peticiones.push_back(peticion);
    if (archivos_.empty()) {
        ADD_FAILURE() << "Unexpected file dialog: " << peticion.titulo.toStdString();
        return {};
    }
    QStringList elegidos = std::move(archivos_.front());
    archivos_.pop_front();
    // As the save dialog does, a name typed without an extension is given the one the request proposes.
    if (peticion.clase == PeticionDeArchivo::Clase::Guardar && !peticion.extension.isEmpty())
        for (QString& elegido : elegidos)
            if (QFileInfo(elegido).suffix().isEmpty())
                elegido += '.' + peticion.extension;
    return elegidos;
}

std::optional<int> Guion::elegirColor(int)
{
    // A colour serves one request: the exchange empties it, and the next request gets none.
    return std::exchange(color_, std::nullopt);
}

std::unique_ptr<Progreso> Guion::progreso(const QString& titulo)
{
    pasos << titulo;
    porcentajes.push_back(-1);
    if (alVer)
        alVer(titulo);
    return std::make_unique<ProgresoAnotado>(pasos, porcentajes);
}

void Guion::nota(const QString& texto, std::chrono::milliseconds plazo)
{
    notas << texto;
    plazosDeNotas.push_back(plazo);
    punteros.emplace_back(texto, puntero());
}

} // namespace tavorix::test
