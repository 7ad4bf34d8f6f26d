/*
 * Checks the text and the alignment that escribirEstudio puts into a wordproc::Document from a row
 * of estudio, a CabeceraEstudio and an alignment. The column tipo picks the text: 1 gives the
 * detailed study, 2 the simplified one, and 3 writes nothing. The first test keeps changing one
 * row and one heading, so each later document depends on the values set before it, though every
 * call writes into a new document. The second test goes through the paragraphs themselves, since
 * plain text does not show alignment.
 */
#include "prgs/database/tablas/documentos.h"
#include "prgs/documentos/estudio.h"
#include "support/prueba.h"

#include <memory>

namespace tavorix::test {
namespace {

TEST(Estudio, EachTypeWritesItsOwnTextFromHeadingToSignature)
{
    // The row is made in memory from the column definitions, so no database is needed.
    Record fila(std::make_shared<const Columns>(estudio));
    fila.set(estudio.tipo, 1);
    fila.set(estudio.denomina, "Nave industrial");
    // This flag and the proposal in ser_acce_p go together: the detailed study writes "No se
    // dispone." and then the proposal.
    fila.set(estudio.ser_acceno, true);
    fila.set(estudio.ser_acce_p, "Por el camino del norte");
    fila.set(estudio.ed_n_prob, 12);
    fila.set(estudio.observacio, "Revisar la cimentación.");
    fila.set(estudio.fecha, Date(2024, 3, 5));
    CabeceraEstudio cabecera;
    cabecera.firmantes = {{"Ana Gil", 12, "arquitecto técnico"}};
    cabecera.promotores = {"Construye, S.A.", "Luis Paz"};
    // Stored in capitals, it comes out as "Salamanca" in the simplified study; localidad is
    // changed in the same way, to "Villar De La Yegua".
    cabecera.colegio = "SALAMANCA";

    cabecera.localidad = "VILLAR DE LA YEGUA";
    cabecera.presupuesto = "120.000,00 Euros";
    fila.set(estudio.construc, "Obras Tormes, S.L.");
    // 8.5 is written as " 8,50": two decimals, with a blank in front.
    fila.set(estudio.sol_calle, 8.5_d);

    wordproc::Document detallado;
    escribirEstudio(detallado, fila, cabecera, wordproc::Alignment::Justify);
    const QString texto = detallado.plainText();
    // Only the missing service carries its proposal; the water has none and says nothing after "No".
    EXPECT_TRUE(texto.contains(" No se dispone. Se propone lo siguiente:Por el camino del norte\n"));
    EXPECT_EQ(texto.count("Se propone lo siguiente"), 1);
    // No servitudes: no corrective measures; no quality-control item: no "Es suficiente" line.
    EXPECT_TRUE(texto.contains("QUE DIFICULTEN LA PUESTA EN MARCHA DE LA OBRA."));
    EXPECT_FALSE(texto.contains("Medidas correctoras"));
    EXPECT_FALSE(texto.contains("Es suficiente: "));
    EXPECT_TRUE(texto.contains("Moldes para probetas de hormigón 12 unidades\n"));
    EXPECT_TRUE(texto.contains(" Se realizan ensayos.\n"));
    // Measures are written with the decimal separator of the settings.
    EXPECT_TRUE(texto.contains("Anchura de calle\t 8,50 metros\n"));
    // The members stand in their own section, number first; the builder comes before the budget.
    EXPECT_TRUE(texto.contains("   Colegiados\n\n\t\t12\tD. Ana Gil\n"));
    EXPECT_LT(texto.indexOf("Constructor\tObras Tormes"), texto.indexOf("Presupuesto\tPresupuesto de"));
    EXPECT_LT(texto.indexOf("   Encargo realizado"), texto.indexOf("   Solar"));
    EXPECT_LT(texto.indexOf("   Edificación"), texto.indexOf("Replanteo de la obra"));
    EXPECT_TRUE(texto.contains("Promotor\tConstruye, S.A.\n\t\tLuis Paz"));
    EXPECT_TRUE(texto.contains("   Observaciones\n\nRevisar la cimentación.\n\n\n"));
    // It closes with the place of the works and the date, in bold, and the signature centred.
    EXPECT_FALSE(texto.contains("en calidad de"));
    // This phrase belongs to the closing of the simplified study, where it is expected further
    // down.
    EXPECT_FALSE(texto.contains("firmo el presente"));
    // A day of one digit stands after three blanks, and the simplified study keeps the same
    // spacing.
    const wordproc::Paragraph* lugar = detallado.find("En Villar De La Yegua a   5 de marzo de 2024");
    // Stops the test when the paragraph is not found, because the next lines read through the
    // pointer.
    ASSERT_NE(lugar, nullptr);
    EXPECT_TRUE(lugar->runs.front().format.bold);
    EXPECT_EQ(lugar->format.alignment, wordproc::Alignment::Justify);
    EXPECT_TRUE(texto.endsWith("de 2024\n\nEl arquitecto técnico"));
    EXPECT_EQ(detallado.find("El arquitecto técnico")->format.alignment, wordproc::Alignment::Center);

    // With servitudes, their measures and the quality-control item set, the two lines denied above
    // must appear.
    fila.set(estudio.sol_servid, true);
    fila.set(estudio.sol_ser_me, "Apuntalar la medianera");
    fila.set(estudio.pro_contr, true);
    wordproc::Document conMedidas;
    escribirEstudio(conMedidas, fila, cabecera, wordproc::Alignment::Justify);
    EXPECT_TRUE(conMedidas.plainText().contains("Medidas correctoras  a adoptar : Apuntalar la medianera\n"));
    EXPECT_TRUE(conMedidas.plainText().contains("\t\tEs suficiente: Si "));

    fila.set(estudio.tipo, 2);
    wordproc::Document simplificado;
    escribirEstudio(simplificado, fila, cabecera, wordproc::Alignment::Justify);
    const QString simple = simplificado.plainText();
    EXPECT_FALSE(simple.contains("Acceso rodado"));
    EXPECT_FALSE(simple.contains("   Colegiados"));
    EXPECT_TRUE(simple.contains("\tD. Ana Gil Colegiado nº: 12\n"));
    // The signatory's title takes capitals inside this sentence, while the signature keeps it as
    // given in firmantes.
    EXPECT_TRUE(simple.contains("en calidad de Arquitecto Técnico de la Ejecución Material de las obras que a "
                                "continuación se detallan, colegiado en el Colegio"));
    // The reverse of the detailed study: here the budget comes before the builder.
    EXPECT_LT(simple.indexOf("Presupuesto\tPresupuesto de"), simple.indexOf("Constructor\tObras Tormes"));
    EXPECT_TRUE(simple.contains("Revisar la cimentación."));
    EXPECT_TRUE(simple.contains("desde el punto de vista de mis  competencias"));
    // The place of signing is the town in colegio, not the place of the works as in the detailed
    // study.
    EXPECT_TRUE(simple.contains("firmo el presente en Salamanca a   5 de marzo de 2024"));
    EXPECT_TRUE(simple.endsWith("El arquitecto técnico"));

    // Two members speak in the plural; a study of no known type writes nothing.
    cabecera.firmantes.push_back({"Luis Paz", 7, "aparejador"});
    // The row is still of type 2. With two signatories the signature no longer quotes a member's
    // own title but names both professions.
    wordproc::Document plural;
    escribirEstudio(plural, fila, cabecera, wordproc::Alignment::Justify);
    EXPECT_TRUE(plural.plainText().contains("colegiados en el Colegio"));
    EXPECT_TRUE(plural.plainText().contains("emiten el siguiente"));
    EXPECT_TRUE(plural.plainText().endsWith("Los Aparejadores y/o Arquitectos Técnicos"));
    fila.set(estudio.tipo, 3);
    wordproc::Document ninguno;
    escribirEstudio(ninguno, fila, cabecera, wordproc::Alignment::Justify);
    EXPECT_TRUE(ninguno.plainText().isEmpty());
}

TEST(Estudio, TheChosenAlignmentHoldsForEveryParagraphButTheCentredSignature)
{
    Record fila(std::make_shared<const Columns>(estudio));
    fila.set(estudio.fecha, Date(2024, 3, 5));
    CabeceraEstudio cabecera;
    cabecera.firmantes = {{"Ana Gil", 12, "arquitecto técnico"}};
    using wordproc::Alignment;
    for (const int tipo : {1, 2})
        for (const Alignment elegida : {Alignment::Left, Alignment::Right, Alignment::Justify}) {
            fila.set(estudio.tipo, tipo);
            wordproc::Document doc;
            escribirEstudio(doc, fila, cabecera, elegida);
            int parrafos = 0;
            for (const wordproc::Block& bloque : doc.blocks) {
                // get_if gives null for a block that is not a paragraph; such blocks, and
                // paragraphs without runs, are passed over.
                const auto* parrafo = std::get_if<wordproc::Paragraph>(&bloque);
                if (!parrafo || parrafo->runs.empty())
                    continue;
                ++parrafos;
                // The signature is known by its whole text, so a longer paragraph that merely
                // contains the title must still follow the chosen alignment.
                const bool firma = parrafo->plainText() == "El arquitecto técnico";
                EXPECT_EQ(parrafo->format.alignment, firma ? Alignment::Center : elegida)
                    << "type " << tipo << ": " << qPrintable(parrafo->plainText());
            }
            // Keeps the loop from passing without having compared anything.
            EXPECT_GT(parrafos, 10);
            EXPECT_EQ(doc.find("ESTUDIO Y ANALISIS DE PROYECTO")->format.alignment, elegida);
        }
}

} // namespace
} // namespace tavorix::test
