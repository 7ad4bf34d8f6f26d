#pragma once

#include "platform/wordproc/document.h"

#include <array>

namespace tavorix {

class Entorno;

/// A kind of file in which a document can be saved, with the save-format code by which callers name it.
struct TipoArchivo {
    const char* mostrado;
    const char* extension;
    int codigo;
    wordproc::FileType tipo;
};
extern const std::array<TipoArchivo, 4> tiposArchivo;
const TipoArchivo& tipoArchivo(int codigo); ///< the first when the code is unknown

/// How a document generator proposes its document to the settings dialog.
struct PeticionDocumento {
    QString fuente = "Arial";
    QString altura = "10";
    int alineacion = 3;        ///< button 1-4: left, centre, right, justified
    int pospagina = 0;         ///< 0 none, or the position value 1-6
    QString incluirlogo = "N"; ///< S ticked, N not, D not and disabled
    QString abrirword = "N";
    int doctipo = 0;                         ///< save-format code 0, 6, 2 or 8
    QString docname;                         ///< without extension
    QString docdestino;                      ///< a folder; empty for DOCS under the working folder
    wordproc::Document* documento = nullptr; ///< takes the stored configuration when the dialog opens
};

/// What the settings dialog answers: how the document is formatted and where it goes.
struct PersonalizacionDocumento {
    QString fuente = "Arial";
    QString tamano = "10";
    int alineacion = 3;     ///< 0 left, 1 centre, 2 right, 3 justified
    int posicionPagina = 0; ///< 0 none; 1-3 header, 4-6 footer
    bool logo = false;
    bool abrirWord = false;
    int formato = 0; ///< save-format code
    QString nombre;
    QString destino; ///< the whole path, however long

    double puntos() const;
    wordproc::PageNumbers numeracion() const;
    bool operator==(const PersonalizacionDocumento&) const = default;
};

/// The answer with which the dialog opens, and which it gives when cancelled. A long path or font name is
/// kept whole.
PersonalizacionDocumento personalizacionInicial(const PeticionDocumento& peticion, const QString& carpetaDocs);

/// The destination after the file type changes: the held name with the type's extension. Without a name it
/// stays as it was.
QString destinoConTipo(const QString& destino, const QString& nombre, int codigo);

/// Values of the page-number buttons, by caption 1 to 6.
inline constexpr std::array<int, 6> valoresPosicion{3, 1, 2, 6, 4, 5};

/// The logo floats over the top left of the first page, 120 points wide. False when the file is no picture.
bool ponerLogotipo(wordproc::Document& doc, const QString& archivo);

/// Every run of a document starts from the practice's Word template: its work copy, both paths under the
/// working folder, is made anew from the template, whatever an earlier run left there. Without a template
/// nothing is copied and the document starts empty.
[[nodiscard]] Status rehacerCopiaDeTrabajo(Entorno& app, const QString& plantilla, const QString& copia);

/// Saves the finished document where the settings say, replacing a file of that name, and opens it with the
/// desktop's program when asked.
[[nodiscard]] Status guardarDocumento(Entorno& app, wordproc::Document& doc,
                                      const PersonalizacionDocumento& ajustes);

} // namespace tavorix
