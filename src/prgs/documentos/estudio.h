#pragma once

#include "platform/db/record.h"
#include "platform/wordproc/document.h"
#include "prgs/documentos/certificado_word.h"

#include <QStringList>

#include <QString>

#include <vector>

namespace tavorix {

/// An entry of the detailed study: a tick box, a number or a text, with the text box that goes with it.
struct EntradaEstudio {
    int pagina;
    const char* seccion; ///< the frame it stands in; empty for none
    const char* etiqueta;
    const char* campo;
    const char* texto = nullptr;
};

/// The pages of the detailed study, in the order they are shown.
const std::vector<QString>& paginasEstudio();
const std::vector<EntradaEstudio>& entradasEstudio();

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
};

/// Writes the study as a report: the members and what they are, the works, what was found (the detailed
/// study only), the observations, the conclusion, place, date and signature.
void escribirEstudio(wordproc::Document& doc, const Record& fila, const CabeceraEstudio& datos,
                     wordproc::Alignment alineacion);

} // namespace tavorix
