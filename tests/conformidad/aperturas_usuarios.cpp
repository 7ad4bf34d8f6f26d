/*
 * Opens the login and password screens on a practice that has a known account. Both openings first
 * insert the same user through conAnalista and then create their screen, so the row is there when
 * the screen is made. Each mode runs on its own Mesa, so the insert isn't repeated within one
 * practice.
 */
#include "aperturas.h"

#include "clases/pantallas/shell.h"
#include "clases/registro.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/utiles/claves.h"

namespace tavorix::test::conformidad {
namespace {

/// An administrator, ANALISTA, whose password is CLAVE123; the sample practice has no account of its own.
void conAnalista(Contexto& app)
{
    (void)app.db.transaction([&] {
        Record fila = app.db.newRecord(users);
        fila.set(users.userid, QString("ANALISTA"));
        // The row holds what huellaDeClave returns, not the typed text; a table that logs in must
        // type CLAVE123.
        fila.set(users.password, *huellaDeClave("CLAVE123"));
        fila.set(users.user_tipo, QString("1"));
        fila.set(users.super, true);
        fila.set(users.user_print, true);
        fila.set(users.user_add, true);
        fila.set(users.user_edit, true);
        fila.set(users.user_del, true);
        fila.set(users.user_caduc, 60);
        fila.set(users.fecha_pass, app.hoy());
        app.db.insert(users, fila);
    });
}

const AperturaEspecial loginConCuenta{"con_cuenta", [](Contexto& app) {
                                          conAnalista(app);
                                          return app.registro.crear(app, pantallas::acceso);
                                      }};

const AperturaEspecial cambioDeAnalista{"de_analista", [](Contexto& app) {
                                            conAnalista(app);
                                            // The user id passed here must match the userid that
                                            // conAnalista inserts.
                                            return app.registro.crear(app, pantallas::camlogin,
                                                                      QString("ANALISTA"));
                                        }};

} // namespace
} // namespace tavorix::test::conformidad
