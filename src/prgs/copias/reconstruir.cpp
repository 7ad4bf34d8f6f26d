#include "prgs/copias/reconstruir.h"

#include "prgs/database/contenedor.h"
#include "prgs/database/recvistas.h"

namespace tavorix::copias {

Status reconstruir(Entorno& app)
{
    if (Status tablas = contenedor::rectablas(app); !tablas)
        return tablas;
    return recvistas(app);
}

} // namespace tavorix::copias
