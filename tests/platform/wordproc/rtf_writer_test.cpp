/*
 * Checks the RTF that RtfWriter produces by looking for exact fragments in the bytes of
 * document(). The writer is driven as a stream: paragraphs, rows and cells are opened and closed
 * in order, writeTo chooses the part that later calls fill, and font and colour numbers are handed
 * out on first use. The tables of fonts and colours therefore appear in the output with the
 * entries that the calls have registered.
 */
#include "platform/wordproc/rtf_writer.h"
#include "support/prueba.h"

#include <QBuffer>
#include <QImage>

namespace tavorix::wordproc {
namespace {

using testing::HasSubstr;

TEST(RtfWriter, EscapesEveryCharacterBeyondAscii)
{
    struct Case {
        QString text;
        QByteArray rtf;
    };
    const Case cases[] = {
        {"Año", "A\\u241?o"},
        {"10 €", "10 \\u8364?"},
        {"{a}\\b", "\\{a\\}\\\\b"},
        {"a\tb\nc", "a\\tab b\\line c"},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), "\\u-10179?\\u-8704?"}, // beyond 16 bits: two halves
        {"\x01x", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RtfWriter::escape(c.text), c.rtf) << c.text.toStdString();
}

TEST(RtfWriter, WritesTablesOfFontsAndColoursOnce)
{
    RtfWriter rtf("Liberation Sans", 10);
    EXPECT_EQ(rtf.font("Liberation Sans"), 0);
    EXPECT_EQ(rtf.font("DejaVu Sans"), 1);
    EXPECT_EQ(rtf.font("DejaVu Sans"), 1);
    // Colour numbers start at 1 because the table opens with an empty entry, the lone semicolon
    // after \colortbl, while fonts start at 0.
    EXPECT_EQ(rtf.colour(QColor(192, 192, 192)), 1);
    EXPECT_EQ(rtf.colour(QColor(192, 192, 192)), 1);

    rtf.beginParagraph({Alignment::Center, {{4000, TabStop::Kind::Right}}});
    // RTF counts font sizes in half points, so 14 comes out as \fs28.
    rtf.text("Título", {"DejaVu Sans", 14, true, true});
    rtf.tab();
    rtf.endParagraph();
    const QByteArray out = rtf.document();

    EXPECT_TRUE(out.startsWith("{\\rtf1\\ansi"));
    EXPECT_THAT(out.toStdString(),
                HasSubstr("{\\fonttbl{\\f0\\fnil\\fcharset0 Liberation Sans;}{\\f1\\fnil\\fcharset0 "
                          "DejaVu Sans;}}"));
    EXPECT_THAT(out.toStdString(), HasSubstr("{\\colortbl;\\red192\\green192\\blue192;}"));
    EXPECT_THAT(out.toStdString(), HasSubstr("\\qc\\tqr\\tx4000"));
    EXPECT_THAT(out.toStdString(), HasSubstr("{\\f1\\fs28\\b\\i T\\u237?tulo}\\tab \\par"));
    // The cast matters where char is signed: a byte such as 0xF1 would be negative there and pass
    // the comparison.
    for (const char c : out)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST(RtfWriter, ClosesTheLastParagraphOfACellWithTheCellMark)
{
    RtfWriter rtf;
    const CellFormat cell{9000, QColor(192, 192, 192), false};
    rtf.beginRow({&cell, 1});
    rtf.beginParagraph();
    rtf.text("Datos");
    rtf.endParagraph();
    rtf.endCell();
    rtf.endRow();
    const std::string out = rtf.document().toStdString();
    EXPECT_THAT(out, HasSubstr("\\trowd\\trgaph108\\trleft0\\clcbpat1\\cellx9000"));
    EXPECT_THAT(out, HasSubstr("\\pard\\plain\\intbl"));
    // The mark \cell takes the place of \par after the last paragraph; with both, the cell would
    // end in an empty paragraph.
    EXPECT_THAT(out, HasSubstr("Datos}\\cell\n\\row"));
    EXPECT_THAT(out, testing::Not(HasSubstr("\\clbrdrt")));
}

TEST(RtfWriter, PutsPageNumbersInTheFooterAndPicturesAsPng)
{
    // The 4 by 2 pixels reappear as \picw4 and \pich2, apart from the size at which the picture is
    // shown.
    QImage bmp(4, 2, QImage::Format_RGB32);
    bmp.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bmp.save(&buffer, "BMP");

    RtfWriter rtf;
    rtf.writeTo(RtfWriter::Part::Footer);
    rtf.beginParagraph({Alignment::Right});
    rtf.pageNumber();
    rtf.endParagraph();
    // Without the return to the body the picture's paragraph would go on into the footer.
    rtf.writeTo(RtfWriter::Part::Body);
    rtf.beginParagraph();
    rtf.floatingPicture(bytes, 1000, 2000, 2400, 1200);
    rtf.endParagraph();
    const std::string out = rtf.document().toStdString();
    EXPECT_THAT(out, HasSubstr("{\\footer \\pard\\plain\\qr"));
    EXPECT_THAT(out, HasSubstr("\\fldinst{\\f0\\fs20  PAGE }"));
    // Right and bottom are sums of position and size: 1000 + 2400 = 3400 and 2000 + 1200 = 3200.
    EXPECT_THAT(out, HasSubstr("\\shpleft1000\\shptop2000\\shpright3400\\shpbottom3200"));
    // The input was BMP, but the hex data opens with the PNG signature, so the picture has been
    // encoded again.
    EXPECT_THAT(out, HasSubstr("{\\pict\\pngblip\\picw4\\pich2\\picwgoal2400\\pichgoal1200\n89504e47"));
}

} // namespace
} // namespace tavorix::wordproc
