/*
 * Ties the screen keys of the shell to the forms that show them, in a single call that fills the
 * given registry and opens no screen itself.
 */
#include "forms/shell/registro.h"

#include "clases/pantallas/shell.h"
#include "clases/registro.h"
#include "forms/shell/acceso.h"
#include "forms/shell/camlogin.h"
#include "forms/shell/config.h"
#include "forms/shell/dialogos_menores.h"
#include "forms/shell/sel_colegio.h"
#include "forms/shell/servidor.h"
#include "forms/shell/users_lista.h"
#include "forms/shell/visor_ayuda.h"

namespace tavorix {

// Each lambda runs `new` only when it is called, so registering needs no Contexto, and it keeps no
// pointer to the form it hands back.
void registrarShell(Registro& registro)
{
    registro.registrar(pantallas::servidor,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new Servidor(app); });
    registro.registrar(pantallas::selColegio,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new SelColegio(app); });
    registro.registrar(pantallas::acceso,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new Acceso(app); });
    // No lambda here: the form's class is the template argument and a value goes in beside the
    // key.
    registro.registrar<Camlogin>(pantallas::camlogin, QString("ADMINISTRADOR"));
    registro.registrar(pantallas::usersLista,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new UsersLista(app); });
    registro.registrar(pantallas::acercaDe,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new AcercaDe(app); });
    // The constructor selects app.hoy() once, so a calendar built afresh opens on the current day.
    registro.registrar(pantallas::calendario,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new Calendario(app); });
    registro.registrar(pantallas::formbarra,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new FormBarra(app); });
    registro.registrar(pantallas::config,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new Config(app); });
    // Registered unconditionally, since the form's constructor asks for Derecho::Comandos itself
    // and calls cerrarAlAbrir() when refused.
    registro.registrar(pantallas::comandos,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new Comandos(app); });
    registro.registrar<VisorAyuda>(pantallas::ayuda, {"Clientes"});
}

} // namespace tavorix
