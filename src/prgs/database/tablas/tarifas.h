#pragma once

#include "prgs/database/tablas/variables.h"

namespace tavorix {

// A tariff is named by its code, version and college together; its lines carry the same three values.
// Versions: A scales of 1979/1987, N scales of 2004, C the college's own, T processing costs, G case expenses.
// Versions A and N have college 0. Bounds that are amounts are pesetas; the euro columns are for display.

/// The master of a tariff of the fees family (`hono_tab`) or of the quota family (`cuota_ip`, with `tipo`).
struct HonoTab : Table {
    using Table::Table;
    Text tarifa{this, "tarifa", 10};
    Text version{this, "version", 1};
    Integer colegio{this, "colegio", 2};
    Text denominacion{this, "denominacion", 60};
    Text formula{this, "formula", 80};
    Logical a_tabla1{this, "a_tabla1"};
    Logical b_tabla2{this, "b_tabla2"};
    Logical c_dato{this, "c_dato"};
    Logical d_pem{this, "d_pem"};
    Logical e_tabla3{this, "e_tabla3"};
    Text label_tabla1{this, "label_tabla1", 25};
    Text label_tabla2{this, "label_tabla2", 25};
    Text label_tabla3{this, "label_tabla3", 25};
    Text label_dato_c{this, "label_dato_c", 25};
    Logical tabla_euro{this, "tabla_euro"};
    Logical tab_b_euro{this, "tab_b_euro"};
    Logical tab_e_euro{this, "tab_e_euro"};
    Integer valor_euro{this, "valor_euro", 1}; // 1 none, 2 the datum, 3 the budget, 4 both are amounts
    Integer tabla_fa{this, "tabla_fa", 1};     // 1 Fa, 2 Ca, 3 Ci, 4 none
    Integer fa_ca{this, "fa_ca", 1};
    Number minimo{this, "minimo", 9, 2};
    Number minimo_reforma{this, "minimo_reforma", 9, 2};
    Logical obra_reforma{this, "obra_reforma"};
    Logical obra_oficial{this, "obra_oficial"};
    Logical bonificacion{this, "bonificacion"};
    Integer c_bonificacion{this, "c_bonificacion", 3};
    Text moneda{this, "moneda", 5, "Euro"};

    Index porOrdenar{this, "ordenar", {&version, &colegio, &tarifa}};
    Index porTarifa{this, "tarifa", {&tarifa, &version, &colegio}};
};
extern const HonoTab hono_tab;

struct CuotaIp : HonoTab {
    using HonoTab::HonoTab;
    Text tipo{this, "tipo", 1, "1"}; // 1 quota, 2 college processing costs, 3 case expenses
};
extern const CuotaIp cuota_ip;

/// Table 1 of the fees and quota families: coefficient by bracket, up to `hasta` inclusive.
struct TarifaTramos : Table {
    explicit TarifaTramos(const char* name) : Table(name), etiqueta_(name) {}

private:
    const char* etiqueta_; // the bracket index is named after its table

public:
    Text tarifa{this, "tarifa", 10};
    Number hasta{this, "hasta", 14, 2};
    Number hasta_euro{this, "hasta_euro", 12, 2};
    Number k_tabla1{this, "k_tabla1", 7, 4};
    Text version{this, "version", 1};
    Integer colegio{this, "colegio", 2};

    Index porTramo{this, etiqueta_, {&tarifa, &version, &colegio, &hasta}};
    Index porOrden{this, "orden", {&tarifa, &version, &colegio, &hasta}};
    Index porTarifa{this, "tarifa", {&tarifa}};
};
extern const TarifaTramos hono_t1;
extern const TarifaTramos cuota_t1;

/// List 2 of the fees family: named values.
struct HonoT2 : Table {
    using Table::Table;
    Text tarifa{this, "tarifa", 10};
    Text tipo{this, "tipo", 15};
    Number k_tabla2{this, "k_tabla2", 7, 3};
    Number k_euro{this, "k_euro", 6, 2}; // shown by the editor only; nothing computes with it
    Text version{this, "version", 1};
    Integer colegio{this, "colegio", 2};

    Index porOrden{this, "orden", {&tarifa, &version, &colegio}};
    Index porTarifa{this, "tarifa", {&tarifa}};
};
extern const HonoT2 hono_t2;

/// List 2 of the quota family, which keeps its euro copy as text.
struct CuotaT2 : Table {
    using Table::Table;
    Text tarifa{this, "tarifa", 10};
    Text tipo{this, "tipo", 15};
    Number k_tabla2{this, "k_tabla2", 7, 2};
    Text k_euro{this, "k_euro", 6};
    Text version{this, "version", 1};
    Integer colegio{this, "colegio", 2};

