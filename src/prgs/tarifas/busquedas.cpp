/*
 * Looks values up in the lines of a tariff, which may come in any order: the two bracket searches
 * sort their own copy by upper bound and take the first line that reaches the value, while the
 * other two go by exact type or number.
 */
#include "prgs/tarifas/busquedas.h"

#include <algorithm>

namespace tavorix::tarifas {

Decimal buscarTramo(std::vector<Tramo> tramos, Decimal valor)
{
    std::ranges::stable_sort(tramos, {}, &Tramo::hasta);
    // The value as it is: one a little above a bound belongs to the next bracket.
    const auto tramo = std::ranges::find_if(tramos, [&](const Tramo& t) { return t.hasta >= valor; });
    return tramo == tramos.end() ? Decimal(0) : tramo->coeficiente;
}

Decimal buscarRango(std::vector<Rango> rangos, Decimal valor)
{
    std::ranges::stable_sort(rangos, {}, &Rango::hasta);
    const Decimal clave = valor.rounded(0);
    const auto rango =
        std::ranges::find_if(rangos, [&](const Rango& r) { return r.hasta.rounded(0) >= clave; });
    // With brackets 0 to 100 and 101 to 200, 100.4 is sought as 100 and passes the first one's
    // end, and 100.6 is sought as 101 and falls short of the second one's start; both give 0.
    if (rango == rangos.end() || rango->desde > valor || rango->hasta < valor)
        return 0;
    return rango->valor;
}

std::optional<CoeficienteTipo> buscarTipo(const std::vector<CoeficienteTipo>& filas, int tipo_i, int tipo_o)
{
    const auto fila = std::ranges::find_if(
        filas, [&](const CoeficienteTipo& f) { return f.tipo_i == tipo_i && f.tipo_o == tipo_o; });
    if (fila == filas.end())
        return std::nullopt;
    return *fila;
}

Decimal factor(int numero, const Factores& factores, bool ceroComoUno)
{
    // A number outside the four cases keeps 1, which leaves a product unchanged.
    Decimal elegido = 1;
    switch (numero) {
    case FactorFa: elegido = factores.fa; break;
    case FactorCa: elegido = factores.ca; break;
    case FactorCi: elegido = factores.ci; break;
    case FactorCC: elegido = factores.cc; break;
    default: break;
    }
    return ceroComoUno && elegido.isZero() ? Decimal(1) : elegido;
}

} // namespace tavorix::tarifas
