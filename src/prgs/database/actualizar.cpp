#include "prgs/database/actualizar.h"

namespace tavorix::actualizar {

std::optional<Status> escribirPreguntando(Entorno& app, const std::function<void()>& trabajo)
{
    bool conflicto = false;
    const auto intentar = [&](Database::Conflicts conflictos) {
        conflicto = false;
        return app.db.transaction(
            [&] {
                try {
                    trabajo();
                } catch (const DbConflict&) {
                    conflicto = true;
                    throw;
                }
            },
            conflictos);
    };
    Status resultado = intentar(Database::Conflicts::Refused);
    // The question waits until the transaction is undone: nobody else is kept waiting for the answer.
    if (!resultado && conflicto) {
        if (!app.dialogos.preguntar(
                "Otra persona ha cambiado los datos. ¿Desea sobrescribir los cambios con sus correcciones?",
                "TAVORIX", Icono::Aviso))
            return std::nullopt;
        resultado = intentar(Database::Conflicts::Overwritten);
    }
    return resultado;
}

namespace {

/// Runs the work through `escribir`, keeping the refusal it may throw, and tells the user why it failed.
Guardado guardarCon(Entorno& app,
                    const std::function<std::optional<Status>(const std::function<void()>&)>& escribir,
                    const std::function<void()>& trabajo)
{
    std::optional<Mensaje> rechazo;
    const std::optional<Status> resultado = escribir([&] {
        rechazo.reset();
        try {
            trabajo();
        } catch (const Rechazo& motivo) {
            rechazo = motivo.mensaje;
            throw;
        }
    });
    if (!resultado)
        return Guardado::Desistido;
    if (!*resultado) {
        // A row that another workstation removed cannot be overwritten: that is said as it stands.
        const QString& motivo = resultado->error().message;
        app.dialogos.mostrar(rechazo.value_or(motivo.startsWith("Imposible forzar")
                                                  ? Mensaje{motivo}
                                                  : Mensaje{"Fallo al actualizar la tabla:" + motivo}));
        return Guardado::Fallido;
    }
    return Guardado::Hecho;
}

} // namespace

Guardado guardar(Entorno& app, const std::function<void()>& trabajo)
{
    return guardarCon(
        app, [&](const std::function<void()>& t) { return escribirPreguntando(app, t); }, trabajo);
}

bool sobrescribir(Entorno& app, const std::function<void()>& trabajo)
{
    return guardarCon(
               app,
               [&](const std::function<void()>& t) -> std::optional<Status> {
                   return app.db.transaction(t, Database::Conflicts::Overwritten);
               },
               trabajo) == Guardado::Hecho;
}

bool transaccion(Entorno& app, const std::function<void()>& trabajo)
{
    return guardar(app, trabajo) == Guardado::Hecho;
}

bool tablas(Entorno& app, std::vector<Cursor*> cursores)
{
    // A view that sends no updates has nothing to write, as the original tables of a read-only list.
    std::erase_if(cursores, [](const Cursor* cursor) { return !cursor->table(); });
    return transaccion(app, [&] {
        for (Cursor* cursor : cursores)
            cursor->write();
    });
}

bool tablaunica(Entorno& app, Cursor& cursor)
{
    return cursor.table() && tablas(app, {&cursor});
}

bool vistasremotas(Entorno& app, const Cursor& vista, bool proceder)
{
    if (!proceder)
        app.dialogos.mostrar({"No se ha efectuado la actualización de la tabla " +
                                  QString(vista.view() ? vista.view()->name : vista.table()->name()).toUpper() +
                                  '\n',
                              "Error al actualizar los datos", Icono::Stop});
    return proceder;
}

} // namespace tavorix::actualizar
