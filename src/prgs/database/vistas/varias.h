#pragma once

#include "platform/db/table.h"

namespace tavorix {

extern const View vrcol_profesionales;      ///< :vCodigo
extern const View vrcol_profesionaleslista; ///< by kind, then by name

extern const View vrencargosejercicio; ///< :f_inicio, :f_final; a row for each commission and member
extern const View vrdec;               ///< :vCodEncargo; writes the stored export of the commission

extern const View vrcontratas; ///< :vCodigo
extern const View vrcontrataslista;
extern const View vrdocumentoslista; ///< every document with its commission; numbers documents

} // namespace tavorix
