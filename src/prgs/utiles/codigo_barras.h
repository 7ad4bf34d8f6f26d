#pragma once

#include "platform/values/decimal.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavorix {

/// What the barcode of a commission is made of, as its views give it.
struct DatosCodigoBarras {
    struct Miembro {
        int cod_col = 0;
        int colegiado = 0;
        Decimal porc_par; ///< his share
    };
    struct Sociedad {
        int cod_col = 0;
        QString soc_reg; ///< its register number, read for the number it begins with
    };

    int colegio = 0;
    QString cod_muni;
    QString t_interv;
    QString tipo_obra;
    int clase_vis = 0;
    bool sregistro = false;
    std::vector<Miembro> miembros; ///< in the view's order
    std::optional<Sociedad> sociedad;
};

/// The 58 digits that identify a commission on its documents. A third member is written only when there
/// are exactly three.
QString codigoDeBarras(const DatosCodigoBarras& datos);

/// Whether a kind of document carries the commission's barcode: those whose kind begins with "ENCARGO".
bool llevaCodigoDeBarras(const QString& documento);

} // namespace tavorix
