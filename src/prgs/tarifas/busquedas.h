#pragma once

#include "prgs/tarifas/tarifa.h"

#include <optional>

/// How a value becomes a coefficient of a tariff's table. Each takes the lines of one tariff.
namespace tavorix::tarifas {

/// The coefficient of the first bracket whose upper bound reaches the value; 0 above the last one.
Decimal buscarTramo(std::vector<Tramo> tramos, Decimal valor);

/// The value of the bracket whose bounds hold the value; 0 in a gap or outside every bracket.
/// The bracket is sought by the value rounded to a whole number, and its bounds then tested with the value.
Decimal buscarRango(std::vector<Rango> rangos, Decimal valor);

/// The row of exactly that intervention type and works type.
std::optional<CoeficienteTipo> buscarTipo(const std::vector<CoeficienteTipo>& filas, int tipo_i, int tipo_o);

/// The factor that a tariff names by number among the settings; `ceroComoUno` reads a setting of 0 as 1.
struct Factores {
    Decimal fa;
    Decimal ca;
    Decimal ci;
    Decimal cc; ///< only the codes family names it
};
Decimal factor(int numero, const Factores& factores, bool ceroComoUno);

} // namespace tavorix::tarifas
