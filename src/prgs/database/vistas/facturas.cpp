/*
 * Document headers (factural) and their lines (facturad) are joined here with commissions,
 * participants and currencies. orden ties a line to its header, and cod_expte ties both to the
 * commission; tipo separates proposals '1', invoices '2' and pro-formas '3'. Joining members or
 * clients through the commission multiplies rows, so each view either accepts the repetition,
 * groups it away, or gathers the people in subqueries. Macros hold the pieces of SQL that several
 * views share, and each is undefined after its last use.
 */
#include "prgs/database/vistas/facturas.h"

#include "prgs/database/tablas/facturas.h"

namespace tavorix {

// All three document types are included, since there is no filter on tipo. The rows rise by orden,
// so the last one carries the greatest orden of the year.
const View vrfacturasejercicio{"VRFACTURASEJERCICIO", R"(
    SELECT ejercicio, ordfiscal, orden, n_factura, f_factura, tipo, cod_expte, total, cod_prom
    FROM factural WHERE ejercicio = :vAnio ORDER BY orden, _id)"};

// A column written +name is read but never written back: this view only deletes.
const View vrencargo_facturas{"VRENCARGO_FACTURAS",
                              R"(
    SELECT factural._id, +factural.orden AS orden, +factural.total AS total, +factural.moneda AS moneda, moneda.bmp,
           +factural.tipo AS tipo, factural.cod_expte, +factural.n_factura AS n_factura,
           +factural.ejercicio AS ejercicio, +factural.ordfiscal AS ordfiscal
    FROM factural JOIN moneda ON moneda.abreviado = factural.moneda
    WHERE factural.cod_expte = :vCodEncargo ORDER BY factural.ejercicio, factural.orden, factural._id)",
                              &factural};

// Lines are found by their own cod_expte and not through factural, so changing the commission on a
// header alone would not move its lines in this view. Sorting by orden keeps the lines of one
// document together.
const View vrfacturasconceptos{"VRFACTURASCONCEPTOS",
                               "SELECT * FROM facturad WHERE cod_expte = :vCodEncargo ORDER BY orden, _id",
                               &facturad, "orden cod_expte"};

// The header is repeated for each member: an invoice of 1000 in a commission with three members
// gives three rows of 1000, and adding up total over the rows would make 3000. A document whose
// commission has no members does not appear.
const View vrfacturaslista{"VRFACTURASLISTA", R"(
    SELECT factural.*, enc_apas.col_id, enc_apas.colegiado, enc_apas.col_nombre, enc_apas.porc_par,
           enc_apas.apa_soc, enc_apas.soc_nombre
    FROM factural JOIN enc_apas ON enc_apas.codigo = factural.cod_expte
    WHERE factural.ejercicio = :vAnio ORDER BY factural.orden, factural._id, enc_apas._id)"};

// orden alone picks the header, with no condition on year or type, so proposals, invoices and
// pro-formas all open through this view.
const View vrfactural{"VRFACTURAL", "SELECT * FROM factural WHERE orden = :vOrden ORDER BY _id", &factural,
                      "orden"};

// The lines come in the order in which they were stored, by _id, because orden is the same for all
// of them.
const View vrfacturad{"VRFACTURAD", "SELECT * FROM facturad WHERE orden = :vOrden ORDER BY _id", &facturad,
                      "orden concepto"};

// Builds one archive list from a column list and a condition, both string literals that the
// compiler joins to the fixed text. The blanks around FROM, WHERE and ORDER BY are needed, since
// nothing is inserted between the pieces. moneda is joined for the bmp column.
#define ARCHIVO(columnas, condicion)                                                                           \
    "SELECT " columnas " FROM factural JOIN moneda ON moneda.abreviado = factural.moneda WHERE " condicion     \
    " ORDER BY factural.ejercicio, factural.orden, factural._id"

// Invoices with and without a fiscal number are both listed; vrfacturasfiscal is the narrower
// selection.
const View vrfacturastodas{
    "VRFACTURASTODAS", ARCHIVO("factural.cod_expte, factural.tipo, factural.orden, factural.n_factura, "
                               "factural.f_factura, factural.ejercicio, factural.ordfiscal, factural.moneda, "
                               "factural.total, moneda.bmp",
                               "factural.tipo = '2'")};

