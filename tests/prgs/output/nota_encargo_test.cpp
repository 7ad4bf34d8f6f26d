/*
 * Prints the commission note and the registration sheet for one commission and checks that its
 * data are there. The fixture loads the sample practice and the reference tables; textos()
 * composes the report for one code, exports it as a PDF and returns the body texts for the test to
 * search.
 */
#include "platform/report/exports.h"
#include "platform/report/template.h"
#include "prgs/database/referencia.h"
#include "prgs/output/informe.h"
#include "support/practica/practica.h"

namespace tavorix {
namespace {

using test::succeeds;

class NotaEncargo : public test::ConPractica {
protected:
    NotaEncargo()
    {
        test::cargarMuestra(app);
        app.db.transaction([&] { referencia::cargar(app.db, {test::sourcePath("datos")}); }).require();
    }

    // The code goes both into the row filter and into the work itself. If composing fails, the
    // failure is recorded and an empty list returned, so the caller goes on and its own searches
    // fail as well. The file name joins stem and code, so that prints of different commissions do
    // not overwrite each other.
    QStringList textos(const QString& stem, const QString& codigo)
    {
        auto documento = componerInforme(app, {report::findTemplate(app.carpetas.trabajo, stem),
                                               stem,
                                               FiltroFilas::de("codigo", codigo, {}, {}, {}),
                                               {},
                                               codigo});
        EXPECT_TRUE(succeeds(documento));
        if (!documento)
            return {};
        EXPECT_TRUE(succeeds(
            report::exportTo(*documento, test::outputFolder("samples") + "/" + stem + "-" + codigo + ".pdf")));
        QStringList todos;
        for (const auto& pagina : documento->pages)
            for (const auto& e : pagina.elements)
                if (e.zone == report::Zone::Body && !e.text().isEmpty())
                    todos << e.text();
        return todos;
    }
};

TEST_F(NotaEncargo, TheNoteCarriesItsPartiesSiteStatisticsAndCharges)
{
    // The charges are set before printing so that their sum is known: 310,50 + 120,00 + 45,25
    // gives the 475,75 expected in the note.
    app.db.execute(
        "UPDATE encargos SET cuota_i_p = 310.5, cuota_vis = 120, cuota_src = 45.25 WHERE codigo = '00001'");
    const QStringList nota = textos("i_nota", "00001");
    for (const char* esperado :
         {"Edificio de 12 viviendas y garaje en la calle Peña de Francia", "CL Peña de Francia, 14",
          "37007 SALAMANCA (SALAMANCA)", "Promociones Peñalba, S.L.", "Ana Álvarez Muñoz", "75,00",
          "Begoña Núñez Arroyo", "Andrés Ortega Peña", "Lucía Sáez Montero", "1.250.000,00", "24.500,50",
          "475,75", "El cliente", "El colegiado"})
        EXPECT_TRUE(nota.contains(esperado)) << esperado;
    EXPECT_FALSE(nota.contains("Reforma de cubierta en Béjar")) << "only the commission asked for";

    const QStringList registro = textos("i_irip47", "00002");
    EXPECT_TRUE(registro.contains("Reforma de cubierta en Béjar"));
    EXPECT_TRUE(registro.contains("Ana Álvarez Muñoz"));
}

} // namespace
} // namespace tavorix
