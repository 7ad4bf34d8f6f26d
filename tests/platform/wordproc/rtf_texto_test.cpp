/*
 * Writes a small QTextDocument to RTF bytes with escribirRtf, reads them into a second document
 * with leerRtf and compares the text and the run formats. A second test hands leerRtf bytes that
 * escribirRtf did not make, and then text that is not RTF at all.
 */
#include "platform/wordproc/rtf_texto.h"

#include "support/prueba.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tavorix::test {
namespace {

using namespace wordproc;

TEST(RtfTexto, TheFormatsOfTheRunsGoAndComeBack)
{
    QTextDocument documento;
    QTextCursor cursor(&documento);
    QTextCharFormat negrita;
    negrita.setFontWeight(QFont::Bold);
    cursor.insertText("Tarifa ", negrita);
    QTextCharFormat otra;
    otra.setFontItalic(true);
    otra.setFontUnderline(true);
    otra.setForeground(QColor(200, 0, 0));
    otra.setFontPointSize(14);
    // Braces and the backslash are RTF syntax, so they come back intact only if the writer escapes
    // them and the reader undoes it.
    cursor.insertText("de ejemplo: año {1}\\", otra);
    cursor.insertBlock();
    cursor.insertText("segunda línea", QTextCharFormat());

    const QByteArray rtf = escribirRtf(documento);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_FALSE(rtf.contains("ñ")) << "only ASCII";

    QTextDocument leido;
    leerRtf(rtf, leido);
    EXPECT_EQ(leido.toPlainText(), "Tarifa de ejemplo: año {1}\\\nsegunda línea");
    const QTextBlock primero = leido.begin();
    auto trozo = primero.begin();
    EXPECT_EQ(trozo.fragment().charFormat().fontWeight(), QFont::Bold);
    ++trozo;
    const QTextCharFormat segundo = trozo.fragment().charFormat();
    EXPECT_TRUE(segundo.fontItalic());
    EXPECT_TRUE(segundo.fontUnderline());
    EXPECT_EQ(segundo.foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(segundo.fontPointSize(), 14);
}

TEST(RtfTexto, ForeignRtfAndPlainText)
{
    QTextDocument documento;
    leerRtf(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\*\\generator Otro;}\\f0\\fs20 Cuota m\\'ednima \\u8364? 5\\par"
        "{\\b fin}}",
        documento);
    EXPECT_EQ(documento.toPlainText(), "Cuota mínima € 5\nfin");
    // The document still holds the previous text, so the exact match below also shows that reading
    // replaces the content.
    leerRtf("sin formato", documento);
    EXPECT_EQ(documento.toPlainText(), "sin formato");
}

} // namespace
} // namespace tavorix::test
