#pragma once

#include "platform/db/table.h"

#include <QString>

#include <vector>

namespace tavorix {

/// What a box of a document page is and does.
enum class TipoCaja {
    Texto,
    Numero,
    Casilla,
    FechaDocumento,    ///< leaving it gives the document its date: this one, or today
    FechaPropia,       ///< leaving it empty, or before 1900, puts today in it
    FechaHoy,          ///< takes today on every entry, for the user to overtype
    Fecha,             ///< no rule of its own
    Constructor,       ///< builder pick, name only
    ConstructorCodigo, ///< builder pick, name and code
    Subcontrata,       ///< builder pick into the subcontractor box
    Colegiado,         ///< member pick
    Tecnico,           ///< technician pick, among the directory's and the commission's members
    TecnicoDirectorio, ///< technician pick from the directory's list alone
    Seccion,           ///< button that edits a titled section of the notes
    Lista,             ///< a fixed list of choices
    Provincia,         ///< the province of the works, shown only
    Grupo,             ///< a heading over the boxes after it
    Marco, ///< a titled frame around the boxes after it, up to the next frame; untitled, it ends one
};

struct CajaPagina {
    TipoCaja tipo;
    QString etiqueta;
    const FieldBase* campo = nullptr;
    QString clave;       ///< the notes section; the texts of a list, separated by "|"
    QString porDefecto;  ///< a new section's text; the number that a box holding none proposes on entry
    QString unidad = {}; ///< shown after a number
};

struct PaginaDocumento {
    int numero;
    std::vector<CajaPagina> cajas;
};

/// The 28 pages of the document card, each with its boxes in the order they are shown.
const std::vector<PaginaDocumento>& paginasDocumento();
const PaginaDocumento* paginaDocumento(int numero);

/// The member-number box that the member pick of a page fills with the name, and the member-code box.
struct DestinoColegiado {
    const FieldBase* nombre;
    const FieldBase* numero;
    const FieldBase* codigo; ///< null when the page does not keep it
};
DestinoColegiado destinoColegiado(int pagina);

/// Whether a box holds a date.
bool esFecha(TipoCaja tipo);

} // namespace tavorix
