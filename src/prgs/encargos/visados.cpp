/*
 * Works out the visa rights of a commission and, for college 42, how they are taken out of its
 * quota. calcularVisado picks the method from the settings, uses the bands or the answer the card
 * has already obtained, and returns a result without writing to the commission. The tariff
 * builders supply the code with which the calculator or the table opens, before that answer
 * exists. Questions and refusals go through Dialogos, so a calculation may stop to ask the user.
 * cuotaMenosDerechos does the subtraction for both orders of work, quota first or rights first.
 */
#include "prgs/encargos/visados.h"

#include "platform/values/text.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/encargos/moneda.h"

namespace tavorix {
namespace {

// The intervention type holds up to three characters; the college's two-character codes match its start.
bool empiezaPor(const QString& tipo, std::initializer_list<const char*> codigos)
{
    for (const char* codigo : codigos)
        if (tipo.startsWith(QLatin1String(codigo)))
            return true;
    return false;
}

// Unlike empiezaPor, this needs the whole code to match: "711" is not "71".
bool esUno(const QString& codigo, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (codigo == QLatin1String(c))
            return true;
    return false;
}

} // namespace

// The fields are filled by position, bound and amount in pesetas and then bound and amount in
// euros, as TramoVisado of visados.h declares them.
std::vector<TramoVisado> tramosVisado(Database& db, int colegio)
{
    std::vector<TramoVisado> salida;
    for (const Record& r : db.select(d_visado, where(d_visado.colegio, colegio)))
        salida.push_back({r[d_visado.colegio], r[d_visado.hastaptas], r[d_visado.importeptas],
                          r[d_visado.hastaeuro], r[d_visado.importeeuro]});
    return salida;
}

// The registration-only test comes before class and processing, so for college 10 a registered
// commission gives "RIP-" even with processing 3. Without it, processing 3 with class 2 gives
// "VTIP-" and with class 1 "VIP-". Colleges not listed get "TIP-" whether or not the commission is
// only registered.
QString raizTarifaVisado(const EncargoVisado& e)
{
    switch (e.colegio) {
    case 24:
    case 37:
    case 40: return e.soloRegistro ? "RIP-" : "VIP-";
    case 6:
        if (e.soloRegistro)
            return "RIP-";
        return e.claseVisado == 2 ? "VIO-" : "VIV-";
    case 10:
        if (e.soloRegistro)
            return "RIP-";
        return e.tramitacion == 3 && e.claseVisado > 1 ? "VTIP-" : "VIP-";
    default: return "TIP-";
    }
}

QString tarifaVisado(const EncargoVisado& e)
{
    const QString t = e.tipoIntervencion.trimmed();
    const QString w = e.tipoObra.trimmed();
    if (t.isEmpty())
        return e.tarifa;
    const QString raiz = raizTarifaVisado(e);
    // College 37 groups several intervention types under one code and returns at once, so the
    // work-type suffixes below never reach it. For a commission that is not only registered, type
    // "02" gives "VIP-SS-R", "15" gives "VIP-15-P" and "11" gives "VIP-11".
    if (e.colegio == 37) {
        if (empiezaPor(t, {"01", "02"}))
            return raiz + "SS-R";
        if (empiezaPor(t, {"03"}))
            return raiz + "SS-C";
        if (empiezaPor(t, {"04", "05"}))
            return raiz + "SS-G";
        if (empiezaPor(t, {"15"}))
            return raiz + t + "-P";
        return raiz + t;
    }
    QString codigo = raiz + t;
    // The work type is one code, so at most one suffix is added. College 40 with type "11" and
    // work "71" gives "VIP-11-UR"; college 49 with type "12" and work "82" gives "TIP-12-IG".
    if (e.colegio == 40 || e.colegio == 49 || e.colegio == 5) {
        const bool edificacion = empiezaPor(t, {"11", "12", "13", "14"});
        if (edificacion && esUno(w, {"71", "72", "73"}))
            codigo += "-UR";
        if (edificacion && esUno(w, {"91", "92", "93"}))
            codigo += "-D";
        if (e.colegio == 49 && empiezaPor(t, {"12"}) && esUno(w, {"82", "83"}))
            codigo += "-IG";
    }
    return codigo;
}

// A stored tariff wins, so the table reopens on the earlier choice. Otherwise the code is the root
// and the type with no suffix, or the bare root when the type is blank.
QString tarifaVisadoFija(const EncargoVisado& e)
{
    if (!isBlank(e.tarifa))
        return e.tarifa.trimmed();
    return raizTarifaVisado(e) + e.tipoIntervencion.trimmed();
}

Decimal recargoEn(Decimal importe, const QString& monedaAjuste, const QString& monedaEncargo)
{
    if (!esPeseta(monedaAjuste) && !esEuro(monedaAjuste))
        return 0;
    return importeFijoEn(importe, monedaAjuste, monedaEncargo);
}

Decimal importeTramo(const std::vector<TramoVisado>& tramos, int colegio, Decimal cuota, const QString& moneda)
{
    // The same scale as the processing costs read: the band whose bound reaches the quota, to the cent, so that
    // a quota of pesetas and céntimos just above a bound takes the next band rather than none.
    std::vector<tarifas::TramoVisado> escala;
    escala.reserve(tramos.size());
    // tarifas::TramoVisado takes both bounds first and then both amounts, another order than the
    // local structure of the same name, so the fields cannot be copied across in sequence.
    for (const TramoVisado& t : tramos)
        escala.push_back({t.colegio, t.hastaPtas, t.hastaEuro, t.importePtas, t.importeEuro});
    // A currency that is not the peseta is read on the euro columns; sumaTramo turns other
    // currencies away before it calls this.
    return tarifas::derechosDeVisado(escala, colegio, cuota, !esPeseta(moneda)).value_or(0);
}

std::optional<Decimal> sumaTramo(const Ajustes& a, const EncargoVisado& e,
                                 const std::vector<TramoVisado>& tramos, Dialogos& dialogos)
{
    const bool pesetas = esPeseta(e.moneda);
    if (!pesetas && !esEuro(e.moneda)) {
        dialogos.informar(QString("Los derechos de visado solo se facturan en EUROS") +
                          (esPeseta(a._monedatxt) ? " o PESETAS" : "") + "\nCambie la moneda de trabajo");
        return std::nullopt;
    }
    const Decimal tramo = importeTramo(tramos, a._ncolegio, e.cuota, e.moneda);
    Decimal urgencia;
    // The surcharge equals the band's rights up to the maximum in the settings. With a maximum of
    // 40, a band of 30 adds 30 and a band of 60 adds 40.
    if (e.urgente && a._vis_urg > Decimal(0))
        urgencia = std::min(tramo, recargoEn(a._vis_urg, a._vis_moneda, e.moneda));
    Decimal direccion;
    if (a._vis_do > Decimal(0)) {
        const QString tipo = e.tipoIntervencion.trimmed();
        const Decimal importe = recargoEn(a._vis_do, a._vis_moneda, e.moneda);
        // Types starting with "14" carry site direction without asking. The question is put only
        // for a blank type; another known type adds nothing.
        if (tipo.startsWith("14"))
            direccion = importe;
        else if (tipo.isEmpty() && dialogos.preguntar("¿El encargo lleva Dirección de obra?",
                                                      "Tipo de intervención desconocida", Icono::Aviso))
            direccion = importe;
    }
    if (pesetas)
        return tramo + urgencia + direccion;
    // The surcharges may come from a conversion between currencies, so in euros each is rounded to
    // the cent before it is added.
    return tramo + urgencia.rounded(2) + direccion.rounded(2);
}

bool visadoPideCalculadora(const Ajustes& a)
{
    return a._visados == 4;
}

bool visadoPideTabla(const Ajustes& a)
{
    return a._visados == 5;
}

bool restaDerechosDeCuota(const Ajustes& a, int colegio)
{
    return colegio == 42 && (a._cip == 1 || a._cip == 2) && a._visados == 4;
}

// The earlier deduction is put back before the new one is made. A quota of 100 with rights of 30
// gives 70 and 30; computing again with rights of 40 starts from 70 + 30 and gives 60 and 40.
// Rights of 130 give 0 and 100, since the quota never drops below zero and what is reported as
// taken off is what really was.
std::pair<Decimal, Decimal> cuotaMenosDerechos(Decimal cuota, Decimal restados, Decimal derechos)
{
    const Decimal bruta = cuota + restados;
    const Decimal neta = std::max(Decimal(0), bruta - derechos);
    return {neta, bruta - neta};
}

CuotaCalculada cuotaCalculada(const Ajustes& a, int colegio, Decimal cuota, Decimal derechos,
                              Dialogos& dialogos)
{
    if (!restaDerechosDeCuota(a, colegio))
        return {cuota, 0};
    if (derechos.isZero())
        return {
            cuota, 0,
            dialogos.preguntar("El COAAT de Quelmar factura derechos de visado y/o registro colegial\n¿Desea "
                               "realizar el cálculo de los derechos correspondientes a este encargo",
                               "derechos de visado y/o registro colegial", Icono::Aviso)};
    // The quota has just been computed and has nothing taken off yet, hence the 0. Passing the
    // earlier deduction here would raise the quota by it.
    const auto [neta, restados] = cuotaMenosDerechos(cuota, 0, derechos);
    return {neta, restados};
}

ResultadoVisado calcularVisado(const Ajustes& a, const EncargoVisado& e, const std::vector<TramoVisado>& tramos,
                               const RespuestaVisado& respuesta, Dialogos& dialogos)
{
    // The result starts from what the commission holds, so a method that changes neither tariff
    // nor deduction hands the same values back to be written.
    ResultadoVisado r{.cambia = true, .tarifa = e.tarifa, .derechosRestados = e.derechosRestados};
    Decimal derechos = e.derechos;
    switch (a._visados) {
    case 2:
        // With quota method 2 the rights come out of the quota calculation, so the user is told so
        // and the empty result leaves the commission untouched.
        if (a._cip == 2) {
            dialogos.informar(
                "La determinación de los derechos de visado se realiza\ncon el cálculo de la CUOTA "
                "de INTERVENCIÓN PROFESIONAL");
            return {};
        }
        // A quota of 250 at 12 per cent gives 30.00.
        derechos = (e.cuota * a._vis_porc / Decimal(100)).rounded(2);
        break;
    case 3:
        // When the currency is refused, the rights the commission already had stand.
        if (const auto suma = sumaTramo(a, e, tramos, dialogos))
            derechos = *suma;
        break;
    case 4: {
        if (!respuesta.calculo)
            return {};
        derechos = respuesta.calculo->importe;
        r.tarifa = respuesta.calculo->tarifa;
        if (e.colegio == 6 && e.soloRegistro && e.tramitacion == 1) {
            dialogos.informar(
                "Si el colegiado soporta cuota ordinaria MEDIA o ESPECIAL está exento de cuota por "
                "Registro de actuaciones profesionales.");
            derechos = 0;
        }
        break;
    }
    case 5: {
        if (!respuesta.seleccion)
            return {};
        r.tarifa = respuesta.seleccion->tarifa;
        derechos = esEuro(e.moneda) ? respuesta.seleccion->importeEuro : respuesta.seleccion->importePtas;
        break;
    }
    default: break;
    }
    // Either amount above zero adds the whole of sumaTramo, band included, to what the calculator
    // or the table answered. A refused currency adds nothing.
    if ((a._visados == 4 || a._visados == 5) && (a._vis_do > Decimal(0) || a._vis_urg > Decimal(0)))
        if (const auto suma = sumaTramo(a, e, tramos, dialogos))
            derechos += *suma;

    r.derechos = derechos;
    r.derVisado = derechos > Decimal(0);
    if (restaDerechosDeCuota(a, e.colegio)) {
        // The test is on the quota before any deduction: a quota of 0 with 50 already taken off
        // has been computed and only became zero through the rights, so the user is not asked to
        // compute it.
        if ((e.cuota + e.derechosRestados).isZero()) {
            r.calcularCuota =
                dialogos.preguntar("El COAAT de Quelmar factura Cuota de Intervención Profesional "
                                   "[CIP]\n¿Desea realizar el cálculo de la CIP correspondiente a "
                                   "este encargo",
                                   "derechos de visado y/o registro colegial", Icono::Aviso);
        } else if (derechos > Decimal(0)) {
            const auto [cuota, restados] = cuotaMenosDerechos(e.cuota, e.derechosRestados, derechos);
            r.cuota = cuota;
            r.derechosRestados = restados;
        }
    }
    return r;
}

} // namespace tavorix
