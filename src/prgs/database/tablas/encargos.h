/*
 * Declares the tables kept around a commission: its own row, the members, clients, promoters and
 * technicians taking part, its detailed costs and its last export. Each column or index is a
 * member that receives `this` and its stored name, then as needed a width, decimals and a default.
 * Child rows repeat the commission's five-character code and are found through an index that
 * begins with it. The insurance tiers of segurotg stand apart and carry no commission code.
 */
#pragma once

#include "prgs/database/tablas/variables.h"

namespace tavorix {

/// A commission of professional intervention. The fields e_ are those of its site.
struct Encargos : Table {
    using Table::Table;
    // The child tables repeat this value in `codigo`, and dec in `cod_expte`, all five wide. A new
    // width or a changed code has to reach them too, or their rows no longer match.
    Text codigo{this, "codigo", 5};
    Text titulo{this, "titulo", 125};
    // Holds the college's `cod_provin`, not the two-character text `codigo` of colegios.
    Integer colegio{this, "colegio", 2};
    // Zero-filled text as in munici: municipality 79 is "0079". The number counts within a
    // province, so the code alone does not identify a municipality.
    Text cod_muni{this, "cod_muni", 4};
    Day fecha{this, "fecha", hoy};
    Text expte_col{this, "expte_col", 13};
    Text entrada{this, "entrada", 13};
    Text logotipo{this, "logotipo", 15};
    // Nullable, unlike `fecha`, which starts at `hoy`; code reading this date has to allow for
    // none.
    Day f_visado{this, "f_visado", Day::Nullable{}};
    Day f_ret_vis{this, "f_ret_vis", Day::Nullable{}};
    // The first 1 is the width and the second the default.
    Integer tipo_visad{this, "tipo_visad", 1, 1};
    Text exp_anter{this, "exp_anter", 9};
    Text anulado{this, "anulado", 1};
    Text apa_soc{this, "apa_soc", 1}; // F a person, J a professional company
    Text ob_trabajo{this, "ob_trabajo", 100};
    Integer t_autor{this, "t_autor", 2};
    Integer t_dir_obra{this, "t_dir_obra", 2};
    Integer t_cliente{this, "t_cliente", 2};
    Integer t_coleg{this, "t_coleg", 2};
    // Tariff bounds that are amounts are in pesetas, so a budget in euros must be converted before
    // it is compared with them: 100,000 euros are 16,638,600 pesetas.
    Number pem{this, "pem", 14, 2}; // budget of material execution
    Integer volumen{this, "volumen", 9};
    Text emplazam{this, "emplazam", 50};
    Text e_num{this, "e_num", 5};
    Text e_dp{this, "e_dp", 5};
    Text e_muni{this, "e_muni", 30};
    Text e_provi{this, "e_provi", 20};
    Logical estadistic{this, "estadistic"};
    // This code and the next four fields are entries of the lists in interven: groups 1, 1, 2, 3
    // and 4. They are text, so "1" and "01" differ when compared as text although their value is
    // the same.
    Text t_interv{this, "t_interv", 3, "0"};
    Text t_interv2{this, "t_interv2", 3};
    Text tipo_obra{this, "tipo_obra", 2, "0"};
    Text destino{this, "destino", 2, "0"};
    Text promotor{this, "promotor", 1};
    Integer num_edif{this, "num_edif", 3};
    Integer num_vivie{this, "num_vivie", 4};
    Integer sup_total{this, "sup_total", 6};
    Integer s_vivien{this, "s_vivien", 6};
    Integer s_garaje{this, "s_garaje", 6};
    Integer s_otros_u{this, "s_otros_u", 6};
    // One decimal keeps hundreds of euros: a budget of 250,600 is 250.6 here.
    Number material{this, "material", 7, 1}; // the budget in thousands of euros
    Integer pl_s_rasan{this, "pl_s_rasan", 3};
    Integer su_s_rasan{this, "su_s_rasan", 6};
    Integer pl_b_rasan{this, "pl_b_rasan", 3};
    Integer su_b_rasan{this, "su_b_rasan", 6};
    Integer altura{this, "altura", 3};
    Text lads_media{this, "lads_media", 1};
    Text alquiler{this, "alquiler", 1};
    Text venta{this, "venta", 1};
    Text autouso{this, "autouso", 1};
    Text est_geotec{this, "est_geotec", 1};
    Text cont_calid{this, "cont_calid", 1};
    Text niv_cont_c{this, "niv_cont_c", 1};
    Text seg_promot{this, "seg_promot", 24};
    Logical obra_ofici{this, "obra_ofici"};
    Text moneda{this, "moneda", 5, "Euro"};
    Logical cobro_col{this, "cobro_col", true};
    Number honorarios{this, "honorarios", 12, 2};
    // Code and version name a tariff only together with a college. For versions A and N that
    // college is 0, so the commission's own `colegio` does not find them.
    Text tarifa_hon{this, "tarifa_hon", 10};
    Text vtarifah{this, "vtarifah", 1};
    Number primer_pag{this, "primer_pag", 12, 2};
    Number porc_p_pag{this, "porc_p_pag", 6, 2};
    Number desplazam{this, "desplazam", 10, 2};
    Integer visitas{this, "visitas", 3};
    Logical cip{this, "cip"}; // quota settled
    Number cuota_i_p{this, "cuota_i_p", 12, 2};
    Text vtarifac{this, "vtarifac", 1}; // # when the costs are detailed in costes_col
    Text tarifa_cip{this, "tarifa_cip", 10};
    Logical der_visado{this, "der_visado"};
    Number cuota_vis{this, "cuota_vis", 10, 2};
    Logical seguro_r_c{this, "seguro_r_c"};
    Number cuota_src{this, "cuota_src", 12, 2};
    Logical f_o_estadi{this, "f_o_estadi"};
    Logical facturado{this, "facturado"};
    Logical liq_honor{this, "liq_honor"};
    Logical liq_cuota{this, "liq_cuota"};
    Logical estudio{this, "estudio"};
    Logical certifica{this, "certifica"};
    Logical documentos{this, "documentos"};
    Logical hoja_pres{this, "hoja_pres"};
    Integer num_vpo{this, "num_vpo", 4};
    Logical visado_urg{this, "visado_urg"};
    Text mcontrato{this, "mcontrato", 10};
    Text construc{this, "construc", 35};
    // A sixth member has no column here, while enc_apas can hold a row for each. That table has no
    // column numbering its rows, so it does not record which five come first.
    Text src_c{this, "src_c", 15}; // insurers of the first five members
    Text src_c1{this, "src_c1", 15};
    Text src_c2{this, "src_c2", 15};
    Text src_c3{this, "src_c3", 15};
    Text src_c4{this, "src_c4", 15};
    Memo notas{this, "notas"};
    Text observ{this, "observ", 125};
    Logical comp_decl{this, "comp_decl", true};
    Logical comp_conc{this, "comp_conc"};
    Logical comp_pres{this, "comp_pres"};
    Number iva_porc{this, "iva_porc", 5, 2, ivaVigente};
    Text e_sigla{this, "e_sigla", 2};
    Text e_piso{this, "e_piso", 2};
    Text e_puerta{this, "e_puerta", 2};
    Logical dom_banco{this, "dom_banco", true};
    Logical opc_otros{this, "opc_otros"};
    Logical ecolindante{this, "ecolindante"};
    Text tarifa_der{this, "tarifa_der", 10};
    Logical cfdo_vis{this, "cfdo_vis"};
    Logical sregistro{this, "sregistro"};
    Logical obra_com{this, "obra_com"};
    Logical rcd{this, "rcd"};
    Integer tram_col{this, "tram_col", 1, 1};
    Integer clase_vis{this, "clase_vis", 1, 1};
    Text tipo_const{this, "tipo_const", 2};
    Integer durac_obra{this, "durac_obra", 3};
    Logical clien_prom{this, "clien_prom"};
    Text ref_cat{this, "ref_cat", 20};

