/*
 * A commission and its participants are read here in two forms, both by :vCodEncargo. The plain
 * views take all columns of a single table and name that table as third argument; the _datos views
 * join participants to the directory tables and name none. Those joins are inner, so a participant
 * whose code has no directory record is missing from the _datos form while the plain form still
 * shows it. Participants are sorted first by their own _id in both forms, which keeps the two in
 * step.
 */
#include "prgs/database/vistas/encargos.h"

#include "prgs/database/tablas/encargos.h"

namespace tavorix {

// A code parameter matches whole codes only: an empty one names no record, not even one stored without a code.

const View vrencargos{"VRENCARGOS",
                      "SELECT * FROM encargos WHERE codigo = :vCodEncargo AND :vCodEncargo <> '' ORDER BY _id",
                      &encargos};

// A null :vCodEncargo gives no rows either, because both comparisons then yield null instead of
// true.
const View vrencargo_apas{
    "VRENCARGO_APAS", "SELECT * FROM enc_apas WHERE codigo = :vCodEncargo AND :vCodEncargo <> '' ORDER BY _id",
    &enc_apas};
const View vrencargo_clie{
    "VRENCARGO_CLIE", "SELECT * FROM enc_clie WHERE codigo = :vCodEncargo AND :vCodEncargo <> '' ORDER BY _id",
    &enc_clie};
const View vrencargo_prom{
    "VRENCARGO_PROM", "SELECT * FROM enc_prom WHERE codigo = :vCodEncargo AND :vCodEncargo <> '' ORDER BY _id",
    &enc_prom};
const View vrencargo_dire{
    "VRENCARGO_DIRE", "SELECT * FROM enc_dire WHERE codigo = :vCodEncargo AND :vCodEncargo <> '' ORDER BY _id",
    &enc_dire};
const View vrencargo_proy{
    "VRENCARGO_PROY", "SELECT * FROM enc_proy WHERE codigo = :vCodEncargo AND :vCodEncargo <> '' ORDER BY _id",
    &enc_proy};

// Report templates read these columns by name, the suffixed ones included.
const View vrencargo_apas_datos{"VRENCARGO_APAS_DATOS", R"(
    SELECT enc_apas.*, personal.colegiado AS colegiado1, personal.tipo, personal.colegio,
           personal.cod_col AS cod_col1, personal.nombre, personal.apellido1, personal.apellido2, personal.dni_nif,
           personal.direccion, personal.provincia, personal.localidad, personal.cod_postal, personal.num_mut,
           personal.garantia, personal.garantia_e, personal.garantia_a, personal.titulacion, personal.cuenta_c,
           personal.banco_caja, personal.principal, personal.premaat, personal.reta, personal.n_col_nal,
           personal.apa_sigla, personal.apa_num, personal.apa_piso, personal.apa_puerta, personal.polizaplus,
           personal.tipocuota, personal.modo_ejerc
    FROM enc_apas JOIN personal ON enc_apas.col_id = personal.codigo
    WHERE enc_apas.codigo = :vCodEncargo AND :vCodEncargo <> '' ORDER BY enc_apas._id, personal._id)"};

// One column list serves clients and promoters, so both views give the same directory columns. The
// client's code is renamed codigo1 because codigo already comes from the participant row, where it
// is the commission's. The last literal must end in a blank and without a comma: FROM is joined
// directly to it.
#define CLIENTE_DATOS                                                                                              \
    "clientes.codigo AS codigo1, clientes.p_domicili, clientes.p_cod_post, clientes.p_muni, clientes.p_provi, "    \
    "clientes.p_nif, clientes.r_nombre, clientes.r_cargo, clientes.r_domicili, clientes.r_cod_post, "              \
    "clientes.r_muni, clientes.r_provi, clientes.r_nif, clientes.foto, clientes.telefono_p, clientes.telefono_r, " \
    "clientes.fax, clientes.p_sigla, clientes.p_num, clientes.p_piso, clientes.p_puerta, clientes.r_sigla, "       \
    "clientes.r_num, clientes.r_piso, clientes.r_puerta "

// The directory's clientes.p_nombre is not selected, so a name read from this view is the one
// stored with the participant. A client entered twice in the commission gives two rows.
const View vrencargo_clie_datos{
    "VRENCARGO_CLIE_DATOS",
    "SELECT enc_clie.*, " CLIENTE_DATOS "FROM enc_clie JOIN clientes ON enc_clie.cliente_id = clientes.codigo "
    "WHERE enc_clie.codigo = :vCodEncargo AND :vCodEncargo <> '' ORDER BY enc_clie._id, clientes._id"};

// Promoters are looked up in clientes as well, through cliente_id; there is no directory table of
// their own in this query.
const View vrencargo_prom_datos{
    "VRENCARGO_PROM_DATOS",
    "SELECT enc_prom.*, " CLIENTE_DATOS "FROM enc_prom JOIN clientes ON enc_prom.cliente_id = clientes.codigo "
    "WHERE enc_prom.codigo = :vCodEncargo AND :vCodEncargo <> '' ORDER BY enc_prom._id, clientes._id"};

#undef CLIENTE_DATOS

// The company's guarantee goes out in whole euros.
const View vrencargo_soc_datos{"VRENCARGO_SOC_DATOS", R"(
    SELECT enc_apas.*, personal.dni_nif, personal.direccion, personal.provincia, personal.localidad,
           personal.cod_postal, personal.principal, soc_prof.soc_reg, soc_prof.soc_cif, soc_prof.banco_caja,
           soc_prof.cuenta_c, soc_prof.soc_direc, soc_prof.soc_sigla, soc_prof.soc_num, soc_prof.soc_piso,
           soc_prof.soc_puerta, soc_prof.soc_local, soc_prof.soc_dp, soc_prof.soc_prov, soc_prof.soc_logo,
           soc_prof.colegio, soc_prof.soc_seguro, CAST(round(soc_prof.soc_poliza) AS INTEGER) AS soc_poliza
    FROM enc_apas JOIN personal ON enc_apas.col_id = personal.codigo JOIN soc_prof ON enc_apas.soc_id = soc_prof.codigo
    WHERE enc_apas.codigo = :vCodEncargo AND :vCodEncargo <> '' ORDER BY enc_apas._id, personal._id, soc_prof._id)"};

} // namespace tavorix
