/*
 * Adds up the partners in one pass, then tests the totals in a fixed order, so that the first
 * broken rule alone is reported.
 */
#include "prgs/directory/sociedad.h"

namespace tavorix {

Incumplimiento comprobarSocios(const std::vector<Participacion>& socios, Decimal minimo)
{
    Decimal suma = 0;
    Decimal colegiados = 0;
    int representantes = 0;
    for (const Participacion& s : socios) {
        // Rounding comes before adding: three shares of 33.333 make 99.999 and fail, so one
        // partner needs 33.334.
        const Decimal porcentaje = s.porcentaje.rounded(3);
        suma = suma + porcentaje;
        if (s.apa)
            colegiados = colegiados + porcentaje;
        representantes += s.representa ? 1 : 0;
    }
    if (suma != Decimal(100))
        return Incumplimiento::SumaDistintaDeCien;
    if (colegiados < minimo)
        return Incumplimiento::MinimoDeColegiados;
    if (representantes == 0)
        return Incumplimiento::SinRepresentante;
    if (representantes > 1)
        return Incumplimiento::VariosRepresentantes;
    return Incumplimiento::Ninguno;
}

// With several representatives the first is given; comprobarSocios is what reports that case.
QString representante(const std::vector<Participacion>& socios)
{
    for (const Participacion& s : socios)
        if (s.representa)
            return s.codigo;
    return {};
}

} // namespace tavorix
