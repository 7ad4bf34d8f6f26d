#pragma once

#include "platform/db/database.h"
#include "prgs/dialogos.h"
#include "prgs/honorarios/resultado.h"
#include "prgs/settings/ajustes.h"
#include "prgs/tarifas/visado.h"

#include <vector>

namespace tavorix {

/// What the visa-rights calculation reads of a commission, and what it writes back.
struct EncargoVisado {
    int colegio = 0;
    bool soloRegistro = false; ///< sregistro
    int claseVisado = 1;       ///< clase_vis
    int tramitacion = 1;       ///< tram_col
    QString tipoIntervencion;  ///< t_interv
    QString tipoObra;
    QString moneda;
    bool urgente = false;     ///< the "Visado Urgente" box is shown and ticked
    Decimal cuota;            ///< cuota_i_p as it stands
    Decimal derechos;         ///< cuota_vis as it stands
    QString tarifa;           ///< tarifa_der
    Decimal derechosRestados; ///< college 42: the rights already taken off the quota as it stands
};

/// A band of a college's rights by the amount of the quota.
struct TramoVisado {
    int colegio = 0;
    Decimal hastaPtas;
    Decimal importePtas;
    Decimal hastaEuro;
    Decimal importeEuro;
};

/// The bands of a college.
std::vector<TramoVisado> tramosVisado(Database& db, int colegio);

/// "VIP-", "RIP-", ...: how the college names its visa tariffs for this commission.
QString raizTarifaVisado(const EncargoVisado& encargo);

/// The college's tariff code for the quota calculator; the stored tariff when there is no intervention type.
QString tarifaVisado(const EncargoVisado& encargo);

/// The tariff that the fixed-fee table opens on.
QString tarifaVisadoFija(const EncargoVisado& encargo);

/// The urgency maximum or the site-direction amount of the settings, in the commission's currency; 0 when the
/// settings keep them in a currency other than the peseta or the euro.
Decimal recargoEn(Decimal importe, const QString& monedaAjuste, const QString& monedaEncargo);

/// The band of `colegio` that holds `cuota`, in pesetas or euros: its rights, or 0 when none does.
Decimal importeTramo(const std::vector<TramoVisado>& tramos, int colegio, Decimal cuota, const QString& moneda);

/// Band, urgency and site direction together. Asks whether there is site direction when the intervention
/// type is unknown; refuses, with its message, a currency other than the peseta or the euro.
std::optional<Decimal> sumaTramo(const Ajustes& ajustes, const EncargoVisado& encargo,
                                 const std::vector<TramoVisado>& tramos, Dialogos& dialogos);

/// What the calculator of the college's tariffs (mode 4), or its table of fixed fees (mode 5), answered;
/// nothing when it was cancelled.
struct RespuestaVisado {
    std::optional<honorarios::ResultadoCalculadora> calculo;
    std::optional<tarifas::SeleccionVisado> seleccion;
};

struct ResultadoVisado {
    bool cambia = false; ///< false: nothing is written
    Decimal derechos;
    bool derVisado = false;
    QString tarifa;
    std::optional<Decimal> cuota; ///< college 42: the quota with the rights taken off
    Decimal derechosRestados;     ///< college 42: what is now taken off the quota
    bool calcularCuota = false;   ///< college 42: the user wants the quota computed first
};

/// Whether this method needs the college's quota calculator (mode 4) or its table of fixed fees (mode 5).
bool visadoPideCalculadora(const Ajustes& ajustes);
bool visadoPideTabla(const Ajustes& ajustes);

/// The visa rights of a commission by the method of the settings. For modes 4 and 5 the card opens the
/// calculator or the table first and passes its answer; a calculator's currency is the card's by then.
ResultadoVisado calcularVisado(const Ajustes& ajustes, const EncargoVisado& encargo,
                               const std::vector<TramoVisado>& tramos, const RespuestaVisado& respuesta,
                               Dialogos& dialogos);

/// College 42 charges the rights inside the quota. `restados` is what is already taken off `cuota`, so the
/// rights are taken off once, however often they are computed. Gives the quota and what it now has off.
std::pair<Decimal, Decimal> cuotaMenosDerechos(Decimal cuota, Decimal restados, Decimal derechos);

/// Whether college 42 charges the rights inside the quota under these settings.
bool restaDerechosDeCuota(const Ajustes& ajustes, int colegio);

/// A quota just computed, for college 42: the rights already computed come off it; when there are none yet
/// the user is asked whether to compute them.
struct CuotaCalculada {
    Decimal cuota;
    Decimal derechosRestados;
    bool calcularVisado = false;
};
CuotaCalculada cuotaCalculada(const Ajustes& ajustes, int colegio, Decimal cuota, Decimal derechos,
                              Dialogos& dialogos);

} // namespace tavorix
