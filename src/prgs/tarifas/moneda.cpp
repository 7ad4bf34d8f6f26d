/*
 * Converts amounts between pesetas and euros at the one fixed rate and finds currencies by
 * abbreviation. The conversions never learn the source currency: an amount going to euros is taken
 * to be in pesetas, and the reverse.
 */
#include "prgs/tarifas/moneda.h"

#include <algorithm>

namespace tavorix::tarifas {

bool esEuro(const QString& abreviatura)
{
    return abreviatura.trimmed().toUpper() == "EURO";
}

bool esPeseta(const QString& abreviatura)
{
    return abreviatura.trimmed().toUpper() == "PTA";
}

bool mismaMoneda(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

Decimal aEuros(Decimal pesetas)
{
    // 1000 pesetas / 166.386 = 6.0101…, stored as 6.01. Going back gives 1000 only because
    // aPesetas rounds 999.98 to whole pesetas.
    return (pesetas / pesetasPorEuro).rounded(2);
}

Decimal aPesetas(Decimal euros)
{
    return (euros * pesetasPorEuro).rounded(0);
}

Decimal convertir(Decimal importe, const QString& destino)
{
    if (esEuro(destino))
        return aEuros(importe);
    if (esPeseta(destino))
        return aPesetas(importe);
    return importe;
}

Decimal convertirCuatroDecimales(Decimal importe, const QString& destino)
{
    if (esEuro(destino))
        return (importe / pesetasPorEuro).rounded(4);
    return (importe * pesetasPorEuro).rounded(4);
}

Decimal razonDeCambio(Decimal de, Decimal a)
{
    // From a rate of 166.386 to a rate of 1 the factor is 166.386. The replacement of 0 also keeps
    // the division defined.
    return (de.isZero() ? Decimal(1) : de) / (a.isZero() ? Decimal(1) : a);
}

Decimal pesetasDeEuros(Decimal euros, Decimal maximo)
{
    // A result above the maximum is cut down to it without notice.
    return std::min(aPesetas(euros), maximo);
}

Decimal eurosDePesetas(Decimal pesetas, Decimal maximo)
{
    return std::min(aEuros(pesetas), maximo);
}

} // namespace tavorix::tarifas

namespace tavorix::tarifas {

const Moneda* buscarMoneda(const std::vector<Moneda>& monedas, const QString& abreviatura)
{
    const auto moneda =
        std::ranges::find_if(monedas, [&](const Moneda& m) { return mismaMoneda(m.abreviado, abreviatura); });
    // The pointer is into the caller's vector, so it lasts only while that vector is unchanged;
    // null means no match.
    return moneda == monedas.end() ? nullptr : &*moneda;
}

} // namespace tavorix::tarifas
