#pragma once

#include "platform/db/record.h"
#include "platform/values/number_format.h"
#include "platform/wordproc/document.h"
#include "prgs/documentos/certificado_word.h"

#include <QStringList>

#include <vector>

namespace tavorix {

/// What the study document says besides the study row itself: the commission and its people.
struct CabeceraEstudio {
    std::vector<Firmante> firmantes;
    QStringList promotores;
    QStringList autores;
    QStringList directores;
    QString emplazamiento;
    QString localidad;
    QString provincia;
    QString presupuesto; ///< the budget of material execution, as it is shown, with its currency
    QString colegio;
    NumberFormat numeros; ///< the separators of the settings, for the measures of the checklist
};

/// Writes the study as a report. The detailed one (type 1) lists the members, the works and the whole
/// checklist, and closes with place and date; the simplified one (type 2) introduces the members, gives the
/// works and the observations and closes with the college's formula. Any other type writes nothing.
void escribirEstudio(wordproc::Document& doc, const Record& fila, const CabeceraEstudio& datos,
                     wordproc::Alignment alineacion);

} // namespace tavorix