    Index porCodigo{this, "codigo", {&codigo}};
    Index porFVisado{this, "f_visado", {&f_visado}};
    // The index name and the column name differ: "expte" sorts by `expte_col`, the 13-character
    // reference, not by the five-character `codigo`.
    Index porExpte{this, "expte", {&expte_col}};
    Index porFecha{this, "fecha", {&fecha}};
};
// Without `extern`, a const object at namespace scope would be local to each source file that
// includes this header.
extern const Encargos encargos;

/// A member taking part in the commission `codigo`, in his own name or through a company.
struct EncApas : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    // Three decimals cannot hold every even split: three equal shares of 33.333 add up to 99.999,
    // so a check of the total needs a tolerance.
    Number porc_par{this, "porc_par", 7, 3};
    Text apa_soc{this, "apa_soc", 1, "F"};
    Text col_id{this, "col_id", 5};
    Text col_nombre{this, "col_nombre", 44};
    Text soc_id{this, "soc_id", 5};
    Text soc_nombre{this, "soc_nombre", 30};
    Integer colegiado{this, "colegiado", 5};
    Integer cod_col{this, "cod_col", 2};
    Logical eliminado{this, "eliminado"};
    Logical musaat{this, "musaat"};

    Index porCodigo{this, "codigo", {&codigo}};
};
extern const EncApas enc_apas;

