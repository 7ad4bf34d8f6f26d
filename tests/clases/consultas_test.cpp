/*
 * Checks the path from the text that describes a list's columns to the SQL statement that searches
 * them. A bracketed line becomes a ColumnaConsulta, a section of ini text becomes a vector of
 * them, and that vector is compared with the table before a statement is built from it. Failures
 * come back as an empty result, so the tests assert the columns and the first statement before
 * looking inside them. The logical texts that can hide something are tested on their own.
 */
#include "clases/consultas.h"
#include "prgs/database/tablas/encargos.h"
#include "support/prueba.h"

namespace tavorix::test {
namespace {

TEST(Consultas, AColumnReadsItsBracketedFieldsAndMissingOnesAreEmpty)
{
    // Only what stands between brackets counts, by position: the "x", the "sobra" and the seventh
    // field are passed over. The type comes back in capitals, and .F. and .t. are read in either
    // case.
    const ColumnaConsulta completa =
        leerColumnaConsulta(u"x<Código> <codigo><c><60><99999><.F.><.t.>sobra<otro>");
    EXPECT_EQ(completa.titulo, "Código");
    EXPECT_EQ(completa.campo, "codigo");
    EXPECT_EQ(completa.tipo, "C");
    EXPECT_EQ(completa.ancho, 60);
    EXPECT_EQ(completa.mascara, "99999");
    EXPECT_FALSE(completa.visible);
    EXPECT_TRUE(completa.buscable);

    // A column is visible unless its text says otherwise, so a line with only title and field
    // still shows.
    const ColumnaConsulta corta = leerColumnaConsulta(u"<Título><titulo>");
    EXPECT_EQ(corta.tipo, "");
    EXPECT_EQ(corta.ancho, 0);
    EXPECT_TRUE(corta.visible);
    // A width that is no number reads as 0, the same as a missing one.
    EXPECT_EQ(leerColumnaConsulta(u"<a><b><C><ancho>").ancho, 0);
}

// A text with exactly two points is evaluated, and decides when it gives a logical value; one with another
// count of points is not evaluated, and neither it nor one that gives no logical value hides anything.
TEST(Consultas, OnlyATextOfTwoPointsIsEvaluatedAndDecides)
{
    // "1 = 2." has one point and ".T. AND .F." has four, so both stay true although they would
    // evaluate to false; "1.5 + 2.5" has two but gives a number.
    for (const auto& [texto, verdadero] : std::vector<std::pair<QString, bool>>{{".F.", false},
                                                                                {" .f. ", false},
                                                                                {".T.", true},
                                                                                {"!.T.", false},
                                                                                {"NOT .T.", false},
                                                                                {"1.5 > 2.5", false},
                                                                                {"2.5 > 1.5", true},
                                                                                {"", true},
                                                                                {".F", true},
                                                                                {".T. AND .F.", true},
                                                                                {"1 = 2.", true},
                                                                                {"_user_add.AND..F.", true},
                                                                                {"1.=.2", true},
                                                                                {"1.5 + 2.5", true},
                                                                                {"a.b = c.d", true}})
        EXPECT_EQ(consultaVerdadera(texto), verdadero) << texto.toStdString();
}

TEST(Consultas, ASectionNeedsItsCountAndItsNamesMustBeInTheTable)
{
    // Section and key names are written in mixed capitals because they must match in any case.
    const QString ini = "[otra]\nnCampos=1\n[Encargos]\nNCAMPOS=2\nCAMPO1=<Código><codigo><C><60>\n"
                        "campo2=<Título><titulo><C><300>\n[vacia]\nnCampos=0\n";
    const auto columnas = leerSeccionConsultas(ini, u"ENCARGOS");
    ASSERT_TRUE(columnas);
    ASSERT_EQ(columnas->size(), 2u);
    EXPECT_EQ((*columnas)[1].campo, "titulo");
    EXPECT_FALSE(leerSeccionConsultas(ini, u"vacia"));
    EXPECT_FALSE(leerSeccionConsultas(ini, u"falta"));
    EXPECT_FALSE(leerSeccionConsultas(u"[x]\nnCampos=dos\n", u"x"));

    // A count beyond the columns the section holds reads no further than they go.
    QString dano;
    // campo2 is the first gap, so reading stops there and names it; campo3 does not make up for
    // it.
    EXPECT_FALSE(leerSeccionConsultas(u"[x]\nnCampos=99999999\ncampo1=<A><a>\ncampo3=<C><c>\n", u"x", &dano));
    EXPECT_THAT(dano, test::Contiene("campo2"));

    const Encargos tabla{"encargos"};
    EXPECT_TRUE(comprobarColumnas(tabla, *columnas));
    // Field names become part of the statement's text and cannot be bound, so one that is not a
    // column of the table is refused.
    EXPECT_FALSE(comprobarColumnas(tabla, {{"Mal", "titulo FROM clientes --"}}));
}

TEST(Consultas, WhatTheUserTypesIsBoundAndNeverPartOfTheStatement)
{
    const Encargos tabla{"encargos"};
    const std::vector<ColumnaConsulta> columnas{
        {"Código", "CODIGO", "C"}, {"Título", "titulo", "M"}, {"PEM", "pem", "N"}, {"Fecha", "fecha", "D"}};
    const QString malicioso = "x') OR 1=1 --";
    const auto texto = sentenciaBusqueda(tabla, columnas, {&columnas[1], malicioso});
    ASSERT_TRUE(texto);
    EXPECT_FALSE(texto->sql().contains("OR 1=1"));
    EXPECT_EQ(texto->valores, Values{malicioso.trimmed()});
    // Names come out quoted as the table spells them, CODIGO as "codigo"; _id settles the order of
    // equal titles.
    EXPECT_EQ(texto->sql(), "SELECT \"codigo\", \"titulo\", \"pem\", \"fecha\" FROM \"encargos\" WHERE "
                            "instr(upper(\"titulo\"), upper(?)) > 0 ORDER BY \"titulo\" COLLATE spanish, _id");

    // An empty text lists everything while show-all is on, and nothing once the user has cleared it.
    EXPECT_EQ(sentenciaBusqueda(tabla, columnas, {&columnas[0], "", {}, {}, true})->valores, Values{""});
    EXPECT_EQ(sentenciaBusqueda(tabla, columnas, {&columnas[0], "", {}, {}, false})->valores, Values{"*-*"});

    // A number of zeros alone gives no statement.
    EXPECT_FALSE(sentenciaBusqueda(tabla, columnas, {&columnas[2], "000"}));
    // The comma is the decimal sign and the value is rounded to a whole number: "0001,6" is 1.6,
    // bound as 2.
    EXPECT_EQ(sentenciaBusqueda(tabla, columnas, {&columnas[2], "0001,6"})->valores, Values{Decimal(2)});
    // A date search needs both ends; they are bound with the earlier first.
    EXPECT_FALSE(sentenciaBusqueda(tabla, columnas, {&columnas[3], "", Date(2024, 1, 1), Date()}));
    EXPECT_EQ(
        sentenciaBusqueda(tabla, columnas, {&columnas[3], "", Date(2024, 1, 1), Date(2024, 2, 1)})->valores,
        (Values{Date(2024, 1, 1), Date(2024, 2, 1)}));
}

} // namespace
} // namespace tavorix::test
