/*
 * Covers a set of independent text helpers (memo sections, parts of a name, number formats,
 * justified paragraphs, quoting, conversion to UTF-8) and the hashing of passwords. Most tests
 * walk a table of inputs and expected texts, and none leaves state behind for another. Accented
 * literals go through QString::fromUtf8 in the tables of names, since those are kept as plain char
 * pointers.
 */
#include "prgs/utiles/claves.h"
#include "prgs/utiles/textos.h"
#include "support/prueba.h"

namespace tavorix {
namespace {

TEST(Textos, MemoSections)
{
    // A section runs from the line after its key to the next key line. The rest of the key line is
    // not part of it, line ends of any kind come out as CR LF, and a full stop is added unless the
    // text already ends in one.
    const QString memo = "[#A]\r\nuno\r\n[#B]\ndos\rtres\n[#C] fin.\r\n[#B]\nbueno.\n[#D]";
    EXPECT_EQ(getMemo(memo, "A"), "uno.");
    EXPECT_EQ(getMemo(memo, "B"), "bueno."); // the last occurrence, with no second full stop
    EXPECT_EQ(getMemo("[#B]\ndos\rtres\n[#C]", "B"), "dos\r\ntres.");
    EXPECT_EQ(getMemo(memo, "D"), "");
    EXPECT_EQ(getMemo(memo, "E"), "");
    // The line end after a section's last line ends that line and adds none: a blank section gets no point.
    EXPECT_EQ(getMemo("[#A]\n \t\n", "A"), " \t");
    EXPECT_EQ(getMemo("[#A]\r\nuno\r\n", "A"), "uno.");
    // Only the final line end is dropped, so the blank line's own break remains and the full stop
    // lands after it.
    EXPECT_EQ(getMemo("[#A]\r\nuno\r\n\r\n", "A"), "uno\r\n.");
}

TEST(Textos, PartsOfANameAndNamesOfCards)
{
    // Section 3 is the last word, 2 the surname before it and 1 the given names, with any other
    // number but 0 giving an empty text. Three or more blanks mean two given names, fewer mean
    // one, unless a particle such as "de la" is present, which goes with its surname. Section 0
    // joins the three trimmed parts with blanks: "Juan Pérez" has no given part, so it comes back
    // with a blank in front.
    const std::tuple<const char*, int, const char*> casos[] = {
        {"José María Pérez García", 1, "José María "},
        {"José María Pérez García", 2, "Pérez"},
        {"José María Pérez García", 3, "García"},
        {"José María Pérez García", 0, "José María Pérez García"},
        {"Juan de la Fuente García", 1, "Juan "},
        {"Juan de la Fuente García", 2, "de la Fuente"},
        {"Juan Pérez García", 2, "Pérez"},
        {"Juan Pérez", 1, ""},
        {"Juan Pérez", 2, "Juan"},
        {"Juan Pérez", 0, " Juan Pérez"},
        {"Ana Belén Sara Ruiz Gil", 1, "Ana Belén "},
        {"Ana Belén Sara Ruiz Gil", 2, "Sara Ruiz"},
        {" Solo ", 1, "Solo"},
        {"Juan Pérez", 4, ""},
        {"Juan del Río Pérez", 1, "Juan "}, // three blanks, but " DEL " keeps one given name
        {"Juan del Río Pérez", 2, "del Río"},
        {"Juan del Río Pérez", 3, "Pérez"},
        {"Juan  Pérez", 1, "Juan "}, // a doubled blank counts twice
        {"Juan  Pérez", 2, ""},
        {"Juan  Pérez", 0, "Juan  Pérez"},
    };
    for (const auto& [nombre, seccion, parte] : casos)
        EXPECT_EQ(separarNombre(QString::fromUtf8(nombre), seccion), QString::fromUtf8(parte))
            << nombre << seccion;

    EXPECT_EQ(titulo("García;Juan"), QString::fromUtf8("Juan García"));
    // The code is trimmed before it is looked up, and an unknown one gives an empty text.
    EXPECT_EQ(tipoConstruccion(" 62 "), QString::fromUtf8("62.Edificio público"));
    EXPECT_EQ(tipoConstruccion("8"), "");
    EXPECT_EQ(tipoConstruccion(""), "");
    EXPECT_FALSE(tieneNumeros(u"abc"));
    EXPECT_TRUE(tieneNumeros(u"ab1"));
    EXPECT_FALSE(tieneNumeros(u""));
    // Rounds up to a whole number and turns a negative one into 0.
    EXPECT_EQ(techoPositivo(2.1_d), 3);
    EXPECT_EQ(techoPositivo(2), 2);
    EXPECT_EQ(techoPositivo(-2.1_d), 0);
}

TEST(Textos, NumbersWithSeparators)
{
    const NumberFormat espanol{",", "."};
    // Rounding goes half away from zero and comes before the grouping, so 999.999 gains a
    // thousands separator: "1.000,00". A negative that rounds to zero loses its sign, and a text
    // with no number counts as zero.
    const std::tuple<Value, int, const char*> casos[] = {
        {1234567.891_d, 2, "1.234.567,89"},
        {999.999_d, 2, "1.000,00"},
        {"-1234.56", 1, "-1.234,6"},
        {1234.5_d, 0, "1.235"},
        {5, 2, "5,00"},
        {0.5_d, 0, "1"},
        {2.5_d, 1, "2,5"},
        {-0.004_d, 2, "0,00"},
        {"abc", 2, "0,00"},
    };
    for (const auto& [dato, decimales, texto] : casos)
        EXPECT_EQ(*punteado(dato, decimales, espanol), texto) << dato;
    EXPECT_EQ(punteado(5, 9, espanol).error().message, "Demasiados decimales solicitados");
    // A date is neither a number nor a text, so it is refused instead of being written as zero.
    EXPECT_FALSE(punteado(Date(2024, 1, 1), 2, espanol));
}

TEST(Textos, JustifiedParagraphs)
{
    // The first line has 19 characters and needs 4 more over 3 gaps: one each, and the one left
    // over goes to the rightmost. The second has 16 and needs 7 over 2 gaps, so they grow by 3 and
    // 4. "ocho." ends in a full stop and is not widened; the last empty entry comes from the
    // closing line end.
    const QStringList lineas = justificar("  uno dos tres cuatro cinco seis siete ocho.  ", 20).split("\r\n");
    // Each line ending in a letter grows to 23 = 20 * 1.15, its blanks widened from the right.
    EXPECT_EQ(lineas, QStringList({"uno  dos  tres   cuatro", "cinco    seis     siete", "ocho.", ""}));
    EXPECT_EQ(justificar("aa b\ncc dd,", 6, true), "aa   b\r\ncc dd,\r\n"); // to the widest line
    // A word longer than the width is kept whole.
    EXPECT_EQ(justificar("palabra", 3), "palabra\r\n");
    EXPECT_EQ(justificar("  ", 10), "  ");
}

TEST(Textos, SingleByteToUtf8AndQuotes)
{
    EXPECT_EQ(latin1ToUtf8("abc"), "abc");
    EXPECT_EQ(latin1ToUtf8("\xe9"), QByteArray("\xc3\xa9"));

    // The third argument asks for quotes only when there are blanks; the second allows single
    // quotes when the text has a double one inside.
    EXPECT_EQ(entrecomillar("mi archivo.pdf", false, true), "\"mi archivo.pdf\"");
    EXPECT_EQ(entrecomillar("archivo.pdf", false, true), "archivo.pdf");
    EXPECT_EQ(entrecomillar("\"ya va\"", false, true), "\"ya va\"");
    EXPECT_EQ(entrecomillar("di \"hola\"", true), "'di \"hola\"'");
    EXPECT_EQ(entrecomillar("archivo.pdf"), "\"archivo.pdf\"");       // enclosed, blanks or not
    EXPECT_EQ(entrecomillar("'a b'", true), "\"'a b'\"");             // no double quote inside: double quotes
    EXPECT_EQ(entrecomillar("'di \"hola\"'", true), "'di \"hola\"'"); // already in its quote mark
}

TEST(Claves, StoredAsSaltedHashesThatOnlyTheirPasswordOpens)
{
    const auto una = huellaDeClave("secreta");
    const auto otra = huellaDeClave("secreta");
    ASSERT_TRUE(test::succeeds(una));
    EXPECT_TRUE(una->startsWith("$argon2id$"));
    // The case of a password is ignored, so the capitals form is the one looked for in the hash.
    EXPECT_FALSE(una->contains("SECRETA"));
    EXPECT_NE(*una, *otra); // salted
    EXPECT_TRUE(claveCorrecta(*una, "SECRETA"));
    EXPECT_TRUE(claveCorrecta(*otra, "Secreta"));
    EXPECT_FALSE(claveCorrecta(*una, "secreto"));
    EXPECT_FALSE(claveCorrecta("", "secreta"));
    EXPECT_FALSE(claveCorrecta("XQZ", "secreta"));
}

TEST(Textos, SectionsNamesAndSeparatorsAtTheirEdges)
{
    // A key counts wherever it stands in its line, so "dos [#no] es" ends the section and that
    // whole line is left out.
    EXPECT_EQ(getMemo("x [#A] y\r\nuno\r\ndos [#no] es\r\ntres", "A"), "uno.");
    EXPECT_EQ(getMemo("[#A]\r\nuno\r\n\r\ndos", "A"), "uno\r\n\r\ndos.");
    EXPECT_EQ(getMemo("[#A]\r\nfin.", "A"), "fin.");
    EXPECT_EQ(getMemo("[#AB]\r\nuno", "A"), "");
    EXPECT_EQ(getMemo("[#A]", "A"), "");

    // "Juan Carlos de la Fuente García" has five blanks, but its particle keeps one given name, so
    // "Carlos" goes with the surname. The doubled blank in "José  María Pérez" raises the count to
    // three and stands for an empty second given name.
    const std::tuple<const char*, int, const char*> nombres[] = {
        {"Juan Pérez García", 1, "Juan "},
        {"Juan Pérez García", 2, "Pérez"},
        {"Juan Pérez García", 3, "García"},
        {"Juan Pérez García", 0, "Juan Pérez García"},
        {"María de los Ángeles Ruiz", 1, "María "},
        {"María de los Ángeles Ruiz", 2, "de los Ángeles"},
        {"María de los Ángeles Ruiz", 3, "Ruiz"},
        {"Juan Del Río Pérez", 2, "Del Río"},
        {"José  María Pérez", 1, "José  "},
        {"José  María Pérez", 2, "María"},
        {"José  María Pérez", 0, "José María Pérez"},
        {"Juan Carlos de la Fuente García", 2, "Carlos de la Fuente"},
        {"Juan Pérez", 3, "Pérez"},
        {"Juan Pérez", -1, ""},
        {"Solo", 2, "Solo"},
    };
    for (const auto& [n, s, p] : nombres)
        EXPECT_EQ(separarNombre(QString::fromUtf8(n), s), QString::fromUtf8(p)) << n << s;

    const NumberFormat es{",", "."};
    // Eight decimals are still accepted, where nine were refused above. A text is read with a
    // point as its decimal mark, whatever the output format.
    const std::tuple<Value, int, const char*> numeros[] = {
        {999, 0, "999"},
        {1000, 0, "1.000"},
        {-0.5_d, 0, "-1"},
        {1.5_d, 8, "1,50000000"},
        {123456789012.345_d, 2, "123.456.789.012,35"},
        {"  12.5", 1, "12,5"},
        {-1000000, 0, "-1.000.000"},
        {0, 3, "0,000"},
    };
    for (const auto& [d, dec, t] : numeros)
        EXPECT_EQ(*punteado(d, dec, es), t) << d;

    // Only the first semicolon splits the text; later ones stay in the part moved to the front.
    EXPECT_EQ(titulo("García;Juan;X"), QString::fromUtf8("Juan;X García"));
    EXPECT_EQ(tipoConstruccion("61"), "61.Naves");
    EXPECT_EQ(tipoConstruccion("6"), "6.Otras no viviendas");
    EXPECT_EQ(tipoConstruccion("1"), "1.Viv. unifamilar aislada");
    EXPECT_EQ(tipoConstruccion("7"), "7.Edificios singulares");
    EXPECT_EQ(techoPositivo(0), 0);
    EXPECT_EQ(techoPositivo(0.0001_d), 1);
    EXPECT_EQ(techoPositivo(3), 3);
    EXPECT_TRUE(tieneNumeros(u"año 2024"));
    // The literals are split because "a" is a hexadecimal digit and would otherwise be taken into
    // the escape before it.
    EXPECT_EQ(latin1ToUtf8("\xd1"
                           "a\xff"),
              QByteArray("\xc3\x91"
                         "a\xc3\xbf"));
    // Byte 0x80 maps to the code point of the same number, as in Latin-1, and not to the euro sign
    // of Windows-1252.
    EXPECT_EQ(latin1ToUtf8("\x80"), QByteArray("\xc2\x80"));
}

// A text is read for the number it begins with, as far as that goes: what follows the number is no part of it.
TEST(Textos, ATextIsFormattedByTheNumberItBeginsWith)
{
    const NumberFormat es{",", "."};
    // Reading stops at the first character that cannot continue the number: "7.5.3" ends at its
    // second point and gives 7.5. A leading plus is accepted but not written back.
    const std::tuple<const char*, int, const char*> casos[] = {
        {"12abc", 2, "12,00"}, {"  -1234.56 m2", 1, "-1.234,6"},
        {"7.5.3", 2, "7,50"},  {"+3", 0, "3"},
        {"abc12", 2, "0,00"},  {"", 1, "0,0"},
    };
    for (const auto& [texto, decimales, visto] : casos)
        EXPECT_EQ(*punteado(Value(QString(texto)), decimales, es), visto) << texto;
}

} // namespace
} // namespace tavorix
