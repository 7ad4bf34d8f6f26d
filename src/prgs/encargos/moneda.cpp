/*
 * Converts a commission's amounts between currencies and words the budget and amount boxes to suit
 * the currency. Variable rates go through convertirImporte(), while importeFijoEn() uses the fixed
 * rate between peseta and euro.
 */
#include "prgs/encargos/moneda.h"

namespace tavorix {
namespace {

// Keeps a missing rate from causing a division by zero.
Decimal tasa(Decimal cambio)
{
    return cambio.isZero() ? Decimal(1) : cambio;
}

} // namespace

// An amount of 100 at rate 166.386 becomes 16638.6 at rate 1.
Decimal convertirImporte(Decimal importe, Decimal antes, Decimal nueva, int decimales)
{
    return (importe * (tasa(antes) / tasa(nueva))).rounded(decimales);
}

ImportesEncargo convertirImportes(const ImportesEncargo& i, Decimal antes, Decimal nueva, int decimales)
{
    auto c = [&](Decimal x) { return convertirImporte(x, antes, nueva, decimales); };
    return {c(i.honorarios), c(i.primer_pag), c(i.pem),      c(i.desplazam),
            c(i.cuota_i_p),  c(i.cuota_vis),  c(i.cuota_src)};
}

bool esEuro(const QString& moneda)
{
    return moneda.trimmed().toUpper() == "EURO";
}

bool esPeseta(const QString& moneda)
{
    return moneda.trimmed().toUpper() == "PTA";
}

Decimal presupuestoEnMiles(Decimal pem, const QString& moneda)
{
    return (pem / Decimal(esEuro(moneda) ? 1000 : 1000000)).rounded(1);
}

QString etiquetaPresupuesto(const QString& moneda)
{
    return esEuro(moneda) ? "P.E.M. (Miles de Euros)" : "P.E.M. (Millones de Ptas.)";
}

QString mascaraImporte(const QString& parteEntera, int decimales)
{
    return decimales > 0 ? parteEntera + '.' + QString(decimales, '9') : parteEntera;
}

// 1000 pesetas become 6.01 euros, and 10 euros become 1664 pesetas.
Decimal importeFijoEn(Decimal importe, const QString& desde, const QString& monedaEncargo)
{
    if (esPeseta(desde) && !esPeseta(monedaEncargo))
        return (importe / pesetasPorEuro).rounded(2);
    if (esEuro(desde) && !esEuro(monedaEncargo))
        return (importe * pesetasPorEuro).rounded(0);
    // Also reached when both currencies are the same, so nothing is rounded.
    return importe;
}

} // namespace tavorix
