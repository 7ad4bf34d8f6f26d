#pragma once

#include "platform/db/table.h"

namespace tavorix {

// One commission and its participants, all :vCodEncargo, all writing to their table. Participant rows come in
// the order in which they were stored, and one person may stand twice.
extern const View vrencargos;
extern const View vrencargo_apas;
extern const View vrencargo_clie;
extern const View vrencargo_prom;
extern const View vrencargo_dire;
extern const View vrencargo_proy;

// The participants of one commission with their current directory records, for output. :vCodEncargo
extern const View vrencargo_apas_datos;
extern const View vrencargo_clie_datos;
extern const View vrencargo_prom_datos;
extern const View vrencargo_soc_datos; ///< the members who take part through a company

} // namespace tavorix
