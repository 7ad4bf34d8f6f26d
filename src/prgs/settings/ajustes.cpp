/*
 * Resolves stored settings into usable answers: separators that never coincide, and whether a list
 * numbers itself.
 */
#include "prgs/settings/ajustes.h"

#include <algorithm>

namespace tavorix {

NumberFormat Ajustes::numeros() const
{
    const QString punto = _separadordec.size() == 1 ? _separadordec : ",";
    const QString miles = _separadormiles.size() <= 1 && _separadormiles != punto ? _separadormiles : ".";
    // With "." for both, the fallback "." still equals the decimal point, so grouping is dropped.
    return {punto, miles == punto ? QString() : miles};
}

bool Ajustes::numeracionAutomatica(const QString& lista) const
{
    const auto contador = std::ranges::find_if(
        _acontador, [&](const Contador& c) { return c.lista.startsWith(lista, Qt::CaseInsensitive); });
    return contador == _acontador.end() || contador->automatico;
}

} // namespace tavorix
