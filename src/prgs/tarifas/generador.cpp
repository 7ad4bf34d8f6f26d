/*
 * Checks the data of a tariff before it is stored, renamed or created. Each check stops at the
 * first problem and returns the message together with the input to focus, so the order of the
 * tests decides what the user sees first; an empty result means the tariff passed.
 */
#include "prgs/tarifas/generador.h"

#include "platform/values/text.h"
#include "prgs/tarifas/evaluacion.h"

namespace tavorix::tarifas {

QString mensajeFormula(Familia familia)
{
    switch (familia) {
    case Familia::Honorarios: return "La fórmula de Honorarios no es correcta";
    case Familia::Cuota: return "La fórmula de la Cuota de Intervención Profesional no es correcta";
    case Familia::Codigos: return "La fórmula del cálculo de Honorarios no es correcta";
    case Familia::Prima: return "La fórmula de la Prima complementaria no es correcta";
    }
    // Reached just for a value outside the enumeration, as each family returns above.
    return {};
}

std::optional<Negativa> comprobarTarifa(const TarifaAGuardar& tarifa)
{
    if (!formulaValida(tarifa.formula, tarifa.familia)) {
        // The title's wording differs by family: lower-case "macro" for fees and quota, a capital
        // for the other two.
        const bool conMinuscula = tarifa.familia == Familia::Honorarios || tarifa.familia == Familia::Cuota;
        return Negativa{{mensajeFormula(tarifa.familia),
                         conMinuscula ? "Error en macro de fórmula" : "Error en Macro de fórmula", Icono::Stop},
                        Entrada::Formula};
    }
    const bool conCoeficiente = tarifa.familia == Familia::Honorarios || tarifa.familia == Familia::Cuota;
    // Tested just when table 1 is used, with both ends of the range accepted. The focus goes to
    // the formula, as Entrada has no value for the coefficient.
    if (conCoeficiente && tarifa.tabla1 && (tarifa.tabla_fa < FactorFa || tarifa.tabla_fa > SinFactor))
        return Negativa{{"Se desconoce tipo de coeficiente de actualización", "Datos incompletos", Icono::Stop},
                        Entrada::Formula};
    if (isBlank(tarifa.tarifa))
        return Negativa{{"Se desconoce la Tarifa", "Datos incompletos", Icono::Stop}, Entrada::Tarifa};
    if (isBlank(tarifa.denominacion))
        return Negativa{{"Se desconoce la denominación de la Tarifa", "Datos incompletos", Icono::Stop},
                        Entrada::Denominacion};
    return std::nullopt;
}

std::optional<Negativa> comprobarRenombre(const TarifaAGuardar& tarifa)
{
    // Here the code is tested before the formula, the reverse of comprobarTarifa, and neither the
    // name nor the coefficient is looked at.
    if (isBlank(tarifa.tarifa))
        return Negativa{{"Tarifa desconocida", "Datos insuficientes", Icono::Stop}, Entrada::Tarifa};
    if (!formulaValida(tarifa.formula, tarifa.familia))
        return Negativa{{mensajeFormula(tarifa.familia), "Error en Macro de fórmula", Icono::Stop},
                        Entrada::Formula};
    return std::nullopt;
}

std::optional<Negativa> comprobarNuevaTarifa(const NuevaTarifa& nueva)
{
    // A new tariff has no formula to test yet, so its code and name are enough; the messages carry
    // the warning icon instead of the stop icon.
    if (isBlank(nueva.tarifa))
        return Negativa{{"Se desconoce el código de Tarifa", "Advertencia: Faltan datos", Icono::Aviso},
                        Entrada::Tarifa};
    if (isBlank(nueva.denominacion))
        return Negativa{
            {"Se desconoce la denominación de la Tarifa", "Advertencia: Faltan datos", Icono::Aviso},
            Entrada::Denominacion};
    return std::nullopt;
}

} // namespace tavorix::tarifas
