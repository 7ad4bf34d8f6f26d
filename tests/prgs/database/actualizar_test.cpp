/*
 * Saves edited cursors through the actualizar functions and checks the outcome by the value
 * returned, the messages scripted in guion and the rows then stored. Each test edits its cursors,
 * makes a table fail or changes the stored rows behind them, and then saves. A message has to be
 * announced to guion before the call that raises it. A save that fails or is refused must leave
 * the edits in the cursor, ready for another try.
 */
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

    // From here until reparar, writing to enc_clie fails. The count of 0 below shows that the
    // commission is not left stored without its client.
    estropear(app, enc_clie);
    guion.espera("Fallo al actualizar la tabla:Falló el desencadenante.");
    EXPECT_FALSE(actualizar::tablas(app, {&encargo, &clientes}));
    EXPECT_EQ(app.db.count(encargos), 0);

    reparar(app, enc_clie);
    // The same cursors are saved again without being filled in anew, which works only if the
    // failed save left their rows pending.
    EXPECT_TRUE(actualizar::tablas(app, {&encargo, &clientes}));
    const Record guardado = app.db.find(encargos.titulo, "Nave").value();
    // Neither fecha nor iva_porc was set above: they come from the current day and the settings.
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
    // With the first row current, a save that looked at the current row alone would lose the 45
    // and the appended row.
    miembros.moveTo(0);

    estropear(app, enc_apas);
    guion.espera("Fallo al actualizar la tabla:").espera("No se ha efectuado");
    // The inner call runs first and raises the first message; its false makes vistasremotas add
    // the second, which names the view.
    EXPECT_FALSE(actualizar::vistasremotas(app, miembros, actualizar::tablaunica(app, miembros)));
    EXPECT_EQ(guion.mensajes.back().texto, "No se ha efectuado la actualización de la tabla VRENCARGO_APAS\n");
    ASSERT_EQ(miembros.size(), 3);
    EXPECT_EQ(miembros.at(1)[enc_apas.porc_par], 45);
    EXPECT_TRUE(miembros.isModified());

    reparar(app, enc_apas);
    EXPECT_TRUE(actualizar::vistasremotas(app, miembros, actualizar::tablaunica(app, miembros)));
    // Rereading drops what the cursor held, so the three rows with their 55 and 45 can only come
    // from the table.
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
    // The row leaves the table while the cursor still holds an edited copy, so the update finds
    // nothing to change. This is told apart from a database failure, whose message would begin
    // with "Fallo".
    app.db.remove(enc_clie, where(enc_clie.codigo, "00002"));
    guion.espera("Imposible forzar actualizaciones de tablas.");
    EXPECT_FALSE(actualizar::tablaunica(app, clientes));
    EXPECT_FALSE(guion.mensajes.back().texto.startsWith("Fallo"));

    Cursor lista(app.db, vrclienteslista);
    lista.requery();
    // For a read-only view tablaunica answers false, but tablas passes over it and answers true,
    // so such a cursor does not spoil the saving of a list.
    EXPECT_FALSE(actualizar::tablaunica(app, lista));
    EXPECT_TRUE(actualizar::tablas(app, {&lista}));
}

TEST_F(Actualizar, AListKeptWholeIsStoredAsTheUserLeftItOnlyWhenHeSaysSo)
{
    cargarMuestra(app);
    Cursor clientes(app.db, vrencargo_clie);
    // With keepWhole the cursor answers for the commission's whole list and not just its changed
    // rows: a Yes below also removes a row it never held and puts back one it had not edited.
    clientes.keepWhole();
    clientes.requery({"00001"}); // 00001 with 75 %, 00002 with 25 %
    clientes.at(0).set(enc_clie.porc_par, 70);
    Record& nuevo = clientes.append();
    nuevo.set(enc_clie.codigo, "00001");
    nuevo.set(enc_clie.cliente_id, "00003");
    nuevo.set(enc_clie.porc_par, 5);

    // Meanwhile another workstation takes out the second client and puts in another.
    app.db.remove(enc_clie, where(enc_clie.codigo, "00001").also(enc_clie.cliente_id, "00002"));
    Record ajeno = app.db.newRecord(enc_clie);
    ajeno.set(enc_clie.codigo, "00001");
    ajeno.set(enc_clie.cliente_id, "00004");
    ajeno.set(enc_clie.porc_par, 25);
    app.db.insert(enc_clie, ajeno);
    // Reads the table afresh on each call and sorts the lines, so the comparisons do not depend on
    // row order.
    const auto guardados = [&] {
        QStringList filas;
        for (const Record& fila : app.db.select(enc_clie, where(enc_clie.codigo, "00001")))
            filas << fila[enc_clie.cliente_id] + ' ' + fila.value(enc_clie.porc_par).toText();
        filas.sort();
        return filas;
    };

    guion.espera("Otra persona ha cambiado los datos", Respuesta::No);
    EXPECT_FALSE(actualizar::tablaunica(app, clientes));
    EXPECT_EQ(guardados(), QStringList({"00001 75", "00004 25"}));
    EXPECT_EQ(clientes.size(), 3);

    // Yes makes the stored list equal to the cursor's: 75 becomes 70, 00004 goes, 00002 returns
    // with its 25 and 00003 enters with 5.
    guion.espera("Otra persona ha cambiado los datos", Respuesta::Si);
    EXPECT_TRUE(actualizar::tablaunica(app, clientes));
    EXPECT_EQ(guardados(), QStringList({"00001 70", "00002 25", "00003 5"}));

    // What is stored now is what the cursor holds: the next save asks nothing.
    clientes.at(1).set(enc_clie.porc_par, 20);
    clientes.at(2).set(enc_clie.porc_par, 10);
    EXPECT_TRUE(actualizar::tablaunica(app, clientes));
    EXPECT_EQ(guardados(), QStringList({"00001 70", "00002 20", "00003 10"}));
}

