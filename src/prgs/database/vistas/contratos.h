#pragma once

#include "platform/db/table.h"

namespace tavorix {

extern const View vrcontratosmodelo; ///< :vModeloContrato; a model's node and those of its contracts
extern const View ordenclausulas;    ///< :vCodContrato; the clauses of one contract's model, in order
extern const View vrcontrato;        ///< :vCodEncargo; the contracts of a commission
extern const View vrcontratoslista;  ///< every contract once

/// A contract's order code: the commission, "-" and four characters of its model's file code.
QString codigoDeOrden(const QString& cod_expte, const QString& modelo);

} // namespace tavorix
