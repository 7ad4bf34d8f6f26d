#include "prgs/entorno.h"

#include "platform/os/paths.h"
#include "prgs/database/esquema.h"
#include "prgs/database/tablas/variables.h"

namespace tavorix {

QString Carpetas::ruta(const QString& relativa) const
{
    return os::resolve(trabajo, relativa);
}

QString Carpetas::temporal() const
{
    return os::privateTemporaryFolder("tavorix");
}

Entorno::Entorno(Dialogos& dialogos) : dialogos(dialogos), db(esquema())
{
    db.setVariables([this](QStringView nombre) -> Value {
        const auto es = [nombre](Variable variable) { return nombre == QLatin1String(variable.name); };
        if (es(anioEnCurso))
            return hoy().year();
        if (es(ivaVigente))
            return ajustes._iva;
        if (es(colegioVigente))
            return ajustes._ncolegio;
        return hoy();
    });
}

bool Entorno::puede(Derecho derecho) const
{
    if (!ajustes._password)
        return true;
    switch (derecho) {
    case Derecho::Agregar: return usuario._user_add;
    case Derecho::Editar: return usuario._user_edit;
    case Derecho::Borrar: return usuario._user_del;
    case Derecho::Imprimir: return usuario._user_print;
    }
    return false;
}

} // namespace tavorix
