/*
 * Handles the users' login: finds the account, judges its password and its expiry, copies its
 * rights into the session and stores new passwords. A login goes through cuenta, then comprobar,
 * then identificar, which itself checks nothing and so must follow an Entra verdict.
 */
#include "prgs/utiles/acceso.h"

#include "prgs/database/tablas/directorio.h"
#include "prgs/utiles/claves.h"

namespace tavorix::acceso {

QString tipoDeUsuario(const QString& codigo)
{
    static const QStringList nombres{"Administrador del Sistema", "Usuario avanzado", "Usuario", "Invitado"};
    const int numero = codigo.trimmed().toInt();
    // Text that is not a number converts to 0 and, like any code outside 1 to 4, gives an empty
    // name.
    return numero >= 1 && numero <= 4 ? nombres[numero - 1] : QString();
}

std::optional<Record> cuenta(Database& db, const QString& id)
{
    const QString buscado = id.trimmed().toUpper();
    if (buscado.isEmpty())
        return std::nullopt;
    // The tag `userid` holds the ids in capitals, so an id stored in small letters is found all the same.
    for (const Record& fila : db.select(users, Filter().orderBy(users.userid)))
        if (QString(fila[users.userid]).trimmed().toUpper() == buscado)
            return fila;
    return std::nullopt;
}

Veredicto comprobar(const Record& fila, const QString& clave, Date hoy)
{
    // The password is judged before the expiry, so Caducada is only told to someone who gave the
    // right password.
    if (clave.trimmed().isEmpty() || !claveCorrecta(QString(fila[users.password]).trimmed(), clave.trimmed()))
        return Veredicto::ClaveIncorrecta;
    const bool caduca = fila[users.user_pasw];
    const Date cambio = fila[users.fecha_pass];
    const int dias = fila[users.user_caduc];
    // The last day still counts: changed on 1 March with 30 days, the password enters on 31 March
    // and is expired on 1 April.
    if (caduca && cambio.addDays(dias) < hoy)
        return Veredicto::Caducada;
    return Veredicto::Entra;
}

void identificar(Entorno& app, const Record& fila)
{
    Usuario& u = app.usuario;
    u.id = QString(fila[users.userid]).trimmed().toUpper();
    u.identificado = true;
    u.supervisor = fila[users.super];
    u._user_add = fila[users.user_add];
    u._user_edit = fila[users.user_edit];
    u._user_del = fila[users.user_del];
    u._user_print = fila[users.user_print];
    u._user_pasw = fila[users.user_pasw];
    u._user_caduc = fila[users.user_caduc];
    u._user_fecha = fila[users.fecha_pass];
    u._user_tipo = tipoDeUsuario(fila[users.user_tipo]);
    app.alCambiar();
}

int diasDeClave(const Usuario& usuario, Date hoy)
{
    // In that same case this gives 0 on 31 March and -1 on 1 April. It does not look at
    // _user_pasw, the switch that makes passwords expire at all.
    return int(hoy.daysTo(usuario._user_fecha.addDays(usuario._user_caduc)));
}

Status cambiarClave(Entorno& app, const QString& id, const QString& clave)
{
    // Trimmed just as comprobar trims what is typed, or the hash would not match. A hashing
    // failure returns before the transaction starts.
    const Result<QString> huella = huellaDeClave(clave.trimmed());
    if (!huella)
        return huella.error();
    return app.db.transaction([&] {
        std::optional<Record> fila = cuenta(app.db, id);
        if (!fila)
            throw Failure("No se encuentra el usuario " + id.trimmed().toUpper());
        fila->set(users.password, *huella);
        // The new date restarts the expiry count together with the new password.
        fila->set(users.fecha_pass, app.hoy());
        app.db.update(users, *fila);
    });
}

} // namespace tavorix::acceso
