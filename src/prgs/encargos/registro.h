#pragma once

#include "platform/db/record.h"
#include "prgs/encargos/avisos.h"
#include "prgs/encargos/calculadoras.h"
#include "prgs/encargos/moneda.h"
#include "prgs/encargos/visados.h"
#include "prgs/honorarios/mutualistas.h"

namespace tavorix {

// A commission's row of encargos read as each rule wants it, and the rules' answers written back into it.

DatosAvisos datosAvisos(const Record& encargo);
void vaciarConstruccion(Record& encargo);

ImportesEncargo importesDeEncargo(const Record& encargo);

/// Restates the commission in the currency just chosen, with its budget in thousands.
void convertirEncargo(Record& encargo, const QString& monedaNueva, Decimal cambioAntes, Decimal cambioNuevo,
                      int decimales);

/// `urgenteVisible`: whether the card shows the urgent-visa box.
EncargoVisado encargoVisado(const Record& encargo, bool urgenteVisible, Decimal derechosRestados);
void aplicarVisado(Record& encargo, const ResultadoVisado& resultado);

/// What the calculators are opened with from the economic page: the quota by the method of the settings
/// (none when the college charges no quota), the fees, and the visa rights on the college's tariffs.
std::optional<honorarios::LlamadaCalculadora> llamadaCuota(const Ajustes& ajustes, const Record& encargo);
/// The same calculator without a commission, as the menu and the toolbar open it.
std::optional<honorarios::LlamadaCalculadora> llamadaCuota(const Ajustes& ajustes);
honorarios::LlamadaCalculadora llamadaHonorarios(const Record& encargo);
honorarios::LlamadaCalculadora llamadaVisado(const Record& encargo, const QString& tarifa);

/// The members of the commission with their shares, for the premium calculator.
std::vector<honorarios::Participacion> participaciones(const std::vector<Record>& colegiados);

honorarios::ParametrosCostes parametrosCostes(const Ajustes& ajustes, const Record& encargo);
void aplicarCostes(Record& encargo, const CostesEncargo& costes);

} // namespace tavorix
