/*
 * Five tables of sheets are queried here, by a sheet's own code, by the code of its commission, or
 * across all commissions. The views that name a table as third argument read from that table alone
 * and select its _id; the two joined lists name none and leave _id out. Every ORDER BY ends in
 * _id, so rows with equal codes keep one fixed order between reads.
 */
#include "prgs/database/vistas/documentos.h"

#include "prgs/database/tablas/documentos.h"

namespace tavorix {

const View vrdocumentos{"VRDOCUMENTOS", "SELECT * FROM documen WHERE cod_hoja = :vCodDocumento ORDER BY _id",
                        &documen, "cod_expte cod_hoja fo_porc"};

const View vrestudios{"VRESTUDIOS", "SELECT * FROM estudio WHERE cod_expte = :vCodEncargo ORDER BY _id",
                      &estudio, "cod_expte"};

const View vrfinalobra{"VRFINALOBRA", "SELECT * FROM final_ob WHERE cod_expte = :vCodEncargo ORDER BY _id",
                       &final_ob, "cod_expte"};

const View vrcertificados{"VRCERTIFICADOS",
                          "SELECT * FROM certific WHERE cod_certif = :vCodCertificado ORDER BY _id", &certific,
                          "cod_certif cod_expte"};

// Numbering walks these lists in order of code; a sheet whose commission is gone is not listed.
const View vrcertificadoslista{"VRCERTIFICADOSLISTA", R"(
    SELECT certific.cod_expte, certific.cod_certif, certific.tipo, certific.asunto, certific.fecha, encargos.titulo
    FROM certific JOIN encargos ON encargos.codigo = certific.cod_expte
    ORDER BY certific.cod_certif, certific._id)"};

const View vrpresentacion{"VRPRESENTACION",
                          "SELECT * FROM presenta WHERE cod_hoja = :vCodPresentacion ORDER BY _id", &presenta,
                          "cod_hoja cod_expte"};

// The title lives only in encargos, hence the join. encargos.codigo repeats presenta.cod_expte in
// each row.
const View vrpresentacionlista{"VRPRESENTACIONLISTA", R"(
    SELECT presenta.cod_hoja, presenta.cod_expte, presenta.concepto, presenta.fecha, presenta.tipo, encargos.codigo,
           encargos.titulo
    FROM presenta JOIN encargos ON encargos.codigo = presenta.cod_expte
    ORDER BY presenta.cod_hoja, presenta._id)"};

// Ordering by cod_hoja puts the sheets of one commission in code order, where the by-code views
// keep stored order.
const View vrhoja_presentacion{"VRHOJA_PRESENTACION", R"(
    SELECT _id, cod_hoja, cod_expte, concepto, fecha FROM presenta
    WHERE cod_expte = :vCodEncargo ORDER BY cod_hoja, _id)",
                               &presenta, "cod_expte cod_hoja"};

const View vrhoja_documento{"VRHOJA_DOCUMENTO", R"(
    SELECT _id, cod_expte, cod_hoja, concepto, fecha FROM documen
    WHERE cod_expte = :vCodEncargo ORDER BY cod_hoja, _id)",
                            &documen, "cod_expte cod_hoja"};

// Certificates carry their code in cod_certif and their text in asunto, so this view cannot share
// column names with the two before it.
const View vrhoja_certificado{"VRHOJA_CERTIFICADO", R"(
    SELECT _id, cod_expte, cod_certif, tipo, asunto, fecha FROM certific
    WHERE cod_expte = :vCodEncargo ORDER BY cod_certif, _id)",
                              &certific, "cod_expte cod_certif"};

} // namespace tavorix
