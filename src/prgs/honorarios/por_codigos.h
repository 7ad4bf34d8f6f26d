#pragma once

#include "prgs/dialogos.h"
#include "prgs/settings/ajustes.h"
#include "prgs/tarifas/tarifa.h"

#include <optional>

/// The quota of professional intervention worked out from the intervention and works codes.
namespace tavorix::honorarios {

struct DatosCodigos {
    tarifas::TarifaCodigos tarifa;                ///< with an empty code when none is chosen
    std::vector<tarifas::CoeficienteTipo> tablaK; ///< the lines of the tariff's version and college
    std::vector<tarifas::Rango> tablaC;           ///< likewise
    Decimal valorE1;                              ///< the values picked in lists E1 and E2
    Decimal valorE2;
    QString tipoIntervencion;
    QString tipoObra;
    QString destino;
    Decimal presupuesto;
    Decimal dato;
    Decimal valorTramo; ///< the bracket value typed when the C table's bounds are plain numbers
    int oficial = tarifas::NoOficial;
    Decimal participacion = 100;
    bool cobroColegio = true;
    int demarcacion = 0; ///< the college of the commission
    QString moneda = "Euro";
};

struct ImportesCodigos {
    Decimal cuota;
    Decimal minimo;
    Decimal honorariosTeoricos;
    QString tipoObra; ///< "0" where the calculation filled an empty or unused code
    QString destino;
};

std::optional<ImportesCodigos> calcularPorCodigos(const DatosCodigos& datos, const Ajustes& ajustes,
                                                  Dialogos& dialogos);

/// The tariff that the codes of a commission propose: the code of the first K row, in key order, with that
/// intervention type and the works type (0 where the college does not distinguish it). Empty when none.
QString tarifaDeLosCodigos(const std::vector<std::pair<QString, tarifas::CoeficienteTipo>>& filas,
                           const QString& tipoIntervencion, const QString& tipoObra, int demarcacion);

} // namespace tavorix::honorarios
