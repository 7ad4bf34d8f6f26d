#pragma once

#include "platform/values/decimal.h"

#include <QString>

namespace tavorix::honorarios {

/// What a calculator answers when the user accepts. A cancelled calculator answers nothing.
struct ResultadoCalculadora {
    Decimal importe; ///< up to 999,999,999.99
    QString moneda;  ///< the abbreviation of the currency shown
    QString version; ///< "*" from the premium calculator
    QString tarifa;
    QString denominacion; ///< up to 60 characters
};

/// Which calculator works out an amount, and with what.
struct LlamadaCalculadora {
    enum Calculadora { Cuota, Honorarios, Prima, Codigos };

    Calculadora calculadora = Cuota;
    bool modoCuota = false; ///< the fees or the premium taken as the quota of professional intervention
    QString encargo;
    QString moneda;
    Decimal presupuesto;
    Decimal dato;       ///< the surface, or the volume where there is no surface
    Decimal superficie; ///< the premium and the codes calculators take it also as the volume
    bool oficial = false;
    QString tarifa;
    QString version;
    int colegio = 0;
    QString tipoIntervencion;
    QString tipoObra;
    QString destino;
};

} // namespace tavorix::honorarios
