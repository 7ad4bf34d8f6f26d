/*
 * Reads the tiers of one year, lets trasladarGarantia decide for each member, and stores the
 * cursor once at the end. Until that store the new amounts exist only in the cursor's rows, and
 * the result of the store is what the caller gets.
 */
#include "prgs/tarifas/actualizar_garantias.h"

#include "prgs/database/actualizar.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/tarifas/garantias.h"

namespace tavorix::tarifas {

bool actualizarGarantias(Entorno& app, int anio)
{
    std::vector<Tier> tiers;
    // Tier is filled by position, pesetas before euros. A year without tiers leaves the list
    // empty, and then no guarantee moves.
    for (const Record& tier : app.db.select(segurotg, where(segurotg.anualidad, anio)))
        tiers.push_back({tier[segurotg.garantia], tier[segurotg.garan_euro]});

    Cursor miembros(app.db, personal);
    miembros.load();
    for (Record& miembro : miembros) {
        const Traslado traslado = trasladarGarantia(miembro[personal.garantia], tiers);
        // The progress note is cleared before the warning opens; the row keeps its amounts and the
        // loop goes on with the next member.
        if (traslado.resultado == Traslado::Informar) {
            app.dialogos.nota({});
            app.dialogos.aviso("No se ha actualizado la Garantía del Colegiado: " +
                                   QString::number(miembro[personal.colegiado]) +
                                   "\nLa diferencia de la Prima modificada es superior al 20%",
                               "Actualización de Garantías");
            continue;
        }
        if (traslado.resultado == Traslado::SinCambio)
            continue;
        const QString quien = traslado.resultado == Traslado::Sube
                                  ? QString::number(miembro[personal.colegiado])
                                  : miembro[personal.codigo];
        app.dialogos.nota("Actualizando Garantías ...\nColegiado: " + quien);
        miembro.set(personal.garantia, traslado.tier.pesetas.toInt());
        miembro.set(personal.garantia_e, traslado.tier.euros);
    }
    app.dialogos.nota({});
    return actualizar::tablaunica(app, miembros);
}

} // namespace tavorix::tarifas
