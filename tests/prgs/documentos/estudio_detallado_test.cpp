// The lines of a detailed study's document, each as the checklist's answers write it.
#include "prgs/database/tablas/documentos.h"
#include "prgs/documentos/estudio.h"
#include "support/prueba.h"

#include <memory>

namespace tavorix::test {
namespace {

// The boxes are taken from the word-processing library itself, so the expected lines follow
// whatever text it uses for them. An answer of No reads as "Si " + no + " No " + si: the first box
// empty, the second ticked.
const QString si = wordproc::tickBox(true);
const QString no = wordproc::tickBox(false);

// Writes a study of type 1 with one signer and returns its plain text. The answers are applied
// after the type and date, so a case sets only the fields it is about and could also replace those
// two.
QString detallado(const std::function<void(Record&)>& respuestas)
{
    Record fila(std::make_shared<const Columns>(estudio));
    fila.set(estudio.tipo, 1);
    fila.set(estudio.fecha, Date(2024, 3, 5));
    respuestas(fila);
    CabeceraEstudio cabecera;
    cabecera.firmantes = {{"Ana Gil", 12, "Arquitecto Técnico"}};
    // Given in capitals on purpose: the place and date case expects "Béjar".
    cabecera.localidad = "BÉJAR";
    wordproc::Document doc;
    escribirEstudio(doc, fila, cabecera, wordproc::Alignment::Justify);
    return doc.plainText();
}

TEST(EstudioDetallado, EachAnswerWritesItsOwnLine)
{
    // Each case fills in one or two answers and gives the text they should produce. Where that
    // text starts and ends with a line break, it pins the whole line, including the tabs before
    // the box; the cases with an empty function check text that appears whatever is answered.
    const struct {
        const char* que;
        std::function<void(Record&)> respuestas;
        QString linea;
    } casos[] = {
        {"before the works", [](Record& f) { f.set(estudio.enc_antes, true); },
         "\t     " + si + "\tANTES DEL INICIO DE LA OBRA\n\t     " + no +
             "\tCON OBRA EJECUTADA PARCIAL O TOTALMENTE"},
        {"the checks on what was built", [](Record& f) { f.set(estudio.enc_postt, "Prueba de carga"); },
         "\nPrueba de carga\n"},
        {"no servitudes", [](Record& f) { f.set(estudio.sol_servid, false); },
         "\nSi " + no + " No " + si +
             " Existen servidumbres (luces medianeras, tendidos generales de servicios, escombros, pozos, "
             "galerias, etc) QUE DIFICULTEN LA PUESTA EN MARCHA DE LA OBRA.\n"},
        {"a town-planning visa", [](Record& f) { f.set(estudio.pro_vis_ur, true); },
         "\nSi " + si + "  No " + no +
             " EL EJEMPLAR ENTREGADO AL APAREJADOR Y/O ARQUITECTO TECNICO CONTIENE EL VISADO URBANÍSTICO\n\n"},
        {"an insufficient control budget",
         [](Record& f) {
             // A true pro_sufic ticks the No box of "Es suficiente", so the field marks the budget
             // as insufficient.
             f.set(estudio.pro_contr, true);
             f.set(estudio.pro_sufic, true);
         },
         "\n\t\tEs suficiente: Si " + no + "  No " + si + "\n"},
        {"tests on the steel", [](Record& f) { f.set(estudio.pro_ens_ac, true); },
         "\tSi " + si + "  No " + no + " Se realizan ensayos. (Ver tipos en observaciones)\n"},
        {"earthworks, whatever is ticked", [](Record&) {},
         "\nMovimiento de tierras\tComentarios al capitulo de movimiento de tierras en observaciones:\n\n"},
        {"water missing, no proposal", [](Record& f) { f.set(estudio.ser_aguano, true); },
         "\nAgua\t\tSi " + no + " Se dispone \t\tNo " + si + " No se dispone. Se propone lo siguiente:\n"},
        {"electricity at hand, a stale proposal",
         [](Record& f) {
             // The proposal is filled in but must not appear: with electricity available the line
             // ends straight after the empty No box. In the water case above, the ticked No box
             // brings in the words that introduce a proposal.
             f.set(estudio.ser_elecsi, true);
             f.set(estudio.ser_elect_p, "Grupo electrógeno");
         },
         "\nElectricidad\tSi " + si + " Se dispone \t\tNo " + no + "\n"},
        {"the three instruments on one line", [](Record& f) { f.set(estudio.ed_escler, true); },
         "\n\t" + no + "\tTaquímetro-Nivel\t\t" + si + "Esclerómetro\t\t" + no + "Calibre\n"},
        {"other means",
         [](Record& f) {
             // The free text follows "Otros:" with its trailing spaces removed. This line has a
             // tab before the box, unlike the phases further down.
             f.set(estudio.ed_otro1, true);
             f.set(estudio.ed_otro_t1, "Vallas  ");
         },
         "\n\t" + si + "\tOtros: Vallas\n"},
        {"a phase to be told of, no tab before it", [](Record& f) { f.set(estudio.cons_cub, true); },
         "\n" + si + "\tCubierta\n"},
        {"another phase",
         [](Record& f) {
             // Same box and free text as for other means, but the line starts directly with the
             // box.
             f.set(estudio.const_otr2, true);
             f.set(estudio.cons_otrt2, "Fachadas");
         },
         "\n" + si + "\tOtros: Fachadas\n"},
        {"the builder's notice", [](Record&) {},
         "\n- Avisará con antelación suficiente al Aparejador y/o Arquitecto Técnico antes del Inicio de las fases "
         "siguientes:\n"},
        {"place and date", [](Record&) {}, "\nEn Béjar a   5 de marzo de 2024\n\nEl Arquitecto Técnico"},
        {"moulds without a count", [](Record& f) { f.set(estudio.ed_probeta, true); },
         "\t" + si + "\tMoldes para probetas de hormigón \n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        // A new record and document are made for each case, so no answer carries over to the next.
        const QString texto = detallado(caso.respuestas);
        // Only the line in question is searched for, so a change elsewhere in the document leaves
        // the case passing; on failure the whole text is printed.
        EXPECT_TRUE(texto.contains(caso.linea)) << texto.toStdString();
    }
}

// A commission without clients, project authors or works directors leaves their lines empty, each a line of
// its own, in both kinds of study.
TEST(EstudioDetallado, AnEmptyColumnOfNamesStillEndsItsLine)
{
    // Both types are run because each must keep these lines when there are no names.
    for (const int tipo : {1, 2}) {
        SCOPED_TRACE(tipo);
        Record fila(std::make_shared<const Columns>(estudio));
        fila.set(estudio.tipo, tipo);
        fila.set(estudio.fecha, Date(2024, 3, 5));
        CabeceraEstudio cabecera;
        // The one value given, so that the line after the empty clients has known content.
        cabecera.emplazamiento = "Mayor 3";
        wordproc::Document doc;
        escribirEstudio(doc, fila, cabecera, wordproc::Alignment::Justify);
        const QString texto = doc.plainText();
        // The label and its tab stay, and the line still ends. Without that break "Emplazamiento"
        // would run on behind "Promotor".
        EXPECT_TRUE(texto.contains("\nPromotor\t\nEmplazamiento\tMayor 3\n")) << texto.toStdString();
        // Two empty columns in a row must give two separate lines, not one merged or dropped.
        EXPECT_TRUE(texto.contains("\nAutor Proyecto\t\nDirector Obra\t\n")) << texto.toStdString();
    }
}

} // namespace
} // namespace tavorix::test
