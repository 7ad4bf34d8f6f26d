#pragma once

#include <QStringList>

#include <array>
#include <optional>

namespace tavorix {

/// The values with which a screen asks for a print, in the order the print dialog takes them. A value left
/// out keeps its default.
struct PeticionImpresion {
    QString archivo;                     ///< the template; only its stem counts
    bool logoyes = false;                ///< "Incluir Logotipo" starts ticked
    QString campo;                       ///< key field of the row filter
    QString condcampo;                   ///< fixed key value
    std::array<QString, 4> titulos;      ///< footer captions of the copy rows
    std::optional<QString> euro;         ///< the document's currency
    std::optional<QString> dato;         ///< when given, a code is asked for, starting with this
    std::optional<QString> fechas;       ///< when given, the date field of a date range
    int nopciones = 0;                   ///< accepted and without effect
    QString buscaren;                    ///< what the code picker lists
    QString vistaremota;                 ///< the list view that chooses the picker
    std::optional<QString> etiqueta;     ///< "[" + template + "]" when left out
    std::optional<QString> ejemplares;   ///< footer copies string
    std::optional<QString> pctiposalida; ///< print output mask
};

enum class Salida { VistaPrevia, Impresora, Pdf, Html, Doc, Rtf, Txt, Xls, Jpg, Tiff, Png };
constexpr int numeroDeSalidas = 11;

/// "Vista previa", "Impresora", "PDF"... as the output list shows them.
QString textoDe(Salida salida);
bool esArchivo(Salida salida);
/// The first three letters of the entry's text: PDF, HTM, DOC... and none for preview and printer.
QString extensionDe(Salida salida);

/// The template file: the stem of `archivo` and ".FRX".
QString plantillaDe(const QString& archivo);
QString etiquetaDe(const PeticionImpresion& peticion);

/// The copies of each of the four rows: two digits each, the text padded on the left with "01".
std::array<int, 4> copiasDe(const std::optional<QString>& ejemplares);

/// Which outputs are offered: a digit 1 to 9 offers it, anything else greys it out; missing places offer.
std::array<bool, numeroDeSalidas> salidasDe(const std::optional<QString>& mascara);

/// Whether "Información en Euros" is shown: the document and the base currency are both the peseta.
bool pideEuros(const std::optional<QString>& euro, const QString& monedaBase);

/// The default export file: "Listados e Informes/" + label + "." + extension under `carpeta`. The label
/// cannot leave that folder: separators and characters no file name may hold become "_".
QString archivoPorDefecto(const QString& carpeta, const QString& etiqueta, Salida salida);

/// The name with the output's extension appended when it has another: informe becomes informe.PDF and
/// x.html becomes x.html.HTM.
QString conExtension(const QString& archivo, Salida salida);

/// Whether the text names a file and not only a folder.
bool nombraArchivo(const QString& archivo);

} // namespace tavorix

namespace tavorix {

/// A copy row of the print dialog.
struct FilaEjemplar {
    QString titulo;
    bool marcada = false;
    int copias = 0;
};

/// The footer caption of each printer run, a run a copy: the ticked rows in order, then "Otro".
QStringList piesDeImpresora(const std::array<FilaEjemplar, 4>& filas, std::optional<QString> otro);

/// The previewer's copy count: the copies of the ticked rows and one for "Otro", at least one.
int copiasDeVistaPrevia(const std::array<FilaEjemplar, 4>& filas, bool otro);

} // namespace tavorix
