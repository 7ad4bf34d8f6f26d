/*
 * Tests ModiTable_SEGUROTG, an upgrade that fills the guarantee tiers in segurotg, moves members'
 * old guarantees to the tiers of 2020, writes fixed values into vglobal and loads the row of the
 * member's college into app.ajustes and the file vGlobal.var. Tests insert rows through the
 * fixture helpers, run the upgrade and read back tables, settings and file. Several run it twice,
 * since a repeat must neither double rows nor undo what the user chose. The settings and their
 * file must change only if the database transaction is committed.
 */
#include "prgs/database/seguros.h"

#include "platform/os/paths.h"
#include "prgs/database/contenedor.h"

#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/practica/practica.h"

#include <map>

namespace tavorix::test {
namespace {

class Seguros : public ConPractica {
protected:
    void colegio(int codigo, const QString& nombre)
    {
        Record fila = app.db.newRecord(vglobal);
        fila.set(vglobal.codigo_col, codigo);
        fila.set(vglobal.colegio, nombre);
        // Starts at 18, unlike the 21 that the upgrade writes, so a test can tell whether the row
        // was touched.
        fila.set(vglobal.civa, 18);
        app.db.insert(vglobal, fila);
    }

    void miembro(const char* codigo, int euros)
    {
        Record fila = app.db.newRecord(personal);
        fila.set(personal.codigo, codigo);
        fila.set(personal.garantia_e, euros);
        // The year 2010 marks a guarantee not yet moved; the upgrade puts 2020 in its place.
        fila.set(personal.garantia_a, 2010);
        app.db.insert(personal, fila);
    }

    // Reads the row afresh at each call, so a check after the upgrade sees what it stored.
    Record deMiembro(const char* codigo) { return app.db.find(personal.codigo, codigo).value(); }

