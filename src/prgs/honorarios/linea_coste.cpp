/*
 * Decides which tariffs the cost line editor lists for a kind of line, and which of them starts
 * selected. The kind travels as a letter in the stored rows and as an enum here. Together with the
 * settings and the college it filters the tariff masters, and the preselection is then an index
 * into the filtered list, not into a master.
 */
#include "prgs/honorarios/linea_coste.h"

#include "platform/values/text.h"

#include <algorithm>

namespace tavorix::honorarios {

QString letraCoste(ClaseCoste clase)
{
    switch (clase) {
    case ClaseCoste::Tramitacion: return "T";
    case ClaseCoste::Otros: return "G";
    default: return "C";
    }
}

ClaseCoste claseCoste(const QString& letras)
{
    // Only the first character counts, and its case matters: "T2" is processing, while "t" or an
    // empty text falls through to the quota.
    if (letras.startsWith('T'))
        return ClaseCoste::Tramitacion;
    if (letras.startsWith('G'))
        return ClaseCoste::Otros;
    return ClaseCoste::Cuota;
}

QString versionDeLinea(ClaseCoste clase, const Ajustes& ajustes)
{
    // The version of a quota line comes from the settings, with "N" standing in for a blank one;
    // the other two kinds carry their own letter as version.
    if (clase == ClaseCoste::Cuota)
        return isBlank(ajustes._ciptabla) ? "N" : ajustes._ciptabla.trimmed();
    return letraCoste(clase);
}

std::vector<TarifaListada> tarifasDeLinea(ClaseCoste clase, int colegio, const Ajustes& ajustes,
                                          const Maestros& maestros)
{
    const QString version = versionDeLinea(clase, ajustes);
    std::vector<TarifaListada> listadas;
    // Appends the matching rows without reordering them, so the list keeps the order of the
    // master.
    const auto tomar = [&](const std::vector<TarifaListada>& maestro, auto&& condicion) {
        std::ranges::copy_if(maestro, std::back_inserter(listadas), condicion);
    };
    switch (clase) {
    case ClaseCoste::Cuota:
        // For the quota, the setting picks the master as well as the filter. The version is
        // compared only in cases 1 and 2, and a value outside 1 to 4 lists nothing.
        switch (ajustes._cip) {
        case 1:
            tomar(maestros.cuota,
                  [&](const TarifaListada& t) { return t.tipo == "1" && t.version == version; });
            break;
        case 2: tomar(maestros.honorarios, [&](const TarifaListada& t) { return t.version == version; }); break;
        case 3: listadas = maestros.prima; break;
        case 4:
            tomar(maestros.codigos,
                  [&](const TarifaListada& t) { return t.version == "C" && t.colegio == colegio; });
            break;
        default: break;
        }
        break;
    case ClaseCoste::Tramitacion:
        tomar(maestros.cuota, [&](const TarifaListada& t) {
            return t.tipo == "2" && t.version == "T" && t.colegio == colegio;
        });
        break;
    case ClaseCoste::Otros:
        tomar(maestros.cuota, [&](const TarifaListada& t) {
            return t.tipo == "3" && t.version == "G" && t.colegio == colegio;
        });
        break;
    }
    return listadas;
}

QString sinTarifas(ClaseCoste clase, const QString& provincia)
{
    const QString colegio = " El COAAT de " + provincia;
    switch (clase) {
    case ClaseCoste::Tramitacion: return colegio + " no factura costes de tramitación colegial";
    case ClaseCoste::Otros: return colegio + " no factura gastos por tramitación de expedientes";
    default: return colegio + " no factura por C.I.P.";
    }
}

int preseleccion(const std::vector<TarifaListada>& tarifas, const QString& tarifa)
{
    // Codes are compared whole: " f1 " finds "F1", but "F" does not. An empty list also gives 0,
    // so the caller must check that there is a row before using the index.
    const auto encontrada = std::ranges::find_if(tarifas, [&](const TarifaListada& t) {
        return t.tarifa.trimmed().compare(tarifa.trimmed(), Qt::CaseInsensitive) == 0;
    });
    return encontrada == tarifas.end() ? 0 : static_cast<int>(encontrada - tarifas.begin());
}

} // namespace tavorix::honorarios
