/*
 * Checks the text of a certificate or report, its date line and the file it is saved to. Most
 * checks read the document back as plain text, so they cover wording and line breaks but not
 * formatting. The last one goes through a real file on disk.
 */
#include "prgs/documentos/certificado_word.h"
#include "support/prueba.h"
#include "support/rutas.h"

#include <QFile>

namespace tavorix::test {
namespace {

// Alignment has no effect on what the tests compare, so one value serves for all the cases.
QString escrito(const TextoCertificado& texto)
{
    wordproc::Document doc;
    escribirCertificado(doc, texto, wordproc::Alignment::Justify);
    return doc.plainText();
}

TEST(CertificadoWord, TheSignersHeadingAndSignatureFollowHowManySignAndWhatIsIssued)
{
    // The trailing space in this name is deliberate: the expected text has "D. Ana Gil,
    // Colegiado", with the space trimmed.
    const Firmante ana{"Ana Gil ", 12, "Arquitecto Técnico"};
    const Firmante luis{"Luis Paz", 7, "Aparejador"};
    const Firmante eva{"Eva Sanz", 3, "Ingeniero de Edificación"};
    struct Caso {
        std::vector<Firmante> firmantes;
        int tipo;
        QString nombres, cabecera, firma;
    };
    // Type 1 certifies and type 2 informs, and the verb turns plural from two signers on. Names
    // are joined by commas with "y" before the last. The closing title is the signer's own only
    // when exactly one signs; with nobody, the verb is singular but the title is the general
    // plural one.
    const std::vector<Caso> casos{
        {{ana}, 1, "D. Ana Gil, Colegiado nº 12", "CERTIFICA:", "El Arquitecto Técnico"},
        {{ana, luis, eva},
         2,
         "D. Ana Gil, Colegiado nº 12, D. Luis Paz, Colegiado nº 7 y D. Eva Sanz, Colegiado nº 3",
         "INFORMAN:",
         "Los Aparejadores y/o Arquitectos Técnicos"},
        {{}, 2, "", "INFORMA:", "Los Aparejadores y/o Arquitectos Técnicos"},
        {{ana, luis},
         1,
         "D. Ana Gil, Colegiado nº 12 y D. Luis Paz, Colegiado nº 7",
         "CERTIFICAN:",
         "Los Aparejadores y/o Arquitectos Técnicos"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cabecera.toStdString());
        // The purpose loses its trailing spaces, and the town gets a capital on every word, so
        // "de" comes out as "De".
        const QString texto = escrito({caso.firmantes, caso.tipo, "Que la obra está terminada.", "oportunos  ",
                                       "santa marta de tormes", Date(2004, 3, 5), "Salamanca"});
        EXPECT_TRUE(texto.contains(
            caso.nombres + " en el Colegio Oficial de Aparejadores y Arquitectos Técnicos de Salamanca"));
        // The line breaks on both sides require the heading to stand alone on its line, so
        // "CERTIFICA:" cannot pass as part of a longer one.
        EXPECT_TRUE(texto.contains("\n" + caso.cabecera + "\n"));
        EXPECT_TRUE(
            texto.contains("Y para que conste, a los efectos oportunos expido y firmo el presente en Santa "
                           "Marta De Tormes a   5 de marzo de 2004"));
        EXPECT_TRUE(texto.trimmed().endsWith(caso.firma));
    }
}

TEST(CertificadoWord, TheDateLinePadsTheDayToTwoCharacters)
{
    // Day 5 takes a leading space in place of a tens digit, which makes three spaces after the "a"
    // against two before 31.
    EXPECT_EQ(fechaDeDocumento(Date(2004, 3, 5)), " a   5 de marzo de 2004");
    EXPECT_EQ(fechaDeDocumento(Date(2024, 12, 31)), " a  31 de diciembre de 2024");
}

// The document is written whole as a file that word processors open; build/samples keeps one to look at.
TEST(CertificadoWord, TheDocumentIsSavedAsAFileThatWordProcessorsOpen)
{
    wordproc::Document doc;
    escribirCertificado(doc,
                        {{{"Begoña Núñez Arroyo", 1204, "Arquitecto Técnico"}},
                         1,
                         "Que la cubierta del edificio se encuentra en buen estado de conservación.",
                         "de su presentación ante la compañía aseguradora",
                         "béjar",
                         Date(2024, 3, 5),
                         "Salamanca"},
                        wordproc::Alignment::Justify);
    const QString archivo = test::outputFolder("samples") + "/certificado.doc";
    // A failed save ends the test here, since there would be nothing to read back.
    ASSERT_TRUE(succeeds(wordproc::save(doc, archivo, wordproc::FileType::Doc)));
    QFile leido(archivo);
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    // The .doc file holds RTF, which is recognised by these opening characters.
    EXPECT_TRUE(leido.readAll().startsWith("{\\rtf"));
}

} // namespace
} // namespace tavorix::test
