/*
 * Converts the boxes a calculator shows when the currency changes, and builds their masks and the
 * question on leaving.
 */
#include "prgs/honorarios/marco.h"

#include "prgs/tarifas/moneda.h"
#include "prgs/tarifas/tarifa.h"

namespace tavorix::honorarios {

Mostrados enOtraMoneda(Mostrados m, Decimal cambioAnterior, Decimal cambioNuevo, int decimales,
                       const ImportesDeTarifa& tarifa)
{
    const Decimal razon = tarifas::razonDeCambio(cambioAnterior, cambioNuevo);
    const auto convertir = [&](Decimal& valor) { valor = (valor * razon).rounded(decimales); };
    convertir(m.presupuesto);
    convertir(m.importe);
    convertir(m.minimo);
    convertir(m.teoricos);
    // This box is converted only when the tariff treats it as an amount; otherwise its number
    // stays.
    if (tarifa.valor_euro == tarifas::DatoImporte || tarifa.valor_euro == tarifas::AmbosImportes)
        convertir(m.dato);
    // A bracket value follows the currency only while the box above is zero.
    if (tarifa.tramoEsImporte && m.dato.isZero())
        convertir(m.valorTramo);
    return m;
}

QString mascara(const QString& enteros, int decimales)
{
    // With "99,999" and 2 decimals the mask is "99,999.99"; with 0 there is no point.
    return decimales > 0 ? enteros + '.' + QString(decimales, '9') : enteros;
}

QString preguntaSinCalcular(const QString& importeSinCalcular)
{
    return importeSinCalcular + "\n¿Desea abandonar el cálculo?";
}

} // namespace tavorix::honorarios