/// A client, or a promoter, of the commission `codigo`.
struct EncClientes : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    Text cliente_id{this, "cliente_id", 5};
    Text p_nombre{this, "p_nombre", 45};
    Number porc_par{this, "porc_par", 7, 3};

    Index porCodigo{this, "codigo", {&codigo}};
};
extern const EncClientes enc_clie;
// Same layout as enc_clie, and no column tells the role; only the table a row is in makes it a
// client or a promoter.
extern const EncClientes enc_prom;

/// A site director, or a project author, of the commission `codigo`.
struct EncTecnicos : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    Text tecnico_id{this, "tecnico_id", 5}; // in personal when tabla_apas is set, else in tecnicos
    Text nombre{this, "nombre", 30};
    Text nif{this, "nif", 10};
    Text titulo{this, "titulo", 20};
    Integer ncolegiado{this, "ncolegiado", 6, Integer::Identifier{}};
    Text col_prof{this, "col_prof", 100};
    // Part of the reference, not a mere note: the same `tecnico_id` can exist in both tables, so
    // copy and compare the two together.
    Logical tabla_apas{this, "tabla_apas"};
    Text cometido{this, "cometido", 20};

    Index porCodigo{this, "codigo", {&codigo}};
};
extern const EncTecnicos enc_dire;
extern const EncTecnicos enc_proy;

/// A line of the detailed processing costs of the commission `codigo`.
struct CostesCol : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    // cuota_ip marks the same three kinds as 1, 2 and 3, so a value cannot be passed from one
    // table to the other untranslated.
    Text tipo_coste{this, "tipo_coste", 2}; // C quota, T processing, G other expenses
    Text tarifa{this, "tarifa", 10};
    Integer colegio{this, "colegio", 2};
    Text version{this, "version", 1};
    Text concepto{this, "concepto", 60};
    Number importe{this, "importe", 12, 2};
    Text moneda{this, "moneda", 4, "Euro"};
    Number pem{this, "pem", 12, 2};
    Integer superficie{this, "superficie", 7};
    Integer volumen{this, "volumen", 7};
    Logical ob_oficial{this, "ob_oficial"};
    Number porcentaje{this, "porcentaje", 7, 3, 100};
    Text tipo_in{this, "tipo_in", 2};
    Text tipo_ob{this, "tipo_ob", 2};
    Text destino{this, "destino", 2};

    // Lines of one commission come together, grouped by kind of cost and then by tariff; `codigo`
    // alone is enough to reach them all.
    Index porCodigo{this, "codigo", {&codigo, &tipo_coste, &tarifa}};
};
extern const CostesCol costes_col;

/// The last export of a commission to the college.
struct Dec : Table {
    using Table::Table;
    Text cod_expte{this, "cod_expte", 5};
    Memo texto{this, "texto"};

    Index porDec{this, "dec", {&cod_expte}};
};
extern const Dec dec;

/// A guarantee tier of the civil-liability insurance, from the year `anualidad`.
struct SeguroTg : Table {
    using Table::Table;
    Integer garantia{this, "garantia", 9};
    Number garan_euro{this, "garan_euro", 11, 2};
    // The guarantee coefficient, applied to the minimum premium when `coef_g` is set in seguro_t:
    // a minimum of 200.00 with 1.250 becomes 250.00.
    Number c_g{this, "c_g", 5, 3};
    Integer anualidad{this, "anualidad", 4};

    // The year is not in the key. Rows of different years can share a guarantee, so a search by
    // amount must still look at `anualidad`.
    Index porSegurotg{this, "segurotg", {&garantia}};
};
extern const SeguroTg segurotg;

} // namespace tavorix
