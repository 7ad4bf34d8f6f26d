#include "prgs/database/actualizar.h"

#include "prgs/database/tablas/encargos.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

using Actualizar = ConPractica;

TEST_F(Actualizar, StoresAParentWithItsChildrenOrNothingAndKeepsTheEdits)
{
    Cursor encargo(app.db, encargos);
    Cursor clientes(app.db, enc_clie);
    encargo.append().set(encargos.titulo, "Nave");
    clientes.append().set(enc_clie.p_nombre, "Ana");

    estropear(app, enc_clie);
    guion.espera("Fallo al actualizar la tabla:Falló el desencadenante.");
    EXPECT_FALSE(actualizar::tablas(app, {&encargo, &clientes}));
    EXPECT_EQ(app.db.count(encargos), 0);

    reparar(app, enc_clie);
    EXPECT_TRUE(actualizar::tablas(app, {&encargo, &clientes}));
    const Record guardado = app.db.find(encargos.titulo, "Nave").value();
    EXPECT_EQ(guardado[encargos.fecha], app.hoy());
    EXPECT_EQ(guardado[encargos.iva_porc], app.ajustes._iva);
    EXPECT_EQ(app.db.count(enc_clie), 1);
}

} // namespace
} // namespace tavorix::test
