#pragma once

#include "clases/formulario.h"

#include <functional>
#include <memory>
#include <string>

namespace tavorix::test::conformidad {

/// How a table's mode opens a screen whose request is neither a card's, nor its sample, nor an empty one:
/// declared once, at namespace scope in any source of this folder, and named by `abrir NAME` in a table.
///
///     const AperturaEspecial tablaPorColegio{"tabla_colegio", [](Contexto& app) {
///         return app.registro.crear(app, pantallas::tablaDI, {.colegio = "01"});
///     }};
///
/// The function may prepare the practice (settings, rows) before it makes the screen. The screen is made,
/// not shown: the test shows it as the user would see it.
class AperturaEspecial {
public:
    using Fabrica = std::function<std::unique_ptr<Formulario>(Contexto& app)>;

    AperturaEspecial(std::string nombre, Fabrica fabrica);

    /// The opening of that name; null when none was declared.
    static const Fabrica* buscar(const std::string& nombre);
};

} // namespace tavorix::test::conformidad
