/*
 * Lists the region's colleges by number and turns a name from that list back into its number.
 */
#include "prgs/directory/colegios.h"

#include "prgs/database/tablas/referencia.h"

namespace tavorix {

std::vector<ColegioOfrecido> colegiosOfrecidos(Database& db)
{
    std::vector<ColegioOfrecido> ofrecidos;
    for (const Record& fila : db.select(colegios, where(colegios.rgn, true).orderBy(colegios.cod_provin)))
        ofrecidos.push_back({fila[colegios.provincia], int(fila[colegios.cod_provin])});
    return ofrecidos;
}

std::optional<int> codigoDeColegio(const std::vector<ColegioOfrecido>& colegios, const QString& nombre)
{
    const QString buscado = nombre.trimmed();
    // Capitals and outer spaces do not count, and of two equal names the first in the list wins.
    for (const ColegioOfrecido& c : colegios)
        if (c.nombre.trimmed().compare(buscado, Qt::CaseInsensitive) == 0)
            return c.codigo;
    return std::nullopt;
}

} // namespace tavorix