    // With year 0 it counts the tiers that were stored without a year.
    qint64 tramos(int anio) { return app.db.count(segurotg, where(segurotg.anualidad, anio)); }
};

TEST_F(Seguros, AddsTheMissingYearsOfTiersOnceAndDropsTiersWithoutAYear)
{
    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    // Nine tiers for each of 2012, 2013 and 2014 and eleven for 2020: 3 × 9 + 11 = 38.
    EXPECT_EQ(app.db.count(segurotg), 38);
    const Record tramo =
        app.db.first(segurotg, where(segurotg.anualidad, 2020).also(segurotg.garan_euro, 187500)).value();
    // The amount in pesetas at 166.386 for one euro: 187500 × 166.386 = 31197375.
    EXPECT_EQ(tramo[segurotg.garantia], 31197375);
    EXPECT_EQ(tramo[segurotg.c_g], Decimal::parse("1.990").value());

    // Three changes before the second run: a coefficient altered by hand in 2014, the whole of
    // 2013 removed, and a tier without a year added.
    app.db.set(segurotg.c_g, 5, where(segurotg.anualidad, 2014).also(segurotg.garan_euro, 120000));
    app.db.remove(segurotg, where(segurotg.anualidad, 2013));
    Record sinAnio = app.db.newRecord(segurotg);
    sinAnio.set(segurotg.garan_euro, 1);
    app.db.insert(segurotg, sinAnio);

    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    // Back to 38: the nine tiers of 2013 return and the one without a year is gone.
    EXPECT_EQ(app.db.count(segurotg), 38);
    EXPECT_EQ(tramos(2013), 9);
    EXPECT_EQ(tramos(0), 0);
    // The year 2014 still had its tiers, so it is not filled again and the altered 5 stays.
    EXPECT_EQ(
        app.db.scalar("SELECT c_g FROM segurotg WHERE anualidad = 2014 AND garan_euro = 120000").toNumber(),
        Decimal(5));
}

TEST_F(Seguros, MovesTheOldGuaranteesOfMembersToTheTiersOf2020)
{
    // One member for each outcome: 121000 moves to 120000; 150000 keeps its amount but is dated
    // 2020; 125000 is not among the old amounts, so the row stays as it was.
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

    // The move depends on the clock. The test below takes 130000 to 120000, but with the date at
    // the end of 2014 the amount stays.
    app.reloj.stopAt({2014, 12, 31});
    miembro("00004", 130000);
    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    EXPECT_EQ(deMiembro("00004")[personal.garantia_e], Decimal(130000));
}

// Every old guarantee of the table moves to its tier of 2020, in euros and in pesetas.
TEST_F(Seguros, EachOldGuaranteeMovesToItsOwnTier)
{
    // Pairs of the amount before and after. The last four, 120000, 200000, 900000 and 0, are not
    // old guarantees and must stay untouched.
    const std::vector<std::pair<int, int>> casos{{121000, 120000}, {130000, 120000},
                                                 {150000, 150000}, {181000, 200000},
                                                 {190000, 200000}, {210000, 200000},
                                                 {241000, 250000}, {250000, 250000},
                                                 {270000, 250000}, {301000, 300000},
                                                 {310000, 300000}, {330000, 300000},
                                                 {460000, 450000}, {480000, 450000},
                                                 {610000, 600000}, {630000, 600000},
                                                 {910000, 900000}, {930000, 900000},
                                                 {120000, 120000}, {200000, 200000},
                                                 {900000, 900000}, {0, 0}};
    // The new amounts at 166.386 pesetas for one euro, so 120000 gives 19966320. There is no entry
    // for 0.
    const std::map<int, qint64> pesetas{{120000, 19966320}, {150000, 24957900}, {200000, 33277200},
                                        {250000, 41596500}, {300000, 49915800}, {450000, 74873700},
                                        {600000, 99831600}, {900000, 149747400}};
    int n = 0;
    // Members are numbered in the order of the list, as 00001, 00002 and so on. The temporary
    // behind constData() lives until the call returns, which is long enough for miembro.
    for (const auto& [antes, despues] : casos)
        miembro(QString::number(++n).rightJustified(5, '0').toLatin1().constData(), antes);
    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    // Counting starts again so that this loop finds the members under the codes the first one gave
    // them.
    n = 0;
    for (const auto& [antes, despues] : casos) {
        const Record fila = deMiembro(QString::number(++n).rightJustified(5, '0').toLatin1().constData());
        SCOPED_TRACE(antes);
        EXPECT_EQ(fila[personal.garantia_e], Decimal(despues));
        // Comparing amounts is not enough: 150000 and 250000 stay the same and are still dated
        // 2020, whereas 120000 also stays the same and keeps 2010.
        const bool movido = antes != despues || antes == 150000 || antes == 250000;
        EXPECT_EQ(fila[personal.garantia_a], movido ? 2020 : 2010);
        // Only moved members have their pesetas checked; for the amount 0, at() would throw.
        if (movido) {
            EXPECT_EQ(fila[personal.garantia], pesetas.at(despues));
        }
    }
}

// The tiers of each year, every amount and coefficient as the college's scales give them.
TEST_F(Seguros, TheTiersOfEachYearCarryTheScalesAmountsAndCoefficients)
{
    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    // The scales are written as text because they are compared with Decimal::toString(), which
    // gives 1.99 and not 1.990.
    const QStringList euros9{"0",      "120000", "150000", "200000", "250000",
                             "300000", "450000", "600000", "900000"};
    const QStringList g2012{"0", "1.757", "1.938", "2.095", "2.156", "2.228", "2.408", "2.591", "2.954"};
    const QStringList g2013{"0", "1.804", "1.99", "2.152", "2.214", "2.288", "2.473", "2.661", "3.034"};
    const QStringList euros2020{"0",      "150000", "187500",  "250000",  "312500", "375000",
                                "562500", "750000", "1125000", "2000000", "3000000"};
    const QStringList g2020{"0",     "1.804", "1.99",  "2.152", "2.214", "2.288",
                            "2.473", "2.661", "3.034", "3.034", "3.034"};
    // The years 2013 and 2014 share one scale of coefficients, while 2020 has amounts of its own.
    const std::vector<std::tuple<int, QStringList, QStringList>> anios{
        {2012, euros9, g2012}, {2013, euros9, g2013}, {2014, euros9, g2013}, {2020, euros2020, g2020}};
    for (const auto& [anio, euros, coeficientes] : anios) {
        SCOPED_TRACE(anio);
        QStringList leidos, leidosG;
        // No order is asked for, yet the lists are compared by position, so the tiers must come
        // back in ascending order of amount.
        for (const Record& tramo : app.db.select(segurotg, where(segurotg.anualidad, anio))) {
            const Decimal e = tramo[segurotg.garan_euro];
            leidos << e.toString();
            leidosG << Decimal(tramo[segurotg.c_g]).toString();
            // The pesetas are worked out from the euros of the same row and rounded to whole ones:
            // 562500 × 166.386 = 93592125.
            EXPECT_EQ(Decimal(tramo[segurotg.garantia]), (e * Decimal::parse("166.386").value()).rounded(0))
                << e.toString().toStdString();
        }
        EXPECT_EQ(leidos, euros);
        EXPECT_EQ(leidosG, coeficientes);
    }
}

TEST_F(Seguros, WritesTheFixedValuesIntoEverySettingsRowAndLoadsTheMembersCollege)
{
    // A settings table of an earlier version, without the quota scale.
    app.db.executeScript("DROP TABLE vglobal");
    // Only four columns, so the upgrade has to add those read below, such as factor_ci, tablacip
    // and picture, before it can fill them.
    app.db.executeScript(
        "CREATE TABLE vglobal (_id INTEGER PRIMARY KEY, colegio TEXT, codigo_col INTEGER, civa NUMERIC)");
    app.db.executeScript("INSERT INTO vglobal (colegio, codigo_col, civa) VALUES ('BADAJOZ', 6, 16), "
                         "('SALAMANCA', 37, 16), ('SEGOVIA', 40, 16), ('ZAMORA', 49, 16)");
    // Values unlike the expected 21 and 15, so that the checks below prove the settings were
    // loaded.
    app.ajustes._iva = 18;
    app.ajustes._ob_of_min = 3;

    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    // Queries the table at each call, so it also serves after the second run.
    const auto de = [&](int codigo) {
        return app.db.first(vglobal, where(vglobal.codigo_col, codigo)).value();
    };
    EXPECT_EQ(de(6)[vglobal.factor_ci], Decimal::parse("1.029").value());
    EXPECT_EQ(de(37)[vglobal.factor_ci], Decimal::parse("1.411").value());
    EXPECT_EQ(de(40)[vglobal.civa], Decimal(21));
    // The new column gets N for 40 and 49 and stays empty for 37, so the value depends on the
    // college.
    EXPECT_EQ(de(40)[vglobal.tablacip], "N");
    EXPECT_EQ(de(49)[vglobal.tablacip], "N");
    EXPECT_EQ(de(37)[vglobal.tablacip], "");
    EXPECT_EQ(de(37)[vglobal.picture], "IconProvinceSA.gif");

    // Four rows were upgraded, but the settings come from one, that of college 37.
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

// The map and data-protection settings are given values only where they hold none: the user's own choices
// survive the reload, in the settings and in their file.
TEST_F(Seguros, TheMapAndClauseChoicesOfTheUserSurviveTheReload)
{
    colegio(37, "SALAMANCA");
    app.ajustes._ncolegio = 37;
    app.ajustes._pdcp = false;
    app.ajustes._vistamaps = false;
    app.ajustes._vistamapstipo = "SATELLITE";
    app.ajustes._clasemaps = 2;
    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    EXPECT_EQ(app.ajustes._nombrecol, "SALAMANCA");
    // A second environment over the same folders gets its settings from the file alone, so the
    // loop below checks what was saved as well as what is in memory.
    Entorno otro{guion};
    otro.carpetas = app.carpetas;
    ASSERT_TRUE(ajustes::var_leer(otro, false));
    // Pointers, so that the settings themselves are examined and not copies of them.
    for (const Ajustes* ajustes : {&app.ajustes, &otro.ajustes}) {
        EXPECT_FALSE(ajustes->_pdcp);
        EXPECT_FALSE(ajustes->_vistamaps);
        EXPECT_EQ(ajustes->_vistamapstipo, "SATELLITE");
        EXPECT_EQ(ajustes->_clasemaps, 2);
    }
}

TEST_F(Seguros, ACollegeWithoutSettingsRowLeavesTheSettingsAlone)
{
    colegio(6, "BADAJOZ");
    // The single row is for college 6, so there is none to load for 28.
    app.ajustes._ncolegio = 28;
    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    EXPECT_EQ(app.ajustes._iva, Decimal(16));
    EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("vGlobal.var")));
    // The table is upgraded all the same: this row goes from 18 to 21 while the settings keep
    // their 16.
    EXPECT_EQ(app.db.first(vglobal).value()[vglobal.civa], Decimal(21));
}

TEST_F(Seguros, TheRebuildFromTheMenuRebuildsTheViewsWithThisUpgradeAndSavesTheSettingsOnceCommitted)
{
    colegio(37, "SALAMANCA");
    // The answer is set up beforehand because the question is asked while rectablas runs; here the
    // call passes true as its second argument.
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
    // The upgrade finishes its work and then the exception undoes the transaction, which reports
    // it as a failed Status instead of letting it through.
    const Status hecho = app.db.transaction([&] {
        mejorarAjustes(app);
        throw Failure("después");
    });
    EXPECT_FALSE(hecho);
    EXPECT_EQ(app.ajustes._iva, Decimal(16));
    EXPECT_EQ(app.db.count(segurotg), 0);
    // A rollback takes back the tiers but could not take back a file, so the file must not be
    // written before the commit.
    EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("vGlobal.var")));
}

// Each run writes the settings file anew, also when it holds what it held.
TEST_F(Seguros, EachRunWritesTheSettingsFileAnew)
{
    colegio(37, "SALAMANCA");
    app.ajustes._ncolegio = 37;
    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    const QString ruta = app.carpetas.ruta("vGlobal.var");
    ASSERT_TRUE(QFileInfo::exists(ruta));
    {
        // The block closes the file before it is read and written again below. setFileTime needs
        // it open.
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Dated back to 2001, so that a new write shows at once, however soon the second run
        // follows.
        f.setFileTime(QDateTime({2001, 1, 1}, {0, 0}), QFileDevice::FileModificationTime);
    }
    const QByteArray antes = *os::readFile(ruta);
    ASSERT_TRUE(succeeds(ModiTable_SEGUROTG(app)));
    // The modification time comes from the system's clock, so a rewritten file is dated well after
    // 2020 and an untouched one still says 2001.
    EXPECT_GT(QFileInfo(ruta).lastModified(), QDateTime({2020, 1, 1}, {0, 0}));
    // Same bytes as before: the new date comes from the writing and not from a change in the
    // settings.
    EXPECT_EQ(*os::readFile(ruta), antes);
}
} // namespace
} // namespace tavorix::test
