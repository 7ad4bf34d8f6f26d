#include "prgs/copias/condicion.h"

namespace tavorix::copias {

Result<Condicion> Condicion::leer(const QString& texto, const Table& tabla)
{
    return Error{QString("No se puede evaluar la condición «%1» de la tabla %2").arg(texto, tabla.name())};
}

Result<bool> Condicion::cumple(const std::vector<const FieldBase*>&, const Values&) const
{
    return Error{QString("No se puede evaluar la condición «%1»").arg(texto_)};
}

} // namespace tavorix::copias
