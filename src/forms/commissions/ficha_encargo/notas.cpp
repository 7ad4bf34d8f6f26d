// Page 6 of the commission card: free notes.

#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "prgs/database/tablas/encargos.h"

namespace tavorix {

void FichaEncargo::paginaNotas()
{
    pagina("Notas", Form{Row{memo("NOTAS", encargos.notas)}});
}

} // namespace tavorix
