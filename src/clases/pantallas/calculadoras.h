#pragma once

#include "clases/pantalla.h"
#include "prgs/honorarios/resultado.h"

#include <optional>
#include <vector>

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
    // The calculators by codes and of the premium.
    Decimal volumen;
    QString tipoIntervencion;
    QString tipoObra;
    QString destino;
    int caso = 0;                                      ///< the official-work case, counted from 0
    std::vector<std::pair<QString, Decimal>> miembros; ///< the members' codes and shares; empty for all
    bool garantia = false;   ///< the premium calculator in quota mode shows the guarantee
    bool colindante = false; ///< the premium's works stand less than 2 m from another building
};

/// What a calculator is opened with when a rule of the practice asks for it.
inline PeticionCalculadora peticionDe(const honorarios::LlamadaCalculadora& llamada)
{
    return {.encargo = llamada.encargo,
            .moneda = llamada.moneda,
            .presupuesto = llamada.presupuesto,
            .superficie = llamada.dato,
            .oficial = llamada.oficial,
            .cuota = llamada.modoCuota,
            .tarifa = llamada.tarifa,
            .ambito = llamada.version,
            .colegio = llamada.colegio,
            .volumen = llamada.superficie,
            .tipoIntervencion = llamada.tipoIntervencion,
            .tipoObra = llamada.tipoObra,
            .destino = llamada.destino,
            .caso = llamada.oficial ? 2 : 0};
}

using Calculadora = Pantalla<PeticionCalculadora, std::optional<honorarios::ResultadoCalculadora>>;

inline constexpr Calculadora calHono{"cal_hono_2003"};
inline constexpr Calculadora calCip{"cal_cip_2003"};
inline constexpr Calculadora calCipt{"cal_cipt_2003"};
inline constexpr Calculadora calSrc{"cal_src_2003"};

/// The calculator that a rule of the practice asks for.
inline Calculadora calculadoraDe(const honorarios::LlamadaCalculadora& llamada)
{
    using L = honorarios::LlamadaCalculadora;
    switch (llamada.calculadora) {
    case L::Honorarios: return calHono;
    case L::Prima: return calSrc;
    case L::Codigos: return calCipt;
    case L::Cuota: break;
    }
    return calCip;
}

} // namespace tavorix::pantallas

#include "prgs/honorarios/costes.h"

namespace tavorix::pantallas {

/// The detailed processing costs of a commission; they answer the totals once stored.
inline constexpr Pantalla<honorarios::ParametrosCostes, std::optional<honorarios::TotalesCostes>> formCostes{
    "formcostes"};

/// The cost line editor.
struct PeticionLinea {
    QString opcion = "EDITAR"; ///< "NUEVO", "EDITAR" or "BORRAR"
    Decimal importe;
    QString tipoCoste = "T";
    int colegio = 0;
    QString tarifa;
    QString tipoIntervencion = "14";
};

struct RespuestaLinea {
    std::optional<honorarios::LineaCoste> linea;
    bool borrar = false;
};

inline constexpr Pantalla<PeticionLinea, RespuestaLinea> formCostesLinea{"formcostes_linea"};

} // namespace tavorix::pantallas
