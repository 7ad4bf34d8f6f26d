#include "prgs/settings/ajustes.h"

#include <algorithm>

namespace tavorix {

bool Ajustes::numeracionAutomatica(const QString& lista) const
{
    const auto contador = std::ranges::find_if(
        _acontador, [&](const Contador& c) { return c.lista.startsWith(lista, Qt::CaseInsensitive); });
    return contador == _acontador.end() || contador->automatico;
}

} // namespace tavorix
