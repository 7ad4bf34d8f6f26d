/*
 * Holds the detailed study's layout as two constant tables: the page titles, and the entries that
 * stand on those pages. The tables are tied by number alone: an entry's pagina counts from 1, so
 * page n has the title at index n - 1. Each table is built at its first call and then shared by
 * reference. Entries name their fields by text rather than by pointer, so the compiler does not
 * check those names against any database table.
 */
#include "forms/documents/paginas_estudio.h"

namespace tavorix {

// The position of a title is its page number. Entry page 3 is therefore "Proyecto", at index 2.
// The seventh title, "Observaciones", has no entry in entradasEstudio(), so code that goes through
// the pages must cope with one that has none.
const std::vector<QString>& paginasEstudio()
{
    // A title inserted anywhere but at the end moves the later ones, and the pagina of their
    // entries has to move with them. Swapping two titles likewise puts entries under the wrong
    // heading without any error.
    static const std::vector<QString> paginas{"Encargo-Fecha",     "Solar",       "Proyecto",     "Servicios",
                                              "Medios Auxiliares", "Constructor", "Observaciones"};
    return paginas;
}

// Lists the entries page by page, and within a page frame by frame, so that those of one frame
// stand together. The title of the frame is repeated in each of its entries, leading space
// included; an entry with a title spelt otherwise would no longer carry the same frame as its
// neighbours. The list is the same for every study and holds no values, only where each one is
// kept.
const std::vector<EntradaEstudio>& entradasEstudio()
{
    // The entry with "sol_varia" and "sol_variat" reads as page 2, "Solar", in no frame, the field
    // sol_varia and the text box sol_variat beside it. An entry with four values, such as the one
    // for "sol_calle", leaves texto null, so texto must be tested before it is used as a string.
    // Labels are no key: "Otros" comes twice on page 5 and twice on page 6, and only campo tells
    // those entries apart.
    static const std::vector<EntradaEstudio> entradas{
        {1, " REALIZACION DEL ENCARGO", "Antes del inicio real de la obra", "enc_antes"},
        {1, " REALIZACION DEL ENCARGO",
         "Con obra ejecutada parcial o totalmente. Comprobaciones y ensayos a realizar:", "enc_post",
         "enc_postt"},
        {1, "", "Fecha del estudio", "fecha"},
        {2, "", "Anchura de la calle", "sol_calle"},
        {2, "", "Anchura de la acera", "sol_acera"},
        {2, "", "Conforme al Proyecto", "sol_confor"},
        {2, "", "Existen variaciones:", "sol_varia", "sol_variat"},
        {2, "", "No se puede comprobar. Causas:", "sol_nocomp", "sol_nomoti"},
        {2, "", "Existen servidumbres. Medidas a adoptar:", "sol_servid", "sol_ser_me"},
        {3, " Estructura", "Informe geotécnico del solar", "pro_geoten"},
        {3, " Estructura", "Instrucción de hormigón vigente", "pro_est_in"},
        {3, " Estructura", "Nivel de control en planos", "pro_est_co"},
        {3, " Estructura", "Presupuesto para control calidad materiales", "pro_contr"},
        {3, " Estructura", "Presupuesto de control calidad insuficiente", "pro_sufic"},
        {3, " Estructura", "Ensayos a realizar por laboratorio homologado", "pro_ens_ho"},
        {3, " Estructura metálica", "Especificación clase y tipo acero", "pro_acero"},
        {3, " Estructura metálica", "Especificación clase electrodo", "pro_electr"},
        {3, " Estructura metálica", "Realización de ensayos. Se detalla en obsevaciones", "pro_ens_ac"},
        {3, "", "Sello del Organismo que concede la Licencia de Obras  ", "pro_sello"},
        {3, "", "Visado urbanístico", "pro_vis_ur"},
        {3, "", "Forjados: Ficha de características aprobadas", "pro_forjad"},
        {3, "", "Prefabricados: Autorización oficial de uso", "pro_prefab"},
        {3, "", "Energia: Cálculo justificativo pérdidas globales", "pro_energ"},
        {3, " Mediciones", "Mediciones. Es completo", "pro_medic"},
        {3, " Mediciones", "Faltan unidades. Se detalla en observaciones.", "pro_med_er"},
        {3, " Mediciones", "Movimiento de tierras. Comentarios en observaciones", "pro_movim"},
        {4, " Agua", "Se dispone", "ser_aguasi"},
        {4, " Agua", "No se dispone. Propuesta:", "ser_aguano", "ser_agua_p"},
        {4, " Electricidad", "Se dispone o no es necesario", "ser_elecsi"},
        {4, " Electricidad", "No se dispone. Propuesta:", "ser_elecno", "ser_elect_p"},
        {4, " Acceso rodado", "Se dispone de buen acceso", "ser_accesi"},
        {4, " Acceso rodado", "No se dispone. Propuesta:", "ser_acceno", "ser_acce_p"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Montacargas", "ed_monta"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Grúa pluma 15-25 m. radio", "ed_grua15"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Grúa pluma >25 m radio", "ed_grua_25"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Hormigonera", "ed_hormig"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Vibrador", "ed_vibrad"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Cono de Abrams", "ed_cono"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Mesa vibradora", "ed_mesa_vi"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Moldes probetas", "ed_probeta"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Nº moldes", "ed_n_prob"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Montacargas de plataforma", "ed_mon_pl"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Pequeño utillaje", "ed_peq_uti"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Andamios colgantes", "ed_and_col"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Andamios de castillete", "ed_and_cas"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Termómetro máxima y mínima", "ed_termom"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Material de replanteo", "ed_mat_rep"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Taquímetro-Nivel", "ed_taquim"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Esclerómetro", "ed_escler"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Calibre", "ed_calibre"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Caseta de obra equipada", "ed_caseta"},
        {5, "MEDIOS AUXILIARES Y DE CONTROL GENERAL DE LA OBRA", "Otros", "ed_otro1", "ed_otro_t1"},
        {5, " Obstáculos", "Existencia de escombros", "ed_escom"},
        {5, " Obstáculos", "Otros obstáculos", "ed_obstac"},
        {5, " Obstáculos", "Otros", "ed_otro2", "ed_otro_t2"},
        {6, "AVISO DEL CONSTRUCTOR EN LAS SIGUIENTES FASES: ", "Rerplanteo de la Obra", "cons_repl"},
        {6, "AVISO DEL CONSTRUCTOR EN LAS SIGUIENTES FASES: ", "Hormigonado de cimentación", "cons_cimen"},
        {6, "AVISO DEL CONSTRUCTOR EN LAS SIGUIENTES FASES: ", "Hormigonado de soportes de cada planta",
         "cons_sopor"},
        {6, "AVISO DEL CONSTRUCTOR EN LAS SIGUIENTES FASES: ", "Hormigonado de placas de pisos", "cons_forj"},
        {6, "AVISO DEL CONSTRUCTOR EN LAS SIGUIENTES FASES: ", "Cubierta", "cons_cub"},
        {6, "AVISO DEL CONSTRUCTOR EN LAS SIGUIENTES FASES: ", "Replanteo de tabiquería", "cons_tabiq"},
        {6, "AVISO DEL CONSTRUCTOR EN LAS SIGUIENTES FASES: ", "Replanteo de instalaciones", "cons_inst"},
        {6, "AVISO DEL CONSTRUCTOR EN LAS SIGUIENTES FASES: ", "Recepción-finalización de la obra", "cons_rec"},
        {6, "AVISO DEL CONSTRUCTOR EN LAS SIGUIENTES FASES: ", "Otros", "cons_otrl1", "cons_otrt1"},
        {6, "AVISO DEL CONSTRUCTOR EN LAS SIGUIENTES FASES: ", "Otros", "const_otr2", "cons_otrt2"},
    };
    // The entries point at string literals, which last as long as the program, so an entry can be
    // copied without copying its texts.
    return entradas;
}

} // namespace tavorix
