#pragma once

#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

namespace tavorix {

enum class Icono { Ninguno, Stop, Pregunta, Aviso, Informacion };
enum class Botones {
    Aceptar,
    AceptarCancelar,
    SiNo,
    SiNoCancelar,
    ReintentarCancelar,
    CancelarReintentarContinuar
};
enum class Respuesta { Aceptar, Cancelar, Si, No, Reintentar, Continuar };

struct Mensaje {
    QString texto;
    QString titulo = "TAVORIX";
    Icono icono = Icono::Ninguno;
    Botones botones = Botones::Aceptar;
    std::optional<Respuesta> porDefecto; ///< the first button unless stated
    std::chrono::milliseconds plazo{0};  ///< closes by itself after this long; 0 waits for the user
};

struct PeticionDeArchivo {
    enum class Clase { Abrir, AbrirVarios, Guardar, Carpeta };

    Clase clase = Clase::Abrir;
    QString titulo;
    QString inicial; ///< a folder, or a proposed file
    QString filtro;  ///< "Imágenes (*.png *.jpg)"
    QString boton;
    QString extension; ///< what a name typed without one is given, "DOC", or the chosen filter's own
    QString texto;     ///< what a folder is chosen for, shown above the folders
    QString rotulo;    ///< the label of the box where the name is typed, "Abrir DBC:"
};

/// The window of a long task. It closes when it is destroyed.
class Progreso {
public:
    virtual ~Progreso() = default;
    virtual void avanzar(int porcentaje, const QString& mensaje) = 0;
    void paso(int numero, int total, const QString& mensaje)
    {
        avanzar((200 * numero + total) / (2 * total), mensaje);
    }
};

/// Every message, question and file dialog goes through here, so that tests can answer them from a script.
class Dialogos {
public:
    virtual ~Dialogos() = default;

    virtual Respuesta mostrar(const Mensaje& mensaje) = 0;
    virtual QStringList elegirArchivos(const PeticionDeArchivo& peticion) = 0; ///< none when cancelled
    virtual std::optional<int> elegirColor(int rgb) = 0;
    [[nodiscard]] virtual std::unique_ptr<Progreso> progreso(const QString& titulo) = 0;

    /// A passing note that does not wait for the user. An empty text clears it.
    virtual void nota(const QString& texto, std::chrono::milliseconds plazo = std::chrono::seconds(3)) = 0;

    /// Plays a sound file once, without waiting for it to end. A sound that cannot be played is not heard,
    /// and nobody is told.
    virtual void sonar(const QString& archivo) = 0;

    void error(const QString& texto, const QString& titulo = "TAVORIX")
    {
        mostrar({texto, titulo, Icono::Stop});
    }
    void aviso(const QString& texto, const QString& titulo = "TAVORIX")
    {
        mostrar({texto, titulo, Icono::Aviso});
    }

    void informar(const QString& texto, const QString& titulo = "TAVORIX", Icono icono = Icono::Informacion)
    {
        mostrar({texto, titulo, icono});
    }

    /// True for Sí.
    [[nodiscard]] bool preguntar(const QString& texto, const QString& titulo = "TAVORIX",
                                 Icono icono = Icono::Pregunta, Respuesta porDefecto = Respuesta::Si)
    {
        return mostrar({texto, titulo, icono, Botones::SiNo, porDefecto}) == Respuesta::Si;
    }

    /// Empty when cancelled.
    [[nodiscard]] QString elegirArchivo(const PeticionDeArchivo& peticion)
    {
        return elegirArchivos(peticion).value(0);
    }
};

} // namespace tavorix
