#pragma once

#include "platform/values/decimal.h"

#include <QString>

/// What the four calculators share around their calculation: the values shown in a currency, their masks
/// and the question before an amount that was never worked out is accepted.
namespace tavorix::honorarios {

/// The boxes that follow the currency shown.
struct Mostrados {
    Decimal presupuesto;
    Decimal importe;
    Decimal minimo;
    Decimal dato;
    Decimal teoricos;   ///< the quota by codes' theoretical fees
    Decimal valorTramo; ///< the quota by codes' bracket value
};

/// What of the tariff decides which boxes are amounts.
struct ImportesDeTarifa {
    int valor_euro = 0;
    bool tramoEsImporte = false; ///< the quota by codes: its C table is used and its bounds are amounts
};

/// The boxes in the new currency: the amounts times the ratio of the two rates, rounded to its decimals.
Mostrados enOtraMoneda(Mostrados mostrados, Decimal cambioAnterior, Decimal cambioNuevo, int decimales,
                       const ImportesDeTarifa& tarifa);

/// "99,999,999,999" followed by a point and a 9 a decimal.
QString mascara(const QString& enteros, int decimales);

/// The question of a calculator opened for a commission when its amount is 0; empty when none is asked.
QString preguntaSinCalcular(const QString& importeSinCalcular);

} // namespace tavorix::honorarios