    Index porOrden{this, "orden", {&tarifa, &version, &colegio}};
    Index porTarifa{this, "tarifa", {&tarifa}};
};
extern const CuotaT2 cuota_t2;

/// Table 3 of the fees and quota families: a second list of named values, captioned by `hasta`.
struct TarifaLista3 : Table {
    using Table::Table;
    Text tarifa{this, "tarifa", 10};
    Text hasta{this, "hasta", 15};
    Number k_tabla3{this, "k_tabla3", 7, 3};
    Text version{this, "version", 1};
    Integer colegio{this, "colegio", 2};

    Index porTarifa{this, "tarifa", {&tarifa}};
};
extern const TarifaLista3 hono_t3;
extern const TarifaLista3 cuota_t3;

/// The master of a quota tariff by intervention and works codes.
struct THonoT : Table {
    using Table::Table;
    Text tarifa{this, "tarifa", 2};
    Text version{this, "version", 1};
    Integer colegio{this, "colegio", 2};
    Text denominacion{this, "denominacion", 50};
    Text formula{this, "formula", 80};
    Logical tabla_ck{this, "tabla_ck"}; // the K table distinguishes works types
    Logical tabla_cc{this, "tabla_cc"};
    Logical c_dato{this, "c_dato"};
    Logical d_pem{this, "d_pem"};
    Logical e_tabla_1{this, "e_tabla_1"};
    Logical e_tabla_2{this, "e_tabla_2"};
    Text label_tabk{this, "label_tabk", 25};
    Text label_tabc{this, "label_tabc", 25};
    Text label_dato{this, "label_dato", 25};
    Text label_t_e1{this, "label_t_e1", 25};
    Text label_t_e2{this, "label_t_e2", 25};
    Logical tabla_euro{this, "tabla_euro"};
    Logical tab_e1euro{this, "tab_e1euro"};
    Logical tab_e2euro{this, "tab_e2euro"};
    Integer valor_euro{this, "valor_euro", 1};
    Integer tabla_fa{this, "tabla_fa", 1};
    Integer fa_ca{this, "fa_ca", 1}; // as tabla_fa, and 5 the college coefficient
    Logical minimo{this, "minimo"};  // the minimum is the K row's, not tminimo
    Number tminimo{this, "tminimo", 10, 2};
    Logical obra_oficial{this, "obra_oficial"};
    Text moneda{this, "moneda", 5, "Euro"};

    Index porOrdenar{this, "ordenar", {&version, &colegio, &tarifa}};
    Index porTarifa{this, "tarifa", {&tarifa, &version, &colegio}};
};
extern const THonoT t_hono_t;

/// The K table of the codes family: coefficient and minimum by intervention and works type.
struct THonoT1 : Table {
    using Table::Table;
    Text tabla{this, "tabla", 2};
    Integer tipo_i{this, "tipo_i", 2};
    Integer tipo_o{this, "tipo_o", 2}; // 0 holds for any works type
    Number coef_k{this, "coef_k", 6, 3};
    Number minimo{this, "minimo", 9, 2};
    Text version{this, "version", 1};
    Integer colegio{this, "colegio", 2};

    Index porTablaT{this, "tabla_t", {&tabla, &version, &colegio, &tipo_i, &tipo_o}};
    Index porTarifa{this, "tarifa", {&tabla}};
};
extern const THonoT1 t_honot1;

/// Lists E1 and E2 of the codes family.
struct THonoT2 : Table {
    using Table::Table;
    Text tarifa{this, "tarifa", 2};
    Integer subtabla{this, "subtabla", 1}; // 1 list E1, 2 list E2
    Text tipo{this, "tipo", 16};
    Number k_tipo{this, "k_tipo", 6, 2};
    Text version{this, "version", 1};
    Integer colegio{this, "colegio", 2};

    Index porTarifa{this, "tarifa", {&tarifa}};
};
extern const THonoT2 t_honot2;

/// The C table of the codes family: coefficient by budget range.
struct THonoTc : Table {
    using Table::Table;
    Text tarifa{this, "tarifa", 2};
    Number desde{this, "desde", 11, 0};
    Number hasta{this, "hasta", 11, 0};
    Number desde_euro{this, "desde_euro", 12, 2};
    Number hasta_euro{this, "hasta_euro", 12, 2};
    Number coef_c{this, "coef_c", 6, 3};
    Text version{this, "version", 1};
    Integer colegio{this, "colegio", 2};

