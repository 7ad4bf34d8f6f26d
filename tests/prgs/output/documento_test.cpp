/*
 * Checks how a document is built, customised and saved. The writing functions append pieces to a
 * Document held in memory, whose blocks are paragraphs or tables; personalizacionInicial turns a
 * request into the proposed options, and guardarDocumento writes the result to the chosen file.
 * wordCfg captures the user's settings in a shared file the first time and restores them from it
 * afterwards. Pieces continue the paragraph the last one left open, so the order of the calls
 * determines the outcome.
 */
#include "platform/os/paths.h"
#include "prgs/output/configuracion_word.h"
#include "prgs/output/f_word.h"
#include "prgs/output/personalizacion.h"
#include "support/practica/practica.h"

#include <QImage>

namespace tavorix {
namespace {

using namespace wordproc;
using test::ConPractica;

// Throws if the index is out of range or the block is a table, so a wrong structure fails the test
// instead of being misread. The reference points into the document and may dangle once more is
// written to it.
const Paragraph& parrafo(const Document& doc, std::size_t i)
{
    return std::get<Paragraph>(doc.blocks.at(i));
}

TEST(FWord, WritesEachPieceWhereTheLastEnded)
{
    Document doc;
    // The last flag of a label, field or box ends the paragraph. The label and the field therefore
    // share block 1, and the two boxes share block 2.
    cabecera(doc, "ESTUDIO", 14, true, true, 1);
    etiqueta(doc, "Denominación", 9, true, false);
    campo(doc, "\tNave", 9, false, true);
    opcion(doc, true, 9, true, false);
    opcion(doc, false, 9, false, true);
    tituloSeccion(doc, "   Observaciones", 9, 16, true);
    campo(doc, "Sin observaciones", 9, false, true);

    EXPECT_EQ(parrafo(doc, 0).format.alignment, Alignment::Center);
    EXPECT_EQ(parrafo(doc, 0).runs[0].format.size, 14);
    EXPECT_TRUE(parrafo(doc, 0).runs[0].format.bold);
    EXPECT_EQ(parrafo(doc, 1).format.alignment, Alignment::Justify) << "what follows a heading is justified";
    EXPECT_EQ(parrafo(doc, 1).plainText(), "Denominación\tNave") << "without a paragraph mark the line goes on";
    EXPECT_EQ(parrafo(doc, 2).plainText(), tickBox(true) + tickBox(false));
    EXPECT_EQ(parrafo(doc, 2).runs[0].format.font, symbolFont);

    // The section title takes two blocks, an empty paragraph at 3 and the table at 4, so the text
    // after it lands at 5.
    const auto& titulo = std::get<wordproc::Table>(doc.blocks.at(4)).cells.at(0);
    EXPECT_EQ(titulo.format.shading, QColor(192, 192, 192));
    EXPECT_FALSE(titulo.format.borders);
    ASSERT_EQ(titulo.paragraphs.size(), 2u);
    // The first paragraph of the cell is a small spacer, and the title itself is in the second.
    EXPECT_EQ(titulo.paragraphs[0].format.markSize, 4);
    EXPECT_TRUE(titulo.paragraphs[1].runs[0].format.bold);
    EXPECT_TRUE(parrafo(doc, 3).runs.empty()) << "the title stands apart from what came before";
    EXPECT_EQ(parrafo(doc, 5).plainText(), "Sin observaciones") << "writing goes on after the table";
}

// A tick box is never bold: bold is switched off before the box goes in, whatever the call asks for what
// follows it.
TEST(FWord, ATickBoxIsNeverBold)
{
    for (const bool resalte : {true, false}) {
        Document doc;
        // The bold label leaves its paragraph open, so the box joins it and would inherit the bold
        // if it were not switched off. The last run is then the box.
        etiqueta(doc, "Antes", 9, true, false);
        opcion(doc, true, 9, resalte, false);
        const wordproc::Run& caja = parrafo(doc, 0).runs.back();
        ASSERT_EQ(caja.text, tickBox(true));
        EXPECT_FALSE(caja.format.bold) << resalte;
        EXPECT_EQ(caja.format.size, 9);
    }
}

TEST(PersonalizacionDocumento, OpensWithTheGeneratorsProposal)
{
    PeticionDocumento estudio{
        .alineacion = 4, .pospagina = 5, .docname = "Mi_Estudio [00012]", .docdestino = "/datos/DOCS"};
    // The folder in the request wins over the one passed apart, which serves when the request has
    // none, as in the empty request below.
    const auto p = personalizacionInicial(estudio, "/otra");
    EXPECT_EQ(p.fuente, "Arial");
    EXPECT_EQ(p.puntos(), 10);
    // The request and the options count alignments differently: the 4 asked for opens as 3.
    EXPECT_EQ(p.alineacion, 3);
    EXPECT_EQ(p.posicionPagina, 5);
    EXPECT_FALSE(p.logo);
    EXPECT_EQ(p.destino, "/datos/DOCS/Mi_Estudio [00012].doc") << "the proposal is a Word document";

    const auto vacia = personalizacionInicial({}, "/datos/DOCS/");
    EXPECT_EQ(vacia.alineacion, 2);
    EXPECT_EQ(vacia.destino, "/datos/DOCS/");

    const QString largo = "/datos/" + QString(200, 'x') + "/Mi Contrato [00001].doc";
    EXPECT_EQ(personalizacionInicial({.docdestino = largo}, {}).destino.size(), largo.size() + 1)
        << "a long path is kept whole";

    // The type replaces the extension already there, .doc becoming .rtf for 6. A destination that
    // is just a folder, with no document name, gets no extension.
    EXPECT_EQ(destinoConTipo("/datos/DOCS/Mi_Estudio [00012].doc", "Mi_Estudio [00012]", 6),
              "/datos/DOCS/Mi_Estudio [00012].rtf");
    EXPECT_EQ(destinoConTipo("/datos/DOCS/", "", 8), "/datos/DOCS/");
}

TEST(PersonalizacionDocumento, PlacesPageNumbersByPosition)
{
    using Place = PageNumbers::Place;
    // The horizontal places repeat every three positions: 1 and 4 are centred, 3 and 6 are at the
    // left. Position 0 shows no number but still reports an alignment, the centre.
    const std::pair<int, PageNumbers> casos[] = {
        {0, {Place::None, Alignment::Center}},   {1, {Place::Header, Alignment::Center}},
        {2, {Place::Header, Alignment::Right}},  {3, {Place::Header, Alignment::Left}},
        {4, {Place::Footer, Alignment::Center}}, {6, {Place::Footer, Alignment::Left}},
    };
    for (const auto& [posicion, esperado] : casos) {
        PersonalizacionDocumento p;
        p.posicionPagina = posicion;
        EXPECT_EQ(p.numeracion().place, esperado.place) << posicion;
        EXPECT_EQ(p.numeracion().alignment, esperado.alignment) << posicion;
    }
}

// Adds nothing to the fixture it derives from, but gives these tests their suite name.
class Documento : public ConPractica {};

// A second run writes the document anew over the first one's file, unasked; a destination left empty is
// refused.
TEST_F(Documento, ReplacesTheFileOfAnEarlierRunUnasked)
{
    Document doc;
    campo(doc, "Contrato", 10, false, true);
    PersonalizacionDocumento p;
    p.formato = 6;
    p.destino = carpeta.path() + "/DOCS/Mi Contrato [00001].rtf";
    EXPECT_TRUE(guardarDocumento(app, doc, p));
    // The bytes are copied here because the next save overwrites the file they came from.
    const QByteArray primero = *os::readFile(p.destino);
    EXPECT_TRUE(primero.startsWith("{\\rtf1"));

    // The document keeps its first text and gains more, so a file left untouched by the second
    // save would show up as equal bytes.
    campo(doc, "Otra versión", 10, false, true);
    EXPECT_TRUE(guardarDocumento(app, doc, p));
    EXPECT_NE(*os::readFile(p.destino), primero);
    EXPECT_TRUE(guion.cumplido());

    // An empty destination is reported through the return value.
    p.destino.clear();
    EXPECT_FALSE(guardarDocumento(app, doc, p));
}

TEST_F(Documento, PutsTheLogoInProportion)
{
    // A ratio of 2 to 1 makes the proportion visible: the width is set to 120 and the height
    // follows, 120 x 100 / 200 = 60.
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::green);
    const QString archivo = carpeta.path() + "/LOGO_DV.BMP";
    ASSERT_TRUE(logo.save(archivo, "BMP"));
    Document doc;
    ASSERT_TRUE(ponerLogotipo(doc, archivo));
    EXPECT_EQ(doc.picture->left, 50);
    EXPECT_EQ(doc.picture->width, 120);
    EXPECT_EQ(doc.picture->height, 60);
    EXPECT_EQ(doc.picture->top, 60);
    // A picture that cannot be loaded gives false and does not throw, so the caller can go on
    // without a logo.
    EXPECT_FALSE(ponerLogotipo(doc, carpeta.path() + "/no_existe.bmp"));
}

TEST_F(Documento, CapturesTheConfigurationOnceAndRestoresItAfterwards)
{
    const QString archivo = app.carpetas.ruta(ConfiguracionWord::archivo);
    app.usuario = {.id = "Ana María Ruiz", .identificado = true};
    Document primero;
    auto capturada = wordCfg(app, primero);
    ASSERT_TRUE(test::succeeds(capturada));
    EXPECT_EQ(capturada->texto[0], "Ana María Ruiz");
    // The initials are taken from the words of the user's name, one letter from each of the three
    // here.
    EXPECT_EQ(capturada->texto[1], "AMR");
    EXPECT_EQ(primero.author, "Ana María Ruiz");
    // Kept to compare byte by byte at the end: restoring must not write the file again, or the
    // next user's name would replace the captured one.
    const QByteArray guardado = *os::readFile(archivo);
    EXPECT_THAT(guardado.toStdString(), testing::HasSubstr(".ActiveWindow.View.ShowHighlight"));

    // Another user on another workstation writes with the set captured first, and the file stays as it was.
    app.usuario = {.id = "PEDRO", .identificado = true};
    Document segundo;
    auto restaurada = wordCfg(app, segundo);
    ASSERT_TRUE(test::succeeds(restaurada));
    EXPECT_EQ(*restaurada, *capturada);
    EXPECT_EQ(segundo.author, "Ana María Ruiz");
    EXPECT_EQ(*os::readFile(archivo), guardado);
}

TEST_F(Documento, NeverKeepsAPasswordFromAnOlderFile)
{
    const QString archivo = app.carpetas.ruta(ConfiguracionWord::archivo);
    // The entries count by their position and not by their names, which are all "x" here: 0 is the
    // author and 1 the initials, while the texts at 3 and 4 are discarded on reading. The list of
    // logical values may be shorter than usual, and the entry it does have is still read.
    ASSERT_TRUE(test::succeeds(os::replaceFile(
        archivo, R"({"awordpropchar":[["x","Luis"],["x","L"],["x",""],["x","secreta"],["x","otra"]],
                     "awordproplogic":[["x",true]]})")));
    Document doc;
    auto leida = wordCfg(app, doc);
    ASSERT_TRUE(test::succeeds(leida));
    EXPECT_EQ(leida->texto[3], "");
    EXPECT_EQ(leida->texto[4], "");
    EXPECT_TRUE(leida->logico[0]);
    EXPECT_EQ(doc.author, "Luis");

    // A file that cannot be parsed is an error and not a reason to capture again, so the call
    // gives no configuration.
    ASSERT_TRUE(test::succeeds(os::replaceFile(archivo, "basura")));
    EXPECT_FALSE(wordCfg(app, doc));
}

} // namespace
} // namespace tavorix
