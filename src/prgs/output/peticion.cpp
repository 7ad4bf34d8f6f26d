/*
 * Works out what a print request means: which template and label, which outputs are on offer, how
 * many copies and what file an export goes to. Values that a screen leaves out get their defaults
 * here, and the copies and output strings are brought to a fixed length before they are read. The
 * answers depend on the arguments alone, except in nombraArchivo, which also looks at the disk.
 */
#include "prgs/output/peticion.h"

#include <QDir>
#include <QFileInfo>

namespace tavorix {

QString textoDe(Salida salida)
{
    // Indexed by the value of Salida, so both must keep the same order. The texts also supply the
    // file extensions.
    static const char* const textos[] = {"Vista previa", "Impresora", "PDF", "HTML", "DOC", "RTF",
                                         "TXT",          "XLS",       "JPG", "TIFF", "PNG"};
    return textos[int(salida)];
}

bool esArchivo(Salida salida)
{
    return salida != Salida::VistaPrevia && salida != Salida::Impresora;
}

QString extensionDe(Salida salida)
{
    return esArchivo(salida) ? textoDe(salida).left(3) : QString();
}

QString plantillaDe(const QString& archivo)
{
    QString nombre = archivo.trimmed();
    nombre = nombre.mid(std::max(nombre.lastIndexOf('/'), nombre.lastIndexOf('\\')) + 1);
    const int punto = int(nombre.lastIndexOf('.'));
    // A dot in first place starts no extension: .abc gives .abc.FRX, while dir/lista.frx gives
    // lista.FRX.
    return (punto > 0 ? nombre.left(punto) : nombre) + ".FRX";
}

QString etiquetaDe(const PeticionImpresion& peticion)
{
    return peticion.etiqueta ? *peticion.etiqueta : "[" + plantillaDe(peticion.archivo) + "]";
}

std::array<int, 4> copiasDe(const std::optional<QString>& ejemplares)
{
    QString texto = ejemplares ? ejemplares->trimmed() : QString("01010101");
    // Missing digits come from the front of 01010101, so a short text sets the last rows: 0203
    // gives 1, 1, 2, 3. Beyond eight characters the rest is dropped, and a pair that is no number
    // counts 0.
    texto = texto.size() < 8 ? QString("01010101").left(8 - texto.size()) + texto : texto.left(8);
    std::array<int, 4> copias{};
    for (qsizetype i = 0; i < 4; ++i)
        copias[i] = std::clamp(texto.mid(i * 2, 2).toInt(), 0, 99);
    return copias;
}

std::array<bool, numeroDeSalidas> salidasDe(const std::optional<QString>& mascara)
{
    // Padding and cutting to exactly eleven places keeps the index below in range; a lone 0 greys
    // out the preview and offers the rest.
    const QString texto = (mascara ? mascara->trimmed() : QString()).leftJustified(numeroDeSalidas, '1', true);
    std::array<bool, numeroDeSalidas> ofrecidas{};
    for (int i = 0; i < numeroDeSalidas; ++i)
        ofrecidas[i] = texto[i] >= '1' && texto[i] <= '9';
    return ofrecidas;
}

bool pideEuros(const std::optional<QString>& euro, const QString& monedaBase)
{
    return euro && euro->trimmed().toUpper() == "PTA" && monedaBase.trimmed().toUpper() == "PTA";
}

QString archivoPorDefecto(const QString& carpeta, const QString& etiqueta, Salida salida)
{
    // Facturas 1/2 as PDF becomes Facturas 1_2.PDF.
    QString nombre = etiqueta.trimmed();
    for (QChar& c : nombre)
        if (QString("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = '_';
    if (nombre.isEmpty() || nombre == "." || nombre == "..")
        nombre = "informe";
    return QDir(carpeta).filePath("Listados e Informes/" + nombre + "." + extensionDe(salida));
}

QString conExtension(const QString& archivo, Salida salida)
{
    // The comparison ignores case, so x.pdf is kept as it is for PDF.
    const QString extension = extensionDe(salida);
    if (QFileInfo(archivo).suffix().toUpper() == extension)
        return archivo;
    return archivo + "." + extension;
}

bool nombraArchivo(const QString& archivo)
{
    const QString texto = archivo.trimmed();
    return !texto.isEmpty() && !texto.endsWith('/') && !texto.endsWith('\\') && !QFileInfo(texto).isDir();
}

} // namespace tavorix

namespace tavorix {

QStringList piesDeImpresora(const std::array<FilaEjemplar, 4>& filas, std::optional<QString> otro)
{
    // Two copies of a ticked A, an unticked B and C as "Otro" give A, A, C. With nothing ticked
    // and no "Otro" the list is empty.
    QStringList pies;
    for (const FilaEjemplar& fila : filas)
        if (fila.marcada)
            for (int copia = 0; copia < fila.copias; ++copia)
                pies << fila.titulo;
    if (otro)
        pies << *otro;
    return pies;
}

int copiasDeVistaPrevia(const std::array<FilaEjemplar, 4>& filas, bool otro)
{
    int copias = otro ? 1 : 0;
    for (const FilaEjemplar& fila : filas)
        if (fila.marcada)
            copias += fila.copias;
    // The same count as the list of piesDeImpresora, except that an empty choice still shows one
    // copy.
    return std::max(1, copias);
}

} // namespace tavorix