    Index porRango{this, "t_honotk", {&tarifa, &version, &colegio, &hasta}};
    Index porTarifa{this, "tarifa", {&tarifa}};
};
extern const THonoTc t_honotc;

/// The master of a premium tariff of the civil-liability insurance; it has no version and no college.
struct SeguroT : Table {
    using Table::Table;
    Text tarifa{this, "tarifa", 2};
    Text denominacion{this, "denominacion", 50};
    Text formula1{this, "formula1", 80};
    Logical tabla_k{this, "tabla_k"};
    Logical tabla_cc{this, "tabla_cc"}; // the Cc table distinguishes works types
    Logical c_dato{this, "c_dato"};
    Logical d_pem{this, "d_pem"};
    Logical e_tabla3{this, "e_tabla3"};
    Text label_tabla_k{this, "label_tabla_k", 25};
    Text label_tabla_cc{this, "label_tabla_cc", 25};
    Text label_dato{this, "label_dato", 25};
    Text label_tabla3{this, "label_tabla3", 25};
    Logical tabla_euro{this, "tabla_euro"};
    Integer valor_euro{this, "valor_euro", 1};
    Logical minimo{this, "minimo"}; // the minimum is the Cc row's, not tminimo
    Number tminimo{this, "tminimo", 9, 2};
    Logical fijo{this, "fijo"};
    Logical coef_g{this, "coef_g"}; // the minimum is multiplied by the guarantee coefficient
    Text moneda{this, "moneda", 5, "Euro"};

    Index porTarifa{this, "tarifa", {&tarifa}};
};
extern const SeguroT seguro_t;

/// The Cc table of the insurance family: coefficient and minimum by intervention and works type.
struct SeguroT1 : Table {
    using Table::Table;
    Text tabla{this, "tabla", 2};
    Integer tipo_i{this, "tipo_i", 2};
    Integer tipo_o{this, "tipo_o", 2};
    Number coef_c{this, "coef_c", 6, 3};
    Number minimo{this, "minimo", 9, 2};

    Index porTablaT{this, "tabla_t", {&tabla, &tipo_i, &tipo_o}};
    Index porOrden{this, "orden", {&tabla, &tipo_i, &tipo_o}};
    Index porTarifa{this, "tarifa", {&tabla}};
};
extern const SeguroT1 segurot1;

/// The K table of the insurance family: coefficient by budget range, in pesetas.
struct SeguroTk : Table {
    using Table::Table;
    Text tarifa{this, "tarifa", 2};
    Number desde{this, "desde", 11, 0};
    Number hasta{this, "hasta", 11, 0};
    Number desde_euro{this, "desde_euro", 12, 2};
    Number hasta_euro{this, "hasta_euro", 12, 2};
    Number kbr{this, "kbr", 6, 3};

    Index porRango{this, "segurotk", {&tarifa, &hasta}};
    Index porTarifa{this, "tarifa", {&tarifa}};
};
extern const SeguroTk segurotk;

/// Table E of the insurance family: an amount by volume range.
struct SeguroT3 : Table {
    using Table::Table;
    Text tarifa{this, "tarifa", 2};
    Integer desde{this, "desde", 7};
    Integer hasta{this, "hasta", 9};
    Number importe{this, "importe", 9, 2};

    Index porRango{this, "segurot3", {&tarifa, &hasta}};
    Index porTarifa{this, "tarifa", {&tarifa}};
};
extern const SeguroT3 segurot3;

/// The four classification lists: 1 intervention types, 2 works types, 3 main uses, 4 promoter classes.
struct Interven : Table {
    using Table::Table;
    Text grupo{this, "grupo", 1};
    Text codi{this, "codi", 3}; // compared as text and, by the calculators, by its value
    Text descrip{this, "descrip", 100};

    Index porInterven{this, "interven", {&grupo, &codi}};
};
extern const Interven interven;

/// A college's scale of visa rights: the rights due for an amount up to `hastaptas` inclusive.
struct DVisado : Table {
    using Table::Table;
    Integer colegio{this, "colegio", 2};
    Number hastaptas{this, "hastaptas", 12, 0};
    Number hastaeuro{this, "hastaeuro", 13, 2};
    Number importeptas{this, "importeptas", 12, 0};
    Number importeeuro{this, "importeeuro", 13, 2};

    Index porVisados{this, "visados", {&colegio, &hastaptas}};
    Index porVisadosE{this, "visados_e", {&colegio, &hastaeuro}};
    Index porColegio{this, "colegio", {&colegio}};
};
extern const DVisado d_visado;

/// A college's visa rights by tariff code.
struct DtVisado : Table {
    using Table::Table;
    Integer colegio{this, "colegio", 2};
    Text tarifa{this, "tarifa", 10};
    Text denominacion{this, "denominacion", 100};
    Number importeptas{this, "importeptas", 12, 0};
    Number importeeuro{this, "importeeuro", 13, 2};

    Index porTarifa{this, "tarifa", {&tarifa}};
    Index porColegio{this, "colegio", {&colegio}};
};
extern const DtVisado dtvisado;

/// The description of a tariff, as rich text. Family 1 fees, 2 quota and costs, 3 by codes, 4 insurance.
struct HelpTar : Table {
    using Table::Table;
    Text tipo{this, "tipo", 1};
    Text version{this, "version", 1};
    Integer colegio{this, "colegio", 2};
    Text tarifa{this, "tarifa", 10};
    Text descripc{this, "descripc", 50};
    Memo notas{this, "notas"};

    Index porTarifa{this, "help_tar", {&tipo, &version, &colegio, &tarifa}};
};
extern const HelpTar help_tar;

} // namespace tavorix
