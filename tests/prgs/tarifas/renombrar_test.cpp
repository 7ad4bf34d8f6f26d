/*
 * Renames tariffs against a real test database and checks that the master row and its line tables
 * change code together. The new code is set on the cursor first, and renombrarTarifa receives the
 * old one separately to find the lines. Messages to the user must be announced to guion before the
 * call that shows them.
 */
#include "prgs/tarifas/renombrar.h"

#include "prgs/database/tablas/tarifas.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

using namespace tarifas;

class Renombrar : public ConPractica {
protected:
    // Adds one row from field names and values. The names must exist in the table, as the field
    // pointer is dereferenced unchecked. A failed ASSERT here leaves only this method, not the
    // calling test.
    void insertar(const Table& tabla, const std::vector<std::pair<QString, Value>>& valores)
    {
        Record fila = app.db.newRecord(tabla);
        for (const auto& [campo, valor] : valores)
            fila.setValue(*tabla.field(campo), valor);
        ASSERT_TRUE(succeeds(app.db.transaction([&] { app.db.insert(tabla, fila); })));
    }

    qint64 lineas(const Table& tabla, const QString& tarifa)
    {
        // segurot1 keeps the tariff code in the field tabla, so that name is used when there is no
        // field tarifa.
        const FieldBase* codigo = tabla.field(u"tarifa") ? tabla.field(u"tarifa") : tabla.field(u"tabla");
        return app.db.count(tabla, where(*codigo, tarifa));
    }
};

TEST_F(Renombrar, TheMasterAndTheLinesOfItsVersionAndCollegeTogether)
{
    const auto cuota = [&](const QString& tarifa, const QString& version, int colegio) {
        insertar(cuota_ip, {{"tarifa", tarifa},
                            {"version", version},
                            {"colegio", colegio},
                            {"denominacion", "EJEMPLO"},
                            {"formula", "m._A*m._D"},
                            {"a_tabla1", true},
                            {"tabla_fa", 4}});
        insertar(cuota_t1, {{"tarifa", tarifa}, {"version", version}, {"colegio", colegio}, {"hasta", 1000}});
    };
    // Q9 exists three times, told apart by version and college, so a rename that filtered by code
    // alone would move too many lines. Q7 occupies a code in the same version and college.
    cuota("Q9", "C", 37);
    cuota("Q9", "C", 9);
    cuota("Q9", "A", 0);
    cuota("Q7", "C", 37);

    Cursor maestro(app.db, cuota_ip);
    // The filter leaves Q7 and Q9 of version C and college 37. Sorted by code and counted from 0,
    // Q9 is row 1.
    maestro.load(where(cuota_ip.version, "C").also(cuota_ip.colegio, 37).orderBy(cuota_ip.tarifa));
    maestro.moveTo(1);
    ASSERT_EQ(maestro[cuota_ip.tarifa], "Q9");

    maestro.set(cuota_ip.tarifa, "Q7");
    guion.espera("Ya existe la tarifa Q7");
    EXPECT_FALSE(renombrarTarifa(app, Familia::Cuota, maestro, "Q9"));

    maestro.set(cuota_ip.tarifa, "Q8");
    maestro.set(cuota_ip.formula, "m._A*");
    guion.espera("La fórmula de la Cuota de Intervención Profesional no es correcta");
    EXPECT_FALSE(renombrarTarifa(app, Familia::Cuota, maestro, "Q9"));
    // The refused rename has moved no lines.
    EXPECT_EQ(lineas(cuota_t1, "Q8"), 0);

    maestro.set(cuota_ip.formula, "m._A*m._D");
    ASSERT_TRUE(renombrarTarifa(app, Familia::Cuota, maestro, "Q9"));
    EXPECT_EQ(lineas(cuota_t1, "Q8"), 1);
    // The two left are those of version C for college 9 and of version A for college 0.
    EXPECT_EQ(lineas(cuota_t1, "Q9"), 2) << "other versions and colleges keep the code";
    EXPECT_EQ(app.db.count(cuota_ip, where(cuota_ip.tarifa, "Q8")), 1);
    // A successful rename also saves the cursor, so no edit is left pending.
    EXPECT_FALSE(maestro.isModified());
}

TEST_F(Renombrar, APremiumTariffTakesItsThreeTablesAlong)
{
    insertar(seguro_t, {{"tarifa", "A"}, {"denominacion", "EJEMPLO"}, {"formula1", "m._A"}, {"tabla_k", true}});
    // A1 begins with the code being renamed and must stay as it is: codes are compared whole, not
    // by prefix.
    insertar(seguro_t, {{"tarifa", "A1"}, {"denominacion", "EJEMPLO"}, {"formula1", "m._A"}});
    insertar(segurot1, {{"tabla", "A"}, {"tipo_i", 14}});
    insertar(segurotk, {{"tarifa", "A"}, {"hasta", 10}});
    insertar(segurot3, {{"tarifa", "A"}, {"hasta", 10}});
    insertar(segurot3, {{"tarifa", "A1"}, {"hasta", 10}});

    Cursor maestro(app.db, seguro_t);
    // A sorts before A1, so the row being edited after the load is A.
    maestro.load(Filter().orderBy(seguro_t.tarifa));
    maestro.set(seguro_t.tarifa, "Z");
    ASSERT_TRUE(renombrarTarifa(app, Familia::Prima, maestro, "A"));
    EXPECT_EQ(lineas(segurot1, "Z"), 1);
    EXPECT_EQ(lineas(segurotk, "Z"), 1);
    EXPECT_EQ(lineas(segurot3, "Z"), 1);
    EXPECT_EQ(lineas(segurot3, "A1"), 1);
}

} // namespace
} // namespace tavorix::test
