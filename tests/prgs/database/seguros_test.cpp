#include "prgs/database/seguros.h"

#include "prgs/database/contenedor.h"

#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

class Seguros : public ConPractica {
protected:
    void colegio(int codigo, const QString& nombre)
    {
        Record fila = app.db.newRecord(vglobal);
        fila.set(vglobal.codigo_col, codigo);
        fila.set(vglobal.colegio, nombre);
        fila.set(vglobal.civa, 18);
        app.db.insert(vglobal, fila);
    }

    void miembro(const char* codigo, int euros)
    {
        Record fila = app.db.newRecord(personal);
        fila.set(personal.codigo, codigo);
        fila.set(personal.garantia_e, euros);
        fila.set(personal.garantia_a, 2010);
        app.db.insert(personal, fila);
    }

    Record deMiembro(const char* codigo) { return app.db.find(personal.codigo, codigo).value(); }

    qint64 tramos(int anio) { return app.db.count(segurotg, where(segurotg.anualidad, anio)); }
};

TEST_F(Seguros, AddsTheMissingYearsOfTiersOnceAndDropsTiersWithoutAYear)
{
    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    EXPECT_EQ(app.db.count(segurotg), 38);
    const Record tramo =
        app.db.first(segurotg, where(segurotg.anualidad, 2020).also(segurotg.garan_euro, 187500)).value();
    EXPECT_EQ(tramo[segurotg.garantia], 31197375);
    EXPECT_EQ(tramo[segurotg.c_g], Decimal::parse("1.990").value());

    app.db.set(segurotg.c_g, 5, where(segurotg.anualidad, 2014).also(segurotg.garan_euro, 120000));
    app.db.remove(segurotg, where(segurotg.anualidad, 2013));
    Record sinAnio = app.db.newRecord(segurotg);
    sinAnio.set(segurotg.garan_euro, 1);
    app.db.insert(segurotg, sinAnio);

    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    EXPECT_EQ(app.db.count(segurotg), 38);
    EXPECT_EQ(tramos(2013), 9);
    EXPECT_EQ(tramos(0), 0);
    EXPECT_EQ(
        app.db.scalar("SELECT c_g FROM segurotg WHERE anualidad = 2014 AND garan_euro = 120000").toNumber(),
        Decimal(5));
}

TEST_F(Seguros, MovesTheOldGuaranteesOfMembersToTheTiersOf2020)
{
    miembro("00001", 121000);
    miembro("00002", 150000);
    miembro("00003", 125000);
    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));

    EXPECT_EQ(deMiembro("00001")[personal.garantia_e], Decimal(120000));
    EXPECT_EQ(deMiembro("00001")[personal.garantia], 19966320);
    EXPECT_EQ(deMiembro("00001")[personal.garantia_a], 2020);
    EXPECT_EQ(deMiembro("00002")[personal.garantia_e], Decimal(150000));
    EXPECT_EQ(deMiembro("00002")[personal.garantia_a], 2020);
    EXPECT_EQ(deMiembro("00003")[personal.garantia_e], Decimal(125000));
    EXPECT_EQ(deMiembro("00003")[personal.garantia_a], 2010);

    app.reloj.stopAt({2014, 12, 31});
    miembro("00004", 130000);
    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    EXPECT_EQ(deMiembro("00004")[personal.garantia_e], Decimal(130000));
}

TEST_F(Seguros, WritesTheFixedValuesIntoEverySettingsRowAndLoadsTheMembersCollege)
{
    // A settings table of an earlier version, without the quota scale.
    app.db.executeScript("DROP TABLE vglobal");
    app.db.executeScript(
        "CREATE TABLE vglobal (_id INTEGER PRIMARY KEY, colegio TEXT, codigo_col INTEGER, civa NUMERIC)");
    app.db.executeScript("INSERT INTO vglobal (colegio, codigo_col, civa) VALUES ('BADAJOZ', 6, 16), "
                         "('SALAMANCA', 37, 16), ('SEGOVIA', 40, 16), ('ZAMORA', 49, 16)");
    app.ajustes._iva = 18;
    app.ajustes._ob_of_min = 3;

    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    const auto de = [&](int codigo) {
        return app.db.first(vglobal, where(vglobal.codigo_col, codigo)).value();
    };
    EXPECT_EQ(de(6)[vglobal.factor_ci], Decimal::parse("1.029").value());
    EXPECT_EQ(de(37)[vglobal.factor_ci], Decimal::parse("1.411").value());
    EXPECT_EQ(de(40)[vglobal.civa], Decimal(21));
    EXPECT_EQ(de(40)[vglobal.tablacip], "N");
    EXPECT_EQ(de(49)[vglobal.tablacip], "N");
    EXPECT_EQ(de(37)[vglobal.tablacip], "");
    EXPECT_EQ(de(37)[vglobal.picture], "IconProvinceSA.gif");

    EXPECT_EQ(app.ajustes._nombrecol, "SALAMANCA");
    EXPECT_EQ(app.ajustes._iva, Decimal(21));
    EXPECT_EQ(app.ajustes._irpf, Decimal(15));
    EXPECT_EQ(app.ajustes._fa, Decimal::parse("9.39").value());
    EXPECT_EQ(app.ajustes._ob_of_min, Decimal(15));
    EXPECT_TRUE(QFileInfo::exists(app.carpetas.ruta("vGlobal.var")));

    // The scale is set only when the column is new; afterwards it is the user's.
    app.db.set(vglobal.tablacip, "A", where(vglobal.codigo_col, 40));
    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    EXPECT_EQ(de(40)[vglobal.tablacip], "A");
}

TEST_F(Seguros, ACollegeWithoutSettingsRowLeavesTheSettingsAlone)
{
    colegio(6, "BADAJOZ");
    app.ajustes._ncolegio = 28;
    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    EXPECT_EQ(app.ajustes._iva, Decimal(16));
    EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("vGlobal.var")));
    EXPECT_EQ(app.db.first(vglobal).value()[vglobal.civa], Decimal(21));
}

TEST_F(Seguros, TheRebuildFromTheMenuRebuildsTheViewsWithThisUpgradeAndSavesTheSettingsOnceCommitted)
{
    colegio(37, "SALAMANCA");
    guion.espera("¿Desea continuar?", Respuesta::Si);
    ASSERT_TRUE(succeeds(contenedor::rectablas(app, true)));
    EXPECT_TRUE(guion.pasos.contains("Tabla: SEGUROTG"));
    EXPECT_EQ(app.db.count(segurotg), 38);
    EXPECT_EQ(app.ajustes._nombrecol, "SALAMANCA");
    EXPECT_EQ(app.ajustes._iva, Decimal(21));
    EXPECT_TRUE(QFileInfo::exists(app.carpetas.ruta("vGlobal.var")));
}

TEST_F(Seguros, AnUpgradeThatIsUndoneLeavesTheSettingsAndTheirFileAlone)
{
    colegio(37, "SALAMANCA");
    const Status hecho = app.db.transaction([&] {
        mejorarAjustes(app);
        throw Failure("después");
    });
    EXPECT_FALSE(hecho);
    EXPECT_EQ(app.ajustes._iva, Decimal(16));
    EXPECT_EQ(app.db.count(segurotg), 0);
    EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("vGlobal.var")));
}

} // namespace
} // namespace tavorix::test
