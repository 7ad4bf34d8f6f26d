#include "prgs/database/actualizar.h"

#include <algorithm>

namespace tavorix::actualizar {

bool transaccion(Entorno& app, const std::function<void()>& trabajo)
{
    std::optional<Mensaje> rechazo;
    const Status resultado = app.db.transaction([&] {
        try {
            trabajo();
        } catch (const Rechazo& motivo) {
            rechazo = motivo.mensaje;
            throw;
        }
    });
    if (!resultado)
        app.dialogos.mostrar(
            rechazo.value_or(Mensaje{"Fallo al actualizar la tabla:" + resultado.error().message}));
    return static_cast<bool>(resultado);
}

bool tablas(Entorno& app, const std::vector<Cursor*>& cursores)
{
    const bool conflicto = std::ranges::any_of(cursores, [](const Cursor* cursor) {
        return cursor->table() && cursor->table()->kind() == Table::Kind::Free && cursor->hasConflicts();
    });
    if (conflicto &&
        !app.dialogos.preguntar(
            "Otra persona ha cambiado los datos. ¿Desea sobrescribir los cambios con sus correcciones?",
            "TAVORIX", Icono::Aviso))
        return false;

    return transaccion(app, [&] {
        for (Cursor* cursor : cursores)
            cursor->write();
    });
}

bool tablaunica(Entorno& app, Cursor& cursor)
{
    return tablas(app, {&cursor});
}

} // namespace tavorix::actualizar