TEST_F(Actualizar, AFreeTableAsksBeforeOverwritingWhatAnotherWorkstationChanged)
{
    app.db.execute("INSERT INTO cciudad (codigo, ciudad) VALUES ('37', 'Salamanca')");
    Cursor ciudades(app.db, cciudad);
    ciudades.load();
    ciudades.set(cciudad.ciudad, "SALAMANCA");
    // Written past the cursor, whose edit started from "Salamanca"; the stored value no longer
    // matches that.
    app.db.set(cciudad.ciudad, "Salamanca (otra)", {}); // another workstation, meanwhile

    guion.espera("Otra persona ha cambiado los datos. ¿Desea sobrescribir los cambios con sus correcciones?",
                 Respuesta::No);
    EXPECT_FALSE(actualizar::tablaunica(app, ciudades));
    EXPECT_EQ(app.db.scalar("SELECT ciudad FROM cciudad").toText(), "Salamanca (otra)");

    guion.espera("¿Desea sobrescribir", Respuesta::Si);
    EXPECT_TRUE(actualizar::tablaunica(app, ciudades));
    EXPECT_EQ(app.db.scalar("SELECT ciudad FROM cciudad").toText(), "SALAMANCA");
}

// Two workstations hold the same commission: changes to different columns both reach the row, each write
// finding it by its code and the columns it changed; the same column changed by both asks before the later
// one overwrites.
TEST_F(Actualizar, TwoWorkstationsOnOneCommissionKeepEachOthersColumns)
{
    cargarMuestra(app);
    Cursor aqui(app.db, vrencargos);
    Cursor alli(app.db, vrencargos);
    aqui.requery({"00001"});
    alli.requery({"00001"});
    ASSERT_EQ(aqui.size(), 1);
    const QString titulo = aqui[encargos.titulo];

    alli.set(encargos.titulo, "Bloque de viviendas en Alba");
    ASSERT_TRUE(actualizar::tablaunica(app, alli));
    aqui.set(encargos.honorarios, 30000);
    aqui.set(encargos.ref_cat, "9872023VH5797S0001WX");
    EXPECT_TRUE(actualizar::tablaunica(app, aqui));
    EXPECT_TRUE(guion.mensajes.empty());
    Record guardado = app.db.find(encargos.codigo, "00001").value();
    EXPECT_EQ(guardado[encargos.titulo], "Bloque de viviendas en Alba");
    EXPECT_EQ(guardado[encargos.honorarios], 30000);
    EXPECT_EQ(guardado[encargos.ref_cat], "9872023VH5797S0001WX");

    // Both change the title now: the later one is asked, and No keeps the earlier one's.
    aqui.requery({"00001"});
    alli.requery({"00001"});
    // This puts back the title aqui read at the start. Had aqui not been read again just before,
    // its remembered title could match the stored one and the clash would not show.
    alli.set(encargos.titulo, titulo);
    ASSERT_TRUE(actualizar::tablaunica(app, alli));
    aqui.set(encargos.titulo, "Otro título");
    guion.espera("Otra persona ha cambiado los datos", Respuesta::No);
    EXPECT_FALSE(actualizar::tablaunica(app, aqui));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.find(encargos.codigo, "00001").value()[encargos.titulo], titulo);
}

} // namespace
} // namespace tavorix::test
