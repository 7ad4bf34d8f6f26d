#pragma once

#include "platform/values/decimal.h"

#include <QString>

#include <vector>

/// Pesetas and euros, and the change between any two currencies of the table of currencies.
namespace tavorix::tarifas {

/// Pesetas to the euro, fixed by law.
inline const Decimal pesetasPorEuro = 166.386_d;

/// The abbreviations are compared trimmed and without regard to case.
bool esEuro(const QString& abreviatura);
bool esPeseta(const QString& abreviatura);
bool mismaMoneda(const QString& a, const QString& b);

/// Pesetas to euros, rounded to cents; euros to whole pesetas.
Decimal aEuros(Decimal pesetas);
Decimal aPesetas(Decimal euros);

/// Into the currency of that abbreviation: into euros divided and rounded to cents, into pesetas multiplied
/// and rounded to whole pesetas; any other currency takes the amount as it is.
Decimal convertir(Decimal importe, const QString& destino);

/// The same change with four decimals both ways, as the quota by codes works; there a currency that is not
/// the euro is taken for the peseta.
Decimal convertirCuatroDecimales(Decimal importe, const QString& destino);

/// What an amount in the currency of rate `de` is multiplied by to be worth the same in the currency of
/// rate `a`. A rate of 0 is read as 1.
Decimal razonDeCambio(Decimal de, Decimal a);

/// The other column of an amount kept in both currencies, with its field's greatest value.
Decimal pesetasDeEuros(Decimal euros, Decimal maximo);
Decimal eurosDePesetas(Decimal pesetas, Decimal maximo);

} // namespace tavorix::tarifas

namespace tavorix::tarifas {

/// A row of the table of currencies, as the calculators offer it.
struct Moneda {
    QString abreviado;
    Decimal cambio = 1; ///< to the base currency
    int decimales = 2;
    QString imagen;
};

/// The currency of that abbreviation, compared trimmed and without regard to case.
const Moneda* buscarMoneda(const std::vector<Moneda>& monedas, const QString& abreviatura);

} // namespace tavorix::tarifas
