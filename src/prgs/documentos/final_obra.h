#pragma once

#include "platform/values/decimal.h"
#include "prgs/dialogos.h"

#include <QString>

#include <optional>

namespace tavorix {

/// The figures of an end-of-works statistics sheet that are checked before it is stored.
struct CifrasFinalObra {
    bool conFecha = false;
    int supTotal = 0, supViviendas = 0, supOtros = 0;
    int tipoObra = 0, promotor = 0, ejecucion = 0;
    int edificios = 0, viviendas = 0;
};

/// What the first failed check says: a stop, or a warning the user may accept (OK) to store all the same.
struct AvisoFinalObra {
    Mensaje mensaje;
    bool aceptable = false;
    bool bastaConAceptar = false; ///< accepted, no further check runs
};

/// The checks in order; the first that fails, or none.
std::optional<AvisoFinalObra> avisoFinalObra(const CifrasFinalObra& cifras);

/// The value in thousands of euros, or in millions of pesetas when the currency is not the euro, to one
/// decimal.
Decimal liquidacionEstadistica(Decimal valor, const QString& moneda);

/// Whether the statistics count the currency as the euro: its abbreviation, trimmed, begins with EURO.
bool cuentaEnEuros(const QString& moneda);

} // namespace tavorix
