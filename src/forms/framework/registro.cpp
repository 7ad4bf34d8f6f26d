/*
 * Registers the memo section editor under its screen name, with a request whose memo already holds
 * the section.
 */
#include "forms/framework/registro.h"

#include "clases/registro.h"
#include "forms/framework/editor_memo.h"

namespace tavorix {

void registrarMarco(Registro& registro)
{
    registro.registrar<EditorMemo>(pantallas::editmemo,
                                   {"[#RECEPCIÓN DE LA OBRA]\r\nSin reservas", "RECEPCIÓN DE LA OBRA", {}});
}

} // namespace tavorix
