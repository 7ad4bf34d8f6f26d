#pragma once

#include "platform/db/table.h"

namespace tavorix {

// The lists of the directory, and its single records by code. Only the commission list sends changes.
extern const View vrclienteslista;
extern const View vrtecnicoslista;
extern const View vrpersonallista;
extern const View vrencargoslista; ///< writes the flags of what was made for a commission, never its code
extern const View vrpersonal;      ///< :vCodigo
extern const View vrclientes;      ///< :vCodigo
extern const View vrtecnicos;      ///< :vCodigo
extern const View vrotrossoc;      ///< :vCodigo
extern const View vrotrossoclista;
extern const View vrsoc_prof; ///< :vCodigo
extern const View vrsoc_proflista;
extern const View vrsoc_apalista; ///< :vCodSociedad
extern const View vrcolegios;     ///< :vColegio
extern const View vrsoc_apa;      ///< :vCodigo, :vCodSociedad

} // namespace tavorix
