#include "prgs/database/vistas/tarifas.h"

#include "prgs/database/tablas/encargos.h"

namespace tavorix {

const View vrcostes_col{"VRCOSTES_COL", "SELECT * FROM costes_col WHERE codigo = :vCodEncargo ORDER BY _id",
                        &costes_col};

} // namespace tavorix
