/*
 * Carries a document's settings from the generator's request to the saved file.
 * personalizacionInicial turns the request into a PersonalizacionDocumento, and guardarDocumento
 * takes one, sets its page numbers on the document and writes it in the chosen type. The
 * save-format code links the two steps and is resolved through tipoArchivo, also when the
 * destination's extension changes.
 */
#include "prgs/output/personalizacion.h"

#include "platform/os/desktop.h"
#include "platform/os/paths.h"
#include "prgs/entorno.h"

#include <QFileInfo>
#include <QImageReader>

namespace tavorix {

using wordproc::FileType;

// The first entry is also the fallback for an unknown code, so its place matters.
const std::array<TipoArchivo, 4> tiposArchivo{{
    {"Documento de Word", ".doc", 0, FileType::Doc},
    {"Formato RTF", ".rtf", 6, FileType::Rtf},
    {"Solo Texto", ".txt", 2, FileType::Text},
    {"Formato HTML", ".htm", 8, FileType::Html},
}};

const TipoArchivo& tipoArchivo(int codigo)
{
    for (const TipoArchivo& tipo : tiposArchivo)
        if (tipo.codigo == codigo)
            return tipo;
    return tiposArchivo[0];
}

double PersonalizacionDocumento::puntos() const
{
    bool ok = false;
    const double valor = tamano.trimmed().toDouble(&ok);
    return ok && valor > 0 ? valor : 10;
}

wordproc::PageNumbers PersonalizacionDocumento::numeracion() const
{
    using wordproc::Alignment;
    using Place = wordproc::PageNumbers::Place;
    // Outside 1 to 6 the default PageNumbers is returned. Inside, 5 becomes code 2 in the footer,
    // so right; 3 stays 3 in the header, so left.
    if (posicionPagina < 1 || posicionPagina > 6)
        return {};
    // Codes 1 centre, 2 right, 3 inside, which is the left of an ordinary page.
    const int codigo = posicionPagina > 3 ? posicionPagina - 3 : posicionPagina;
    const Alignment alineacion = codigo == 1   ? Alignment::Center
                                 : codigo == 2 ? Alignment::Right
                                               : Alignment::Left;
    return {posicionPagina > 3 ? Place::Footer : Place::Header, alineacion};
}

PersonalizacionDocumento personalizacionInicial(const PeticionDocumento& peticion, const QString& carpetaDocs)
{
    PersonalizacionDocumento p;
    p.fuente = peticion.fuente.trimmed();
    p.tamano = peticion.altura.trimmed();
    // The request counts from 1 and the answer from 0: 4, justified, becomes 3. A stray 0 or 9 is
    // brought into range first.
    p.alineacion = std::clamp(peticion.alineacion, 1, 4) - 1;
    p.posicionPagina = std::clamp(peticion.pospagina, 0, 6);
    p.logo = peticion.incluirlogo == "S";
    p.abrirWord = peticion.abrirword == "S";
    p.formato = tipoArchivo(peticion.doctipo).codigo;
    p.nombre = peticion.docname.trimmed();
    QString carpeta = peticion.docdestino.isEmpty() ? carpetaDocs : peticion.docdestino;
    if (!carpeta.endsWith('/') && !carpeta.endsWith('\\'))
        carpeta += '/';
    // Whatever the format, a proposed name opens as a Word document until the type is changed.
    p.destino = (carpeta + p.nombre + (p.nombre.isEmpty() ? "" : ".doc")).trimmed();
    return p;
}

QString destinoConTipo(const QString& destino, const QString& nombre, int codigo)
{
    if (nombre.isEmpty())
        return destino;
    // Cutting the base name off the end leaves the folder with its separator; if nothing is left,
    // ./ stands in. Folder /p/, name carta and code 6 give /p/carta.rtf.
    QString carpeta = destino.left(destino.size() - os::baseName(destino).size());
    if (carpeta.isEmpty())
        carpeta = "./";
    return carpeta + QFileInfo(nombre).completeBaseName() + tipoArchivo(codigo).extension;
}

bool ponerLogotipo(wordproc::Document& doc, const QString& archivo)
{
    auto datos = os::readFile(archivo);
    if (!datos)
        return false;
    const QSize tamano = QImageReader(archivo).size();
    // An image that is not recognised has an empty size; leaving here also keeps a zero width out
    // of the division below.
    if (tamano.isEmpty())
        return false;
    // Keeps the picture's proportions: 800 x 400 gives 0.5, so 120 wide and 60 high.
    const double razon = static_cast<double>(tamano.height()) / tamano.width();
    doc.picture = wordproc::FloatingPicture{*datos, 50, 120 * razon, 120, 120 * razon};
    return true;
}

Status rehacerCopiaDeTrabajo(Entorno& app, const QString& plantilla, const QString& copia)
{
    const QString origen = app.carpetas.ruta(plantilla);
    // A template that does not exist is a success; one that exists but cannot be read is an error.
    if (!QFileInfo::exists(origen))
        return {};
    const Result<QByteArray> datos = os::readFile(origen);
    if (!datos)
        return datos.error();
    return os::replaceFile(app.carpetas.ruta(copia), *datos, {.freshDate = true});
}

Status guardarDocumento(Entorno& app, wordproc::Document& doc, const PersonalizacionDocumento& ajustes)
{
    const QString destino = app.carpetas.escrita(ajustes.destino.trimmed());
    if (destino.isEmpty())
        return Error{"Carpeta o nombre de archivo desconocido"};
    // The document is written anew at every run: a file left there by an earlier one is replaced unasked.
    doc.pageNumbers = ajustes.numeracion();
    if (Status guardado = wordproc::save(doc, destino, tipoArchivo(ajustes.formato).tipo); !guardado)
        return guardado.error();
    // The file is already written by now, so a failure to open it brings a warning and the result
    // is still success.
    if (ajustes.abrirWord)
        if (Status abierto = os::openWithDesktop(QFileInfo(destino).absoluteFilePath()); !abierto)
            app.dialogos.aviso(abierto.error().message, "Guardar documento");
    return {};
}

} // namespace tavorix
