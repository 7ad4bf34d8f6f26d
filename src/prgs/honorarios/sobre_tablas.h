#pragma once

#include "prgs/dialogos.h"
#include "prgs/settings/ajustes.h"
#include "prgs/tarifas/tarifa.h"

#include <optional>

/// The fees and the quota of professional intervention worked out from a tariff of brackets and lists.
namespace tavorix::honorarios {

/// What the calculator holds when the user asks for the amount.
struct DatosTablas {
    tarifas::TarifaTablas tarifa; ///< with an empty code or name when none is chosen
    std::vector<tarifas::Tramo> tabla1;
    Decimal valorTabla2; ///< the value picked in list 2, 0 while none is
    Decimal valorTabla3;
    Decimal presupuesto;
    Decimal dato;
    Decimal valorTabla1; ///< the value typed for table 1 when its bounds are plain numbers
    Decimal participacion = 100;
    bool reforma = false;
    bool oficial = false; ///< counts also while the tariff does not offer the box
    bool bonificacion = false;
    Decimal porcBonificacion;
    bool cobroColegio = true; ///< quota only: collected through the member's college (C.C.-1, else C.C.-2)
    QString moneda = "Euro";  ///< the currency shown
};

struct Importes {
    Decimal importe;
    Decimal minimo;
    bool ocultarMinimo = false; ///< a college that shows no minimum of 0
};

/// The estimate of fees; in quota mode the share `_porc_hon` of them. Nothing when a check fails, after
/// telling the user.
std::optional<Importes> calcularHonorarios(const DatosTablas& datos, bool modoCuota, const Ajustes& ajustes,
                                           Dialogos& dialogos);

/// The quota by the General Council's tables, or the college's processing costs or expenses, for the
/// tariffs of the college `colegio`.
std::optional<Importes> calcularCuota(const DatosTablas& datos, int colegio, const Ajustes& ajustes,
                                      Dialogos& dialogos);

} // namespace tavorix::honorarios
