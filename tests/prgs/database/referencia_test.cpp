/*
 * Checks how the reference lists get into a database when contenedor::creatablas makes the
 * container or contenedor::rectablas rebuilds it. The fixture sets the start folder to the source
 * tree, where the shipped lists are, and the work folder to a temporary one; a test takes the
 * shipped lists away or gives them back by changing app.carpetas.inicio. Lists can also come from
 * a folder named by an environment variable, which belongs to the whole process, so the fixture
 * clears it before and after a test. Results are read back as row counts and sample rows.
 */
#include "prgs/database/referencia.h"

#include "platform/os/paths.h"
#include "prgs/database/contenedor.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/directory/codigos_postales.h"
#include "support/practica/practica.h"
#include "support/prueba.h"

#include <QTemporaryDir>

namespace tavorix::test {
namespace {

class Referencia : public testing::Test {
protected:
    Referencia()
    {
        app.carpetas = {sourcePath(""), trabajo.path()};
        app.reloj.stopAt({2024, 3, 15});
        // A value inherited from the shell that runs the tests would bring in lists from
        // elsewhere, so it goes before a database is made.
        qunsetenv("TAVORIX_REFERENCIA");
    }

public:
    // Left set, the variable would still name the folder of externa after that folder is deleted.
    ~Referencia() override { qunsetenv("TAVORIX_REFERENCIA"); }

protected:
    // Writes a list into the external folder and points the variable at it, so it must come before
    // creatablas. Files offered in one test add up, as they share the folder. A failed ASSERT_TRUE
    // returns from this helper alone: the test goes on, already marked as failed.
    void ofrecer(const QString& nombre, const QByteArray& contenido)
    {
        qputenv("TAVORIX_REFERENCIA", externa.path().toUtf8());
        ASSERT_TRUE(os::replaceFile(externa.filePath(nombre), contenido));
    }

