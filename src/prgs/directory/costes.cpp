/*
 * Only the file name of the stored path counts, so the working folder can move freely.
 */
#include "prgs/directory/costes.h"

#include "platform/os/paths.h"

namespace tavorix {

QString documentoDeCostes(const Carpetas& carpetas, const QString& guardado)
{
    const QString nombre = os::baseName(guardado.trimmed());
    if (nombre.isEmpty())
        return {};
    return carpetas.ruta("Costes/" + nombre);
}

} // namespace tavorix
