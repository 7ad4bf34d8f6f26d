#pragma once

#include "clases/pantallas/calculadoras.h"
#include "prgs/encargos/calculadoras.h"

namespace tavorix::pantallas {

/// The calculators that go by the commission's classification: the quota by intervention and works type,
/// and the insurance premium, which may also take the quota's place.
struct PeticionCodificada {
    PeticionCalculadora calculo; ///< `superficie` is the surface; the volume travels on its own
    Decimal volumen;
    QString tipoIntervencion;
    QString tipoObra;
    QString destino;
    int oficial = 0;                        ///< 0 not official works, 2 paid at 100 %
    bool garantia = false;                  ///< the premium on each member's contracted guarantee
    std::vector<ParticipeCuota> participes; ///< none: the members of the practice
    bool colindante = false;
    int colegioTarifas = 0; ///< the college whose tariff tree is shown; 0 for the member's college
};

using CalculadoraCodificada = Pantalla<PeticionCodificada, std::optional<honorarios::ResultadoCalculadora>>;

inline constexpr CalculadoraCodificada calCipt{"cal_cipt_2003"};
inline constexpr CalculadoraCodificada calSrc{"cal_src_2003"};

/// The detailed processing costs of a commission: it keeps their lines and answers their totals.
inline constexpr Pantalla<PeticionCostes, std::optional<TotalesCostes>> formcostes{"formcostes"};

} // namespace tavorix::pantallas
