/*
 * Translates between a commission's row and the values that the rules and calculators work on.
 * Readers copy columns into plain structures, the rules compute on those without touching the row,
 * and writers put the answers back through Record::set. The calculator calls share one base taken
 * from the row, and each builder then adds its own quantity, tariff and version. No state is kept
 * here between calls, so a writer changes just the record it is given, and a value with no column
 * in the row has to be passed in by the caller.
 */
#include "prgs/encargos/registro.h"

#include "platform/values/text.h"
#include "prgs/database/tablas/encargos.h"

namespace tavorix {

DatosAvisos datosAvisos(const Record& e)
{
    DatosAvisos d;
    d.municipio = e[encargos.e_muni];
    d.tipoVisado = e[encargos.tipo_visad];
    d.expedienteAnterior = e[encargos.exp_anter];
    d.pem = e[encargos.pem];
    d.tipoIntervencion = e[encargos.t_interv];
    d.tipoObra = e[encargos.tipo_obra];
    d.destino = e[encargos.destino];
    d.promotor = e[encargos.promotor];
    d.edificios = e[encargos.num_edif];
    d.viviendas = e[encargos.num_vivie];
    // The column is looked up before it is read because the row may have been fetched without it;
    // protegidas then keeps the default of DatosAvisos.
    if (e.columns().find(encargos.num_vpo) >= 0)
        d.protegidas = e[encargos.num_vpo];
    d.supViviendas = e[encargos.s_vivien];
    d.supGaraje = e[encargos.s_garaje];
    d.supOtros = e[encargos.s_otros_u];
    d.supTotal = e[encargos.sup_total];
    d.supSobreRasante = e[encargos.su_s_rasan];
    d.supBajoRasante = e[encargos.su_b_rasan];
    d.tipoConstruccion = e[encargos.tipo_const];
    d.duracion = e[encargos.durac_obra];
    return d;
}

void vaciarConstruccion(Record& e)
{
    e.set(encargos.tipo_const, "");
    e.set(encargos.durac_obra, 0);
}

// The values are matched by position, so their order has to follow the fields of ImportesEncargo.
// Two amounts swapped here would still compile, and convertirEncargo would write them back into
// each other's columns.
ImportesEncargo importesDeEncargo(const Record& e)
{
    return {e[encargos.honorarios], e[encargos.primer_pag], e[encargos.pem],      e[encargos.desplazam],
            e[encargos.cuota_i_p],  e[encargos.cuota_vis],  e[encargos.cuota_src]};
}

// The seven amounts are converted together from the old exchange rate to the new one. Calling it
// again with the same rates would convert amounts that are already converted.
void convertirEncargo(Record& e, const QString& monedaNueva, Decimal cambioAntes, Decimal cambioNuevo,
                      int decimales)
{
    e.set(encargos.moneda, monedaNueva);
    const ImportesEncargo i = convertirImportes(importesDeEncargo(e), cambioAntes, cambioNuevo, decimales);
    e.set(encargos.honorarios, i.honorarios);
    e.set(encargos.primer_pag, i.primer_pag);
    e.set(encargos.pem, i.pem);
    e.set(encargos.desplazam, i.desplazam);
    e.set(encargos.cuota_i_p, i.cuota_i_p);
    e.set(encargos.cuota_vis, i.cuota_vis);
    e.set(encargos.cuota_src, i.cuota_src);
    // The budget in thousands is derived again from the converted pem rather than converted
    // itself. It reads the currency back from the row, so the new currency has to be stored before
    // this line.
    e.set(encargos.material, presupuestoEnMiles(i.pem, e[encargos.moneda]));
}

// A ticked urgent box counts only while the card shows it, so a tick left in the row under a
// hidden box adds no surcharge. The rights already taken off the quota come from the caller, not
// from the row.
EncargoVisado encargoVisado(const Record& e, bool urgenteVisible, Decimal derechosRestados)
{
    return {.colegio = e[encargos.colegio],
            .soloRegistro = e[encargos.sregistro],
            .claseVisado = e[encargos.clase_vis],
            .tramitacion = e[encargos.tram_col],
            .tipoIntervencion = e[encargos.t_interv],
            .tipoObra = e[encargos.tipo_obra],
            .moneda = e[encargos.moneda],
            .urgente = urgenteVisible && e[encargos.visado_urg],
            .cuota = e[encargos.cuota_i_p],
            .derechos = e[encargos.cuota_vis],
            .tarifa = e[encargos.tarifa_der],
            .derechosRestados = derechosRestados};
}

// A result with cambia false, such as that of a cancelled calculator, leaves the row as it was.
// The quota is replaced only when the result carries one. derechosRestados and calcularCuota are
// not written here, so the caller has to take them from the result.
void aplicarVisado(Record& e, const ResultadoVisado& r)
{
    if (!r.cambia)
        return;
    e.set(encargos.cuota_vis, r.derechos);
    e.set(encargos.der_visado, r.derVisado);
    e.set(encargos.tarifa_der, r.tarifa);
    if (r.cuota)
        e.set(encargos.cuota_i_p, *r.cuota);
}

namespace {

// Holds what the calculator calls have in common. The kind of calculator, dato, surface, tariff
// and version stay at their defaults until the caller fills them.
honorarios::LlamadaCalculadora llamadaBase(const Record& e)
{
    return {.encargo = e[encargos.codigo],
            .moneda = e[encargos.moneda],
            .presupuesto = e[encargos.pem],
            .oficial = e[encargos.obra_ofici],
            .colegio = e[encargos.colegio],
            .tipoIntervencion = e[encargos.t_interv],
            .tipoObra = e[encargos.tipo_obra],
            .destino = e[encargos.destino]};
}

} // namespace

// Methods 2 to 4 borrow calculators that can serve another purpose, and modoCuota tells them that
// a quota is wanted; method 1 has the quota calculator itself and needs no flag. Another value of
// _cip gives no call.
std::optional<honorarios::LlamadaCalculadora> llamadaCuota(const Ajustes& a)
{
    using L = honorarios::LlamadaCalculadora;
    switch (a._cip) {
    case 1: return L{.calculadora = L::Cuota};
    case 2: return L{.calculadora = L::Honorarios, .modoCuota = true};
    case 3: return L{.calculadora = L::Prima, .modoCuota = true};
    case 4: return L{.calculadora = L::Codigos, .modoCuota = true};
    default: return std::nullopt;
    }
}

std::optional<honorarios::LlamadaCalculadora> llamadaCuota(const Ajustes& a, const Record& e)
{
    using L = honorarios::LlamadaCalculadora;
    const std::optional<L> metodo = llamadaCuota(a);
    if (!metodo)
        return std::nullopt;
    // The call starts from the commission's data, so the two fields that the method decides are
    // copied over one by one; assigning the whole of metodo would wipe the base.
    L llamada = llamadaBase(e);
    llamada.calculadora = metodo->calculadora;
    llamada.modoCuota = metodo->modoCuota;
    llamada.dato = datoCuota(e[encargos.sup_total], e[encargos.volumen], e[encargos.tipo_obra]);
    llamada.superficie = e[encargos.sup_total];
    llamada.tarifa = e[encargos.tarifa_cip];
    llamada.version = e[encargos.vtarifac];
    switch (llamada.calculadora) {
    // The stored tariff and version go in as arguments and are both replaced by the pair that
    // tarifaCuota returns for this college and intervention type.
    case L::Cuota:
        std::tie(llamada.tarifa, llamada.version) =
            tarifaCuota(llamada.colegio, 1, llamada.tarifa, llamada.version, llamada.tipoIntervencion);
        break;
    case L::Prima:
        // The premium calculator takes the total surface for the volume too, and the practice's own member.
        llamada.dato = e[encargos.sup_total];
        break;
    case L::Codigos:
        // A version already stored in the commission is kept; "C" stands in just for a blank one.
        if (isBlank(llamada.version))
            llamada.version = "C";
        break;
    case L::Honorarios: break;
    }
    return llamada;
}

// Opens the same calculator as quota method 2, but modoCuota stays at its default, the quantity
// comes from datoHonorarios, and the tariff and version are those of the fees, not those of the
// quota.
honorarios::LlamadaCalculadora llamadaHonorarios(const Record& e)
{
    honorarios::LlamadaCalculadora llamada = llamadaBase(e);
    llamada.calculadora = honorarios::LlamadaCalculadora::Honorarios;
    llamada.dato = datoHonorarios(e[encargos.sup_total], e[encargos.volumen]);
    llamada.superficie = e[encargos.sup_total];
    llamada.tarifa = e[encargos.tarifa_hon];
    llamada.version = e[encargos.vtarifah];
    return llamada;
}

// The visa rights go through the quota calculator with the tariff given by the caller and the
// fixed version "T". Neither the quota tariff nor the quota version stored in the row is read.
honorarios::LlamadaCalculadora llamadaVisado(const Record& e, const QString& tarifa)
{
    honorarios::LlamadaCalculadora llamada = llamadaBase(e);
    llamada.calculadora = honorarios::LlamadaCalculadora::Cuota;
    llamada.dato = datoCuota(e[encargos.sup_total], e[encargos.volumen], e[encargos.tipo_obra]);
    llamada.superficie = e[encargos.sup_total];
    llamada.tarifa = tarifa;
    llamada.version = "T";
    return llamada;
}

// Rows whose member is still blank are left out, and the rest keep their order and their shares as
// stored. The shares are not scaled again, so they may sum less than 100.
std::vector<honorarios::Participacion> participaciones(const std::vector<Record>& colegiados)
{
    std::vector<honorarios::Participacion> salida;
    for (const Record& r : colegiados)
        if (!isBlank(r[enc_apas.col_id]))
            salida.push_back({r[enc_apas.col_id], r[enc_apas.porc_par]});
    return salida;
}

// Which costs are wanted follows from the two settings _cip and _visados together. The tariff goes
// out empty, the percentage is 100, and both intervention types of the commission are merged into
// one list.
honorarios::ParametrosCostes parametrosCostes(const Ajustes& a, const Record& e)
{
    return {.codigo = e[encargos.codigo],
            .soloRegistro = e[encargos.sregistro],
            .claseVisado = e[encargos.clase_vis],
            .tramitacion = e[encargos.tram_col],
            .urgente = e[encargos.visado_urg],
            .tiposCoste = tiposCoste(a._cip, a._visados),
            .demarcacion = e[encargos.colegio],
            .tarifa = "",
            .moneda = e[encargos.moneda],
            .presupuesto = e[encargos.pem],
            .superficie = e[encargos.sup_total],
            .volumen = e[encargos.volumen],
            .porcentaje = 100,
            .tiposIntervencion = tiposIntervencion(e[encargos.t_interv], e[encargos.t_interv2]),
            .tipoObra = e[encargos.tipo_obra],
            .destino = e[encargos.destino],
            .oficial = e[encargos.obra_ofici]};
}

// Both tarifa_der and vtarifac are overwritten with "#", so no tariff or version from an earlier
// calculation stays beside amounts that did not come from it.
void aplicarCostes(Record& e, const CostesEncargo& c)
{
    e.set(encargos.tarifa_der, "#");
    e.set(encargos.cuota_vis, c.cuota_vis);
    e.set(encargos.der_visado, c.der_visado);
    e.set(encargos.cuota_i_p, c.cuota_i_p);
    e.set(encargos.cip, c.cip);
    e.set(encargos.vtarifac, "#");
}

} // namespace tavorix
