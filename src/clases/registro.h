#pragma once

#include "clases/formulario.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace tavorix {

/// Every screen by name. A screen that opens another asks for it here and includes nothing of it, and a menu
/// entry whose screen is not registered is disabled.
class Registro {
public:
    template <class Peticion, class Resultado>
    using Fabrica = std::function<Formulario*(Contexto&, const Peticion&)>;

    /// `muestra` is what the screen is opened with when every screen is shown in turn, as the tests do.
    template <class Peticion, class Resultado>
    void registrar(Pantalla<Peticion, Resultado> pantalla,
                   std::type_identity_t<Fabrica<Peticion, Resultado>> fabrica,
                   std::type_identity_t<Peticion> muestra = {})
    {
        fabricas_[pantalla.nombre] = {[fabrica](Contexto& app, const std::any& peticion) -> Formulario* {
                                          const Peticion* dada = std::any_cast<Peticion>(&peticion);
                                          return dada ? fabrica(app, *dada) : nullptr;
                                      },
                                      std::move(muestra), typeid(Peticion),
                                      [] { return std::any(Peticion{}); }};
    }

    /// A screen that is made from the context and its request alone, as every record card.
    template <class Screen, class Peticion, class Resultado>
    void registrar(Pantalla<Peticion, Resultado> pantalla, std::type_identity_t<Peticion> muestra = {})
    {
        registrar(
            pantalla,
            [](Contexto& app, const Peticion& peticion) -> Formulario* { return new Screen(app, peticion); },
            std::move(muestra));
    }

    bool existe(std::string_view nombre) const { return fabricas_.contains(std::string(nombre)); }

    /// Whether the screen is registered and takes requests of that kind, as a caller that knows only its
    /// name must ask before it opens it.
    template <class Peticion>
    bool admite(std::string_view nombre) const
    {
        const auto entrada = fabricas_.find(nombre);
        return entrada != fabricas_.end() && entrada->second.tipo == typeid(Peticion);
    }
    std::vector<std::string> nombres() const;

    /// Makes the screen without showing it; null when it is not registered, or when it is asked with a request
    /// of another type than the one it was registered with. The caller owns it.
    template <class Peticion, class Resultado>
    std::unique_ptr<Formulario> crear(Contexto& app, Pantalla<Peticion, Resultado> pantalla,
                                      const Peticion& peticion = {}) const
    {
        return crear(app, pantalla.nombre, std::any(peticion));
    }
    std::unique_ptr<Formulario> crear(Contexto& app, std::string_view nombre, const std::any& peticion) const;
    std::unique_ptr<Formulario> crearMuestra(Contexto& app, std::string_view nombre) const;
    /// What the screen is opened with when every screen is shown in turn; empty when it is not registered.
    std::any muestra(std::string_view nombre) const;

    /// Makes the screen with an empty request of whatever kind it takes, as for a menu entry that opens a
    /// screen without arguments.
    std::unique_ptr<Formulario> crearSinDatos(Contexto& app, std::string_view nombre) const;

    /// Opens the screen and waits for its answer: Resultado{} when it was cancelled or is not registered.
    template <class Peticion, class Resultado>
    Resultado abrir(Contexto& app, Pantalla<Peticion, Resultado> pantalla, const Peticion& peticion = {}) const
    {
        const std::any respuesta = ejecutar(crear(app, pantalla, peticion));
        if (const Resultado* valor = std::any_cast<Resultado>(&respuesta))
            return *valor;
        return {};
    }

    /// Opens the screen inside the main window and returns at once. The window owns it from then on. Opened
    /// while another screen waits for the user, it goes over that one, for him to work in before he goes back.
    template <class Peticion, class Resultado>
    Formulario* abrirNoModal(Contexto& app, Pantalla<Peticion, Resultado> pantalla,
                             const Peticion& peticion = {}) const
    {
        return mostrar(app, crear(app, pantalla, peticion));
    }

    static std::any ejecutar(std::unique_ptr<Formulario> formulario);
    static Formulario* mostrar(Contexto& app, std::unique_ptr<Formulario> formulario);

    /// What the open screens' notices are tied to; they stop when the registry goes.
    QObject& vigia() { return vigia_; }

private:
    QObject vigia_;
    struct Entrada {
        std::function<Formulario*(Contexto&, const std::any&)> fabrica;
        std::any muestra;
        std::type_index tipo = typeid(void);
        std::function<std::any()> vacia;
    };
    std::map<std::string, Entrada, std::less<>> fabricas_;
};

} // namespace tavorix
