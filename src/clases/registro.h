#pragma once

#include "clases/formulario.h"

#include <map>
#include <memory>
#include <string>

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
        fabricas_[pantalla.nombre] = {[fabrica](Contexto& app, const std::any& peticion) {
                                          return fabrica(app, std::any_cast<const Peticion&>(peticion));
                                      },
                                      std::move(muestra)};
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
    std::vector<std::string> nombres() const;

    /// Makes the screen without showing it; null when it is not registered. The caller owns it.
    template <class Peticion, class Resultado>
    std::unique_ptr<Formulario> crear(Contexto& app, Pantalla<Peticion, Resultado> pantalla,
                                      const Peticion& peticion = {}) const
    {
        return crear(app, pantalla.nombre, std::any(peticion));
    }
    std::unique_ptr<Formulario> crear(Contexto& app, std::string_view nombre, const std::any& peticion) const;
    std::unique_ptr<Formulario> crearMuestra(Contexto& app, std::string_view nombre) const;

    /// Opens the screen and waits for its answer: Resultado{} when it was cancelled or is not registered.
    template <class Peticion, class Resultado>
    Resultado abrir(Contexto& app, Pantalla<Peticion, Resultado> pantalla, const Peticion& peticion = {}) const
    {
        const std::any respuesta = ejecutar(crear(app, pantalla, peticion));
        if (const Resultado* valor = std::any_cast<Resultado>(&respuesta))
            return *valor;
        return {};
    }

    /// Opens the screen inside the main window and returns at once. The window owns it from then on.
    template <class Peticion, class Resultado>
    Formulario* abrirNoModal(Contexto& app, Pantalla<Peticion, Resultado> pantalla,
                             const Peticion& peticion = {}) const
    {
        return mostrar(app, crear(app, pantalla, peticion));
    }

    static std::any ejecutar(std::unique_ptr<Formulario> formulario);
    static Formulario* mostrar(Contexto& app, std::unique_ptr<Formulario> formulario);

private:
    struct Entrada {
        std::function<Formulario*(Contexto&, const std::any&)> fabrica;
        std::any muestra;
    };
    std::map<std::string, Entrada, std::less<>> fabricas_;
};

} // namespace tavorix
