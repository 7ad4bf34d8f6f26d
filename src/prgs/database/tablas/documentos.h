#pragma once

#include "prgs/database/tablas/variables.h"

namespace tavorix {

/// The study of a commission's project: site (sol_), project (pro_), services (ser_), means (ed_) and the
/// phases that the builder must give notice of (cons_).
struct Estudio : Table {
    using Table::Table;
    Text cod_prom{this, "cod_prom", 5, "*"};
    Text cod_expte{this, "cod_expte", 5};
    Day fecha{this, "fecha", hoy};
    Integer tipo{this, "tipo", 1, 1}; // 1 detailed, 2 simplified
    Text denomina{this, "denomina", 125};
    Text construc{this, "construc", 35};
    Logical enc_antes{this, "enc_antes"};
    Logical enc_post{this, "enc_post"};
    Text enc_postt{this, "enc_postt", 80};
    Number sol_calle{this, "sol_calle", 6, 2};
    Number sol_acera{this, "sol_acera", 5, 2};
    Logical sol_confor{this, "sol_confor"};
    Logical sol_varia{this, "sol_varia"};
    Text sol_variat{this, "sol_variat", 80};
    Logical sol_nocomp{this, "sol_nocomp"};
    Text sol_nomoti{this, "sol_nomoti", 80};
    Logical sol_servid{this, "sol_servid"};
    Text sol_ser_me{this, "sol_ser_me", 100};
    Logical pro_sello{this, "pro_sello"};
    Logical pro_vis_ur{this, "pro_vis_ur"};
    Logical pro_movim{this, "pro_movim"};
    Logical pro_geoten{this, "pro_geoten"};
    Text pro_est_in{this, "pro_est_in", 8};
    Logical pro_est_co{this, "pro_est_co"};
    Logical pro_contr{this, "pro_contr"};
    Logical pro_sufic{this, "pro_sufic"};
    Logical pro_ens_ho{this, "pro_ens_ho"};
    Logical pro_acero{this, "pro_acero"};
    Logical pro_electr{this, "pro_electr"};
    Logical pro_ens_ac{this, "pro_ens_ac"};
    Logical pro_forjad{this, "pro_forjad"};
    Logical pro_prefab{this, "pro_prefab"};
    Logical pro_energ{this, "pro_energ"};
    Logical pro_medic{this, "pro_medic"};
    Logical pro_med_er{this, "pro_med_er"};
    Logical ser_aguasi{this, "ser_aguasi"};
    Logical ser_aguano{this, "ser_aguano"};
    Text ser_agua_p{this, "ser_agua_p", 100};
    Logical ser_elecsi{this, "ser_elecsi"};
    Logical ser_elecno{this, "ser_elecno"};
    Text ser_elect_p{this, "ser_elect_p", 100};
    Logical ser_accesi{this, "ser_accesi"};
    Logical ser_acceno{this, "ser_acceno"};
    Text ser_acce_p{this, "ser_acce_p", 80};
    Logical ed_monta{this, "ed_monta"};
    Logical ed_grua15{this, "ed_grua15"};
    Logical ed_grua_25{this, "ed_grua_25"};
    Logical ed_hormig{this, "ed_hormig"};
    Logical ed_vibrad{this, "ed_vibrad"};
    Logical ed_cono{this, "ed_cono"};
    Logical ed_mesa_vi{this, "ed_mesa_vi"};
    Logical ed_probeta{this, "ed_probeta"};
    Integer ed_n_prob{this, "ed_n_prob", 4};
    Logical ed_mon_pl{this, "ed_mon_pl"};
    Logical ed_peq_uti{this, "ed_peq_uti"};
    Logical ed_and_col{this, "ed_and_col"};
    Logical ed_and_cas{this, "ed_and_cas"};
    Logical ed_termom{this, "ed_termom"};
    Logical ed_mat_rep{this, "ed_mat_rep"};
    Logical ed_taquim{this, "ed_taquim"};
    Logical ed_escler{this, "ed_escler"};
    Logical ed_calibre{this, "ed_calibre"};
    Logical ed_caseta{this, "ed_caseta"};
    Logical ed_escom{this, "ed_escom"};
    Logical ed_obstac{this, "ed_obstac"};
    Logical ed_otro1{this, "ed_otro1"};
    Text ed_otro_t1{this, "ed_otro_t1", 25};
    Logical ed_otro2{this, "ed_otro2"};
    Text ed_otro_t2{this, "ed_otro_t2", 25};
    Logical cons_repl{this, "cons_repl"};
    Logical cons_cimen{this, "cons_cimen"};
    Logical cons_sopor{this, "cons_sopor"};
    Logical cons_forj{this, "cons_forj"};
    Logical cons_cub{this, "cons_cub"};
    Logical cons_tabiq{this, "cons_tabiq"};
    Logical cons_inst{this, "cons_inst"};
    Logical cons_rec{this, "cons_rec"};
    Logical cons_otrl1{this, "cons_otrl1"};
    Text cons_otrt1{this, "cons_otrt1", 25};
    Logical const_otr2{this, "const_otr2"};
    Text cons_otrt2{this, "cons_otrt2", 25};
    Memo observacio{this, "observacio"};

