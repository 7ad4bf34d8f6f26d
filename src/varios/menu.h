#pragma once

#include "clases/contexto.h"

#include <QKeySequence>

#include <optional>
#include <string>
#include <vector>

namespace tavorix {

class Formulario;

/// What the menu, the toolbar and the context menus ask of the main window.
class Escritorio {
public:
    virtual ~Escritorio() = default;

    enum class Comando { Cerrar, Guardar, Imprimir };
    enum class Edicion { Deshacer, Rehacer, Cortar, Copiar, Pegar, Borrar, SeleccionarTodo };
    enum class Ventanas { Organizar, Ocultar, OcultarTodo, MostrarTodo, Recorrer };

    virtual Formulario* activa() const = 0;                     ///< the screen being worked in, or null
    virtual bool abierta(std::string_view pantalla) const = 0;  ///< a screen of that name is open
    virtual bool conTitulo(const QString& principio) const = 0; ///< a screen whose title begins so is open
    virtual void enPantalla(Comando comando) = 0;               ///< on the active screen
    virtual void editar(Edicion edicion) = 0;                   ///< on the box that has the focus
    virtual void ventanas(Ventanas orden) = 0;
    virtual void salir() = 0; ///< asks, when the settings say so, and ends the program
};

/// When an entry may be chosen, beyond the screen it opens.
enum class Cuando {
    Siempre,
    ConFormulario, ///< only while a screen is active
    SinFormulario, ///< only while none is
};

/// An entry of the main menu or of the toolbar.
struct Opcion {
    QString ruta; ///< the menus and the entry, as "&Archivo/&Nuevo..."; an entry "-" is a separator
    std::string pantalla = {}; ///< it is disabled while this screen is open, or while it is not registered
    std::function<void(Contexto&, Escritorio&)> abrir = {};
    QKeySequence atajo = {};
    std::optional<QString> etiqueta = {}; ///< shown beside the entry for its key; by default the key itself
    QString icono = {};                   ///< a theme icon
    QString mensaje = {};                 ///< for the status bar
    Cuando cuando = Cuando::Siempre;
    QString titulo = {};                 ///< disabled while a screen whose title begins with it is open
    std::optional<Derecho> derecho = {}; ///< the user's right it needs, as Entorno::puede() answers
    std::function<bool(const Contexto&)> disponible = {}; ///< any further condition
    std::vector<std::string> excluyentes = {};            ///< also disabled while one of these is open
    bool unaVez = true;                                   ///< disabled while the screen it opens is open
};

/// The menus and the entry of a path, split at each "/". A slash that belongs to a text has a backslash before
/// it, as in "Cambio Pesetas\/Euros".
QStringList partesDeRuta(const QString& ruta);

/// The main menu, in the order it is shown. Entries that only a user may see are chosen when it is built.
std::vector<Opcion> menuPrincipal(const Contexto& app);

/// The menus' own key, status message and picture, by their path. A submenu is disabled, and does not open,
/// while the screen it names is open.
struct Menu {
    QString ruta;
    QString mensaje;
    std::string pantalla = {};
    QString icono = {}; ///< a theme icon
};
const std::vector<Menu>& menus();

/// Whether the entry may be chosen now. Without `conDerecho` the user's right is left out: the toolbar shows
/// its buttons whatever the user may do, and ignores a click that his rights do not allow.
bool habilitada(const Opcion& opcion, const Contexto& app, const Escritorio& escritorio,
                bool conDerecho = true);

/// What the exit entry and the toolbar's exit do: the question, when the settings ask for it.
bool confirmarSalida(Contexto& app);

} // namespace tavorix
