#pragma once

#include "clases/pantalla.h"

namespace tavorix::pantallas {

inline constexpr Ficha fichaCliente{"ficha_cliente"};
inline constexpr Ficha fichaContrata{"ficha_contrata"};
inline constexpr Ficha fichaTecnico{"ficha_tecnico"};

/// What the postal-code search is asked: the code and the town typed so far.
struct PeticionCodigoPostal {
    QString codigo;
    QString localidad;
    bool encargo = false; ///< for the site of a commission
};

/// The town that the user chose, each part as long as its column.
struct LugarElegido {
    QString provincia;
    QString municipio;
    QString codigoMusaat;
    QString codigoPostal;
    bool operator==(const LugarElegido&) const = default;
};

inline constexpr Pantalla<PeticionCodigoPostal, std::optional<LugarElegido>> buscarcp{"buscarcp"};

} // namespace tavorix::pantallas
