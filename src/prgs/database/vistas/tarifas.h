#pragma once

#include "platform/db/table.h"

namespace tavorix {

// The lines of one tariff, the largest coefficient first; through them a tariff's new code reaches its lines.
extern const View tv_hono_t1; ///< :vTarifa
extern const View tv_hono_t2;
extern const View tv_hono_t3;
extern const View tv_cuota_t1;
extern const View tv_cuota_t2;
extern const View tv_cuota_t3;
extern const View tv_t_honot1; ///< :vTarifa, on the column `tabla`
extern const View tv_t_honot2; ///< :vTarifa, :vSubtabla
extern const View tv_t_honotc;

extern const View vrhelp_tar;   ///< :vTipo, :vVersion, :vColegio, :vTarifa; the description of one tariff
extern const View vrcostes_col; ///< :vCodEncargo; the college cost lines of a commission

} // namespace tavorix
