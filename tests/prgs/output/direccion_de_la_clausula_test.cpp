#include "prgs/database/tablas/directorio.h"
#include "prgs/output/correo.h"
#include "support/practica/practica.h"

namespace tavorix {
namespace {

using DireccionDeLaClausula = test::ConPractica;

// The postal address in the mail's clause keeps the blank on each side of a field the member left empty: with
// no postal code, the street, two blanks and the town.
TEST_F(DireccionDeLaClausula, AnEmptyPostalCodeLeavesTwoBlanksBetweenStreetAndTown)
{
    test::cargarMuestra(app);
    app.db.set(personal.cod_postal, "", where(personal.codigo, "00001"));
    const auto correo = abrirCorreo(app, {});
    ASSERT_TRUE(correo);
    EXPECT_TRUE(correo->texto_pdcp.endsWith("correo ordinario a Toro  SALAMANCA (Salamanca)"))
        << correo->texto_pdcp.right(60).toStdString();
}

} // namespace
} // namespace tavorix
