#pragma once

#include "platform/values/decimal.h"

#include <QString>

#include <optional>
#include <vector>

/// The visa rights that a college charges: a scale by amount, and a fixed amount by tariff code.
namespace tavorix::tarifas {

/// A bracket of a college's scale: the rights due for an amount up to its bound, in both currencies.
struct TramoVisado {
    int colegio = 0;
    Decimal hastaPtas;
    Decimal hastaEuro;
    Decimal importePtas;
    Decimal importeEuro;
};

/// The rights of the first bracket of the college whose bound reaches the amount, in the currency given;
/// nothing above the last bound.
std::optional<Decimal> derechosDeVisado(const std::vector<TramoVisado>& escala, int colegio, Decimal importe,
                                        bool enEuros);

/// The row of the rights by tariff that the user picked.
struct SeleccionVisado {
    QString tarifa;
    Decimal importePtas;
    Decimal importeEuro;
};

/// The largest amounts that the columns of the visa tables hold.
inline const Decimal maximoPesetasVisado = Decimal(999'999'999'999);
inline const Decimal maximoEurosVisado = 9'999'999'999.99_d;

} // namespace tavorix::tarifas
