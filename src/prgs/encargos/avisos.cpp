/*
 * Runs the statistical rules over the data of a commission and then puts the outcome to the user.
 * The first step only builds a list, with no dialog, so the rules can be read apart from the
 * questions. The second walks that list in order and turns the answers into a verdict. Because the
 * list ends at its first error, warnings found before it are shown first, and cancelling one of
 * them ends the walk before the error appears.
 */
#include "prgs/encargos/avisos.h"

#include "platform/values/text.h"

namespace tavorix {
namespace {

// Codes are read as numbers the way the college reads them: a blank code counts 0.
int numero(const QString& codigo)
{
    return static_cast<int>(leadingNumber(codigo));
}

bool vacio(const QString& codigo)
{
    return isBlank(codigo);
}

} // namespace

bool pideConstruccion(const DatosAvisos& d)
{
    // A blank intervention counts 0 and so passes the "up to 5" test. The type of works is
    // compared as trimmed text: " 11 " matches, "011" does not.
    const int it = numero(d.tipoIntervencion);
    return (it == 14 || it <= 5) && d.tipoObra.trimmed() == "11";
}

std::vector<Aviso> avisosEstadisticos(const DatosAvisos& d)
{
    const int it = numero(d.tipoIntervencion);
    const int wt = numero(d.tipoObra);
    const int mu = numero(d.destino);
    const int b = d.edificios;
    const int v = d.viviendas;
    const int s = d.supViviendas + d.supGaraje + d.supOtros;
    const int otros = d.supGaraje + d.supOtros;
    const bool rango = it > 10 && it <= 17; // dwellings and buildings: the intervention types 11 to 17
    const QString obra = d.tipoObra.trimmed();

    std::vector<Aviso> salida;
    bool parar = false;
    // The first argument is true when the fault is present. Once an error is listed, neither
    // helper adds anything more, but the conditions of later rules are still evaluated. Each must
    // therefore guard itself, as the optional and the division by dwellings do below.
    auto error = [&](bool cumple, const QString& texto, int pagina) {
        if (!parar && cumple) {
            salida.push_back({Gravedad::Error, texto, pagina});
            parar = true;
        }
    };
    auto advertencia = [&](bool cumple, const QString& texto, int pagina, FocoAviso foco = FocoAviso::Pagina) {
        if (!parar && cumple)
            salida.push_back({Gravedad::Advertencia, texto, pagina, foco});
    };

    error(vacio(d.municipio),
          "Debe introducir un Municipio perteneciente a la provincia del Objeto del Encargo ", 2);
    error((d.tipoVisado == 2 || d.tipoVisado == 3 || d.tipoVisado == 4) && vacio(d.expedienteAnterior),
          "Se desconoce el Nº de expediente anterior", 5);
    advertencia(d.pem.isZero() && it < 30, "Presupuesto de Ejecución Material = 0", 4);
    error(vacio(d.tipoIntervencion), "Tipo de Intervención Profesional desconocido", 3);
    // Above intervention 17 the type of works and the destination may stay blank; the promoter
    // below is required for all.
    error(vacio(d.tipoObra) && it <= 17, "Tipo de Obra desconocido", 3);
    error(vacio(d.destino) && it <= 17, "Destino Principal de la obra desconocido", 3);
    error(vacio(d.promotor), "Clase de Promotor desconocido", 3);
    if (rango) {
        // Works types outside this list, such as 31, pass here with zero buildings and are caught
        // further down by the "= 0" rule.
        error(b == 0 && (wt <= 13 || wt == 21 || wt == 22 || wt == 23), "Nº de Edificios DESCONOCIDO", 3);
        error(s == 0 && (wt == 11 || wt == 21),
              "Superficies destinadas a viviendas,\na garaje y a otros usos DESCONOCIDO", 3);
        error(s != d.supTotal,
              "La suma de las superficies destinadas a viviendas,\ngaraje y otros usos es incorrecta", 3);
        // With 2 buildings and 6 dwellings, destination 12 is an error because the counts must
        // match, while destination 13 passes because it only asks for at least one dwelling per
        // building.
        for (const int familia : {11, 31}) {
            error(wt == familia && mu <= 12 && b != v, "Nº de Viviendas distinto de nº de Edificios", 3);
            error(wt == familia && mu == 13 && b > v, "Nº de Viviendas menor de nº de Edificios", 3);
        }
        // Types 70 to 79 are exempt because the rule on codes starting with 7 demands the
        // opposite, no buildings at all.
        error(b == 0 && (wt < 70 || wt > 79), "Nº de Edificios = 0", 3);
        error(d.protegidas && *d.protegidas > v, "Nº de viviendas protegidas mayor que nº de viviendas", 3);
        error(v > 0 && d.supViviendas == 0, "Superficie de Viviendas = 0", 3);
        error(obra.startsWith('7') && b != 0, "Nº de Edificios incorrecto", 3);
        error(s == 0 && wt < 30, "Superficie Total = 0", 3);
    }
    // Outside the range block, so it also holds for interventions above 17, where a blank
    // destination counts 0 and fails.
    error((obra.startsWith('9') || obra.startsWith('7')) && mu != 91,
          "Urbanizaciones o Demoliciones corresponde a RESTO DESTINOS (Cod. 91)", 3);
    // The garage counts among the other uses: 80 of dwellings against 30 of garage plus 60 of
    // others is 80 < 90, and warns.
    advertencia(wt == 21 && mu <= 13 && d.supViviendas < otros, "M2 otros usos > M2 viviendas", 3);
    advertencia(wt == 21 && mu == 13 && b > v, "Nº viviendas < Nº edificios", 3);
    advertencia(wt == 21 && mu > 13 && d.supViviendas > otros, "M2 otros usos < M2 viviendas", 3);
    advertencia(wt == 31 && mu <= 13 && d.supViviendas < otros, "M2 otros usos > M2 viviendas", 3);
    advertencia((wt == 31 || wt == 11) && mu > 13 && d.supViviendas > otros, "M2 otros usos < M2 viviendas", 3);
    // Without dwellings there is no surface per dwelling to judge.
    advertencia(rango && v > 0 && Decimal(d.supViviendas) / Decimal(v) > Decimal(1000),
                "Superficie por vivienda fuera de límites", 3);
    if (pideConstruccion(d)) {
        advertencia(vacio(d.tipoConstruccion), "Debe especificar el tipo de construcción", 3,
                    FocoAviso::TipoConstruccion);
        advertencia(d.duracion == 0, "Debe especificar la duración de la obra", 3, FocoAviso::Duracion);
    }
    // Skipped when the total is 0.
    advertencia(d.supTotal > 0 && d.supSobreRasante + d.supBajoRasante != d.supTotal && wt <= 13,
                "La suma de las superficies sobre rasante y bajo rasante no coincide con la superificie total",
                3, FocoAviso::SobreRasante);
    return salida;
}

VeredictoAvisos avisos(const DatosAvisos& datos, Dialogos& dialogos)
{
    for (const Aviso& aviso : avisosEstadisticos(datos)) {
        if (aviso.gravedad == Gravedad::Error) {
            dialogos.error(aviso.texto, "Error de Datos");
            return {aviso.pagina, aviso.foco, false, aviso.texto};
        }
        const Respuesta respuesta =
            dialogos.mostrar({aviso.texto, "Advertencia", Icono::Aviso, Botones::AceptarCancelar});
        // Any other answer goes on to the next rule. The surface rule is the last one, after those
        // on construction, so cancelling it can still ask for the construction fields to be
        // emptied; cancelling an earlier warning leaves them alone.
        if (respuesta == Respuesta::Cancelar)
            return {aviso.pagina, aviso.foco, aviso.foco == FocoAviso::SobreRasante && !pideConstruccion(datos),
                    aviso.texto};
    }
    return {0, FocoAviso::Pagina, !pideConstruccion(datos)};
}

} // namespace tavorix
