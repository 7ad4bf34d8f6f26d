/*
 * Builds one small word processing document and checks it first in memory and then as saved files.
 * sample supplies it, with aligned paragraphs, mixed formats, a table, a tick box, a picture and
 * page numbers. The last test saves it in four formats, has the office suite convert each one to
 * its flat XML and looks there for the texts and the formatting. That test is skipped where
 * soffice is not found; the others need no outside program.
 */
#include "platform/wordproc/document.h"
#include "support/prueba.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tavorix::wordproc {
namespace {

using testing::HasSubstr;

// Encodes a plain blue image in memory. The buffer writes into the byte array it was given, so the
// array must be declared first. A new QImage has undefined pixels until it is filled.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// A little of everything the practice's documents hold.
Document sample()
{
    Document doc("Arial", 10);
    doc.current().format.alignment = Alignment::Center;
    doc.append("ESTUDIO DE AÑO 2024 €", {{}, 14, true});
    doc.paragraphMark();
    // current is now the paragraph that the mark has just opened, so the title keeps its centring.
    // Setting the alignment before the mark would have changed the title instead.
    doc.current().format.alignment = Alignment::Justify;
    doc.append("Denominación", {{}, 9, true});
    doc.append("\t");
    doc.append("Vivienda unifamiliar", {{}, 9, false, true});
    doc.paragraphMark();
    doc.append(Table{
        {Cell{{0, QColor(192, 192, 192), false}, {Paragraph{{}, {{"   Datos de la Obra", {{}, 9, true}}}}}}}});
    doc.appendSymbol(tickBox(true), {symbolFont, 9});
    doc.append(" Sí");
    doc.paragraphMark();
    doc.append("Firma");
    // The picture is 40 by 20 pixels and is shown at 120 by 60, three times its size with the same
    // proportions.
    doc.picture = FloatingPicture{png(40, 20), 50, 60, 120, 60};
    doc.pageNumbers = {PageNumbers::Place::Footer, Alignment::Right};
    return doc;
}

TEST(Document, WritesOnFromWhereTheLastPieceEnded)
{
    Document doc = sample();
    // The five blocks are the title, the line with the tab, the table, the line with the tick box
    // and the signature.
    ASSERT_EQ(doc.blocks.size(), 5u);
    EXPECT_TRUE(std::holds_alternative<Table>(doc.blocks[2])) << "the empty paragraph gives way to the table";
    EXPECT_EQ(std::get<Paragraph>(doc.blocks[3]).format.alignment, Alignment::Justify)
        << "after a table the text keeps the format it had";
    // Blocks are joined by line breaks and the tab stays. The picture and the page numbers leave
    // nothing in the plain text.
    EXPECT_EQ(doc.plainText(),
              "ESTUDIO DE AÑO 2024 €\nDenominación\tVivienda unifamiliar\n   Datos de la Obra\n" +
                  tickBox(true) + " Sí\nFirma");

    // Both calls reach text already written, in the first paragraph as well as the last. The tick
    // box is a character of symbolFont and another font might draw something else there, so it
    // takes the new size, 9 to 11, but not the new font.
    doc.setFont("Liberation Serif", 11);
    doc.setAlignment(Alignment::Left);
    const auto& box = std::get<Paragraph>(doc.blocks[3]).runs[0];
    EXPECT_EQ(box.format.font, symbolFont) << "a tick box keeps its font";
    EXPECT_EQ(box.format.size, 11);
    EXPECT_EQ(std::get<Paragraph>(doc.blocks[0]).runs[0].format.font, "Liberation Serif");
    ASSERT_NE(doc.find("Firma"), nullptr);
    EXPECT_EQ(doc.find("Firma")->format.alignment, Alignment::Left);
    // A text that is nowhere in the document gives a null pointer, so callers must check before
    // using the result.
    EXPECT_EQ(doc.find("nada"), nullptr);
}

TEST(Document, TakesTheMetricTwinOfAMissingFont)
{
    EXPECT_EQ(availableFont("Liberation Sans"), "Liberation Sans");
    // Where Arial is installed there is nothing to replace, so the twin is expected only on
    // machines without it.
    if (!QFontDatabase::families().contains("Arial")) {
        EXPECT_EQ(availableFont("Arial"), "Liberation Sans");
    }
    // A name that is not installed and has no twin comes back unchanged.
    EXPECT_EQ(availableFont("Fuente Que No Existe"), "Fuente Que No Existe");
}

/// What the office suite reads from a file, in its own flat format.
QString asOpened(const QString& file, const QString& folder)
{
    // An empty result stands for a missing suite as well as for a conversion that left no file, so
    // the caller looks for the program first if it needs to tell them apart.
    const QString office = QStandardPaths::findExecutable("soffice");
    if (office.isEmpty())
        return {};
    // The user installation lies in the test's folder, apart from that of an office suite already
    // open.
    QStringList arguments{"-env:UserInstallation=file://" + folder + "/perfil", "--headless"};
    if (file.endsWith(".htm")) // as a text document, not as a web page
        arguments << "--infilter=HTML (StarWriter)";
    // The flat format is a single XML file, so formatting can be sought in it as ordinary text.
    arguments << "--convert-to"
              << "fodt"
              << "--outdir" << folder + "/leido" << file;
    QProcess process;
    process.start(office, arguments);
    process.waitForFinished(120000);
    // The suite changes only the last extension: estudio_doc.doc becomes estudio_doc.fodt.
    QFile result(folder + "/leido/" + QFileInfo(file).completeBaseName() + ".fodt");
    return result.open(QIODevice::ReadOnly) ? QString::fromUtf8(result.readAll()) : QString();
}

TEST(Document, OpensInTheOfficeSuiteWithItsTextAndFormat)
{
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        GTEST_SKIP() << "no office suite";
    const QTemporaryDir folder;
    const Document doc = sample();
    struct Case {
        const char* name;
        FileType type;
        bool formatted;
    };
    // Each base name carries its format, so the converted files do not overwrite one another in
    // the shared folder and an earlier result cannot pass for a later one.
    for (const Case& c :
         {Case{"estudio_doc.doc", FileType::Doc, true}, Case{"estudio_rtf.rtf", FileType::Rtf, true},
          Case{"estudio_txt.txt", FileType::Text, false}, Case{"estudio_htm.htm", FileType::Html, true}}) {
        SCOPED_TRACE(c.name);
        // The folder sub is not created here, so save has to create it.
        const QString path = folder.path() + "/sub/" + c.name;
        ASSERT_TRUE(test::succeeds(save(doc, path, c.type)));
        const std::string read = asOpened(path, folder.path()).toStdString();
        ASSERT_FALSE(read.empty());
        EXPECT_THAT(read, HasSubstr("ESTUDIO DE AÑO 2024 €"));
        EXPECT_THAT(read, HasSubstr("Vivienda unifamiliar"));
        EXPECT_THAT(read, HasSubstr("Datos de la Obra"));
        EXPECT_THAT(read, HasSubstr(tickBox(true).toStdString()));
        // Plain text carries no formatting, so its checks end with the texts.
        if (!c.formatted)
            continue;
        EXPECT_THAT(read, HasSubstr("fo:font-weight=\"bold\""));
        EXPECT_THAT(read, HasSubstr("fo:font-style=\"italic\""));
        EXPECT_THAT(read, HasSubstr("fo:text-align=\"center\""));
        // This is the grey of the table's cell: 192 is c0 in hexadecimal.
        EXPECT_THAT(read, HasSubstr("#c0c0c0"));
        EXPECT_THAT(read, HasSubstr("<draw:image"));
        // Page numbers are looked for in the .doc and .rtf results but not in the one from HTML.
        if (c.type != FileType::Html) {
            EXPECT_THAT(read, HasSubstr("<text:page-number"));
        }
    }
}

} // namespace
} // namespace tavorix::wordproc
