#include "prgs/database/vistas/varias.h"

#include "prgs/database/tablas/encargos.h"

namespace tavorix {

// A code parameter matches whole codes only: an empty one names no record, not even one stored without a code.

const View vrcol_profesionales{
    "VRCOL_PROFESIONALES",
    "SELECT codigo, c_nombre FROM col_prof WHERE codigo = :vCodigo AND :vCodigo <> '' ORDER BY _id"};

const View vrcol_profesionaleslista{
    "VRCOL_PROFESIONALESLISTA",
    "SELECT codigo, c_nombre, tipo FROM col_prof ORDER BY tipo, c_nombre COLLATE spanish, _id"};

// Dates are stored as ISO text, and the empty date as '', below every other.
const View vrencargosejercicio{"VRENCARGOSEJERCICIO", R"(
    SELECT encargos.codigo, encargos.honorarios, encargos.cuota_i_p, encargos.desplazam, encargos.cuota_vis,
           encargos.cuota_src, encargos.moneda, encargos.fecha, enc_apas.col_nombre, enc_apas.porc_par,
           encargos.titulo,
           coalesce((SELECT nullif(moneda.cambio, 0) FROM moneda
                     WHERE upper(trim(moneda.abreviado)) = upper(trim(encargos.moneda))), 1) AS cambio_base
    FROM encargos JOIN enc_apas ON enc_apas.codigo = encargos.codigo
    WHERE encargos.fecha BETWEEN :f_inicio AND :f_final
    ORDER BY encargos.fecha, encargos.codigo, enc_apas._id)"};

const View vrdec{
    "VRDEC", "SELECT * FROM dec WHERE cod_expte = :vCodEncargo AND :vCodEncargo <> '' ORDER BY cod_expte, _id",
    &dec};

const View vrcontratas{
    "VRCONTRATAS", "SELECT * FROM contrata WHERE codigo = :vCodigo AND :vCodigo <> '' ORDER BY codigo, _id"};

const View vrcontrataslista{"VRCONTRATASLISTA", "SELECT codigo, c_nombre FROM contrata ORDER BY codigo, _id"};

// A document whose commission is gone is not listed, so it is not counted when documents are numbered.
const View vrdocumentoslista{"VRDOCUMENTOSLISTA", R"(
    SELECT documen.cod_expte, documen.cod_hoja, documen.concepto, encargos.codigo, encargos.titulo
    FROM documen JOIN encargos ON encargos.codigo = documen.cod_expte
    GROUP BY documen.cod_expte, documen.cod_hoja ORDER BY documen.cod_hoja, documen.cod_expte)"};

} // namespace tavorix
