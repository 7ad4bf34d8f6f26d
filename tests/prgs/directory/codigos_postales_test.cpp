/*
 * Checks the lookup of Spanish localities by postal code and by name, plus the clean-up of a typed
 * name before searching. The clean-up tests need no database. The lookups run against a fixture
 * that refills two tables before each test, so the expected sizes and order rest on exactly those
 * rows.
 */
#include "prgs/database/tablas/referencia.h"
#include "prgs/directory/codigos_postales.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

class CodigosPostalesTest : public ConPractica {
protected:
    void SetUp() override
    {
        // Both tables are emptied first, so a count such as one row for "%" depends on nothing
        // that was there before. The city name in a result comes from cciudad, because the cpostal
        // rows hold only the province code.
        app.db.execute("DELETE FROM cciudad");
        app.db.execute("INSERT INTO cciudad (codigo, ciudad) VALUES ('37', 'Salamanca'), ('05', 'Ávila')");
        app.db.execute("DELETE FROM cpostal");
        app.db.execute(R"(INSERT INTO cpostal (provincia, cp, poblacion, c_musaat) VALUES
            ('37', '37800', 'ALBA DE TORMES', '0008'),
            ('37', '37185', 'VILLAMAYOR', '0354'),
            ('37', '37185', 'LOS ALMENDROS', ''),
            ('05', '05001', 'AVILA', '0019'),
            ('37', '37008', 'SALAMANCA', '0274'),
            ('05', '05480', 'CANDELEDA 50% (BARRIO)', ''))");
    }
};

TEST(PrepararLocalidad, CapitalsPlainAcuteVowelsAndNoArticle)
{
    // An article goes from the front or from trailing brackets, but "EL" alone and "LA X" stay
    // whole. Acute accents are dropped from vowels, while Ñ and Ü survive: "Güéjar" gives
    // "GÜEJAR".
    const std::pair<const char*, const char*> casos[] = {
        {"  los pinos ", "PINOS"},
        {"EL", "EL"},
        {"LA X", "LA X"},
        {"LA ALDEA (LA)", "ALDEA"},
        {"Árbol", "ARBOL"},
        {"Año", "AÑO"},
        {"Güéjar", "GÜEJAR"},
        {"El Espinar", "ESPINAR"},
        {"LAS ROZAS", "ROZAS"},
        {"Pinos (Los)", "PINOS"},
        {"", ""},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(prepararLocalidad(texto), esperado) << texto;
}

TEST_F(CodigosPostalesTest, ACodeListsAllItsLocalitiesAndOnlyThatCode)
{
    const auto halladas = localidadesDelCodigo(app.db, "37185");
    ASSERT_EQ(halladas.size(), 2u);
    EXPECT_EQ(halladas[0], (Localidad{"VILLAMAYOR", "0354", "Salamanca", "37185"}));
    EXPECT_EQ(halladas[1].poblacion, "LOS ALMENDROS");
    // A code must match whole: "3718" begins 37185 and still finds nothing.
    EXPECT_TRUE(localidadesDelCodigo(app.db, "3718").empty());
    EXPECT_TRUE(localidadesDelCodigo(app.db, "").empty());
}

TEST_F(CodigosPostalesTest, ANameIsFoundByContainmentInCodeOrderAndPercentOrQuotesAreJustText)
{
    // The three rows containing AL were inserted as 37800, 37185, 37008, so the ascending result
    // shows that the query sorts them.
    const auto halladas = localidadesConNombre(app.db, "AL");
    std::vector<QString> codigos;
    codigos.reserve(halladas.size());
    for (const auto& l : halladas)
        codigos.push_back(l.cp);
    EXPECT_EQ(codigos, (std::vector<QString>{"37008", "37185", "37800"}));
    EXPECT_TRUE(localidadesConNombre(app.db, "al").empty()); // the test is case-sensitive

    // Only the rows of the college's province, read as a number.
    ASSERT_EQ(localidadesConNombre(app.db, "AVILA", 5).size(), 1u);
    EXPECT_TRUE(localidadesConNombre(app.db, "AVILA", 37).empty());
    EXPECT_TRUE(hayLocalidadConNombre(app.db, "AVILA"));

    EXPECT_EQ(localidadesConNombre(app.db, "50%").size(), 1u);
    // Taken as a wildcard, "%" would match all six rows; as text it matches just the one with 50%
    // in its name.
    EXPECT_TRUE(localidadesConNombre(app.db, "%").size() == 1u);
    EXPECT_TRUE(localidadesConNombre(app.db, "'").empty());
    EXPECT_TRUE(localidadesConNombre(app.db, "").empty());
}

} // namespace
} // namespace tavorix::test
