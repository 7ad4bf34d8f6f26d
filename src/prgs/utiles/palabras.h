#pragma once

#include "platform/values/decimal.h"

#include <QString>

namespace tavorix {

/// A whole amount of pesetas in words, feminine, without the currency ("VENTIUNA", " UN MILLON DE").
/// The printed wordings keep their historical forms, blanks included. Decimals are dropped.
QString numeroEnPalabras(Decimal numero);

/// How an amount is written by importeEnPalabras().
struct MonedaEnLetras {
    QString nombre = "EUROS"; ///< the currency word; it decides the gender: masculine for the euro
    bool escribir = true;     ///< false leaves the currency word out (and makes the words feminine)
};

/// An amount with its currency and cents in words ("UN EUROS CON CINCUENTA CÉNTIMOS").
QString importeEnPalabras(Decimal importe, const MonedaEnLetras& moneda = {});

/// The number of a contract clause: a feminine ordinal ("primera: ", "VIGESIMAPRIMERA: ") from 1 to 99
/// when `enPalabras`, otherwise the figure ("7.- ").
QString ordenLetra(int numero, bool enPalabras, bool mayusculas);

} // namespace tavorix
