#include "prgs/database/actualizar.h"

#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/vistas/directorio.h"
#include "prgs/database/vistas/encargos.h"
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

TEST_F(Actualizar, WritesEveryChangedRowWhicheverIsCurrentAndKeepsThemAllWhenItFails)
{
    cargarMuestra(app);
    Cursor miembros(app.db, vrencargo_apas);
    miembros.requery({"00001"});
    miembros.at(0).set(enc_apas.porc_par, 55);
    miembros.at(1).set(enc_apas.porc_par, 45);
    Record& otra = miembros.append(); // the same member a second time
    otra.set(enc_apas.codigo, "00001");
    otra.set(enc_apas.col_id, "00001");
    miembros.moveTo(0);

    estropear(app, enc_apas);
    guion.espera("Fallo al actualizar la tabla:").espera("No se ha efectuado");
    EXPECT_FALSE(actualizar::vistasremotas(app, miembros, actualizar::tablaunica(app, miembros)));
    EXPECT_EQ(guion.mensajes.back().texto, "No se ha efectuado la actualización de la tabla VRENCARGO_APAS\n");
    ASSERT_EQ(miembros.size(), 3);
    EXPECT_EQ(miembros.at(1)[enc_apas.porc_par], 45);
    EXPECT_TRUE(miembros.isModified());

    reparar(app, enc_apas);
    EXPECT_TRUE(actualizar::vistasremotas(app, miembros, actualizar::tablaunica(app, miembros)));
    miembros.requery({"00001"});
    ASSERT_EQ(miembros.size(), 3);
    EXPECT_EQ(miembros.at(0)[enc_apas.porc_par], 55);
    EXPECT_EQ(miembros.at(1)[enc_apas.porc_par], 45);
}

TEST_F(Actualizar, SaysSoWhenTheRowWasRemovedMeanwhileAndPassesOverReadOnlyViews)
{
    cargarMuestra(app);
    Cursor clientes(app.db, vrencargo_clie);
    clientes.requery({"00002"});
    clientes.set(enc_clie.porc_par, 50);
    app.db.remove(enc_clie, where(enc_clie.codigo, "00002"));
    guion.espera("Imposible forzar actualizaciones de tablas.");
    EXPECT_FALSE(actualizar::tablaunica(app, clientes));
    EXPECT_FALSE(guion.mensajes.back().texto.startsWith("Fallo"));

    Cursor lista(app.db, vrclienteslista);
    lista.requery();
    EXPECT_FALSE(actualizar::tablaunica(app, lista));
    EXPECT_TRUE(actualizar::tablas(app, {&lista}));
}

TEST_F(Actualizar, AFreeTableAsksBeforeOverwritingWhatAnotherWorkstationChanged)
{
    app.db.execute("INSERT INTO cciudad (codigo, ciudad) VALUES ('37', 'Salamanca')");
    Cursor ciudades(app.db, cciudad);
    ciudades.load();
    ciudades.set(cciudad.ciudad, "SALAMANCA");
    app.db.set(cciudad.ciudad, "Salamanca (otra)", {}); // another workstation, meanwhile

    guion.espera("Otra persona ha cambiado los datos. ¿Desea sobrescribir los cambios con sus correcciones?",
                 Respuesta::No);
    EXPECT_FALSE(actualizar::tablaunica(app, ciudades));
    EXPECT_EQ(app.db.scalar("SELECT ciudad FROM cciudad").toText(), "Salamanca (otra)");

    guion.espera("¿Desea sobrescribir", Respuesta::Si);
    EXPECT_TRUE(actualizar::tablaunica(app, ciudades));
    EXPECT_EQ(app.db.scalar("SELECT ciudad FROM cciudad").toText(), "SALAMANCA");
}

} // namespace
} // namespace tavorix::test
