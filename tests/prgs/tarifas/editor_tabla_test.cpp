/*
 * Exercises the table editor over a cursor on segurotg, and the yearly update of the members'
 * guarantees. The editor changes rows in the cursor, keeps a pair of peseta and euro columns in
 * step, and writes to the database when it is closed with Yes. The fixture supplies the pair, the
 * year for new rows and the deletion question.
 */
#include "prgs/tarifas/editor_tabla.h"

#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/tarifas/actualizar_garantias.h"
#include "prgs/tarifas/moneda.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

using namespace tarifas;

class Editor : public ConPractica {
protected:
    Editor()
    {
        // The limits are the same amount in both currencies: 6,010,121.04 × 166.386 is just over
        // 999,999,999 pesetas.
        configuracion.pares = {{&segurotg.garantia, &segurotg.garan_euro, 999'999'999, 6'010'121.04_d}};
        configuracion.nueva = [](Record& fila) { fila.set(segurotg.anualidad, 2024); };
        configuracion.preguntaBorrar = [](const Record& fila) {
            return "¿Desea eliminar el registro seleccionado?\n\nGarantía: " +
                   QString::number(fila[segurotg.garantia]);
        };
    }

    // Inserts straight into the database, so a cursor shows the row only after load.
    void tier(int anio, int pesetas, Decimal euros, Decimal coeficiente = 1)
    {
        Record fila = app.db.newRecord(segurotg);
        fila.set(segurotg.anualidad, anio);
        fila.set(segurotg.garantia, pesetas);
        fila.set(segurotg.garan_euro, euros);
        fila.set(segurotg.c_g, coeficiente);
        ASSERT_TRUE(succeeds(app.db.transaction([&] { app.db.insert(segurotg, fila); })));
    }

    ConfiguracionEditor configuracion;
    Cursor filas{app.db, segurotg};
};

