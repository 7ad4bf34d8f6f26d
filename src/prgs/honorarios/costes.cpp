/*
 * Fills, calculates and totals the cost lines of a commission: quota (C), processing (T) and other
 * costs (G), with a line of each requested kind per intervention type. abrir must run first, as it
 * settles the currency and rate, adds missing lines and recovers what was already taken off the
 * quotas. calcular then sends a line to the method for its kind, which stores the result of a
 * calculator, a chosen tariff or a scale; aceptar saves and cancelar reverts. For college 42 the
 * processing cost is taken off the quota, and descontado_ remembers how much, per intervention.
 */
#include "prgs/honorarios/costes.h"

#include "platform/values/text.h"
#include "prgs/database/actualizar.h"
#include "prgs/database/tablas/encargos.h"

#include <algorithm>

namespace tavorix::honorarios {
namespace {

using namespace tarifas;
using namespace std::chrono_literals;

const CostesCol& c = costes_col;

const QString sinCostes = "No hay costes establecidos para el tipo de intervención seleccionado. Revise la "
                          "configuración del cálculo de costes de tramitación.";

// Both ends are included. Text that is not a whole number is outside every range, rather than
// counting as 0.
bool entre(const QString& tipo, int desde, int hasta)
{
    bool numero = false;
    const int valor = tipo.trimmed().toInt(&numero);
    return numero && valor >= desde && valor <= hasta;
}

} // namespace

// The prefix ends in a hyphen so that the intervention type can be added directly. For college 10,
// tramitacion 3 with claseVisado 2 gives "VTIP-", and with claseVisado 1 "VIP-". Colleges not
// named here get "TIP-" whatever the other arguments say.
QString raizVisado(int colegio, bool soloRegistro, int claseVisado, int tramitacion)
{
    if (colegio == 24 || colegio == 37 || colegio == 40)
        return soloRegistro ? "RIP-" : "VIP-";
    if (colegio == 6)
        return soloRegistro ? "RIP-" : claseVisado == 2 ? "VIO-" : "VIV-";
    if (colegio == 10)
        return soloRegistro ? "RIP-" : tramitacion == 3 && claseVisado > 1 ? "VTIP-" : "VIP-";
    return "TIP-";
}

QString tarifaDeTramitacion(int colegio, const QString& raiz, const QString& tipoIntervencion,
                            const QString& tipoObra, const QString& tarifaPropia)
{
    const QString tipo = tipoIntervencion.trimmed();
    // Without an intervention type no code can be built, so the line keeps the tariff it has.
    if (tipo.isEmpty())
        return tarifaPropia.trimmed();
    // College 37 shares one tariff among several types: 01 and 02 both give raiz + "SS-R". It
    // returns here, so the work-type suffixes below never apply to it.
    if (colegio == 37) {
        if (tipo == "01" || tipo == "02")
            return raiz + "SS-R";
        if (tipo == "03")
            return raiz + "SS-C";
        if (tipo == "04" || tipo == "05")
            return raiz + "SS-G";
        if (tipo == "15")
            return raiz + tipo + "-P";
        return raiz + tipo;
    }
    QString codigo = raiz + tipo;
    if (colegio == 40 || colegio == 49 || colegio == 5) {
        const QString obra = tipoObra.trimmed();
        // The suffix needs both a type from 11 to 14 and a listed kind of work: college 40 with
        // root "VIP-", type 12 and work 71 gives "VIP-12-UR". Other combinations keep the plain
        // code.
        if (entre(tipo, 11, 14) && (obra == "71" || obra == "72" || obra == "73"))
            codigo += "-UR";
        else if (entre(tipo, 11, 14) && (obra == "91" || obra == "92" || obra == "93"))
            codigo += "-D";
        else if (colegio == 49 && tipo == "12" && (obra == "82" || obra == "83"))
            codigo += "-IG";
    }
    return codigo;
}

QStringList tiposEntreAngulos(const QString& texto)
{
    QStringList tipos;
    qsizetype desde = 0;
    // Reads two types at most, so "<01> y <14>" gives 01 and 14, and a third pair is ignored. An
    // opening bracket without its closing one ends the search.
    while (tipos.size() < 2) {
        const qsizetype abre = texto.indexOf('<', desde);
        const qsizetype cierra = texto.indexOf('>', abre + 1);
        if (abre < 0 || cierra < 0)
            break;
        tipos << texto.mid(abre + 1, cierra - abre - 1).trimmed();
        desde = cierra + 1;
    }
    // Only an empty second type is dropped; an empty first one stays, so that the second keeps its
    // place.
    if (tipos.size() == 2 && tipos[1].isEmpty())
        tipos.removeLast();
    return tipos;
}

// moneda_ is taken from parametros_ because the parameter itself has been moved from by then.
// Members are initialised in the order of their declaration, so parametros_ must be declared
// before moneda_.
Costes::Costes(Entorno& app, Cursor& filas, ParametrosCostes parametros, ServiciosCostes servicios)
    : app_(app),
      filas_(filas),
      parametros_(std::move(parametros)),
      servicios_(std::move(servicios)),
      moneda_(parametros_.moneda)
{
    // One blank type stands for an unknown intervention. With an empty list abrir would expect no
    // lines and add none.
    if (parametros_.tiposIntervencion.isEmpty())
        parametros_.tiposIntervencion = {QString()};
}

void Costes::abrir()
{
    const QStringList& tipos = parametros_.tiposIntervencion;
    // Three cost letters and two interventions make six lines.
    const int esperadas = static_cast<int>(parametros_.tiposCoste.size() * tipos.size());
    // The screen and its totals hold one currency: that of the lines the commission has stored, which the
    // lines it lacks are made in too, their budget turned into it.
    if (!filas_.isEmpty() && !mismaMoneda(filas_.at(0)[c.moneda], moneda_) &&
        buscarMoneda(servicios_.monedas, filas_.at(0)[c.moneda]))
        moneda_ = filas_.at(0)[c.moneda];
    Decimal presupuesto = parametros_.presupuesto;
    const Moneda* pasada = buscarMoneda(servicios_.monedas, parametros_.moneda);
    const Moneda* guardada = buscarMoneda(servicios_.monedas, moneda_);
    // The budget arrives in the currency of the parameters, so it is converted only when the
    // stored lines use another. If either currency is not in the register, the budget stays as
    // given.
    if (pasada && guardada && pasada != guardada)
        presupuesto =
            (presupuesto * razonDeCambio(pasada->cambio, guardada->cambio)).rounded(guardada->decimales);
    if (filas_.size() < esperadas) {
        // Each cost letter has a line for each intervention; only the lines missing are added.
        for (const QChar letra : parametros_.tiposCoste)
            for (const QString& tipo : tipos) {
                // A line already stored keeps its amount and tariff; the parameters fill only new
                // lines.
                if (buscar(letra, tipo) >= 0)
                    continue;
                Record& fila = filas_.append();
                fila.set(c.codigo, parametros_.codigo);
                fila.set(c.tipo_coste, letra);
                fila.set(c.tarifa, parametros_.tarifa);
                fila.set(c.colegio, parametros_.demarcacion);
                const QString cip = isBlank(app_.ajustes._ciptabla) ? "N" : app_.ajustes._ciptabla;
                // A quota line takes its version from the settings, N if that is blank; the others
                // use their own cost letter.
                fila.set(c.version, letra == 'C' ? cip : QString(letra));
                fila.set(c.importe, 0);
                fila.set(c.moneda, moneda_);
                fila.set(c.pem, presupuesto);
                fila.set(c.superficie, parametros_.superficie);
                fila.set(c.volumen, parametros_.volumen);
                fila.set(c.ob_oficial, parametros_.oficial);
                fila.set(c.porcentaje, parametros_.porcentaje);
                fila.set(c.tipo_in, tipo);
                fila.set(c.concepto, "Sin Calcular");
                fila.set(c.tipo_ob, parametros_.tipoObra);
                fila.set(c.destino, parametros_.destino);
            }
    }
    // From here moneda_ has the register's spelling and cambio_ its rate, which cambiarMoneda and
    // agregar convert from.
    if (const Moneda* moneda = buscarMoneda(servicios_.monedas, moneda_)) {
        moneda_ = moneda->abreviado;
        cambio_ = moneda->cambio;
        // A line stored in another currency than the first one's is shown, and summed, in the screen's.
        for (Record& fila : filas_) {
            const Moneda* suya = buscarMoneda(servicios_.monedas, fila[c.moneda]);
            // Without a rate for its currency a line cannot be converted, so it is left as stored.
            if (!suya || suya == moneda)
                continue;
            const Decimal razon = razonDeCambio(suya->cambio, moneda->cambio);
            fila.set(c.importe, (fila[c.importe] * razon).rounded(moneda->decimales));
            fila.set(c.pem, (fila[c.pem] * razon).rounded(moneda->decimales));
            fila.set(c.moneda, moneda->abreviado);
        }
    }

    // A quota already stored beside its processing costs had them taken off when it was worked out.
    for (const Record& fila : filas_) {
        const QString tipo = fila[c.tipo_in];
        const int tramitacion = buscar("T", tipo);
        // With a quota of 70 stored beside a processing cost of 30, 30 is noted as taken off. If
        // processing later becomes 40, the base is again 100 and the quota 60, not 30.
        if (fila[c.tipo_coste].trimmed() == "C" && fila[c.colegio] == 42 && tramitacion >= 0 &&
            fila[c.importe] > 0)
            descontado_[tipo] = filas_.at(tramitacion)[c.importe];
    }
    if (!filas_.isEmpty())
        filas_.moveTo(0);
}

TotalesCostes Costes::totales() const
{
    TotalesCostes totales{.moneda = moneda_.trimmed()};
    for (const Record& fila : filas_) {
        const Decimal importe = fila[c.importe];
        // Amounts are added as they stand, relying on the lines having been brought to one
        // currency. A line of another cost type counts in the total but in none of the three
        // parts.
        totales.total += importe;
        const QString tipo = fila[c.tipo_coste].trimmed();
        if (tipo == "C")
            totales.cuota += importe;
        else if (tipo == "T")
            totales.tramitacion += importe;
        else if (tipo == "G")
            totales.otros += importe;
    }
    return totales;
}

bool Costes::cambiarMoneda(const QString& abreviatura)
{
    // The currency is looked up before anything changes, so an unknown one leaves the lines
    // intact.
    const Moneda* moneda = buscarMoneda(servicios_.monedas, abreviatura);
    if (!moneda)
        return false;
    // The ratio starts from cambio_, so it must be worked out before cambio_ is replaced below.
    const Decimal razon = razonDeCambio(cambio_, moneda->cambio);
    for (Record& fila : filas_) {
        fila.set(c.importe, (fila[c.importe] * razon).rounded(moneda->decimales));
        fila.set(c.pem, (fila[c.pem] * razon).rounded(moneda->decimales));
        fila.set(c.moneda, moneda->abreviado);
    }
    // These amounts are added back to the quota by descontarTramitacion, so they must follow it
    // into the new currency.
    for (auto& [tipo, importe] : descontado_)
        importe = (importe * razon).rounded(moneda->decimales);
    moneda_ = moneda->abreviado;
    cambio_ = moneda->cambio;
    return true;
}

// Gives the first matching line, or -1. tipoCoste is compared as passed, so it must be the bare
// letter without padding.
int Costes::buscar(const QString& tipoCoste, const QString& tipoIntervencion) const
{
    for (int i = 0; i < filas_.size(); ++i)
        if (filas_.at(i)[c.tipo_coste].trimmed() == tipoCoste &&
            filas_.at(i)[c.tipo_in].trimmed() == tipoIntervencion.trimmed())
            return i;
    return -1;
}

// Leaves the choice of calculator to the caller, which may also change the tariff and version in
// this copy without touching the line.
LlamadaCalculadora Costes::llamadaDe(int fila) const
{
    const Record& r = filas_.at(fila);
    LlamadaCalculadora llamada{.encargo = r[c.codigo],
                               .moneda = r[c.moneda],
                               .presupuesto = r[c.pem],
                               .superficie = r[c.superficie],
                               .oficial = r[c.ob_oficial],
                               .tarifa = r[c.tarifa],
                               .version = r[c.version],
                               .colegio = r[c.colegio],
                               .tipoIntervencion = r[c.tipo_in],
                               .tipoObra = r[c.tipo_ob],
                               .destino = r[c.destino]};
    const QString obra = llamada.tipoObra.trimmed();
    const bool porVolumen = obra == "91" || obra == "92" || obra == "93";
    // With a surface of 120 and a volume of 400, dato is 120, but 400 for works 91 to 93. A
    // surface of 0 also gives the volume.
    llamada.dato = r[c.superficie] > 0 && !porVolumen ? r[c.superficie] : r[c.volumen];
    return llamada;
}

// No result leaves the lines as they were, and the callers stop there.
std::optional<ResultadoCalculadora> Costes::llamar(const LlamadaCalculadora& llamada, int fila)
{
    auto resultado = servicios_.calculadora(llamada);
    if (!resultado)
        return std::nullopt;
    // The user may come back from the calculator with another currency. The lines are converted
    // before the caller stores the result, so that the new amount is not mixed with amounts in the
    // old one.
    if (!mismaMoneda(resultado->moneda, moneda_))
        cambiarMoneda(resultado->moneda);
    filas_.moveTo(fila);
    return resultado;
}

// Must follow llamar, which has by then dealt with a change of currency. The previous amount is
// lost here, so a caller that needs it reads it first.
void Costes::tomarResultado(int fila, const ResultadoCalculadora& resultado)
{
    Record& r = filas_.at(fila);
    r.set(c.importe, resultado.importe);
    r.set(c.moneda, resultado.moneda);
    r.set(c.version, resultado.version);
    r.set(c.tarifa, resultado.tarifa);
    r.set(c.concepto, resultado.denominacion);
}

bool Costes::calcular(int fila)
{
    const QString tipo = filas_.at(fila)[c.tipo_coste].trimmed();
    bool hecho = false;
    // The true lets the quota and the processing cost go on to each other under the rule of
    // college 42. When one calls the other it passes false, which stops them from calling back
    // without end.
    if (tipo == "C")
        hecho = calcularCuota(fila, true);
    else if (tipo == "T")
        hecho = calcularTramitacion(fila, true);
    else if (tipo == "G")
        hecho = calcularOtros(fila);
    // A calculation that goes on to another line moves the cursor there, so it is put back.
    filas_.moveTo(fila);
    return hecho;
}

bool Costes::calcularCuota(int fila, bool seguimiento)
{
    const Ajustes& ajustes = app_.ajustes;
    LlamadaCalculadora llamada = llamadaDe(fila);
    llamada.modoCuota = true;
    // The _cip setting picks the calculator, and a value outside 1 to 4 means that there is no
    // quota to work out.
    switch (ajustes._cip) {
    case 1:
        llamada.calculadora = LlamadaCalculadora::Cuota;
        llamada.modoCuota = false;
        if (llamada.colegio == 42) {
            llamada.version = "C";
            // A blank tariff is proposed from the intervention, so type 12 asks for "TIP-12"; a
            // tariff already on the line is respected.
            if (!isBlank(llamada.tipoIntervencion) && isBlank(llamada.tarifa))
                llamada.tarifa = "TIP-" + llamada.tipoIntervencion.trimmed();
        }
        break;
    case 2: llamada.calculadora = LlamadaCalculadora::Honorarios; break;
    case 3: llamada.calculadora = LlamadaCalculadora::Prima; break;
    case 4:
        llamada.calculadora = LlamadaCalculadora::Codigos;
        if (isBlank(llamada.version))
            llamada.version = "C";
        break;
    default:
        app_.dialogos.aviso(
            "El COAAT de " + servicios_.nombreColegio(llamada.colegio) +
                " no factura costes o derechos por intervención profesional.\n\n"
                "Compruebe si el colegio factura mediante costes/tasas de tramitación colegial.",
            "CIP");
        return false;
    }
    const auto resultado = llamar(llamada, fila);
    if (!resultado)
        return false;
    tomarResultado(fila, *resultado);
    const QString tipo = filas_.at(fila)[c.tipo_in];
    // The new amount is the full quota, with nothing taken off yet. Keeping an old 30 here would
    // turn a quota of 100 into a base of 130 at the next discount.
    descontado_[tipo] = 0;
    // calcularTramitacion asks for the quota alone, because it takes the processing cost off by
    // itself afterwards.
    if (!seguimiento)
        return true;

    const int tramitacion = buscar("T", tipo);
    // In this setup the processing cost derives from the quota: 200 with _vis_porc 10 and
    // _porc_hon 40 gives 50. A _porc_hon of 0 is replaced by 1 to avoid dividing by zero.
    if (ajustes._cip == 2 && ajustes._visados == 2 && tramitacion >= 0) {
        const Decimal divisor = ajustes._porc_hon.isZero() ? Decimal(1) : ajustes._porc_hon;
        filas_.at(tramitacion).set(c.importe, filas_.at(fila)[c.importe] * ajustes._vis_porc / divisor);
    }
    if (aplicaRegla42(fila) && tramitacion >= 0) {
        const Decimal importeT = filas_.at(tramitacion)[c.importe];
        // A processing cost already worked out is taken off at once; otherwise the user is asked
        // whether to calculate it now.
        if (importeT > 0) {
            descontarTramitacion(fila, importeT);
            app_.dialogos.mostrar({"La suma de los importes correspondientes a la Cuota de Intervención\n"
                                   "Profesional [CIP] y de gestión/tramitación colegial será como maximo\n"
                                   "el que resulte de la CIP",
                                   "Coste de visado y/o registro colegial", Icono::Informacion,
                                   Botones::Aceptar, std::nullopt, 8s});
        } else if (app_.dialogos.preguntar(
                       "El COAAT de Quelmar factura derechos de visado y/o registro colegial\n"
                       "¿Desea realizar el cálculo de los derechos correspondientes a este "
                       "encargo",
                       "derechos de visado y/o registro colegial", Icono::Aviso)) {
            calcularTramitacion(tramitacion, false);
        }
    }
    return true;
}

// The college is that of the line, while the other two conditions come from the settings. Both
// calculations ask here, so the rule has a single definition.
bool Costes::aplicaRegla42(int fila) const
{
    const Ajustes& ajustes = app_.ajustes;
    return filas_.at(fila)[c.colegio] == 42 && (ajustes._cip == 1 || ajustes._cip == 2) &&
           ajustes._visados == 4;
}

// The earlier discount is added back before the new one is taken off, so repeating the call with
// the same amount changes nothing.
void Costes::descontarTramitacion(int filaCuota, Decimal tramitacion)
{
    Record& cuota = filas_.at(filaCuota);
    const QString tipo = cuota[c.tipo_in];
    const Decimal base = cuota[c.importe] + descontado_[tipo];
    const Decimal queda = std::max(base - tramitacion, Decimal(0));
    // Stores what was really taken off, not what was asked. From a base of 100, a cost of 120
    // leaves 0 and notes 100; a later cost of 20 then starts from 100 again and leaves 80.
    descontado_[tipo] = base - queda;
    cuota.set(c.importe, queda);
}

std::optional<Decimal> Costes::bandaDeVisado(int fila, Decimal importe)
{
    const Ajustes& ajustes = app_.ajustes;
    const Record& r = filas_.at(fila);
    const QString moneda = r[c.moneda];
    const bool enEuros = esEuro(moneda);
    // Only euros and pesetas can be handled from here on, so another currency ends with a notice
    // and no result.
    if (!enEuros && !esPeseta(moneda)) {
        app_.dialogos.informar(QString("Los costes de visado solo se facturan en EUROS") +
                               (esPeseta(ajustes._monedatxt) ? "o PESETAS" : "") +
                               "\nCambie la moneda de trabajo");
        return std::nullopt;
    }
    // The surcharges are kept in a currency of their own.
    const auto recargo = [&](Decimal valor) -> Decimal {
        // Converts only when the surcharge's currency differs from the line's. A surcharge kept in
        // neither euros nor pesetas counts as 0.
        if (esPeseta(ajustes._vis_moneda))
            return enEuros ? aEuros(valor) : valor;
        if (esEuro(ajustes._vis_moneda))
            return enEuros ? valor : aPesetas(valor);
        return 0;
    };
    const auto derechos = derechosDeVisado(servicios_.escalaVisado, ajustes._ncolegio, importe, enEuros);
    Decimal urgencia = 0;
    // The urgency surcharge never exceeds the rights themselves: with rights of 30 and a surcharge
    // of 50 it adds 30. Without rights from the scale it adds nothing.
    if (parametros_.urgente && ajustes._vis_urg > 0 && derechos)
        urgencia = std::min(*derechos, recargo(ajustes._vis_urg));
    Decimal direccion = 0;
    if (ajustes._vis_do > 0) {
        const QString tipo = r[c.tipo_in].trimmed();
        // Type 14 takes the surcharge without a question. The user is asked only when the type is
        // blank, and other types go without it.
        if (tipo == "14" ||
            (tipo.isEmpty() && app_.dialogos.preguntar("¿El encargo lleva Dirección de obra?",
                                                       "Tipo de intervención desconocida", Icono::Aviso)))
            direccion = recargo(ajustes._vis_do);
    }
    // Surcharges turned from pesetas into euros can have more than two decimals, so they are
    // rounded to cents before they are added.
    if (enEuros)
        return derechos.value_or(0) + urgencia.rounded(2) + direccion.rounded(2);
    return derechos.value_or(0) + urgencia + direccion;
}

bool Costes::calcularTramitacion(int fila, bool conRegla42)
{
    const Ajustes& ajustes = app_.ajustes;
    const QString raiz = raizVisado(filas_.at(fila)[c.colegio], parametros_.soloRegistro,
                                    parametros_.claseVisado, parametros_.tramitacion);
    // Read before tomarResultado replaces it, since the percentage, the scale and the surcharges
    // start from the amount the line had.
    const Decimal previo = filas_.at(fila)[c.importe];
    Decimal importe = previo;
    bool calculada = false;
    bool recargos = false;
    switch (ajustes._visados) {
    case 2:
        // With this pair of settings calcularCuota writes the processing cost, so here the user is
        // only told so and the line stays as it is.
        if (ajustes._cip == 2) {
            app_.dialogos.informar("La determinación de los Costes de visado se realiza\n"
                                   "con el cálculo de la CUOTA de INTERVENCIÓN PROFESIONAL");
            return false;
        }
        importe = previo * ajustes._vis_porc / 100;
        break;
    case 3:
        // Without a result from the scale the line keeps its amount and counts as not calculated.
        if (const auto banda = bandaDeVisado(fila, previo)) {
            importe = *banda;
            calculada = true;
        }
        break;
    case 4: {
        LlamadaCalculadora llamada = llamadaDe(fila);
        llamada.calculadora = LlamadaCalculadora::Cuota;
        llamada.tarifa = tarifaDeTramitacion(llamada.colegio, raiz, llamada.tipoIntervencion, llamada.tipoObra,
                                             llamada.tarifa);
        const auto resultado = llamar(llamada, fila);
        if (!resultado)
            return false;
        // A copy, because the amount may be set to 0 below while the tariff and its name are still
        // stored.
        ResultadoCalculadora tomado = *resultado;
        if (llamada.colegio == 6 && parametros_.soloRegistro && parametros_.tramitacion == 1) {
            app_.dialogos.informar(
                "Si el colegiado soporta cuota ordinaria MEDIA o ESPECIAL está exento de cuota "
                "por Registro de actuaciones profesionales.");
            tomado.importe = 0;
        }
        tomarResultado(fila, tomado);
        importe = tomado.importe;
        calculada = recargos = true;
        break;
    }
    case 5: {
        const Record& r = filas_.at(fila);
        // A tariff already on the line wins; otherwise the code is built from the root and the
        // type, such as "TIP-12".
        const QString tarifa = isBlank(r[c.tarifa]) ? raiz + r[c.tipo_in].trimmed() : r[c.tarifa].trimmed();
        const auto elegido = servicios_.visado(r[c.colegio], tarifa);
        // Leaving without a choice returns before the line is changed.
        if (!elegido)
            return false;
        filas_.at(fila).set(c.tarifa, elegido->tarifa);
        // The chosen tariff brings both prices; a line that is not in euros takes the one in
        // pesetas.
        importe = esEuro(r[c.moneda]) ? elegido->importeEuro : elegido->importePtas;
        calculada = recargos = true;
        break;
    }
    default: app_.dialogos.aviso(sinCostes); return false;
    }
    // If bandaDeVisado gives no result, nothing is added and the amount just obtained still
    // stands.
    if (recargos && (ajustes._vis_do > 0 || ajustes._vis_urg > 0))
        importe += bandaDeVisado(fila, previo).value_or(0);
    filas_.at(fila).set(c.importe, importe);

    // Below this point only the quota of the same intervention changes; the processing line is
    // already complete.
    if (!conRegla42 || !calculada || !aplicaRegla42(fila))
        return calculada;
    const int cuota = buscar("C", filas_.at(fila)[c.tipo_in]);
    if (cuota < 0)
        return calculada;
    const Decimal importeT = filas_.at(fila)[c.importe];
    // Turns false only if the quota was attempted and gave no result, and then nothing is taken
    // off. If the user declines, it stays true and the discount works on what descontado_ holds.
    bool ultima = true;
    if (filas_.at(cuota)[c.importe].isZero() &&
        app_.dialogos.preguntar("El COAAT de Quelmar factura Cuota de Intervención Profesional [CIP]\n"
                                "¿Desea realizar el cálculo de la CIP correspondiente a este encargo",
                                "Coste de visado y/o registro colegial", Icono::Aviso)) {
        ultima = calcularCuota(cuota, false);
        if (ultima && importeT > filas_.at(cuota)[c.importe])
            app_.dialogos.mostrar({"El importe correspondiente a la Cuota de Intervención Profesional [CIP]\n"
                                   "excede del coste de gestión/tramitación colegial, por lo que el Colegio\n"
                                   "de Quelmar no factura por dicho concepto",
                                   "Coste de visado y/o registro colegial", Icono::Informacion,
                                   Botones::Aceptar, std::nullopt, 8s});
    }
    if (importeT > 0 && ultima)
        descontarTramitacion(cuota, importeT);
    filas_.moveTo(fila);
    return calculada;
}

bool Costes::calcularOtros(int fila)
{
    // Other costs exist only under _visados 4. They use the quota calculator with the line's own
    // tariff and take no part in the rule of college 42.
    if (app_.ajustes._visados != 4) {
        app_.dialogos.aviso(sinCostes);
        return false;
    }
    LlamadaCalculadora llamada = llamadaDe(fila);
    llamada.calculadora = LlamadaCalculadora::Cuota;
    const auto resultado = llamar(llamada, fila);
    if (!resultado)
        return false;
    tomarResultado(fila, *resultado);
    return true;
}

void Costes::agregar(const LineaCoste& linea)
{
    // The budget in the parameters is still in the currency of opening, while the screen may have
    // changed since. If that currency is unknown, cambio_ serves on both sides of the conversion.
    const Decimal cambioApertura = [&] {
        const Moneda* apertura = buscarMoneda(servicios_.monedas, parametros_.moneda);
        return apertura ? apertura->cambio : cambio_;
    }();
    Record& fila = filas_.append();
    fila.set(c.codigo, parametros_.codigo);
    fila.set(c.colegio, parametros_.demarcacion);
    fila.set(c.moneda, moneda_);
    fila.set(c.pem, parametros_.presupuesto * razonDeCambio(cambioApertura, cambio_));
    fila.set(c.superficie, parametros_.superficie);
    fila.set(c.volumen, parametros_.volumen);
    fila.set(c.ob_oficial, parametros_.oficial);
    fila.set(c.porcentaje, parametros_.porcentaje);
    fila.set(c.tipo_ob, parametros_.tipoObra);
    fila.set(c.destino, parametros_.destino);
    // Relies on append leaving the cursor on the new line. The fields that the user enters are
    // written by modificar, the same way as for an existing line.
    modificar(filas_.position(), linea);
}

void Costes::modificar(int fila, const LineaCoste& linea)
{
    Record& r = filas_.at(fila);
    r.set(c.tipo_in, linea.tipoIntervencion);
    r.set(c.tipo_coste, linea.tipoCoste);
    r.set(c.version, linea.version);
    r.set(c.tarifa, linea.tarifa);
    r.set(c.concepto, linea.concepto);
    // Stored without conversion, so the amount must come in the screen's currency.
    r.set(c.importe, linea.importe);
}

void Costes::borrar(int fila)
{
    filas_.remove(fila);
    // An emptied cursor has no first line to move to.
    if (!filas_.isEmpty())
        filas_.moveTo(0);
}

std::optional<TotalesCostes> Costes::aceptar()
{
    const TotalesCostes hechos = totales();
    // A total of 0 is accepted only after the user confirms it; saying no returns none before
    // anything is saved.
    if (hechos.total.isZero() &&
        !app_.dialogos.preguntar("No se han calculado los Costes de tramitación del encargo\n"
                                 "¿Desea salir sin realizar los cálculos?",
                                 "Costes de tramitación"))
        return std::nullopt;
    // A save that does not succeed also gives none, so the caller gets totals only for lines that
    // were stored.
    if (!actualizar::tablaunica(app_, filas_))
        return std::nullopt;
    return hechos;
}

void Costes::cancelar()
{
    filas_.revert();
}

} // namespace tavorix::honorarios