// The columns are those of vrfacturastodas, but total stands before moneda here. Code that reads
// by position cannot treat the two lists alike; code that reads by name can.
const View vrminutastodas{"VRMINUTASTODAS",
                          ARCHIVO("factural.cod_expte, factural.tipo, factural.orden, factural.n_factura, "
                                  "factural.f_factura, factural.ejercicio, factural.ordfiscal, factural.total, "
                                  "factural.moneda, moneda.bmp",
                                  "factural.tipo = '1'")};

// The test ordfiscal > '' leaves out an empty number and a null one together, as neither makes it
// true. Unlike the other three archive lists, this one has no f_factura column.
const View vrfacturasfiscal{"VRFACTURASFISCAL",
                            ARCHIVO("factural.cod_expte, factural.tipo, factural.orden, factural.n_factura, "
                                    "factural.ejercicio, factural.ordfiscal, factural.total, factural.moneda, "
                                    "moneda.bmp",
                                    "factural.tipo = '2' AND factural.ordfiscal > ''")};

// Same columns in the same order as vrfacturastodas; only the type differs.
const View vrfacturasproforma{
    "VRFACTURASPROFORMA",
    ARCHIVO("factural.cod_expte, factural.tipo, factural.orden, factural.n_factura, "
            "factural.f_factura, factural.ejercicio, factural.ordfiscal, factural.moneda, "
            "factural.total, moneda.bmp",
            "factural.tipo = '3'")};

#undef ARCHIVO

// A row for each line and each pairing of a member with a client of the commission.
const View vrfacturas{"VRFACTURAS", R"(
    SELECT factural.*, facturad.orden AS orden1, facturad.cod_expte AS cod_expte1, facturad.concepto,
           facturad.t_concepto, facturad.base AS base1, facturad.iva, facturad.total AS total1,
           facturad.cambio AS cambio1, facturad.moneda AS moneda1, enc_apas.soc_id, enc_apas.porc_par,
           personal.colegiado, personal.tipo AS tipo1, personal.nombre, personal.apellido1, personal.apellido2,
           personal.dni_nif, personal.direccion, personal.apa_sigla, personal.apa_num, personal.apa_piso,
           personal.apa_puerta, personal.provincia, personal.localidad, personal.cod_postal, personal.codigo,
           encargos.logotipo, encargos.titulo, encargos.ob_trabajo, encargos.cobro_col, encargos.pem,
           encargos.emplazam, encargos.e_sigla, encargos.e_num, encargos.e_piso, encargos.e_puerta, encargos.e_dp,
           encargos.e_muni, encargos.e_provi, encargos.t_cliente, encargos.t_coleg, encargos.colegio,
           encargos.apa_soc, encargos.dom_banco, encargos.opc_otros, clientes.codigo AS codigo1, clientes.p_nombre,
           clientes.p_nif, clientes.p_domicili, clientes.p_sigla, clientes.p_num, clientes.p_piso, clientes.p_puerta,
           clientes.p_cod_post, clientes.p_muni, clientes.p_provi, enc_clie.porc_par AS porc_par1
    FROM factural
         JOIN encargos ON encargos.codigo = factural.cod_expte
         JOIN facturad ON facturad.orden = factural.orden
         JOIN enc_apas ON enc_apas.codigo = factural.cod_expte
         JOIN personal ON personal.codigo = enc_apas.col_id
         JOIN enc_clie ON enc_clie.codigo = factural.cod_expte
         JOIN clientes ON clientes.codigo = enc_clie.cliente_id
    WHERE factural.orden = :vOrdenfactura
    ORDER BY personal.codigo, clientes.p_nombre COLLATE spanish, facturad._id, enc_apas._id, enc_clie._id)"};

// facturad.* already brings the rate stored in the line as cambio, so the rate from the currency
// table is renamed cambio1. In vrfacturas the name cambio1 means the other one, the line's own
// rate.
const View vrfacturad_encargo{"VRFACTURAD_ENCARGO", R"(
    SELECT facturad.*, moneda.cambio AS cambio1, moneda.plural
    FROM facturad JOIN moneda ON facturad.moneda = moneda.abreviado
    WHERE facturad.cod_expte = :vCodEncargo ORDER BY facturad.orden, facturad.cod_expte, facturad._id)",
                              &facturad, "orden"};

