/*
 * Rate lines are fetched by tariff code, sorted downward on one k_ or coef_ column, with _id
 * deciding between equal values. LINEAS writes the statement for tables that need a single
 * condition; the others spell theirs out. Each view selects _id and names its table as third
 * argument. rtrim is applied to the parameter and not to the column, so the lookup relies on codes
 * being stored without trailing blanks.
 */
#include "prgs/database/vistas/tarifas.h"

#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/tarifas.h"

namespace tavorix {

// Codes are stored without trailing blanks, so a code passed with them finds its lines all the same.
#define LINEAS(columnas, tabla, filtro, orden)                                                                 \
    "SELECT _id, " columnas " FROM " tabla " WHERE " filtro " = rtrim(:vTarifa) ORDER BY " orden " DESC, _id"

// Here the macro yields WHERE tarifa = rtrim(:vTarifa) ORDER BY k_tabla1 DESC, _id. A code passed
// as 'A1  ' is compared as 'A1'; leading blanks would stay.
const View tv_hono_t1{
    "TV_HONO_T1",
    LINEAS("tarifa, hasta, k_tabla1, hasta_euro, version, colegio", "hono_t1", "tarifa", "k_tabla1"), &hono_t1,
    "tarifa k_tabla1"};
const View tv_hono_t2{
    "TV_HONO_T2", LINEAS("tarifa, tipo, k_tabla2, k_euro, version, colegio", "hono_t2", "tarifa", "k_tabla2"),
    &hono_t2, "tarifa k_tabla2"};
const View tv_hono_t3{"TV_HONO_T3",
                      LINEAS("tarifa, hasta, k_tabla3, version, colegio", "hono_t3", "tarifa", "k_tabla3"),
                      &hono_t3, "tarifa k_tabla3"};
const View tv_cuota_t1{
    "TV_CUOTA_T1",
    LINEAS("tarifa, hasta, k_tabla1, hasta_euro, version, colegio", "cuota_t1", "tarifa", "k_tabla1"),
    &cuota_t1, "tarifa k_tabla1"};
const View tv_cuota_t2{
    "TV_CUOTA_T2", LINEAS("tarifa, tipo, k_tabla2, k_euro, version, colegio", "cuota_t2", "tarifa", "k_tabla2"),
    &cuota_t2, "tarifa k_tabla2"};
const View tv_cuota_t3{"TV_CUOTA_T3",
                       LINEAS("tarifa, hasta, k_tabla3, version, colegio", "cuota_t3", "tarifa", "k_tabla3"),
                       &cuota_t3, "tarifa k_tabla3"};
// The code passed as :vTarifa is compared with the column tabla here, as this view selects no
// tarifa.
const View tv_t_honot1{
    "TV_T_HONOT1",
    LINEAS("tipo_i, tipo_o, tabla, coef_k, minimo, version, colegio", "t_honot1", "tabla", "coef_k"), &t_honot1,
    "tipo_i tipo_o coef_k"};
// Written out because LINEAS takes only one condition. :vSubtabla is not trimmed and must match
// the stored value as it stands.
const View tv_t_honot2{"TV_T_HONOT2", R"(
    SELECT _id, tipo, k_tipo, tarifa, subtabla, version, colegio FROM t_honot2
    WHERE tarifa = rtrim(:vTarifa) AND subtabla = :vSubtabla ORDER BY k_tipo DESC, _id)",
                       &t_honot2, "k_tipo tarifa subtabla"};
const View tv_t_honotc{"TV_T_HONOTC",
                       LINEAS("tarifa, desde, desde_euro, hasta, hasta_euro, coef_c, version, colegio",
                              "t_honotc", "tarifa", "coef_c"),
                       &t_honotc, "tarifa coef_c"};

#undef LINEAS

// A premium description has a blank version, whether it is asked for with an empty text or with a blank.
const View vrhelp_tar{"VRHELP_TAR", R"(
    SELECT * FROM help_tar
    WHERE tipo = rtrim(:vTipo) AND version = rtrim(:vVersion) AND colegio = :vColegio AND tarifa = rtrim(:vTarifa)
    ORDER BY _id)",
                      &help_tar, "tipo version colegio tarifa"};

// :vCodEncargo is compared with codigo exactly as passed, without the trimming used for tariff
// codes.
const View vrcostes_col{"VRCOSTES_COL", "SELECT * FROM costes_col WHERE codigo = :vCodEncargo ORDER BY _id",
                        &costes_col, "codigo tipo_coste tarifa tipo_in"};

} // namespace tavorix
