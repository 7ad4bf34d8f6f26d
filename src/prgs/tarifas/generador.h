#pragma once

#include "prgs/dialogos.h"
#include "prgs/tarifas/tarifa.h"

#include <optional>

/// The checks of the formula generators before a tariff is stored or renamed.
namespace tavorix::tarifas {

/// The message of a family's formula that is not valid.
QString mensajeFormula(Familia familia);

/// What is checked of a tariff's master row when it is saved.
struct TarifaAGuardar {
    Familia familia = Familia::Honorarios;
    QString tarifa;
    QString denominacion;
    QString formula;
    bool tabla1 = false; ///< fees and quota: table 1 is used, so an update coefficient is needed
    int tabla_fa = 0;
};

/// The input that gets the focus when a save is refused.
enum class Entrada { Formula, Tarifa, Denominacion };

struct Negativa {
    Mensaje mensaje;
    Entrada entrada;
};

/// Why the tariff cannot be stored, in the order the generators check; nothing when it can.
std::optional<Negativa> comprobarTarifa(const TarifaAGuardar& tarifa);

/// The same check before the lines of a tariff take its new code.
std::optional<Negativa> comprobarRenombre(const TarifaAGuardar& tarifa);

/// The code and name of a tariff made in the new-tariff dialog.
struct NuevaTarifa {
    QString tarifa;       ///< up to the caller's length, at most 10
    QString denominacion; ///< up to 30
    bool columnaEuros = true;
};

std::optional<Negativa> comprobarNuevaTarifa(const NuevaTarifa& nueva);

} // namespace tavorix::tarifas
