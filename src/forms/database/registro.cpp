/*
 * Ties three screen names to the forms that open for them, each created with new and handed to the
 * caller as a Formulario.
 */
#include "forms/database/registro.h"

#include "clases/pantallas/datos.h"
#include "clases/registro.h"
#include "forms/database/form_backup.h"
#include "forms/database/form_importar.h"

namespace tavorix {

void registrarDatos(Registro& registro)
{
    registro.registrar(pantallas::backupImagenes,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new FormBackup(app); });
    // No lambda here: this form's constructor takes the request itself, whereas the other two need
    // just the application.
    registro.registrar<FormImportar>(pantallas::importarDatos);
    registro.registrar(pantallas::genindex,
                       [](Contexto& app, const SinDatos&) -> Formulario* { return new FormGenindex(app); });
}

} // namespace tavorix
