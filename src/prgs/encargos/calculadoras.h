#pragma once

#include "platform/values/date.h"
#include "prgs/dialogos.h"
#include "prgs/honorarios/costes.h"
#include "prgs/settings/ajustes.h"

#include <QStringList>
#include <vector>

namespace tavorix {

/// The first payment from the fees and a percentage, and the percentage from the fees and a first payment.
Decimal primerPago(Decimal honorarios, Decimal porcentaje);
Decimal porcentajePrimerPago(Decimal honorarios, Decimal primerPago);

/// What the tariffs are applied to: the total surface, else the volume; for urbanisation works (91 to 93)
/// the quota always goes by the volume.
int datoHonorarios(int superficieTotal, int volumen);
int datoCuota(int superficieTotal, int volumen, const QString& tipoObra);

/// With the quota computed on the fee tariffs, the rights of a visa by percentage follow from it.
Decimal derechosSobreCuota(Decimal cuota, Decimal porcentajeVisado, Decimal porcentajeHonorarios);

/// The tariff and version of the quota calculator; college 42 goes by its own coded tariffs.
std::pair<QString, QString> tarifaCuota(int colegio, int metodoCuota, const QString& tarifa,
                                        const QString& version, const QString& tipoIntervencion);

/// A quota is computed only for the member's own college, and not at all where the college charges none:
/// the message that refuses it. `provincia` is the name of the commission's college.
std::optional<Mensaje> impideCalcularCuota(const Ajustes& ajustes, int colegio, const QString& provincia);

/// The fees of a commission of another college are computed after a warning.
std::optional<Mensaje> avisoHonorariosDeOtroColegio(const Ajustes& ajustes, int colegio);

/// From 2015 the complementary premium is only settled for older files: the question asked first.
std::optional<Mensaje> preguntaPrimaComplementaria(Date hoy);

/// "C" when the quota is charged, then "T" when the visa rights are.
QString tiposCoste(int metodoCuota, int metodoVisado);

/// The main intervention type, and the secondary one when there is one.
QStringList tiposIntervencion(const QString& principal, const QString& secundaria);

/// The detailed costs as the card stores them: the total and the quota in the card's currency.
struct CostesEncargo {
    Decimal cuota_vis;
    bool der_visado = false;
    Decimal cuota_i_p;
    bool cip = false;
};
CostesEncargo costesEnEncargo(const honorarios::TotalesCostes& totales, const QString& monedaEncargo);

} // namespace tavorix