    Index porEstudio{this, "estudio", {&cod_expte}};
};
extern const Estudio estudio;

/// A certificate or a report.
struct Certific : Table {
    using Table::Table;
    Text cod_certif{this, "cod_certif", 5};
    Text cod_expte{this, "cod_expte", 5};
    Text cod_prom{this, "cod_prom", 5};
    Integer tipo{this, "tipo", 1, 1}; // 1 certificate, 2 report
    Text asunto{this, "asunto", 40};
    Memo contenido{this, "contenido"};
    Text efecto{this, "efecto", 125};
    Text localidad{this, "localidad", 25};
    Day fecha{this, "fecha", hoy};

    Index porCertific{this, "certific", {&cod_expte}};
};
extern const Certific certific;

/// A document made from a model of the catalogue `hojas`. Models share fields.
struct Documen : Table {
    using Table::Table;
    Text cod_expte{this, "cod_expte", 5};
    Text cod_hoja{this, "cod_hoja", 5};
    Text tipo{this, "tipo", 2};
    Text concepto{this, "concepto", 100};
    Integer colegio{this, "colegio", 2, colegioVigente};
    Text localidad{this, "localidad", 40};
    Text denomina{this, "denomina", 125};
    Text construc{this, "construc", 35};
    Day fecha{this, "fecha", hoy};
    Day fecha_fo{this, "fecha_fo", hoy};
    Day fecha_do{this, "fecha_do", hoy};
    Text autoridad{this, "autoridad", 25};
    Text tratam_aut{this, "tratam_aut", 15};
    Text institucio{this, "institucio", 45};
    Text tratam_ins{this, "tratam_ins", 15};
    Day fecha_arq{this, "fecha_arq", hoy};
    Text jefe_obra{this, "jefe_obra", 35};
    Text est_ss_tip{this, "est_ss_tip", 1, "N"};
    Memo notas{this, "notas"};
    Number fl_pem{this, "fl_pem", 14, 2};
    Day vc_fecha{this, "vc_fecha", hoy};
    Text vc_aut_ess{this, "vc_aut_ess", 40};
    Text vc_aut_pla{this, "vc_aut_pla", 40};
    Text vc_dir_eje{this, "vc_dir_eje", 70};
    Text vc_subcont{this, "vc_subcont", 70};
    Day sl_fecha{this, "sl_fecha", hoy};
    Text sl_col{this, "sl_col", 42};
    Integer sl_ncol{this, "sl_ncol", 5};
    Day sl_licenc{this, "sl_licenc", hoy};
    Text sl_lic_exp{this, "sl_lic_exp", 10};
    Text sl_cod_apa{this, "sl_cod_apa", 5};
    Day sr_fecha{this, "sr_fecha", hoy};
    Text sr_col{this, "sr_col", 42};
    Integer sr_ncol{this, "sr_ncol", 5};
    Logical sr_motivo{this, "sr_motivo", true};
    Number sr_porc{this, "sr_porc", 6, 2};
    Number sr_pem{this, "sr_pem", 14, 2};
    Day si_fecha{this, "si_fecha", hoy};
    Day si_f_acta{this, "si_f_acta", hoy};
    Logical fl_rel_mod{this, "fl_rel_mod"};
    Logical fl_rel_ctl{this, "fl_rel_ctl", true};
    Text vc_coor_ss{this, "vc_coor_ss", 40};
    Integer pr_notif{this, "pr_notif", 3};
    Number pr_porc_ob{this, "pr_porc_ob", 6, 2};
    Text constr_cod{this, "constr_cod", 5};
    Integer fo_tipo_ob{this, "fo_tipo_ob", 1, 1};
    Integer fo_ejec{this, "fo_ejec", 1, 1};
    Logical fo_legal{this, "fo_legal"};
    Number fo_porc{this, "fo_porc", 6, 2, 100};

