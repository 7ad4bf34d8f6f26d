/*
 * Writes the project study into a word-processor document, either as a detailed text with a
 * checklist or as a simplified one, according to the type in the record. escribirEstudio chooses
 * the text; small helpers append runs and boxes to the open paragraph until a mark closes it, so
 * the document itself carries the state between them. Places, people and the budget come ready in
 * CabeceraEstudio, while ticks and free texts come from the record. The signature must stay the
 * last paragraph with text, because that is how escribirEstudio finds it to centre it.
 */
#include "prgs/documentos/estudio.h"

#include "prgs/database/tablas/documentos.h"
#include "prgs/documentos/certificado_word.h"
#include "prgs/output/f_word.h"
#include "prgs/utiles/macros.h"

namespace tavorix {

namespace {

/// A bold label, a tab and its value; further values stand under the first one.
void linea(wordproc::Document& doc, const QString& etiqueta, const QStringList& valores)
{
    doc.append(etiqueta, {.size = 9, .bold = true});
    doc.append("\t");
    for (qsizetype i = 0; i < valores.size(); ++i) {
        if (i > 0)
            doc.append("\t\t");
        doc.append(valores[i], {.size = 9});
        doc.paragraphMark();
    }
    // The loop closes a paragraph for each value, so without values the label's own paragraph is
    // closed here; otherwise the next label would run on in the same line.
    if (valores.isEmpty())
        doc.paragraphMark();
}

// Closes its paragraph, unlike plano and negrita, which leave it open for more runs or a box.
void parrafo(wordproc::Document& doc, const QString& texto)
{
    doc.append(texto, {.size = 9});
    doc.paragraphMark();
}

// The field is looked up by its name in text, so the compiler does not notice a misspelt one; the
// same holds for valor and metros.
bool si(const Record& fila, const char* campo)
{
    return fila.value(QString::fromLatin1(campo)).toLogical();
}

QString valor(const Record& fila, const char* campo)
{
    return fila.value(QString::fromLatin1(campo)).toText().trimmed();
}

/// A section title in its shaded band, and the empty paragraph under it.
void titular(wordproc::Document& doc, const QString& t)
{
    tituloSeccion(doc, t, 9, 16, true);
    doc.paragraphMark();
}

// Leaves the paragraph open, so a label and its value can share a line; the caller has to add the
// mark.
void negrita(wordproc::Document& doc, const QString& t)
{
    doc.append(t, {.size = 9, .bold = true});
}

void plano(wordproc::Document& doc, const QString& t)
{
    doc.append(t, {.size = 9});
}

/// "Si" with the box of the field, "No" with the box of its negation, then the statement.
void siNo(wordproc::Document& doc, bool marcado, const QString& afirmacion, bool cierra = true)
{
    plano(doc, "Si ");
    // Both boxes come from the one flag, so exactly one of them is ticked: a field that was never
    // filled in and reads as false shows as "No".
    opcion(doc, marcado, 9, false, false);
    plano(doc, "  No ");
    opcion(doc, !marcado, 9, false, false);
    plano(doc, afirmacion);
    if (cierra)
        doc.paragraphMark();
}

/// Tab, the box of the field, tab and the text of a means or an obstacle.
void medio(wordproc::Document& doc, bool marcado, const QString& t)
{
    // One box only: an unticked line is still printed, so the reader sees the whole list and not
    // just what applies.
    plano(doc, "\t");
    opcion(doc, marcado, 9, false, false);
    plano(doc, "\t" + t);
    doc.paragraphMark();
}

QString metros(const Record& fila, const char* campo, const NumberFormat& numeros)
{
    // Two decimals without thousands separators, padded on the left to five characters: 3.5
    // becomes " 3.50" and 12.5 becomes "12.50", with the decimal sign of `numeros`. Longer numbers
    // are not cut.
    return numeros.ungrouped().format(fila.value(QString::fromLatin1(campo)).toNumber(), 2).rightJustified(5) +
           " metros";
}

/// The checklist of the detailed study, from what was commissioned to the builder's duties.
void escribirComprobaciones(wordproc::Document& doc, const Record& fila, const NumberFormat& numeros)
{
    titular(doc, "   Encargo realizado");
    plano(doc, "\t     ");
    // The two moments of the commission are separate fields, so both boxes or neither can be
    // ticked; nothing here makes them exclude each other.
    opcion(doc, si(fila, "enc_antes"), 9, true, false);
    plano(doc, "\tANTES DEL INICIO DE LA OBRA");
    doc.paragraphMark();
    plano(doc, "\t     ");
    opcion(doc, si(fila, "enc_post"), 9, true, false);
    plano(doc, "\tCON OBRA EJECUTADA PARCIAL O TOTALMENTE, para que el/los colegiado/s se responsabilice/n de "
               "las unidades de obra ejecutadas con anterioridad a este estudio, se realizarán a cargo de la "
               "propiedad las comprobaciones y ensayos siguientes:");
    doc.paragraphMark();
    // The tests to be made are printed whether or not the box above is ticked; without text an
    // empty line remains.
    plano(doc, valor(fila, "enc_postt"));
    doc.paragraphMark();

    titular(doc, "   Solar");
    negrita(doc, "Anchura de calle");
    plano(doc, "\t" + metros(fila, "sol_calle", numeros));
    doc.paragraphMark();
    negrita(doc, "Anchura de acera");
    plano(doc, "\t" + metros(fila, "sol_acera", numeros));
    doc.paragraphMark();
    // Three independent fields again. The explanations follow their statements even when the box
    // is clear, so a text left in the record is printed with an unticked box.
    medio(doc, si(fila, "sol_confor"), "Conforme al Proyecto");
    medio(doc, si(fila, "sol_varia"), "Existen las variaciones siguientes: " + valor(fila, "sol_variat"));
    medio(doc, si(fila, "sol_nocomp"),
          "No se puede comprobar con exactitud por las siguientes causas: " + valor(fila, "sol_nomoti"));
    plano(doc, "Si ");
    opcion(doc, si(fila, "sol_servid"), 9, false, false);
    plano(doc, " No ");
    opcion(doc, !si(fila, "sol_servid"), 9, false, false);
    plano(doc, " Existen servidumbres (luces medianeras, tendidos generales de servicios, escombros, pozos, "
               "galerias, etc) QUE DIFICULTEN LA PUESTA EN MARCHA DE LA OBRA.");
    doc.paragraphMark();
    // The corrective measures belong to a "Si" alone; with "No" the line is left out, and a text
    // stored in the field does not appear.
    if (si(fila, "sol_servid")) {
        plano(doc, "Medidas correctoras  a adoptar : " + valor(fila, "sol_ser_me"));
        doc.paragraphMark();
    }

    titular(doc, "   Proyecto");
    siNo(
        doc, si(fila, "pro_sello"),
        " EJEMPLAR ENTREGADO AL APAREJADOR Y/O ARQUITECTO TECNICO ESTÁ SELLADO POR EL ORGANISMO QUE EXPIDIÓ LA "
        "LICENCIA DE OBRAS O CONTRASTADO CON EL EJEMPLAR SELLADO POR DICHO ORGANISMO");
    // siNo has already closed its paragraph, so this mark adds an empty line between the
    // statements.
    doc.paragraphMark();
    siNo(doc, si(fila, "pro_vis_ur"),
         " EL EJEMPLAR ENTREGADO AL APAREJADOR Y/O ARQUITECTO TECNICO CONTIENE EL VISADO URBANÍSTICO");
    doc.paragraphMark();
    negrita(doc, "Movimiento de tierras");
    plano(doc, "\tComentarios al capitulo de movimiento de tierras en observaciones:");
    doc.paragraphMark();
    doc.paragraphMark();
    negrita(doc, "Cimentaciones ");
    doc.paragraphMark();
    // The tab opens the paragraph that siNo goes on with and closes; that is how the statements of
    // this part are indented without a parameter for it.
    plano(doc, "\t");
    siNo(doc, si(fila, "pro_geoten"), " Contempla el Proyecto el informe geotécnico del solar.");
    doc.paragraphMark();
    negrita(doc, "Estructura de hormigón");
    doc.paragraphMark();
    plano(doc, "\tINSTRUCCION PARA OBRAS DE HORMIGON EN MASA O ARMADO EN VIGOR: " + valor(fila, "pro_est_in"));
    doc.paragraphMark();
    plano(doc, "\t");
    siNo(doc, si(fila, "pro_est_co"), " Está indicado el nivel de control en los planos de estructura.");
    plano(doc, "\t");
    siNo(doc, si(fila, "pro_contr"),
         " Existe en el presupuesto partida para gastos de control de calidad de los materiales. ");
    // Whether the money suffices is asked only when the budget has an item for quality control.
    if (si(fila, "pro_contr")) {
        // The field records that the budget falls short, so "Si" is ticked when it is false.
        plano(doc, "\t\tEs suficiente: ");
        // The question already stands before the boxes, so the statement after them is empty and
        // siNo just closes the line.
        siNo(doc, !si(fila, "pro_sufic"), "");
    }
    plano(doc, "\t");
    siNo(doc, si(fila, "pro_ens_ho"),
         " Señala que serán realizados los ensayos de control de hormigón en masa o armado por un laboratorio "
         "homologado.");
    doc.paragraphMark();
    negrita(doc, "Estructura metálica");
    doc.paragraphMark();
    plano(doc, "\t");
    siNo(doc, si(fila, "pro_acero"), " Especifica la clase y tipo del acero empleado.");
    plano(doc, "\t");
    siNo(doc, si(fila, "pro_electr"),
         " Especifica la clase de electrodo que ha de emplearse en las soldaduras.");
    plano(doc, "\t");
    // The pointer to the observations is added only when tests are made. The first piece is
    // wrapped in QString because two plain literals cannot be joined with +.
    siNo(doc, si(fila, "pro_ens_ac"),
         QString(" Se realizan ensayos.") + (si(fila, "pro_ens_ac") ? " (Ver tipos en observaciones)" : ""));

    titular(doc, "   Servicios para la obra");
    // One row for each service: its label, the tabs that bring the short "Agua" level with the
    // longer labels, and the names of three fields. A new service needs only a new row, provided
    // that the record has its fields.
    struct Servicio {
        const char* etiqueta;
        const char* tabs;
        const char* hay;
        const char* falta;
        const char* propuesta;
    };
    for (const Servicio& s : {Servicio{"Agua", "\t\t", "ser_aguasi", "ser_aguano", "ser_agua_p"},
                              Servicio{"Electricidad", "\t", "ser_elecsi", "ser_elecno", "ser_elect_p"},
                              Servicio{"Acceso rodado", "\t", "ser_accesi", "ser_acceno", "ser_acce_p"}}) {
        negrita(doc, QString::fromUtf8(s.etiqueta));
        plano(doc, QString::fromLatin1(s.tabs) + "Si ");
        // "Si" and "No" read two different fields here, unlike in siNo, so a service about which
        // nothing was recorded shows both boxes empty.
        opcion(doc, si(fila, s.hay), 9, false, false);
        plano(doc, " Se dispone \t\tNo ");
        opcion(doc, si(fila, s.falta), 9, false, false);
        // The proposal and the words before it appear only if the service is lacking; otherwise
        // the line ends with the empty box.
        if (si(fila, s.falta))
            plano(doc, " No se dispone. Se propone lo siguiente:" + valor(fila, s.propuesta));
        doc.paragraphMark();
        doc.paragraphMark();
    }

    titular(doc, "   Edificación");
    negrita(doc, "Medios auxiliares y de control general de la obra");
    doc.paragraphMark();
    doc.paragraphMark();
    plano(doc,
          "SE INDICAN AQUELLOS QUE SE CONSIDERAN ELEMENTALES PARA EL DESARROLLO DE LOS TRABAJOS ESPECÍFICOS "
          "NECESARIOS PARA EL TIPO DE OBRA A REALIZAR");
    doc.paragraphMark();
    doc.paragraphMark();
    // Read before the table because the text of the moulds depends on it: 6 gives "Moldes para
    // probetas de hormigón 6 unidades", while 0 or less gives no number at all.
    const int moldes = fila.value(QStringLiteral("ed_n_prob")).toNumber().toInt();
    // Field and text of each means, in the order of printing. The texts are QString and not plain
    // literals, since one of them is put together at run time.
    const std::pair<const char*, QString> medios[] = {
        {"ed_monta", "Montacargas"},
        {"ed_grua15", "Grúa pluma de 15 a 25 m. de radio"},
        {"ed_grua_25", "Grúa pluma superior a 25 m. de radio"},
        {"ed_hormig", "Hormigonera"},
        {"ed_vibrad", "Vibrador"},
        {"ed_cono", "Cono de Abrams"},
        {"ed_mesa_vi", "Mesa vibradora"},
        {"ed_probeta", "Moldes para probetas de hormigón " +
                           (moldes > 0 ? QString::number(moldes) + " unidades" : QString())},
        {"ed_mon_pl", "Montacargas de plataforma"},
        {"ed_peq_uti", "Pequeño utillaje (nivel, escuadra, reglas, plomada, etc,.)"},
        {"ed_and_col", "Andamios colgantes"},
        {"ed_and_cas", "Andamios de castillete"},
        {"ed_termom", "Termómetro de máxima y mínima"},
        {"ed_mat_rep",
         "Material de replanteo (estacas, cinta métrica, material para camillas, cuerdas, etc.,)"},
    };
    for (const auto& [campo, t] : medios)
        medio(doc, si(fila, campo), t);
    // Three instruments share this line, so it is built by hand: medio would close the paragraph
    // after the first one.
    plano(doc, "\t");
    opcion(doc, si(fila, "ed_taquim"), 9, false, false);
    plano(doc, "\tTaquímetro-Nivel\t\t");
    opcion(doc, si(fila, "ed_escler"), 9, false, false);
    plano(doc, "Esclerómetro\t\t");
    opcion(doc, si(fila, "ed_calibre"), 9, false, false);
    plano(doc, "Calibre");
    doc.paragraphMark();
    medio(doc, si(fila, "ed_caseta"), "Caseta de obra equipada");
    // The free text follows "Otros: " with the box ticked or not, as in the other lines of this
    // kind.
    medio(doc, si(fila, "ed_otro1"), "Otros: " + valor(fila, "ed_otro_t1"));
    doc.paragraphMark();
    negrita(doc, "Posibles obstáculos o problemas a considerar");
    doc.paragraphMark();
    doc.paragraphMark();
    plano(doc, "LO QUE SE SEÑALA EN ESTE APARTADO ES ORIENTATIVO, POR LAS REPERCUSIONES QUE PUEDA TENER EN EL "
               "DESARROLLO DE LAS OBRAS FÍSICAS O COMO VARIACIONES ECONÓMICAS DEL PRESUPUESTO INICIAL");
    doc.paragraphMark();
    doc.paragraphMark();
    medio(doc, si(fila, "ed_escom"), "Existencia de escombros que dificultan los trabajos");
    medio(doc, si(fila, "ed_obstac"),
          "Otros obstáculos (electricidad, teléfono, gas, agua limpia, agua sucia)");
    medio(doc, si(fila, "ed_otro2"), "Otros: " + valor(fila, "ed_otro_t2"));

    titular(doc, "   Constructor");
    for (const char* deber :
         {"- Es responsable de que todo el personal que trabaje en la obra esté dado de alta y al corriente en "
          "la Seguridad Social.",
          "- Dispondrá los medios necesarios para cumplir la normativa de seguridad e higiene en el trabajo y "
          "para el normal desarrollo de la obra.",
          "- Avisará con antelación suficiente al Aparejador y/o Arquitecto Técnico antes del Inicio de las "
          "fases siguientes:"}) {
        // The last of these duties ends in a colon and introduces the phases listed below, so it
        // has to stay last and directly before them.
        plano(doc, QString::fromUtf8(deber));
        doc.paragraphMark();
        doc.paragraphMark();
    }
    // The phases of which the builder gives notice, in printing order. The two free ones take
    // their text from a second field, apart from the one that holds the tick.
    const std::pair<const char*, QString> fases[] = {
        {"cons_repl", "Replanteo de la obra"},
        {"cons_cimen", "Hormigonado de cimentación"},
        {"cons_sopor", "Hormigonado de soportes de cada planta"},
        {"cons_forj", "Hormigonado de placas de pisos"},
        {"cons_cub", "Cubierta"},
        {"cons_tabiq", "Replanteo de tabiquería"},
        {"cons_inst", "Replanteo de instalaciones"},
        {"cons_rec", "Recepción de la obra"},
        {"cons_otrl1", "Otros: " + valor(fila, "cons_otrt1")},
        {"const_otr2", "Otros: " + valor(fila, "cons_otrt2")},
    };
    for (const auto& [campo, t] : fases) {
        // The box starts the line without the tab that medio puts first, so these lines stand
        // further left than the means above.
        opcion(doc, si(fila, campo), 9, false, false);
        plano(doc, "\t" + t);
        doc.paragraphMark();
    }
    doc.paragraphMark();
    negrita(doc, "Medidas de seguridad e higiene previa y durante la obra");
    doc.paragraphMark();
    doc.paragraphMark();
    plano(doc,
          "El constructor o empresa constructora cumplirá todo lo que establecen las disposiciones legales y "
          "reglamentarias: Ley 31/95 de 8 de noviembre de Prevención de Riesgos Laborales, R.D. 39/97 de 17 "
          "de enero por el que se aprueba el Reglamento de los Servicios de Prevención, R.D. 1627/97 de 24 "
          "de octubre por el que se establecen las disposiciones mínimas de seguridad y salud en las obras "
          "de construcción, y demás normas de seguridad e higiene aplicables a las obras de construcción.");
    // Closes the last paragraph of the checklist; the title that follows needs a fresh one.
    doc.paragraphMark();
}

/// The two texts give the builder and the budget in opposite order.
enum class Orden { ConstructorPrimero, PresupuestoPrimero };

/// The section on the works: what, for whom, where, by whom, and for how much.
void datosDeLaObra(wordproc::Document& doc, const Record& fila, const CabeceraEstudio& datos, Orden orden)
{
    titular(doc, "   Datos de la Obra");
    linea(doc, "Denominación", {fila[estudio.denomina].trimmed()});
    // Promoters, authors and directors are lists: each further name gets a line of its own, and an
    // empty list leaves the bare label.
    linea(doc, "Promotor", datos.promotores);
    linea(doc, "Emplazamiento", {datos.emplazamiento});
    linea(doc, "Localidad", {datos.localidad});
    linea(doc, "Provincia", {datos.provincia});
    linea(doc, "Autor Proyecto", datos.autores);
    linea(doc, "Director Obra", datos.directores);
    // Kept as a lambda because its line has two possible places; `orden` has two values, so it is
    // written exactly once.
    const auto constructor = [&] { linea(doc, "Constructor", {fila[estudio.construc].trimmed()}); };
    if (orden == Orden::ConstructorPrimero)
        constructor();
    linea(doc, "Presupuesto", {"Presupuesto de Ejecución material: " + datos.presupuesto});
    if (orden == Orden::PresupuestoPrimero)
        constructor();
}

/// The signature, under the text of either type.
void firmar(wordproc::Document& doc, const CabeceraEstudio& datos)
{
    // One signer signs with the degree held in the data, several with the general plural. An empty
    // list takes the plural too, so front() is never called on it.
    const bool uno = datos.firmantes.size() == 1;
    doc.append(uno ? "El " + datos.firmantes.front().titulacion.trimmed()
                   : QString("Los Aparejadores y/o Arquitectos Técnicos"),
               {.size = 9});
    // The mark leaves an empty paragraph after the signature; escribirEstudio skips it when it
    // looks for the last one with text.
    doc.paragraphMark();
}

// The text of type 1: signers, works, checklist, observations, place and date, signature. The date
// line must come before firmar, or it would be taken for the signature and centred.
void escribirDetallado(wordproc::Document& doc, const Record& fila, const CabeceraEstudio& datos)
{
    tavorix::cabecera(doc, "ESTUDIO Y ANALISIS DE PROYECTO", 14, true, true, 1);
    titular(doc, "   Colegiados");
    for (const Firmante& f : datos.firmantes)
        parrafo(doc, "\t\t" + QString::number(f.colegiado) + "\tD. " + f.nombre.trimmed());
    datosDeLaObra(doc, fila, datos, Orden::ConstructorPrimero);
    escribirComprobaciones(doc, fila, datos.numeros);
    titular(doc, "   Observaciones");
    // Each line of the observations becomes a paragraph, and blank observations still give one
    // empty paragraph under the title.
    for (const QString& renglon : fila[estudio.observacio].trimmed().split('\n'))
        parrafo(doc, renglon);
    doc.paragraphMark();
    doc.paragraphMark();
    // Place and date in bold; like every paragraph but the signature it takes the chosen alignment.
    doc.append("En " + nombrePropio(datos.localidad.trimmed()) + fechaDeDocumento(fila[estudio.fecha]),
               {.size = 9, .bold = true});
    doc.paragraphMark();
    doc.paragraphMark();
    firmar(doc, datos);
}

// The text of type 2, a running report without the checklist. It is the one that needs the
// college's name, and it agrees in number with the signers throughout.
void escribirSimplificado(wordproc::Document& doc, const Record& fila, const CabeceraEstudio& datos)
{
    const bool uno = datos.firmantes.size() == 1;
    // Used twice: as the college of the signers and, at the end, as the place of signing, where
    // the detailed text names the locality of the works.
    const QString colegio = nombrePropio(datos.colegio.trimmed());
    tavorix::cabecera(doc, "ESTUDIO Y ANALISIS DE PROYECTO", 14, true, true, 1);
    doc.paragraphMark();
    for (const Firmante& f : datos.firmantes)
        parrafo(doc, "\tD. " + f.nombre.trimmed() + " Colegiado nº: " + QString::number(f.colegiado));
    doc.paragraphMark();
    doc.paragraphMark();
    const QString grado = uno ? nombrePropio(datos.firmantes.front().titulacion.trimmed())
                              : "Aparejadores y/o Arquitectos Técnicos";
    // The endings are joined on by number: one signer gives "colegiado en el Colegio" and "emite
    // el siguiente", two give "colegiados en el Colegio" and "emiten el siguiente".
    parrafo(doc, "en calidad de " + grado +
                     " de la Ejecución Material de las obras que a continuación se detallan, colegiado" +
                     (uno ? " " : "s ") + "en el Colegio Oficial de Aparejadores y Arquitectos Técnicos de " +
                     colegio + " y antes de iniciarse la ejecución de las mismas, emite" + (uno ? " " : "n ") +
                     "el siguiente");
    tavorix::cabecera(doc, "INFORME", 14, true, true, 1);
    // The budget comes before the builder here, the other way round from the detailed text.
    datosDeLaObra(doc, fila, datos, Orden::PresupuestoPrimero);
    doc.paragraphMark();
    parrafo(
        doc,
        "ESTUDIADAS LAS CARACTERÍSTICAS GEOMÉTRICAS DEL SOLAR Y ANALIZADOS LOS DOCUMENTOS DEL PROYECTO "
        "(MEMORIA, PLANOS, PLIEGO DE CONDICIONES, MEDICIONES Y PRESUPUESTOS) REDACTADO POR SU AUTOR, ASÍ COMO "
        "TODAS LAS CIRCUNSTANCIAS QUE DE ELLOS SE DERIVAN, EFECTUO LAS SIGUIENTES");
    doc.paragraphMark();
    titular(doc, "   Observaciones");
    for (const QString& renglon : fila[estudio.observacio].trimmed().split('\n'))
        parrafo(doc, renglon);
    doc.paragraphMark();
    parrafo(doc, QString("Siendo por lo tanto procedente, desde el punto de vista de ") +
                     (uno ? "mis " : "nuestras") +
                     " competencias profesionales, el VISADO de la Nota-Encargo de Intervención Profesional.");
    doc.paragraphMark();
    doc.paragraphMark();
    parrafo(doc, "Y para que surta los efectos oportunos, expido y firmo el presente en " + colegio +
                     fechaDeDocumento(fila[estudio.fecha]));
    doc.paragraphMark();
    // Nothing with text may follow this call, for the same reason as in the detailed text.
    firmar(doc, datos);
}

} // namespace

void escribirEstudio(wordproc::Document& doc, const Record& fila, const CabeceraEstudio& datos,
                     wordproc::Alignment alineacion)
{
    const int tipo = fila[estudio.tipo];
    // Tested before anything is written, so a record of another type leaves the document as it
    // was.
    if (tipo != 1 && tipo != 2)
        return;
    // Set before the first mark, so the text starts out in the chosen alignment; the final pass
    // below then evens out whatever the headings changed.
    doc.current().format.alignment = alineacion;
    doc.paragraphMark();
    if (tipo == 1)
        escribirDetallado(doc, fila, datos);
    else
        escribirSimplificado(doc, fila, datos);
    // The headings were centred as they were written; in the end every paragraph takes the alignment the
    // user chose, and the signature alone is centred.
    doc.setAlignment(alineacion);
    // Runs after setAlignment, which would otherwise undo the centring. It goes backwards past
    // empty paragraphs, and past blocks of another kind, for which get_if gives null.
    const auto firma = std::find_if(doc.blocks.rbegin(), doc.blocks.rend(), [](const wordproc::Block& b) {
        const auto* parrafo = std::get_if<wordproc::Paragraph>(&b);
        return parrafo && !parrafo->runs.empty();
    });
    // The lookup may end without a result, and then no paragraph is centred; when it succeeds the
    // block is surely a paragraph, so std::get cannot throw.
    if (firma != doc.blocks.rend())
        std::get<wordproc::Paragraph>(*firma).format.alignment = wordproc::Alignment::Center;
}

} // namespace tavorix
