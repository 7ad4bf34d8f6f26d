#pragma once

#include "platform/values/decimal.h"

namespace tavorix {

/// The seven amounts of a commission, all in its own currency.
struct ImportesEncargo {
    Decimal honorarios;
    Decimal primer_pag;
    Decimal pem;
    Decimal desplazam;
    Decimal cuota_i_p;
    Decimal cuota_vis;
    Decimal cuota_src;

    bool operator==(const ImportesEncargo&) const = default;
};

/// Restates the amounts from a currency of rate `antes` in one of rate `nueva` with `decimales` decimals.
/// A rate of 0 counts as 1.
ImportesEncargo convertirImportes(const ImportesEncargo& importes, Decimal antes, Decimal nueva, int decimales);
Decimal convertirImporte(Decimal importe, Decimal antes, Decimal nueva, int decimales);

/// The budget of page 3: thousands of euros, or millions of any other currency, to 1 decimal.
Decimal presupuestoEnMiles(Decimal pem, const QString& moneda);

/// The unit that page 3 names beside it.
QString etiquetaPresupuesto(const QString& moneda);

/// "999,999,999" followed by the decimals of the currency: the mask of an amount box.
QString mascaraImporte(const QString& parteEntera, int decimales);

/// Whether an abbreviation stands for the euro or the peseta: trimmed and in capitals.
bool esEuro(const QString& moneda);
bool esPeseta(const QString& moneda);

/// A fixed amount kept in pesetas or euros, in the commission's currency: to 2 decimals into euros and
/// to 0 into pesetas. From any other currency it is returned as it is.
Decimal importeFijoEn(Decimal importe, const QString& desde, const QString& monedaEncargo);

inline const Decimal pesetasPorEuro = 166.386_d;

} // namespace tavorix
