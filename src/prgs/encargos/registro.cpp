#include "prgs/encargos/registro.h"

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

ImportesEncargo importesDeEncargo(const Record& e)
{
    return {e[encargos.honorarios], e[encargos.primer_pag], e[encargos.pem],      e[encargos.desplazam],
            e[encargos.cuota_i_p],  e[encargos.cuota_vis],  e[encargos.cuota_src]};
}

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
    e.set(encargos.material, presupuestoEnMiles(i.pem, e[encargos.moneda]));
}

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

PeticionCostes peticionCostes(const Ajustes& a, const Record& e)
{
    return {.codigo = e[encargos.codigo],
            .colegio = e[encargos.colegio],
            .soloRegistro = e[encargos.sregistro],
            .claseVisado = e[encargos.clase_vis],
            .tramitacion = e[encargos.tram_col],
            .direccionObra = a._vis_do,
            .urgente = e[encargos.visado_urg],
            .tiposCoste = tiposCoste(a._cip, a._visados),
            .tarifa = "",
            .moneda = e[encargos.moneda],
            .pem = e[encargos.pem],
            .superficie = e[encargos.sup_total],
            .volumen = e[encargos.volumen],
            .porcentaje = 100,
            .tiposIntervencion = tiposIntervencion(e[encargos.t_interv], e[encargos.t_interv2]),
            .tipoObra = e[encargos.tipo_obra],
            .destino = e[encargos.destino],
            .obraOficial = e[encargos.obra_ofici]};
}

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
