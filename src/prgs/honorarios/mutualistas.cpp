/*
 * Builds the list of members for the premium calculator from the personnel table. The rows come
 * either one by one from a commission's shares or from a single query over the table, and both
 * ways pass through the same conversion from record to member. An empty outcome is reported once
 * at the end, with a text that depends on the mode.
 */
#include "prgs/honorarios/mutualistas.h"

#include "prgs/database/tablas/directorio.h"

namespace tavorix::honorarios {
namespace {

Mutualista deRegistro(const Record& fila, Decimal participacion)
{
    const auto& p = personal;
    // The outer trim removes the space that a blank first name or second surname leaves at the
    // ends.
    return {.nombre =
                QStringList{fila[p.nombre].trimmed(), fila[p.apellido1].trimmed(), fila[p.apellido2].trimmed()}
                    .join(' ')
                    .trimmed(),
            .codigo = fila[p.codigo],
            .participacion = participacion,
            .mutualista = fila[p.num_mut] > 0,
            .garantia = fila[p.garantia],
            .garantiaEuros = fila[p.garantia_e],
            .coeficiente = fila[p.coef_malus],
            .anioGarantia = fila[p.garantia_a],
            .plus = fila[p.polizaplus]};
}

} // namespace

std::vector<Mutualista> mutualistas(Entorno& app, const std::vector<Participacion>& participaciones,
                                    bool modoCuota)
{
    std::vector<Mutualista> hechos;
    if (!participaciones.empty()) {
        // Each share is looked up on its own, so a code listed twice gives two entries, each with
        // its own percentage. The quota mode does not filter this branch.
        for (const Participacion& participacion : participaciones) {
            if (const auto fila = app.db.find(personal.codigo, participacion.codigo))
                hechos.push_back(deRegistro(*fila, participacion.porcentaje));
            else
                app.dialogos.informar(
                    "Código de Arquitecto Técnico " + participacion.codigo +
                        " no encontrado.\nVerifique si dícho código ha sido dado de baja en la "
                        "tabla de Arquitectos Técnicos",
                    "Error: Fallo de búsqueda en tabla", Icono::Pregunta);
        }
    } else {
        const Filter orden = Filter().orderBy(personal.codigo);
        for (const Record& fila :
             app.db.select(personal, modoCuota ? orden.also(personal.principal, true) : orden))
            hechos.push_back(deRegistro(fila, 100));
    }
    // Both branches arrive here: a list whose codes are all unknown gives one message for each
    // code and then this error.
    if (hechos.empty()) {
        if (modoCuota)
            app.dialogos.error("No hay Arquitectos Técnicos para calcular la Cuota de Intervención Profesional",
                               "Cálculo C.I.P.");
        else
            app.dialogos.error("No hay Arquitectos Técnicos para calcular primas complementarias de MUSAAT",
                               "Cálculo Prima Complementaria");
    }
    return hechos;
}

} // namespace tavorix::honorarios
