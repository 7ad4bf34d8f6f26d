/*
 * Appends the recurring pieces of the practice's documents: headings, shaded section titles,
 * labels, fields and tick boxes. Each piece brings its own size and boldness and is written at the
 * document's end, so the order of the calls is the order on the page. retorno closes the paragraph
 * after a piece; without it the next one follows on.
 */
#include "prgs/output/f_word.h"

namespace tavorix {

using namespace wordproc;

// The cast relies on Alignment numbering its values as the codes do; a code outside 0 to 3, such
// as 7, gives Left.
Alignment alineacion(int codigo)
{
    return codigo >= 0 && codigo <= 3 ? static_cast<Alignment>(codigo) : Alignment::Left;
}

QColor colorDeIndice(int indice)
{
    static const QRgb colores[] = {0x000000, 0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF00FF,
                                   0xFF0000, 0xFFFF00, 0xFFFFFF, 0x000080, 0x008080, 0x008000,
                                   0x800080, 0x800000, 0x808000, 0x808080, 0xC0C0C0};
    // Automatic is an invalid QColor, so entry 0 only keeps the positions in step: 16 reads
    // 0xC0C0C0, while 0 and 17 give no colour.
    if (indice <= 0 || indice >= static_cast<int>(std::size(colores)))
        return {};
    return QColor(colores[indice]);
}

namespace {

void texto(Document& doc, const QString& texto, double altura, bool resalte, bool retorno)
{
    doc.append(texto, {{}, altura, resalte});
    if (retorno)
        doc.paragraphMark();
}

} // namespace

void cabecera(Document& doc, const QString& texto, double alturatexto, bool resalte, bool retorno,
              int justifica)
{
    doc.append(texto, {{}, alturatexto, resalte});
    // Set before the mark, while the heading's paragraph is still the current one.
    doc.current().format.alignment = alineacion(justifica);
    if (retorno)
        doc.paragraphMark();
    doc.current().format.alignment = Alignment::Justify;
}

void tituloSeccion(Document& doc, const QString& texto, double alturatexto, int colorfondo, bool resalte)
{
    doc.paragraphMark();
    Cell celda{{0, colorDeIndice(colorfondo), false}, {}};
    Paragraph linea;
    // This line has no runs, so its size can only be given on the mark.
    linea.format.markSize = 4;
    celda.paragraphs.push_back(linea);
    Paragraph titulo;
    titulo.format.markSize = alturatexto;
    titulo.runs.push_back({texto, {{}, alturatexto, resalte}});
    celda.paragraphs.push_back(titulo);
    doc.append(Table{{celda}});
}

void etiqueta(Document& doc, const QString& texto, double alturatexto, bool resalte, bool retorno)
{
    // Qualified because the parameter texto hides the function of that name.
    tavorix::texto(doc, texto, alturatexto, resalte, retorno);
}

void campo(Document& doc, const QString& campo, double alturatexto, bool resalte, bool retorno)
{
    texto(doc, campo, alturatexto, resalte, retorno);
}

void opcion(Document& doc, bool campo, double alturatexto, [[maybe_unused]] bool resalte, bool retorno)
{
    // Bold goes off before the box is put in; the bold asked for is that of what follows, and each piece
    // that follows sets its own.
    doc.appendSymbol(tickBox(campo), {symbolFont, alturatexto, false});
    if (retorno)
        doc.paragraphMark();
}

} // namespace tavorix