TEST_F(Editor, OnlyTheEditedCellRecomputesItsOtherCurrency)
{
    EditorTabla editor(app, filas, configuracion);
    editor.agregar();
    // 150,000 × 166.386 = 24,957,900.
    EXPECT_TRUE(editor.editar(0, segurotg.garan_euro, 150'000));
    EXPECT_EQ(filas.at(0)[segurotg.garantia], 24'957'900);
    EXPECT_TRUE(editor.editar(0, segurotg.garantia, 19'966'320));
    EXPECT_EQ(filas.at(0)[segurotg.garan_euro], 120'000);
    // 84 pesetas are 0.50 euros, but 0.50 euros are 83 pesetas. Recomputing back from the euros
    // would change the figure just typed.
    EXPECT_TRUE(editor.editar(0, segurotg.garantia, 84));
    EXPECT_EQ(filas.at(0)[segurotg.garan_euro], 0.50_d);
    EXPECT_EQ(filas.at(0)[segurotg.garantia], 84);
    // 7,000,000 euros would be 1,164,702,000 pesetas, so the peseta cell stops at its limit and
    // the edit is still accepted.
    EXPECT_TRUE(editor.editar(0, segurotg.garan_euro, 7'000'000));
    EXPECT_EQ(filas.at(0)[segurotg.garantia], 999'999'999);
    EXPECT_EQ(filas.at(0)[segurotg.anualidad], 2024);

    // Where the pair refuses what does not fit, those euros are not taken and the row stays as it was.
    configuracion.pares.front().rehusarExceso = true;
    EditorTabla estricto(app, filas, configuracion);
    EXPECT_TRUE(estricto.editar(0, segurotg.garan_euro, 150'000));
    EXPECT_FALSE(estricto.editar(0, segurotg.garan_euro, 7'000'000));
    EXPECT_EQ(filas.at(0)[segurotg.garan_euro], 150'000);
    EXPECT_EQ(filas.at(0)[segurotg.garantia], 24'957'900);
    // 6,010,121.04 euros are 999,999,999.36 pesetas, the most the column holds.
    EXPECT_TRUE(estricto.editar(0, segurotg.garan_euro, 6'010'121.04_d));
    EXPECT_EQ(filas.at(0)[segurotg.garantia], 999'999'999);
}

TEST_F(Editor, ClosingAsksWhenAnyRowChangedAndAFailedSaveKeepsItOpen)
{
    tier(2024, 0, 0);
    tier(2024, 1000, 6.01_d);
    filas.load();
    EditorTabla editor(app, filas, configuracion);
    EXPECT_TRUE(editor.cerrar()) << "nothing changed";

    EXPECT_TRUE(editor.editar(0, segurotg.c_g, 2));
    // Leaves the changed row, so closing has to notice changes in rows other than the current one.
    filas.moveTo(1);
    // Makes the save fail: the edit must survive in the cursor, so that closing again after the
    // repair can store it.
    estropear(app, segurotg);
    guion.espera("Se han realizado cambios", Respuesta::Si).espera("Fallo al actualizar la tabla");
    EXPECT_FALSE(editor.cerrar());
    EXPECT_EQ(filas.at(0)[segurotg.c_g], 2);

    reparar(app, segurotg);
    guion.espera("Se han realizado cambios", Respuesta::Si);
    EXPECT_TRUE(editor.cerrar());
    EXPECT_EQ(app.db.first(segurotg)->value(segurotg.c_g).toNumber(), 2);

    guion.espera("Garantía: 1000", Respuesta::No);
    EXPECT_FALSE(editor.borrar(1));
    // The deletion is confirmed but stays in the cursor, so the No at closing leaves both rows in
    // the table.
    guion.espera("Garantía: 1000", Respuesta::Si).espera("Se han realizado cambios", Respuesta::No);
    EXPECT_TRUE(editor.borrar(1));
    EXPECT_TRUE(editor.cerrar());
    EXPECT_EQ(app.db.count(segurotg), 2) << "No drops the deletion";
}

void miembro(Entorno& app, int colegiado, Decimal euros)
{
    // The code is the number padded to five digits, so member 2 has "00002".
    Record fila = app.db.newRecord(personal);
    fila.set(personal.codigo, QString::number(colegiado).rightJustified(5, '0'));
    fila.set(personal.colegiado, colegiado);
    fila.set(personal.garantia, aPesetas(euros).toInt());
    fila.set(personal.garantia_e, euros);
    ASSERT_TRUE(succeeds(app.db.transaction([&] { app.db.insert(personal, fila); })));
}

TEST_F(Editor, MembersTakeTheTiersOfTheYear)
{
    for (const Decimal euros : {0, 120'000, 150'000, 200'000})
        tier(2024, aPesetas(euros).toInt(), euros);
    // A tier of another year equal to member 1's guarantee: if the year were ignored, that member
    // would keep 130,000.
    tier(2023, aPesetas(130'000).toInt(), 130'000);
    miembro(app, 1, 130'000);
    miembro(app, 2, 160'000);
    miembro(app, 3, 250'000);
    miembro(app, 4, 0);
    ASSERT_TRUE(actualizarGarantias(app, 2024));
    const auto euros = [&](int colegiado) {
        return app.db.find(personal.colegiado, colegiado)->value(personal.garantia_e).toNumber();
    };
    // 130,000 goes up to 150,000 and 160,000 comes down to it, while a guarantee above the last
    // tier and one of zero stay as they are.
    EXPECT_EQ(euros(1), 150'000);
    EXPECT_EQ(euros(2), 150'000);
    EXPECT_EQ(euros(3), 250'000);
    EXPECT_EQ(euros(4), 0);
    // Contains compares whole notes, so the plain number for member 1 and the padded code for
    // member 2 are both fixed.
    EXPECT_THAT(guion.notas, testing::Contains(QString("Actualizando Garantías ...\nColegiado: 1")));
    EXPECT_THAT(guion.notas, testing::Contains(QString("Actualizando Garantías ...\nColegiado: 00002")));
}

} // namespace
} // namespace tavorix::test
