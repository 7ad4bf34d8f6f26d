/*
 * Works out the figures and choices behind the fee and quota calculators: payments, percentages,
 * the measure to charge by, the tariff and the cost types. The functions keep no state and show
 * nothing. Those that may object return a message for the caller to show, or none when there is
 * nothing to say.
 */
#include "prgs/encargos/calculadoras.h"

#include "platform/values/text.h"
#include "prgs/encargos/moneda.h"

namespace tavorix {
Decimal primerPago(Decimal honorarios, Decimal porcentaje)
{
    // 1234.56 at 30 % gives 370.368, rounded to 370.37.
    return (honorarios * porcentaje / Decimal(100)).rounded(2);
}

Decimal porcentajePrimerPago(Decimal honorarios, Decimal primerPago)
{
    // 250 of 1000 gives 25. A payment equal to or above the fees gives 100, also when both are 0,
    // so zero fees get inside only with a negative payment, and the divisor 1 covers that.
    if (honorarios > primerPago) {
        const Decimal base = honorarios.isZero() ? Decimal(1) : honorarios;
        return (primerPago / base * Decimal(100)).rounded(2);
    }
    return 100;
}

int datoHonorarios(int superficieTotal, int volumen)
{
    return superficieTotal > 0 ? superficieTotal : volumen;
}

int datoCuota(int superficieTotal, int volumen, const QString& tipoObra)
{
    const QString obra = tipoObra.trimmed();
    // With surface 500 and volume 2000, type 92 takes 2000 and type 11 takes 500.
    if (obra == "91" || obra == "92" || obra == "93")
        return volumen;
    return datoHonorarios(superficieTotal, volumen);
}

Decimal derechosSobreCuota(Decimal cuota, Decimal porcentajeVisado, Decimal porcentajeHonorarios)
{
    // 300 at 40 over 60 gives 200; the 1 only avoids dividing by zero.
    const Decimal divisor = porcentajeHonorarios.isZero() ? Decimal(1) : porcentajeHonorarios;
    return (cuota * porcentajeVisado / divisor).rounded(2);
}

std::pair<QString, QString> tarifaCuota(int colegio, int metodoCuota, const QString& tarifa,
                                        const QString& version, const QString& tipoIntervencion)
{
    // Only method 1 at college 42 changes anything. There the version becomes "C" in both cases,
    // and a blank version with type "12" also turns the tariff into "TIP-12".
    if (metodoCuota != 1 || colegio != 42)
        return {tarifa, version};
    const QString tipo = tipoIntervencion.trimmed();
    if (!tipo.isEmpty() && version.trimmed().isEmpty())
        return {"TIP-" + tipo, "C"};
    return {tarifa, "C"};
}

std::optional<Mensaje> impideCalcularCuota(const Ajustes& a, int colegio, const QString& provincia)
{
    // College 0 skips this test. It comes first, so its message wins when both apply.
    if (colegio != 0 && colegio != a._ncolegio)
        return Mensaje{"La localidad del objeto del trabajo no corresponde\na la Demarcación Colegial de " +
                           a._nombrecol.trimmed(),
                       "Selección de Colegio", Icono::Pregunta};
    if (a._cip == 5) {
        // Skipping empty parts guarantees a first letter in each word, which the indexing below
        // needs: "SANTA  CRUZ" becomes "Santa Cruz".
        QStringList palabras = provincia.trimmed().toLower().split(' ', Qt::SkipEmptyParts);
        for (QString& p : palabras)
            p[0] = p[0].toUpper();
        return Mensaje{"El COAAT de " + palabras.join(' ') +
                           " no factura cuotas o derechos por intervención profesional.\nCompruebe si factura "
                           "mediante costes/tasas de tramitación colegial.",
                       "CIP", Icono::Aviso};
    }
    return std::nullopt;
}

std::optional<Mensaje> avisoHonorariosDeOtroColegio(const Ajustes& a, int colegio)
{
    if (colegio == 0 || colegio == a._ncolegio)
        return std::nullopt;
    return Mensaje{"La localidad del Objeto del Trabajo no corresponde\na la Demarcación Colegial de " +
                       a._nombrecol.trimmed(),
                   "Advertencia: Selección de Colegio", Icono::Aviso};
}

std::optional<Mensaje> preguntaPrimaComplementaria(Date hoy)
{
    if (hoy.year() <= 2014)
        return std::nullopt;
    return Mensaje{
        "A partir de 1 de enero de 2015, la PRIMA COMPLEMENTARIA se ha\nsuprimido, salvo aquellos "
        "expedientes anteriores pendientes de\nliquidación de prima complementaria. (Certificaciones "
        "parciales)\n\n¿Desea continuar?",
        "Advertencia", Icono::Informacion, Botones::SiNo};
}

QString tiposCoste(int metodoCuota, int metodoVisado)
{
    // Methods 3 and 2 give "CT"; 5 and 1 give an empty string.
    return QString(metodoCuota < 5 ? "C" : "") + QString(metodoVisado > 1 ? "T" : "");
}

QStringList tiposIntervencion(const QString& principal, const QString& secundaria)
{
    // The main type goes in even when blank, so the list has at least one element.
    QStringList tipos{principal.trimmed()};
    if (!isBlank(secundaria))
        tipos << secundaria.trimmed();
    return tipos;
}

CostesEncargo costesEnEncargo(const honorarios::TotalesCostes& t, const QString& monedaEncargo)
{
    // The flags test the amounts as they stand in the currency of the costs, before importeFijoEn
    // is applied.
    return {importeFijoEn(t.total, t.moneda, monedaEncargo), t.tramitacion > Decimal(0),
            importeFijoEn(t.cuota, t.moneda, monedaEncargo), t.cuota > Decimal(0)};
}

} // namespace tavorix