    QTemporaryDir trabajo;
    QTemporaryDir externa;
    Guion guion;
    // Declared last because it is built on guion. Members are destroyed in reverse order, so it
    // also goes while both folders still exist.
    Entorno app{guion};
};

TEST_F(Referencia, ANewContainerGetsEveryShippedListSoThatWorkCanStartAnywhere)
{
    ASSERT_TRUE(succeeds(contenedor::creatablas(app)));

    // These are the row counts of the shipped lists: a list that gains or loses rows needs its
    // number changed here and in the tests below.
    EXPECT_EQ(app.db.count(munici), 8131);
    EXPECT_EQ(app.db.count(cciudad), 52);
    EXPECT_EQ(app.db.count(colegios), 50);
    EXPECT_EQ(app.db.count(colegios, where(colegios.rgn, true)), 50);
    EXPECT_EQ(app.db.count(vglobal), 50);
    EXPECT_EQ(app.db.count(cpostal), 68630);
    EXPECT_EQ(app.db.find(indexar.etiqueta, "visados_e").value()[indexar.clave], "colegio+hastaeuro");

    // The row is found by municipio as the number 91, while cod_muni holds the same code as text
    // of four places, "0091".
    const Record sevilla = app.db.first(munici, where(munici.provincia, 41).also(munici.municipio, 91)).value();
    EXPECT_EQ(sevilla[munici.nombre], "Sevilla");
    EXPECT_EQ(sevilla[munici.cod_muni], "0091");
    EXPECT_EQ(app.db.find(cciudad.codigo, "38").value()[cciudad.ciudad], "Santa Cruz de Tenerife");

    // codigo_col and cod_provin carry the same province number, so 40 must lead to the same name
    // in both tables.
    const Record segovia = app.db.find(vglobal.codigo_col, 40).value();
    EXPECT_EQ(segovia[vglobal.colegio], app.db.find(colegios.cod_provin, 40).value()[colegios.provincia]);
    EXPECT_EQ(segovia[vglobal.tablacip], "N");
    EXPECT_EQ(segovia[vglobal.civa], Decimal(21));
    EXPECT_EQ(segovia[vglobal.factor_ci], Decimal::parse("1.411").value());
    EXPECT_EQ(app.db.find(vglobal.codigo_col, 6).value()[vglobal.factor_ci], Decimal::parse("1.029").value());

    const Record peseta = app.db.find(moneda.abreviado, "PTA").value();
    // The rate is in euros for one peseta: 1 / 166.386 = 0.006010121 to nine decimals.
    EXPECT_EQ(peseta[moneda.cambio], Decimal::parse("0.006010121").value());
    EXPECT_EQ(app.db.count(moneda, where(moneda.base, true)), 1);

    // The codes that the rules of the commission card and the calculators name.
    for (const auto& [grupo, codigos] : std::vector<std::pair<const char*, QStringList>>{
             {"1", {"01", "05", "11", "12", "14", "15", "17", "31", "33", "35", "76", "83"}},
             {"2", {"11", "13", "21", "22", "23", "31", "71", "72", "73", "82", "83", "91", "92", "93"}},
             {"3", {"11", "12", "13", "22", "91"}}})
        for (const QString& codigo : codigos)
            EXPECT_TRUE(app.db.first(interven, where(interven.grupo, grupo).also(interven.codi, codigo)))
                << grupo << ' ' << codigo.toStdString();
    EXPECT_GT(app.db.count(interven, where(interven.grupo, "4")), 0);
}

TEST_F(Referencia, ANewInstallationKnowsThePostalCodesOfTheWholeCountry)
{
    ASSERT_TRUE(succeeds(contenedor::creatablas(app)));

    std::vector<std::pair<QString, QString>> localidades;
    for (const Localidad& l : localidadesDelCodigo(app.db, "47300"))
        localidades.emplace_back(l.poblacion, l.musaat);
    // Whole vectors are compared, so the order counts too: the place with a musaat code comes
    // first and the two with an empty one follow.
    EXPECT_EQ(localidades, (std::vector<std::pair<QString, QString>>{
                               {"PEÑAFIEL", "0114"}, {"ALDEAYUSO", ""}, {"PADILLA DE DUERO", ""}}));
    EXPECT_EQ(localidadesDelCodigo(app.db, "47300").front().provincia, "Valladolid");
    // Codes keep their leading zeros, and a name with a comma arrives whole.
    EXPECT_EQ(localidadesDelCodigo(app.db, "01001").front().poblacion, "VITORIA-GASTEIZ");
    EXPECT_TRUE(hayLocalidadConNombre(app.db, "PORT NOU, PORT VERD I POR"));
    // Each municipality takes the first code of its own.
    const Record penafiel =
        app.db.first(munici, where(munici.provincia, 47).also(munici.cod_muni, "0114")).value();
    // The municipality is found by the same 0114 that came with PEÑAFIEL above.
    EXPECT_EQ(penafiel[munici.cp], "47300");
}

TEST_F(Referencia, RebuildingADatabaseWithoutPostalCodesBringsThemAndNothingElse)
{
    app.carpetas.inicio = trabajo.path(); // an installation made before the codes were shipped
    ASSERT_TRUE(succeeds(contenedor::creatablas(app)));
    app.carpetas.inicio = sourcePath("");

    ASSERT_TRUE(succeeds(contenedor::rectablas(app)));
    EXPECT_EQ(app.db.count(cpostal), 68630);
    // The currency list is within reach again too, yet the rebuild leaves its table empty.
    EXPECT_EQ(app.db.count(moneda), 0);
    // A second rebuild must leave 68630 rows, not twice as many.
    ASSERT_TRUE(succeeds(contenedor::rectablas(app)));
    EXPECT_EQ(app.db.count(cpostal), 68630);
}

TEST_F(Referencia, AUsersRowsAreNeverOverwritten)
{
    app.carpetas.inicio = trabajo.path(); // without the shipped files
    ASSERT_TRUE(succeeds(contenedor::creatablas(app)));
    Record dolar = app.db.newRecord(moneda);
    dolar.set(moneda.abreviado, "USD");
    app.db.insert(moneda, dolar);

    app.carpetas.inicio = sourcePath("");
    ASSERT_TRUE(succeeds(contenedor::creatablas(app)));
    // One row of the user's is enough to keep the shipped currencies out, while munici still gets
    // its list in the same run: what one table holds does not stop the other.
    EXPECT_EQ(app.db.count(moneda), 1);
    EXPECT_EQ(app.db.count(munici), 8131);
}

TEST_F(Referencia, TakesThePostalCodesAndAnyListFromTheFolderOfTheEnvironment)
{
    // The three rows are a municipality, a lesser place with the same municipality code, and a
    // municipality whose code is empty.
    ofrecer("codigos_postales.csv",
            "codigo_postal,codigo_provincia,codigo_municipio,localidad,es_municipio,fuente\n"
            "05001,05,019,Ávila,1,INE\n"
            "05194,05,019,Urraca-Miguel,0,INE\n"
            "05400,05,,Arenas,1,GeoNames\n");
    ofrecer("tipo_vis.csv", "tipo_visad,tipo\n1,\"Visado, de un colegio\"\n");
    ASSERT_TRUE(succeeds(contenedor::creatablas(app)));

    // Sorted by code because the checks below go by position.
    const Records postales = app.db.select(cpostal, Filter().orderBy(cpostal.cp));
    ASSERT_EQ(postales.size(), 3u);
    EXPECT_EQ(postales[0][cpostal.poblacion], "ÁVILA");
    // The code 019 is widened to 0019 where es_municipio is 1. Urraca-Miguel has 019 as well but
    // es_municipio 0, and Arenas has no code, so both end up empty.
    EXPECT_EQ(postales[0][cpostal.c_musaat], "0019");
    EXPECT_EQ(postales[0][cpostal.provincia], "05");
    EXPECT_EQ(postales[1][cpostal.c_musaat], "");
    EXPECT_EQ(postales[2][cpostal.c_musaat], "");
    EXPECT_EQ(app.db.count(tipo_vis), 1);
    EXPECT_EQ(app.db.first(tipo_vis).value()[tipo_vis.tipo], "Visado, de un colegio");
    const Record avila = app.db.first(munici, where(munici.provincia, 5).also(munici.cod_muni, "0019")).value();
    // No munici list was offered, yet the municipality takes its code from the offered postal
    // codes: 05001, the row marked as municipality, and not 05194.
    EXPECT_EQ(avila[munici.cp], "05001");
}

TEST_F(Referencia, AFaultyFileIsNamedAndNothingIsCreated)
{
    const std::vector<std::pair<QByteArray, QString>> casos{
        {"tipo_visad,nombre\n1,Visado\n", "no tiene el campo nombre"},
        {"tipo_visad,tipo\n12,Visado\n", "El valor 12 es demasiado grande para el campo TIPO_VISAD"},
        {"tipo_visad,tipo\n1\n", "La línea 2 no tiene 2 columnas"},
        {"tipo_visad,tipo\nuno,Visado\n", "\"uno\" no es un número"},
    };
    for (const auto& [contenido, motivo] : casos) {
        SCOPED_TRACE(motivo.toStdString());
        // A round gets its own empty work folder, and the database of the round before is closed,
        // so the table count at the end speaks of this file alone.
        QTemporaryDir otra;
        app.carpetas.trabajo = otra.path();
        app.db.close();
        ofrecer("tipo_vis.csv", contenido);
        guion.espera(motivo);
        EXPECT_FALSE(contenedor::creatablas(app));
        EXPECT_THAT(guion.mensajes.back().texto.toStdString(), testing::HasSubstr("tipo_vis.csv"));
        // Zero tables, rather than just an empty tipo_vis: a faulty list undoes the creation as a
        // whole.
        EXPECT_EQ(app.db.scalar("SELECT count(*) FROM sqlite_schema WHERE type = 'table'").toNumber(),
                  Decimal(0));
    }
}

TEST_F(ConPractica, TheSamplePracticeCanHaveTheReferenceListsToo)
{
    cargarReferencia(app);
    EXPECT_EQ(app.db.count(cciudad), 52);
    EXPECT_EQ(app.db.count(moneda), 2);
}

} // namespace
} // namespace tavorix::test
