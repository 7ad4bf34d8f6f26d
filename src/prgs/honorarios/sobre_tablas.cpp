/*
 * Computes either the fees or the intervention quota from a bracket tariff, through one shared
 * routine with two thin entry points. calcular gets its operands from operandos, evaluates the
 * tariff's formula, derives the minimum, and takes the larger of the two before the remaining
 * factors. Fees and quota differ in formula family, constants and closing steps. Currency
 * conversion is spread over operandos and calcular, so a change in one has to be checked against
 * the other.
 */
#include "prgs/honorarios/sobre_tablas.h"

#include "platform/values/text.h"

#include "prgs/tarifas/busquedas.h"
#include "prgs/tarifas/evaluacion.h"
#include "prgs/tarifas/moneda.h"

#include <algorithm>

namespace tavorix::honorarios {
namespace {

using namespace tarifas;

enum class Calculo { Honorarios, Cuota };

struct Operandos {
    Valores valores;
    bool fijo = false; ///< the formula holds an amount of its own, besides its operands
};

// True means stop: the tariff needs both its code and its name.
bool sinTarifa(const DatosTablas& datos, Dialogos& dialogos)
{
    if (!isBlank(datos.tarifa.tarifa) && !isBlank(datos.tarifa.denominacion))
        return false;
    dialogos.nota("TARIFA desconocida", std::chrono::seconds(2));
    return true;
}

/// The operands A to E and the constants, converted as the tariff's flags say.
Operandos operandos(const DatosTablas& datos, Calculo calculo, Decimal cc, const Ajustes& ajustes)
{
    const TarifaTablas& t = datos.tarifa;
    const QString monedaTarifa = t.moneda.trimmed().toUpper();
    const QString monedaMostrada = datos.moneda.trimmed().toUpper();
    const Familia familia = calculo == Calculo::Cuota ? Familia::Cuota : Familia::Honorarios;

    Operandos o;
    o.valores = {{"FA", ajustes._fa}, {"CA", ajustes._ca}, {"CI", ajustes._ci}, {"CC", cc}};
    // This first run has only the constants, before A to E exist, so a result above 0 shows that
    // the formula adds an amount of its own. The flag steers the conversions here and in calcular.
    const auto sinOperandos = evaluarFormula(t.formula, familia, o.valores);
    o.fijo = sinOperandos && *sinOperandos > 0;

    Decimal c = t.c_dato ? datos.dato : Decimal(0);
    const Decimal d = t.d_pem ? datos.presupuesto : Decimal(0);
    Decimal a = 0;
    Decimal ka = 0;
    Decimal kpem = 0;
    if (t.a_tabla1 && usaOperando(t.formula, familia, "A")) {
        // Bounds that are plain numbers are searched with the typed value, which the formula also
        // receives as KA.
        if (!t.tabla_euro) {
            a = buscarTramo(datos.tabla1, datos.valorTabla1);
            ka = datos.valorTabla1;
        } else {
            const Decimal divisor = factor(t.tabla_fa, {ajustes._fa, ajustes._ca, ajustes._ci, 1}, true);
            Decimal buscado = 0;
            // The datum is the search key only when the budget is not. The key is taken before c
            // is converted, because it gets its own conversion further down from the currency
            // shown.
            if (t.c_dato && !t.d_pem) {
                buscado = c / divisor;
                if (o.fijo && monedaTarifa != monedaMostrada)
                    c = convertir(c, monedaTarifa);
            }
            if (t.d_pem) {
                buscado = datos.presupuesto / divisor;
                // KPEM keeps the divided budget in the currency shown; only the search key goes on
                // to pesetas.
                if (calculo == Calculo::Cuota)
                    kpem = buscado;
            }
            if (monedaMostrada == "EURO")
                buscado = aPesetas(buscado);
            a = buscarTramo(datos.tabla1, buscado);
        }
    }
    // The flag and the tariff's currency must both say euro before a list value is turned into
    // pesetas; the same holds for E.
    Decimal b = t.b_tabla2 ? datos.valorTabla2 : Decimal(0);
    if (t.tab_b_euro && monedaTarifa == "EURO")
        b = aPesetas(b);
    Decimal e = t.e_tabla3 ? datos.valorTabla3 : Decimal(0);
    if (t.tab_e_euro && monedaTarifa == "EURO")
        e = aPesetas(e);

    o.valores.insert({{"A", a}, {"B", b}, {"C", c}, {"D", d}, {"E", e}, {"KA", ka}, {"KPEM", kpem}});
    return o;
}

std::optional<Importes> calcular(const DatosTablas& datos, Calculo calculo, int colegio, bool modoCuota,
                                 const Ajustes& ajustes, Dialogos& dialogos)
{
    if (sinTarifa(datos, dialogos))
        return std::nullopt;

    const TarifaTablas& t = datos.tarifa;
    const bool cuota = calculo == Calculo::Cuota;
    const QString monedaTarifa = t.moneda.trimmed().toUpper();
    const QString monedaMostrada = datos.moneda.trimmed().toUpper();
    const bool otraMoneda = monedaTarifa != monedaMostrada;
    const Decimal p = datos.participacion / 100;
    const Decimal r = datos.reforma ? ajustes._k_reforma : Decimal(1);
    const Decimal cc = cuota && !datos.cobroColegio ? ajustes._cc2 : ajustes._cc;
    Decimal oficial = 1;
    // In the quota, a _ccof other than 1 takes precedence. At 1, _k_obra_of applies as it does for
    // the fees.
    if (datos.oficial)
        oficial = cuota && ajustes._ccof != 1 ? ajustes._ccof : ajustes._k_obra_of;
    // With _porc_hon at 30, quota mode multiplies both the amount and the minimum by 0.3.
    const Decimal parteCuota = modoCuota ? ajustes._porc_hon / 100 : Decimal(1);

    const Operandos o = operandos(datos, calculo, cc, ajustes);
    const Familia familia = cuota ? Familia::Cuota : Familia::Honorarios;
    const auto valor = evaluarFormula(t.formula, familia, o.valores);
    if (!valor) {
        if (cuota)
            dialogos.error("La fórmula de la Cuota de Intervención Profesional no es correcta",
                           "Error en Macro de fórmula (CIP)");
        else
            dialogos.error("La fórmula de Honorarios no es correcta", "Error en Macro de fórmula");
        return std::nullopt;
    }
    Decimal importe = *valor * parteCuota;
    // When valor_euro is above 1, the result is converted only if the formula holds an amount of
    // its own.
    if (otraMoneda && (t.valor_euro <= 1 || o.fijo))
        importe = convertir(importe, monedaMostrada);

    Decimal minimo = (datos.reforma ? t.minimo_reforma : t.minimo) * p;
    if (cuota)
        minimo *= cc;
    minimo *= factor(t.fa_ca, {ajustes._fa, ajustes._ca, ajustes._ci, 1}, false);
    // Rounding is done in the tariff's own currency, to cents for euros and to whole units
    // otherwise, so it has to come before the conversion.
    minimo = minimo.rounded(monedaTarifa == "EURO" ? 2 : 0);
    minimo *= parteCuota;
    if (datos.reforma)
        minimo *= ajustes._k_reforma;
    if (otraMoneda)
        minimo = convertir(minimo, monedaMostrada);

    importe = std::max(importe, minimo) * r * oficial * p;
    if (cuota)
        importe = importe.rounded(2);
    // The discount follows the comparison with the minimum and can take the amount below it: 100
    // less 20% is 80.
    if (datos.bonificacion)
        importe *= 1 - datos.porcBonificacion / 100;

    Importes hecho{importe, minimo};
    // The fees end here; the college rules below concern the quota alone.
    if (!cuota)
        return hecho;

    hecho.ocultarMinimo = colegio == 6 && minimo.isZero();
    // The fifth and sixth characters give the number: TIP-12 yields 12 and skips the question,
    // while TIP-18 brings it up. Text that is no number yields 0, which brings it up too.
    const QString codigo = t.tarifa.trimmed();
    const int numero = codigo.mid(4, 2).toInt();
    if (ajustes._ncolegio == 9 && codigo.size() == 6 && codigo.startsWith("TIP-") &&
        (numero < 11 || numero > 17)) {
        // Only Aceptar clears the amount, and the minimum is left as it was.
        const Respuesta respuesta =
            dialogos.mostrar({"Los colegiados ejercientes del COAAT de Tolvara están exentos de la "
                              "cuota de visado o control documental por intervención profesional.\n\n"
                              "Acepte si es colegiado ejerciente",
                              "Coste de visado incluido en cuota Colegial", Icono::Aviso,
                              Botones::AceptarCancelar, Respuesta::Cancelar});
        if (respuesta == Respuesta::Aceptar)
            hecho.importe = 0;
    }
    return hecho;
}

} // namespace

std::optional<Importes> calcularHonorarios(const DatosTablas& datos, bool modoCuota, const Ajustes& ajustes,
                                           Dialogos& dialogos)
{
    // The college is passed as 0 because the fees return before it is read.
    return calcular(datos, Calculo::Honorarios, 0, modoCuota, ajustes, dialogos);
}

std::optional<Importes> calcularCuota(const DatosTablas& datos, int colegio, const Ajustes& ajustes,
                                      Dialogos& dialogos)
{
    // modoCuota goes as false, so _porc_hon does not reduce the quota.
    return calcular(datos, Calculo::Cuota, colegio, false, ajustes, dialogos);
}

} // namespace tavorix::honorarios