    Index porDocument{this, "document", {&cod_expte}};
};
extern const Documen documen;

/// The papers handed in to the college: at the commission's start (a), during the works (e) or at their end
/// (f).
struct Presenta : Table {
    using Table::Table;
    Text cod_hoja{this, "cod_hoja", 5};
    Text cod_expte{this, "cod_expte", 5};
    Day fecha{this, "fecha", hoy};
    Text concepto{this, "concepto", 110};
    Text tipo{this, "tipo", 2};
    Integer colegio{this, "colegio", 2, colegioVigente};
    Logical cobro_col{this, "cobro_col", true};
    Logical a_nota{this, "a_nota", true};
    Logical a_contrato{this, "a_contrato", true};
    Logical a_minuta{this, "a_minuta", true};
    Logical adproyecto{this, "adproyecto"};
    Logical adoficio{this, "adoficio"};
    Logical adestudio{this, "adestudio"};
    Logical adotros{this, "adotros"};
    Text adotrostxt{this, "adotrostxt", 35};
    Logical apoficio{this, "apoficio"};
    Integer apejemplar{this, "apejemplar", 2};
    Logical apotros{this, "apotros"};
    Text apotrostxt{this, "apotrostxt", 35};
    Logical arencargoc{this, "arencargoc"};
    Logical arproyecto{this, "arproyecto"};
    Integer arejemplar{this, "arejemplar", 2};
    Logical arotros{this, "arotros"};
    Text arotrostxt{this, "arotrostxt", 35};
    Logical acencargoc{this, "acencargoc"};
    Integer acacta{this, "acacta", 2};
    Logical acplan{this, "acplan"};
    Logical acotros{this, "acotros"};
    Text acotrostxt{this, "acotrostxt", 35};
    Integer aiejemplar{this, "aiejemplar", 2};
    Logical aiotros{this, "aiotros"};
    Text aiotrostxt{this, "aiotrostxt", 35};
    Logical e_minuta{this, "e_minuta"};
    Logical eecomienzo{this, "eecomienzo"};
    Logical eefinalp{this, "eefinalp"};
    Integer eefejempla{this, "eefejempla", 2};
    Logical eeflibro{this, "eeflibro"};
    Logical eefacta{this, "eefacta"};
    Logical eefcertifi{this, "eefcertifi"};
    Logical eefficha{this, "eefficha"};
    Logical eeotros{this, "eeotros"};
    Text eeotrostx{this, "eeotrostx", 35};
    Logical edacta{this, "edacta"};
    Logical edlicencia{this, "edlicencia"};
    Logical edfinalp{this, "edfinalp"};
    Logical edotros{this, "edotros"};
    Text edotrostxt{this, "edotrostxt", 35};
    Integer ecactas{this, "ecactas", 2};
    Logical ecplan{this, "ecplan"};
    Logical ecotros{this, "ecotros"};
    Text ecotrostxt{this, "ecotrostxt", 35};
    Logical f_minuta{this, "f_minuta"};
    Integer feejemplar{this, "feejemplar", 2};
    Logical feacta{this, "feacta"};
    Logical felibro{this, "felibro"};
    Logical feliquida{this, "feliquida"};
    Logical feficha{this, "feficha"};
    Logical feregula{this, "feregula"};
    Logical feotros{this, "feotros"};
    Text feotrostxt{this, "feotrostxt", 35};
    Integer fdejemplar{this, "fdejemplar", 2};
    Logical fdlibro{this, "fdlibro"};
    Logical fdliquida{this, "fdliquida"};
    Logical fdficha{this, "fdficha"};
    Logical fdplanos{this, "fdplanos"};
    Logical fdregula{this, "fdregula"};
    Logical fdotros{this, "fdotros"};
    Text fdotrostxt{this, "fdotrostxt", 35};
    Logical fcfinal{this, "fcfinal"};
    Logical fclibroi{this, "fclibroi"};
    Logical fcotros{this, "fcotros"};
    Text fcotrostxt{this, "fcotrostxt", 35};

    Index porPresenta{this, "presenta", {&cod_expte}};
};
extern const Presenta presenta;

/// The end-of-works statistics sheet.
struct FinalOb : Table {
    using Table::Table;
    Text cod_expte{this, "cod_expte", 5};
    Text cod_prom{this, "cod_prom", 5, "*"};
    Text expte_col{this, "expte_col", 13};
    Integer colegio{this, "colegio", 2};
    Integer cod_muni{this, "cod_muni", 4};
    Day fecha_f_o{this, "fecha_f_o"};
    Integer mes_term{this, "mes_term", 2};
    Integer ano_term{this, "ano_term", 2};
    Integer ejecucion{this, "ejecucion", 1, 1};
    Integer num_edif{this, "num_edif", 3};
    Integer num_vivie{this, "num_vivie", 4};
    Integer num_vpo{this, "num_vpo", 4};
    Integer sup_total{this, "sup_total", 6};
    Integer s_vivien{this, "s_vivien", 6};
    Integer s_otros_u{this, "s_otros_u", 6};
    Integer promotor{this, "promotor", 1, 1};
    Number liquidacio{this, "liquidacio", 8, 1};
    Number valor_liq{this, "valor_liq", 12, 2};
    Text moneda{this, "moneda", 5, "Euro"};
    Integer tipo_ob{this, "tipo_ob", 1, 1};
    Logical legalizado{this, "legalizado"};

    Index porCodigo{this, "codigo", {&cod_expte}};
    Index porPromotor{this, "promotor", {&cod_prom, &cod_expte}};
    Index porExpte{this, "expte", {&expte_col}};
};
extern const FinalOb final_ob;

} // namespace tavorix
