#include "prgs/database/tablas/documentos.h"
#include "prgs/documentos/estudio.h"
#include "support/prueba.h"

#include <memory>

namespace tavorix::test {
namespace {

TEST(Estudio, TheDocumentSaysOnlyWhatWasFoundAndTheSimplifiedOneOnlyItsObservations)
{
    Record fila(std::make_shared<const Columns>(estudio));
    fila.set(estudio.tipo, 1);
    fila.set(estudio.denomina, "Nave industrial");
    fila.set(estudio.ser_acceno, true);
    fila.set(estudio.ser_acce_p, "Por el camino del norte");
    fila.set(estudio.observacio, "Revisar la cimentación.");
    fila.set(estudio.fecha, Date(2024, 3, 5));
    CabeceraEstudio cabecera;
    cabecera.firmantes = {{"Ana Gil", 12, "arquitecto técnico"}};
    cabecera.promotores = {"Construye, S.A.", "Luis Paz"};
    cabecera.colegio = "SALAMANCA";

    wordproc::Document detallado;
    escribirEstudio(detallado, fila, cabecera, wordproc::Alignment::Justify);
    const QString texto = detallado.plainText();
    EXPECT_TRUE(
        texto.contains("Servicios\n\nAcceso rodado\n- No se dispone. Propuesta: Por el camino del norte"));
    EXPECT_FALSE(texto.contains("Se dispone de buen acceso"));
    EXPECT_TRUE(texto.contains("Revisar la cimentación."));
    EXPECT_TRUE(texto.contains("firmo el presente en Salamanca a   5 de marzo de 2024"));
    EXPECT_TRUE(texto.contains("en calidad de Arquitecto Técnico de la Ejecución Material de las obras que a "
                               "continuación se detallan, colegiado en el Colegio"));
    EXPECT_TRUE(texto.contains("Promotor\tConstruye, S.A.\n\t\tLuis Paz"));
    EXPECT_TRUE(texto.contains("desde el punto de vista de mis  competencias"));
    EXPECT_TRUE(texto.trimmed().endsWith("El arquitecto técnico"));

    fila.set(estudio.tipo, 2);
    wordproc::Document simplificado;
    escribirEstudio(simplificado, fila, cabecera, wordproc::Alignment::Justify);
    EXPECT_FALSE(simplificado.plainText().contains("Acceso rodado"));
    EXPECT_TRUE(simplificado.plainText().contains("Revisar la cimentación."));
}

} // namespace
} // namespace tavorix::test
