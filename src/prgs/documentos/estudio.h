#pragma once

#include "platform/db/record.h"
#include "platform/wordproc/document.h"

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

/// What the study document says besides the study row itself.
struct CabeceraEstudio {
    QString encargo;
    QString firmantes; ///< the members, joined
    QString localidad;
    QString colegio;
};

/// Writes the study as a document: heading, works, each section with what was found, observations, place,
/// date and signature. The simplified study gives its observations only.
void escribirEstudio(wordproc::Document& doc, const Record& fila, const CabeceraEstudio& cabecera,
                     wordproc::Alignment alineacion);

} // namespace tavorix
