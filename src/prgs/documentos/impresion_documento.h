#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tavorix {

/// How a document of one page of the document card is printed: its title, the captions of the four copy
/// rows and how many of each go to the printer.
struct ImpresionDocumento {
    QString titulo; ///< empty: the model's own name
    std::array<QString, 4> copias;
    std::optional<QString> ejemplares;
    bool logo = true;
};

/// The print of a page from 1 to 28; none for the pages that hold no fields.
std::optional<ImpresionDocumento> impresionDePagina(int pagina);

} // namespace tavorix
