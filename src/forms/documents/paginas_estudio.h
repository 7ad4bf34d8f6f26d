#pragma once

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

} // namespace tavorix
