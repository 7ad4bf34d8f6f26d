#pragma once

#include "clases/pantalla.h"
#include "prgs/honorarios/resultado.h"

#include <optional>

namespace tavorix::pantallas {

/// What a calculator is opened with. Without a commission it is modeless and its answer is not used.
struct PeticionCalculadora {
    QString encargo;
    QString moneda;
    Decimal presupuesto;
    Decimal superficie; ///< the surface, or the volume where there is none
    bool oficial = false;
    bool cuota = false; ///< the fees calculator in quota mode
    QString tarifa;
    Decimal participacion = 100;
    QString ambito;  ///< the caller's version, or the quota calculator's mode "T" or "G"
    int colegio = 0; ///< 0 for the member's college
};

using Calculadora = Pantalla<PeticionCalculadora, std::optional<honorarios::ResultadoCalculadora>>;

inline constexpr Calculadora calHono{"cal_hono_2003"};
inline constexpr Calculadora calCip{"cal_cip_2003"};

} // namespace tavorix::pantallas
