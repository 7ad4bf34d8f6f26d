/*
 * Works out a quota from a tariff's formula, and finds which tariff table covers a pair of
 * intervention and work types. The calculation gathers coefficients from the tariff's tables,
 * evaluates the formula, and brings the result and the minimum to the currency shown before
 * comparing them; the fee percentage and the member's share come last. Some inputs go to pesetas
 * on the way, and one flag remembers that the result must come back to euros. Incomplete data or a
 * formula that cannot be evaluated is reported and gives no result.
 */
#include "prgs/honorarios/por_codigos.h"

#include "platform/values/text.h"
#include "prgs/tarifas/busquedas.h"
#include "prgs/tarifas/evaluacion.h"
#include "prgs/tarifas/moneda.h"

#include <algorithm>

namespace tavorix::honorarios {

using namespace tarifas;

std::optional<ImportesCodigos> calcularPorCodigos(const DatosCodigos& datos, const Ajustes& ajustes,
                                                  Dialogos& dialogos)
{
    const TarifaCodigos& t = datos.tarifa;
    if (isBlank(datos.tipoIntervencion)) {
        dialogos.error("Se desconoce Tipo de Intervención profesional", "ERROR: Datos incompletos");
        return std::nullopt;
    }
    const int intervencion = static_cast<int>(leadingNumber(datos.tipoIntervencion));
    ImportesCodigos hecho{.tipoObra = datos.tipoObra, .destino = datos.destino};
    // In these cases the work type is replaced by "0" whatever the caller gave, and the replaced
    // value is also what the result carries back.
    if (isBlank(hecho.tipoObra) || datos.demarcacion == 6 || (datos.demarcacion == 9 && intervencion > 30))
        hecho.tipoObra = "0";
    if (isBlank(hecho.destino))
        hecho.destino = "0";
    const int obra = static_cast<int>(leadingNumber(hecho.tipoObra));

    if (isBlank(t.tarifa)) {
        dialogos.nota("TARIFA desconocida", std::chrono::seconds(2));
        return std::nullopt;
    }

    const QString monedaTarifa = t.moneda.trimmed().toUpper();
    const QString monedaMostrada = datos.moneda.trimmed().toUpper();
    // A tariff that does not use the work type looks for its row under 0. Only a tariff that does
    // use it needs the row; for the rest a missing row leaves both the coefficient and the minimum
    // at 0.
    const auto filaK = buscarTipo(datos.tablaK, intervencion, t.tabla_ck ? obra : 0);
    if (!filaK && t.tabla_ck) {
        dialogos.error("TARIFA incorrecta", "Error de datos");
        return std::nullopt;
    }
    const Decimal a = filaK ? filaK->coeficiente : Decimal(0);
    Decimal minimo = filaK ? (t.minimo ? filaK->minimo : t.tminimo) : Decimal(0);

    Decimal c = t.c_dato ? datos.dato : Decimal(0);
    Decimal pem = datos.presupuesto;
    bool devolver = false; // amounts were taken to pesetas and the result goes back to euros
    if (monedaMostrada == "EURO") {
        if (t.valor_euro == PresupuestoImporte || t.valor_euro == AmbosImportes) {
            pem = convertirCuatroDecimales(pem, "PTA");
            devolver = true;
        }
        if (t.valor_euro == DatoImporte || t.valor_euro == AmbosImportes) {
            c = convertirCuatroDecimales(c, "PTA");
            devolver = true;
        }
    }

    Decimal b = 0;
    Decimal kb = 0;
    if (t.d_pem) {
        b = buscarRango(datos.tablaC,
                        pem / factor(t.tabla_fa, {ajustes._fa, ajustes._ca, ajustes._ci, 1}, true));
        kb = datos.valorTramo;
    }
    // Runs after the budget lookup and replaces its result when a tariff asks for both.
    if (t.tabla_cc && !t.tabla_euro) {
        b = buscarRango(datos.tablaC, datos.valorTramo);
        kb = datos.valorTramo;
    } else if (t.tabla_cc && t.c_dato && !t.d_pem && t.valor_euro <= 1) {
        b = buscarRango(datos.tablaC, c);
        devolver = devolver || monedaTarifa == "EURO";
    }

    // The table values go to pesetas according to the tariff's currency, not the one shown; the
    // flag set here has effect only when euros are shown.
    Decimal e1 = t.e_tabla_1 ? datos.valorE1 : Decimal(0);
    if (t.tab_e1euro && monedaTarifa == "EURO") {
        e1 = convertirCuatroDecimales(e1, "PTA");
        devolver = true;
    }
    Decimal e2 = t.e_tabla_2 ? datos.valorE2 : Decimal(0);
    if (t.tab_e2euro && monedaTarifa == "EURO") {
        e2 = convertirCuatroDecimales(e2, "PTA");
        devolver = true;
    }

    Decimal oficial = 1;
    switch (datos.oficial) {
    case Pago10: oficial = ajustes._ccof * 0.1_d; break;
    case Pago100: oficial = ajustes._ccof; break;
    case PrimaCero: oficial = 0; break;
    default: break;
    }
    const Decimal p = datos.participacion / 100;
    const Decimal cc = datos.cobroColegio ? ajustes._cc : ajustes._cc2;

    // The minimum is rounded in the tariff's own currency, to cents for euros and to whole units
    // otherwise, before any conversion.
    minimo *= factor(t.fa_ca, {ajustes._fa, ajustes._ca, ajustes._ci, cc}, false);
    minimo = minimo.rounded(monedaTarifa == "EURO" ? 2 : 0);

    const auto valor = evaluarFormula(t.formula, Familia::Codigos,
                                      {{"A", a},
                                       {"B", b},
                                       {"C", c},
                                       {"PEM", pem},
                                       {"E1", e1},
                                       {"E2", e2},
                                       {"CC", cc},
                                       {"FA", ajustes._fa},
                                       {"CA", ajustes._ca},
                                       {"CI", ajustes._ci},
                                       {"KB", kb}});
    if (!valor) {
        dialogos.error("La fórmula de la Prima no es correcta", "Error en Macro de fórmula");
        return std::nullopt;
    }
    Decimal q = *valor;

    // A peseta tariff's minimum is brought to euros whether or not any input went to pesetas.
    if (monedaMostrada == "EURO") {
        // The formula's result is converted only if some input was; otherwise it is already taken
        // as euros.
        if (devolver)
            q = convertirCuatroDecimales(q, "EURO");
        if (monedaTarifa != "EURO")
            minimo = convertirCuatroDecimales(minimo, "EURO");
    } else if (monedaTarifa != monedaMostrada) {
        minimo = convertirCuatroDecimales(minimo, monedaMostrada);
    }

    // Here the floor is applied after the official factor, in the other branch before it. With a
    // result of 80, a minimum of 100 and a factor of 0.1, the other branch gives 10.00; this one,
    // with a coefficient of 1, compares 8 with 15 and gives 15.00.
    if (datos.demarcacion == 6 && datos.oficial == Pago10) {
        hecho.cuota = std::max(q * oficial, 15 * cc).rounded(2);
        minimo = 15 * cc;
    } else {
        hecho.cuota = (std::max(q, minimo) * oficial).rounded(2);
    }
    // Must be taken before the percentage and the share change the quota, because it applies the
    // share itself: 120 with a coefficient of 1.2 and a share of 0.5 gives 50.00. A zero
    // coefficient divides as 1.
    hecho.honorariosTeoricos = (hecho.cuota / (cc.isZero() ? Decimal(1) : cc) * p).rounded(2);
    // A percentage of 0 leaves the amounts whole. Otherwise a quota of 120 at 50 percent becomes
    // 60, and a share of 0.5 then leaves 30.
    if (ajustes._porc_hon > 0) {
        hecho.cuota *= ajustes._porc_hon / 100;
        minimo *= ajustes._porc_hon / 100;
    }
    hecho.cuota *= p;
    hecho.minimo = minimo * p;

    if (datos.demarcacion == 9 && QString("C|D|E|F|F1|F2|G").contains(t.tarifa.trimmed()) &&
        datos.presupuesto <= 300'000) {
        const Respuesta respuesta = dialogos.mostrar(
            {"Los colegiados ejercientes del COAAT de Tolvara están exentos del "
             "pago del C.I.P. y gasto de visado\n\n"
             "Acepte si es colegiado ejerciente",
             "CIP incluida en cuota Colegial", Icono::Aviso, Botones::AceptarCancelar, Respuesta::Cancelar});
        // Only the quota is cleared; the minimum and the theoretical fees go back as worked out.
        // Cancel is the default answer.
        if (respuesta == Respuesta::Aceptar)
            hecho.cuota = 0;
    }
    return hecho;
}

QString tarifaDeLosCodigos(const std::vector<std::pair<QString, CoeficienteTipo>>& filas,
                           const QString& tipoIntervencion, const QString& tipoObra, int demarcacion)
{
    const int intervencion = static_cast<int>(leadingNumber(tipoIntervencion));
    int obra = static_cast<int>(leadingNumber(tipoObra));
    if (demarcacion == 6 || (demarcacion == 9 && (intervencion < 10 || intervencion > 30)))
        obra = 0;
    // Sorting a copy leaves the caller's rows alone and makes the answer independent of their
    // order: when several tables hold the pair, the lowest table name wins. No match gives an
    // empty text.
    auto ordenadas = filas;
    std::ranges::stable_sort(ordenadas, [](const auto& x, const auto& y) {
        return std::tuple(x.first, x.second.tipo_i, x.second.tipo_o) <
               std::tuple(y.first, y.second.tipo_i, y.second.tipo_o);
    });
    for (const auto& [tabla, fila] : ordenadas)
        if (fila.tipo_i == intervencion && fila.tipo_o == obra)
            return tabla;
    return {};
}

} // namespace tavorix::honorarios
