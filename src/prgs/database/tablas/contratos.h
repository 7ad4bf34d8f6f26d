#pragma once

#include "prgs/database/tablas/variables.h"

namespace tavorix {

/// A service contract of a commission.
struct Contrato : Table {
    using Table::Table;
    Text contrato{this, "contrato", 10}; // code of its model
    Text cod_orden{this, "cod_orden", 10};
    Text tipo_contr{this, "tipo_contr", 120};
    Text colegio{this, "colegio", 15};
    Text cod_expte{this, "cod_expte", 5};
    Text cod_prom{this, "cod_prom", 5};
    Day fecha_cont{this, "fecha_cont"};
    Text lugar_cont{this, "lugar_cont", 30};
    Text denomina{this, "denomina", 125};
    Text moneda{this, "moneda", 30};
    Text forma_pago{this, "forma_pago", 200};
    Integer porc_resct{this, "porc_resct", 3};
    Integer porc_rescc{this, "porc_rescc", 3};
    Integer plazo_resc{this, "plazo_resc", 4};
    Integer porc_indem{this, "porc_indem", 2};
    Number porc_compl{this, "porc_compl", 7, 2};
    Integer plazo_pago{this, "plazo_pago", 4};
    Integer plazo_entr{this, "plazo_entr", 4};
    Integer plazo_para{this, "plazo_para", 3};
    Text ayuntamie{this, "ayuntamie", 30};
    Logical ordd_letra{this, "ordd_letra"};
    Logical orde_letra{this, "orde_letra"};
    Text titulo{this, "titulo", 20};
    Logical resumen{this, "resumen"};

    Index porOrdExpte{this, "ord_expte", {&cod_expte}};
    Index porCliente{this, "cliente", {&cod_prom}};
    Index porContrato{this, "contrato", {&contrato}};
    Index unoPorModelo{this, "expte_modelo", {&cod_expte, &contrato}, Index::Unique{}};
};
extern const Contrato contrato;

} // namespace tavorix