// The report views: every invoice, or every commission, with one of its members and one of its clients.
#define ENCARGO_HASTA_E_PROVI "encargos.logotipo, encargos.titulo, encargos.ob_trabajo, encargos.cobro_col, "
// The literal ends in a comma and a blank, so another column must follow wherever it is used.
// dom_banco and opc_otros are left out of it because the views place them at different points.
#define SITIO                                                                                                    \
    "encargos.pem, encargos.emplazam, encargos.e_sigla, encargos.e_num, encargos.e_piso, encargos.e_puerta, "    \
    "encargos.e_dp, encargos.e_muni, encargos.e_provi, encargos.t_cliente, encargos.t_coleg, encargos.colegio, " \
    "encargos.apa_soc, "
// Last, so that the columns before it keep their places: what one unit of the document's currency is worth in
// the base currency, 1 for a rate of 0 or a currency the table lacks. The books total in the base currency by
// it.
#define CAMBIO_BASE                                                                                            \
    ", coalesce((SELECT nullif(moneda.cambio, 0) FROM moneda "                                                 \
    "WHERE upper(trim(moneda.abreviado)) = upper(trim(factural.moneda))), 1) AS cambio_base"
#define FACTURA_CON_ENCARGO                                                                                        \
    " FROM factural JOIN encargos ON encargos.codigo = factural.cod_expte "                                        \
    "JOIN enc_clie ON enc_clie.codigo = factural.cod_expte JOIN enc_apas ON enc_apas.codigo = factural.cod_expte " \
    "GROUP BY factural.orden "

// Sorting by client name keeps a client's documents together, but a document shared by several
// clients stands under just one of them. With cambio_base 1.5, a total of 200 counts as 300 in the
// base currency.
const View vrfacturasencargos{
    "VRFACTURASENCARGOS",
    "SELECT enc_apas.soc_id, enc_apas.porc_par, " ENCARGO_HASTA_E_PROVI
    "encargos.dom_banco, encargos.opc_otros, " SITIO
    "enc_clie.porc_par AS porc_par1, encargos.codigo, enc_clie.p_nombre, enc_clie.cliente_id, factural.*" CAMBIO_BASE
        FACTURA_CON_ENCARGO "ORDER BY enc_clie.p_nombre COLLATE spanish, encargos.codigo, factural.orden"};

// Commissions are listed here without their documents, so one that was never invoiced still
// appears. There is no GROUP BY: two members and two clients give four rows, each with the same
// honorarios, so a sum over the rows must take each commission once.
const View vrclientesencargos{"VRCLIENTESENCARGOS", R"(
    SELECT enc_apas.soc_id, enc_apas.col_nombre, enc_apas.porc_par, encargos.logotipo, encargos.titulo,
           encargos.fecha, encargos.ob_trabajo, encargos.cobro_col, encargos.pem, encargos.emplazam, encargos.e_sigla,
           encargos.e_num, encargos.e_piso, encargos.e_puerta, encargos.e_dp, encargos.e_muni, encargos.e_provi,
           encargos.t_cliente, encargos.t_coleg, encargos.colegio, enc_clie.porc_par AS porc_par1, encargos.codigo,
           encargos.moneda, encargos.honorarios, encargos.apa_soc, encargos.dom_banco, encargos.opc_otros,
           enc_clie.p_nombre, enc_clie.cliente_id, encargos.desplazam, encargos.visitas, encargos.cuota_i_p,
           encargos.cuota_vis, encargos.cuota_src
    FROM encargos JOIN enc_apas ON enc_apas.codigo = encargos.codigo JOIN enc_clie ON enc_clie.codigo = encargos.codigo
    ORDER BY enc_clie.p_nombre COLLATE spanish, encargos.codigo, enc_apas._id, enc_clie._id)"};

// After the grouping each orden has a single row, so sorting by orden alone already gives a fixed
// order.
const View vrfacturasorden{
    "VRFACTURASORDEN",
    "SELECT factural.*, enc_apas.soc_id, enc_apas.porc_par, " ENCARGO_HASTA_E_PROVI SITIO
    "enc_clie.porc_par AS porc_par1, encargos.codigo, encargos.dom_banco, encargos.opc_otros, enc_clie.p_nombre, "
    "enc_clie.cliente_id" CAMBIO_BASE FACTURA_CON_ENCARGO "ORDER BY factural.orden"};

