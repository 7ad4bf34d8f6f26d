/*
 * Works out the complementary premium and its minimum, for one member or for all of them added
 * together. calcularPrima checks the tariff and the intervention type, has the works and
 * destination codes completed once, and runs calcularMiembro for each selected member, adding up
 * the results. A failed check on one member ends the whole calculation, while a missing
 * coefficient row gives zero amounts instead. Messages go out through Dialogos along the way, so
 * the order of the checks is also the order in which the user meets them.
 */
#include "prgs/honorarios/prima.h"

#include "platform/values/text.h"
#include "prgs/honorarios/por_codigos.h"
#include "prgs/tarifas/busquedas.h"
#include "prgs/tarifas/evaluacion.h"
#include "prgs/tarifas/moneda.h"

#include <algorithm>

namespace tavorix::honorarios {
namespace {

using namespace tarifas;

// The codes once the blanks are filled. Both go back to the caller with the amounts, but only obra
// takes part in the table lookup.
struct Codigos {
    QString obra;
    QString destino;
};

/// Fills the codes that the tariff does not need; nothing when one that it needs is missing.
std::optional<Codigos> completarCodigos(const DatosPrima& datos, int intervencion, Dialogos& dialogos)
{
    Codigos codigos{datos.tipoObra, datos.destino};
    if (intervencion <= 5 && isBlank(codigos.obra))
        codigos.obra = "0";
    // The works code is compulsory up to type 17 and for 83. Other types may go on with it blank.
    if (isBlank(codigos.obra)) {
        if (intervencion <= 17 || intervencion == 83) {
            dialogos.error("Se desconoce Tipo de Obra", "ERROR: Datos incompletos");
            return std::nullopt;
        }
        // With the works code blank, D1 and D2 replace both codes, so a destination already chosen
        // is lost too.
        const QString tarifa = datos.tarifa.tarifa.trimmed();
        if (tarifa == "D1" || tarifa == "D2")
            codigos = {"0", "0"};
    }
    if (isBlank(codigos.destino))
        codigos.destino = "0";
    // Below 8 the works code is replaced even when the user gave one. The text reaches the caller
    // with its leading space.
    if (intervencion < 8)
        codigos.obra = " 0";
    return codigos;
}

/// Coefficient G of a member, or nothing when the year has no tiers.
std::optional<Decimal> coeficienteG(const DatosPrima& datos, const Mutualista& miembro, Dialogos& dialogos)
{
    // One member with no guarantee shown gets a neutral G of 1, without a look at the tiers.
    if (!(datos.garantiaMostrada > 0 || datos.todos))
        return Decimal(1);
    std::vector<Garantia> delAnio;
    for (const Garantia& g : datos.garantias)
        if (!datos.garantiasPorAnio || g.anio == datos.anio)
            delAnio.push_back(g);
    if (delAnio.empty()) {
        dialogos.error("Se desconocen la garantías establecidas para el ejercicio " +
                           QString::number(datos.anio),
                       "Coeficiente G [Garantias]");
        return std::nullopt;
    }
    // A different contract year is only reported; the tiers of datos.anio are still the ones used.
    if (miembro.anioGarantia != datos.anio)
        dialogos.informar("La garantía contratada corresponde al ejercicio " +
                              QString::number(miembro.anioGarantia).rightJustified(4, '0'),
                          "Coeficiente G [Garantias]", Icono::Pregunta);
    // The tier must equal the member's guarantee exactly. With no match G is 0, which also brings
    // the minimum to 0 where the tariff has coef_g.
    const auto tier = std::ranges::find(delAnio, miembro.garantia, &Garantia::garantia);
    return tier == delAnio.end() ? Decimal(0) : tier->coeficiente;
}

struct Parcial {
    Decimal prima;
    Decimal minimo;
    bool incorrecta = false;           ///< no coefficient row where the tariff needs one: both amounts go to 0
    std::optional<ParadaPrima> parada; ///< a check stopped the calculation
};

// Fixed amounts of a tariff in euros are turned into pesetas on entry, and the results go back to
// euros only at the end, when that is the currency shown. A change to one conversion has to be
// matched in the other.
Parcial calcularMiembro(const DatosPrima& datos, const Mutualista& miembro, const Codigos& codigos,
                        const Ajustes& ajustes, Dialogos& dialogos)
{
    const TarifaPrima& t = datos.tarifa;
    const bool tarifaEnEuros = esEuro(t.moneda);
    const int intervencion = static_cast<int>(leadingNumber(datos.tipoIntervencion));
    const int obra = static_cast<int>(leadingNumber(codigos.obra));
    const Decimal s = datos.todos ? miembro.participacion : datos.participacion;

    if (!datos.modoCuota && !miembro.mutualista)
        dialogos.informar("El Arquitecto Técnico " + miembro.nombre.toUpper() + " no es mutualista de MUSAAT",
                          "Cálculo de la Prima Complementaria", Icono::Pregunta);

    const auto fila = buscarTipo(datos.tablaC, intervencion, t.tabla_cc ? obra : 0);
    const Decimal v =
        (t.valor_euro == PresupuestoImporte || t.valor_euro == AmbosImportes) && esEuro(datos.moneda)
            ? (datos.presupuesto * pesetasPorEuro).rounded(2)
            : datos.presupuesto;
    Decimal a = fila ? fila->coeficiente : Decimal(0);
    const QString codigo = t.tarifa.trimmed();
    // Works types 31 to 33 without a datum take this coefficient in A tariffs from 2010 on,
    // whatever the row says. With colindante set it then becomes 0.097 x 1.025 = 0.099425.
    if (obra > 30 && obra < 34 && datos.dato.isZero() && codigo.startsWith('A') && datos.anio > 2009)
        a = 0.097_d;
    if (datos.colindante && (codigo.startsWith('A') || codigo.startsWith('B')))
        a = (a * 1.025_d).rounded(6);

    Decimal m = fila ? (t.minimo ? fila->minimo : t.tminimo) : Decimal(0);
    if (tarifaEnEuros)
        m = (m * pesetasPorEuro).rounded(2);
    // Only tariffs with tabla_cc insist on a row. The others go on with a minimum of 0.
    if (!fila && t.tabla_cc) {
        dialogos.error(obra > 0 ? "TARIFA incorrecta\nVerifique el Tipo de obra" : "TARIFA incorrecta",
                       "Error de datos");
        return Parcial{.incorrecta = true};
    }

    Decimal k = 0;
    // Both lookups share one table. With tabla_euro off, the second result replaces the first, so
    // the datum prevails over the budget.
    if (t.d_pem)
        k = buscarRango(datos.tablaK, v);
    if (!t.tabla_euro)
        k = buscarRango(datos.tablaK, datos.dato);
    Decimal e = t.e_tabla3 ? buscarRango(datos.tablaE, datos.dato) : Decimal(0);
    if (tarifaEnEuros)
        e = (e * pesetasPorEuro).rounded(2);

    Decimal oficial = 1;
    // Pago10 takes a tenth of the setting that Pago100 applies in full; values not listed leave
    // the factor at 1.
    switch (datos.oficial) {
    case Pago10: oficial = ajustes._s_obra_of * 0.1_d; break;
    case Pago100: oficial = ajustes._s_obra_of; break;
    case PrimaCero: oficial = 0; break;
    default: break;
    }

    const auto g0 = coeficienteG(datos, miembro, dialogos);
    if (!g0)
        return Parcial{.parada = ParadaPrima::Datos};
    const Decimal p = factorParticipacion(s, datos.anio);
    const Decimal r = miembro.coeficiente;
    // A member's coefficient above 1 cancels the zone factor; at 1 or below, both multiply the
    // premium.
    const Decimal z = r > 1 ? Decimal(1) : datos.zona;
    const bool plus = datos.conEncargo ? miembro.plus : datos.plus;
    const Decimal g = plus ? *g0 * 1.25_d : *g0;
    // A minimum of 10,000 with G 1.25 and a share factor of 0.80 stays at 10,000 under coef_g, and
    // drops to 8,000 without it.
    m = (t.coef_g ? m * g * p : m * p).rounded(2);

    Decimal f = 0;
    // Without a formula f stays 0 and the minimum alone sets the premium.
    if (!isBlank(t.formula1)) {
        const auto valor = evaluarFormula(
            t.formula1, Familia::Prima,
            {{"A", a}, {"B", k}, {"E", e}, {"G", g}, {"PEM", v}, {"FIJO", ajustes._fijo}, {"PORC", p}});
        if (!valor) {
            dialogos.error("La fórmula de la Prima no es correcta", "Error en Macro de fórmula");
            return Parcial{.parada = ParadaPrima::Tarifa};
        }
        f = *valor;
        // Type 76 discards the formula's value, though the formula must still evaluate. G 1 and a
        // share factor of 0.80 give 2.40, compared below with a fifth of the minimum.
        if (datos.tipoIntervencion.trimmed() == "76") {
            f = 3 * g * p;
            m *= 0.2_d;
        }
    }
    // The comparison needs the minimum before its factors, so m is scaled only afterwards.
    f = (std::max(f, m) * oficial * r * z).rounded(2);
    m = (m * oficial * r * z).rounded(2);

    // Only the premium is cleared; this member's minimum still counts in the total.
    if (intervencion > 30 && intervencion < 34 &&
        dialogos.preguntar("¿El mutualista " + miembro.nombre +
                               " tiene tambien el encargo de la dirección facultativa?",
                           "Control de calidad", Icono::Aviso, Respuesta::No))
        f = 0;

    if (esEuro(datos.moneda)) {
        f = aEuros(f);
        m = aEuros(m);
    }
    return Parcial{f, m};
}

} // namespace

// Before 2009 the factor is proportional, so a share of 40 gives 0.40. From 2009 it goes by steps
// whose upper bounds are inclusive: 25 gives 0.40, 40 gives 0.80, and anything above 90 gives 1.
Decimal factorParticipacion(Decimal participacion, int anio)
{
    if (anio < 2009)
        return participacion / 100;
    Decimal reduccion = 0;
    if (participacion <= 25)
        reduccion = 0.60_d;
    else if (participacion <= 34)
        reduccion = 0.45_d;
    else if (participacion <= 50)
        reduccion = 0.20_d;
    else if (participacion <= 75)
        reduccion = 0.15_d;
    else if (participacion <= 90)
        reduccion = 0.05_d;
    return 1 - reduccion;
}

CalculoPrima calcularPrima(const DatosPrima& datos, const Ajustes& ajustes, Dialogos& dialogos)
{
    if (isBlank(datos.tarifa.tarifa) || datos.tarifa.tarifa.trimmed() == "*") {
        dialogos.informar("Se desconoce la TARIFA", "ERROR: Datos incompletos", Icono::Pregunta);
        return {.parada = ParadaPrima::Tarifa};
    }
    if (isBlank(datos.tipoIntervencion)) {
        dialogos.error("Se desconoce Tipo de Intervención profesional", "ERROR: Datos incompletos");
        return {};
    }
    const int intervencion = static_cast<int>(leadingNumber(datos.tipoIntervencion));
    const auto codigos = completarCodigos(datos, intervencion, dialogos);
    if (!codigos)
        return {};

    // An elegido out of range leaves this list empty, and the answer is then amounts of 0 rather
    // than a stop.
    std::vector<const Mutualista*> calculados;
    if (datos.todos)
        for (const Mutualista& miembro : datos.miembros)
            calculados.push_back(&miembro);
    else if (datos.elegido >= 0 && datos.elegido < static_cast<int>(datos.miembros.size()))
        calculados.push_back(&datos.miembros[datos.elegido]);

    ImportesPrima total{.tipoObra = codigos->obra, .destino = codigos->destino};
    for (const Mutualista* miembro : calculados) {
        const Parcial parcial = calcularMiembro(datos, *miembro, *codigos, ajustes, dialogos);
        if (parcial.parada)
            return {.parada = *parcial.parada};
        // What earlier members added is dropped. The caller gets zero amounts with the completed
        // codes, which still count as a result.
        if (parcial.incorrecta)
            return {ImportesPrima{.tipoObra = codigos->obra, .destino = codigos->destino}};
        total.prima += parcial.prima;
        total.minimo += parcial.minimo;
    }
    // The members' premiums are worked to the cent; what is shown, and handed back, is in the currency's own
    // units, so that a premium in pesetas holds no fraction of a peseta.
    total.prima = total.prima.rounded(datos.decimales);
    total.minimo = total.minimo.rounded(datos.decimales);
    return {total};
}

} // namespace tavorix::honorarios
