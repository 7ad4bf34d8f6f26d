#include "prgs/encargos/calculadoras.h"

#include "platform/values/text.h"
#include "prgs/encargos/moneda.h"

namespace tavorix {
namespace {

std::optional<Decimal> leerImporte(QString texto, const QString& separadorDecimal)
{
    texto = texto.trimmed();
    if (!separadorDecimal.isEmpty() && separadorDecimal != ".")
        texto.replace(separadorDecimal, ".");
    if (texto.isEmpty())
        return Decimal();
    return Decimal::parse(texto);
}

QString conMarca(Decimal importe, const QString& separadorDecimal)
{
    QString texto = importe.toString(2);
    if (!separadorDecimal.isEmpty())
        texto.replace('.', separadorDecimal);
    return texto;
}

} // namespace

std::optional<ResultadoCalculadora> leerResultadoCalculadora(const QString& texto,
                                                             const QString& separadorDecimal)
{
    if (isBlank(texto))
        return std::nullopt;
    const auto importe = leerImporte(texto.mid(0, 12), separadorDecimal);
    if (!importe)
        return std::nullopt;
    return ResultadoCalculadora{*importe, texto.mid(12, 5).trimmed(), texto.mid(17, 1).trimmed(),
                                texto.mid(18, 10).trimmed(), texto.mid(28, 60).trimmed()};
}

QString escribirResultadoCalculadora(const ResultadoCalculadora& r, const QString& separadorDecimal)
{
    return conMarca(r.importe, separadorDecimal).rightJustified(12, ' ', true) +
           r.moneda.leftJustified(5, ' ', true) + r.version.leftJustified(1, ' ', true) +
           r.tarifa.leftJustified(10, ' ', true) + r.nombre.leftJustified(60, ' ', true);
}

QString campoEntreAngulos(const QString& texto, int n)
{
    qsizetype desde = -1;
    for (int i = 0; i < n; ++i) {
        desde = texto.indexOf('<', desde + 1);
        if (desde < 0)
            return {};
    }
    const qsizetype hasta = texto.indexOf('>', desde + 1);
    return hasta < 0 ? QString() : texto.mid(desde + 1, hasta - desde - 1);
}

std::optional<TotalesCostes> leerTotalesCostes(const QString& texto, const QString& separadorDecimal)
{
    if (isBlank(texto))
        return std::nullopt;
    const auto total = leerImporte(campoEntreAngulos(texto, 1), separadorDecimal);
    const auto cuota = leerImporte(campoEntreAngulos(texto, 3), separadorDecimal);
    const auto tramites = leerImporte(campoEntreAngulos(texto, 4), separadorDecimal);
    const auto gastos = leerImporte(campoEntreAngulos(texto, 5), separadorDecimal);
    if (!total || !cuota || !tramites || !gastos)
        return std::nullopt;
    return TotalesCostes{*total, campoEntreAngulos(texto, 2).trimmed(), *cuota, *tramites, *gastos};
}

QString listaParticipes(const std::vector<ParticipeCuota>& participes)
{
    QString lista;
    for (const ParticipeCuota& p : participes) {
        const qint64 milesimas = (p.porcentaje * Decimal(1000)).rounded(0).toInt64();
        lista += p.codigo.leftJustified(5, ' ', true) + QString::number(milesimas).rightJustified(7, ' ', true);
    }
    return lista;
}

std::vector<ParticipeCuota> leerListaParticipes(const QString& lista)
{
    std::vector<ParticipeCuota> salida;
    for (qsizetype i = 0; i + 12 <= lista.size(); i += 12) {
        const auto milesimas = Decimal::parse(lista.mid(i + 5, 7).trimmed()).value_or(Decimal());
        salida.push_back({lista.mid(i, 5), milesimas / Decimal(1000)});
    }
    return salida;
}

Decimal primerPago(Decimal honorarios, Decimal porcentaje)
{
    return (honorarios * porcentaje / Decimal(100)).rounded(2);
}

Decimal porcentajePrimerPago(Decimal honorarios, Decimal primerPago)
{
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
    if (obra == "91" || obra == "92" || obra == "93")
        return volumen;
    return datoHonorarios(superficieTotal, volumen);
}

Decimal derechosSobreCuota(Decimal cuota, Decimal porcentajeVisado, Decimal porcentajeHonorarios)
{
    const Decimal divisor = porcentajeHonorarios.isZero() ? Decimal(1) : porcentajeHonorarios;
    return (cuota * porcentajeVisado / divisor).rounded(2);
}

std::pair<QString, QString> tarifaCuota(int colegio, int metodoCuota, const QString& tarifa,
                                        const QString& version, const QString& tipoIntervencion)
{
    if (metodoCuota != 1 || colegio != 42)
        return {tarifa, version};
    const QString tipo = tipoIntervencion.trimmed();
    if (!tipo.isEmpty() && version.trimmed().isEmpty())
        return {"TIP-" + tipo, "C"};
    return {tarifa, "C"};
}

QString tiposCoste(int metodoCuota, int metodoVisado)
{
    return QString(metodoCuota < 5 ? "C" : "") + QString(metodoVisado > 1 ? "T" : "");
}

QString tiposIntervencion(const QString& principal, const QString& secundaria)
{
    QString tipos = '<' + principal.trimmed() + '>';
    if (!isBlank(secundaria))
        tipos += '<' + secundaria.trimmed() + '>';
    return tipos;
}

CostesEncargo costesEnEncargo(const TotalesCostes& t, const QString& monedaEncargo)
{
    return {importeFijoEn(t.total, t.moneda, monedaEncargo), t.tramites > Decimal(0),
            importeFijoEn(t.cuota, t.moneda, monedaEncargo), t.cuota > Decimal(0)};
}

} // namespace tavorix
