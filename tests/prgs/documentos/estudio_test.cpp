#include "prgs/database/tablas/documentos.h"
#include "prgs/documentos/estudio.h"
#include "support/prueba.h"

#include <memory>

namespace tavorix::test {
namespace {

TEST(Estudio, TheDetailedDocumentWritesTheWholeChecklistAndTheSimplifiedOneOnlyItsObservations)
{
    Record fila(std::make_shared<const Columns>(estudio));
    fila.set(estudio.tipo, 1);
    fila.set(estudio.denomina, "Nave industrial");
    fila.set(estudio.ser_acceno, true);
    fila.set(estudio.ser_acce_p, "Por el camino del norte");
    fila.set(estudio.ed_n_prob, 12);
    fila.set(estudio.observacio, "Revisar la cimentación.");
    fila.set(estudio.fecha, Date(2024, 3, 5));
    CabeceraEstudio cabecera;
    cabecera.firmantes = {{"Ana Gil", 12, "arquitecto técnico"}};
    cabecera.promotores = {"Construye, S.A.", "Luis Paz"};
    cabecera.colegio = "SALAMANCA";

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
    EXPECT_LT(texto.indexOf("   Encargo realizado"), texto.indexOf("   Solar"));
    EXPECT_LT(texto.indexOf("   Edificación"), texto.indexOf("Replanteo de la obra"));
    EXPECT_TRUE(texto.contains("Revisar la cimentación."));
    EXPECT_TRUE(texto.contains("firmo el presente en Salamanca a   5 de marzo de 2024"));
    EXPECT_TRUE(texto.contains("en calidad de Arquitecto Técnico de la Ejecución Material de las obras que a "
                               "continuación se detallan, colegiado en el Colegio"));
    EXPECT_TRUE(texto.contains("Promotor\tConstruye, S.A.\n\t\tLuis Paz"));
    EXPECT_TRUE(texto.contains("desde el punto de vista de mis  competencias"));
    EXPECT_TRUE(texto.trimmed().endsWith("El arquitecto técnico"));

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
    EXPECT_FALSE(simplificado.plainText().contains("Acceso rodado"));
    EXPECT_TRUE(simplificado.plainText().contains("Revisar la cimentación."));
}

} // namespace
} // namespace tavorix::test