// Sorting by cobro and then cc_banco puts documents with the same pair of values next to each
// other, as a report with subtotals for each pair needs; orden settles the rest.
const View vrfacturasingresos{
    "VRFACTURASINGRESOS",
    "SELECT enc_apas.soc_id, enc_apas.porc_par, " ENCARGO_HASTA_E_PROVI SITIO
    "encargos.dom_banco, encargos.opc_otros, enc_clie.porc_par AS porc_par1, encargos.codigo, enc_clie.p_nombre, "
    "enc_clie.cliente_id, factural.*" CAMBIO_BASE FACTURA_CON_ENCARGO
    "ORDER BY factural.cobro, factural.cc_banco, factural.orden"};

#undef ENCARGO_HASTA_E_PROVI
#undef SITIO
#undef CAMBIO_BASE
#undef FACTURA_CON_ENCARGO

// A printed document: a row for each line, by VAT rate, with its header, its commission, and its issuers and
// recipients written out as the paper shows them, so that no amount is repeated by a join. Without an order
// number it gives every document, for the print dialog's own filter.
const View vrfacturaimpresa{"VRFACTURAIMPRESA", R"(
    SELECT factural.orden, factural.ordfiscal, factural.tipo, factural.f_factura, factural.cod_expte,
           factural.moneda, factural.base AS base_fac, factural.subtotal, factural.irpf, factural.total AS total_fac,
           factural.cobro, factural.banco, factural.cc_banco, factural.fechacobro, factural.notas,
           factural.emitido_sp, encargos.titulo, encargos.ob_trabajo, encargos.e_sigla, encargos.emplazam,
           encargos.e_num, encargos.e_muni, facturad.concepto, facturad.t_concepto, facturad.base, facturad.iva,
           facturad.total,
           (SELECT group_concat(trim(enc_apas.col_nombre) ||
                       CASE WHEN factural.emitido_sp AND trim(enc_apas.soc_nombre) <> ''
                            THEN ' - ' || trim(enc_apas.soc_nombre) ELSE '' END ||
                       char(10) || 'N.I.F.: ' || trim(coalesce(personal.dni_nif, '')) || char(10) ||
                       trim(trim(coalesce(personal.apa_sigla, '') || ' ' || coalesce(personal.direccion, '')) || ' ' ||
                            coalesce(personal.apa_num, '') || ' ' || coalesce(personal.apa_piso, '') || ' ' ||
                            coalesce(personal.apa_puerta, '')) || char(10) ||
                       trim(coalesce(personal.cod_postal, '') || ' ' || trim(coalesce(personal.localidad, '')) ||
                            CASE WHEN trim(coalesce(personal.provincia, '')) <> ''
                                 THEN ' (' || trim(personal.provincia) || ')' ELSE '' END),
                       char(10) || char(10))
            FROM enc_apas LEFT JOIN personal ON personal.codigo = enc_apas.col_id
            WHERE enc_apas.codigo = factural.cod_expte) AS emisores,
           (SELECT group_concat(trim(coalesce(clientes.p_nombre, enc_clie.p_nombre)) || char(10) || 'N.I.F.: ' ||
                       trim(coalesce(clientes.p_nif, '')) || char(10) ||
                       trim(trim(coalesce(clientes.p_sigla, '') || ' ' || coalesce(clientes.p_domicili, '')) || ' ' ||
                            coalesce(clientes.p_num, '') || ' ' || coalesce(clientes.p_piso, '') || ' ' ||
                            coalesce(clientes.p_puerta, '')) || char(10) ||
                       trim(coalesce(clientes.p_cod_post, '') || ' ' || trim(coalesce(clientes.p_muni, '')) ||
                            CASE WHEN trim(coalesce(clientes.p_provi, '')) <> ''
                                 THEN ' (' || trim(clientes.p_provi) || ')' ELSE '' END),
                       char(10) || char(10))
            FROM enc_clie LEFT JOIN clientes ON clientes.codigo = enc_clie.cliente_id
            WHERE enc_clie.codigo = factural.cod_expte) AS destinatarios
    FROM factural JOIN facturad ON facturad.orden = factural.orden
         LEFT JOIN encargos ON encargos.codigo = factural.cod_expte
    WHERE factural.orden = :vOrdenfactura OR :vOrdenfactura = ''
    ORDER BY factural.orden, facturad.iva, facturad._id)"};

// A view for the program's own printed papers has to be entered in this list to be found through
// it. The caller gets pointers to the View constants and owns none of them.
const std::vector<const View*>& vistasDeImpresos()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Taking the address of a namespace-level constant does not depend on that constant
    // having been initialised yet.
    static const std::vector<const View*> vistas{&vrfacturaimpresa};
    return vistas;
}

} // namespace tavorix
