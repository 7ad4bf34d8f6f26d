/*
 * Checks how report templates are found on disk, read into a Template and refused with a message.
 * The first test writes real files in a temporary folder and goes through findTemplate and then
 * Template::load. The table of faulty texts goes through Template::parse with the text held in
 * memory. The last test loads a file that includes itself. Loading or parsing gives either a
 * template or an error, so the tests find out which one they hold before they look inside.
 */
#include "platform/report/template.h"
#include "support/prueba.h"

#include <QDir>
#include <QTemporaryDir>

namespace tavorix::report {
namespace {

using test::Contiene;
using test::succeeds;

// The parent folder must exist already, since opening a file for writing does not create it. A
// failed ASSERT_TRUE leaves this helper only; the calling test goes on without the file.
void write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(Plantilla, SeEncuentraSinMirarMayusculasYCompartePorInclusion)
{
    QTemporaryDir base;
    QDir(base.path()).mkpath("reports/comun");
    write(base.filePath("reports/comun/Membrete.frx"), "style title size=16 bold\n"
                                                       "page header 20\n"
                                                       "  text 0 0 100 8 style=title = _nombre\n");
    // The include says comun/membrete.FRX while the file on disk is comun/Membrete.frx, so where
    // the file system tells cases apart it is found only by a search that ignores them.
    write(base.filePath("reports/l_Coleg.FRX"), "# Listado de colegios\n"
                                                "include comun/membrete.FRX\n"
                                                "title Listado de Colegios\n"
                                                "source colegios\n"
                                                "page header 25\n"
                                                "  text 0 10 60 5 : Colegios de España\n"
                                                "column 15 \"Código\" = codigo\n"
                                                "column 80 \"Nombre\" = nombre\n"
                                                "column 30 \"Cuota\" right dec=2 sum = cuota\n");
    // The name asked for brings a Windows folder, capitals and the extension .doc. What it shares
    // with l_Coleg.FRX is the base name, whatever its case.
    const QString path = findTemplate(base.path(), "C:\\otra\\L_COLEG.doc");
    ASSERT_FALSE(path.isEmpty());
    auto plantilla = Template::load(path);
    ASSERT_TRUE(succeeds(plantilla));
    EXPECT_EQ(plantilla->title, "Listado de Colegios");
    EXPECT_EQ(plantilla->source, "colegios");
    EXPECT_EQ(plantilla->styles["TITLE"].size, 16);
    const Band* header = plantilla->band(Band::Type::PageHeader);
    ASSERT_NE(header, nullptr);
    // The heights of the two page headers are not added, as 20 + 25 would give 45. The larger one,
    // 25, plus 6 more makes 31.
    EXPECT_EQ(header->height, 31) << "the letterhead's band, the template's and the row of captions are one";
    // Items keep the order of reading: the letterhead's text at 0, the template's own at 1, the
    // three captions at 2 to 4.
    ASSERT_EQ(header->items.size(), 6u);
    EXPECT_EQ(header->items[0].expression, "_nombre");
    EXPECT_EQ(header->items[1].literal, "Colegios de España");
    EXPECT_EQ(header->items[4].literal, "Cuota");
    // Columns follow one another, so the third starts at 15 + 80 = 95. Its width of 30 loses 1,
    // which leaves 29.
    EXPECT_EQ(plantilla->band(Band::Type::Detail)->items[2].rect, QRectF(95, 0, 29, 5));
    // The word sum on the column is enough to create a total over its expression.
    ASSERT_EQ(plantilla->totals.size(), 1u);
    EXPECT_EQ(plantilla->totals[0].expression, "cuota");
    EXPECT_TRUE(findTemplate(base.path(), "l_munic").isEmpty());
}

TEST(Plantilla, UnErrorDiceFicheroYLinea)
{
    const struct {
        QString text;
        QString message;
    } cases[] = {
        {"detail 5\n  text 0 0 10 5 = codigo\n  texto 0 0 1 1 = x\n",
         "l.frx, línea 3: elemento desconocido: texto"},
        {"detail\n", "línea 1: falta la altura"},
        {"\n\n  text 0 0 10 5 = x\n", "línea 3: una línea sangrada debe seguir a una banda"},
        {"detail 5\n  text 0 0 10 = x\n", "línea 2: se esperaba: text X Y ANCHO ALTO"},
        {"detail 5\n  text 0 0 10 5 if(a = 1 = x\n", "línea 2: falta un paréntesis"},
        {"detail 5\n  text 0 0 10 5 : \"abc\n", ""}, // a literal may hold anything
        {"detail 5\n  box 0 0 4 4 : x\n", "línea 2: box lleva = y una expresión"},
        {"include falta.frx\n", "línea 1: no se encuentra el fichero falta.frx"},
        {"group g header 5\n", "línea 1: el grupo g no está definido"},
        {"paper B9\n", "línea 1: tamaño de papel desconocido"},
        {"sum total per\n", "línea 1: se esperaba: sum NOMBRE [per GRUPO] = expresión"},
        {"style x size=grande\n", "línea 1: opción de estilo desconocida: size=grande"},
    };
    for (const auto& c : cases) {
        auto plantilla = Template::parse(c.text, "l.frx", QDir::tempPath());
        // The error is read only in the last branch, once it is known that no template came back.
        if (c.message.isEmpty())
            EXPECT_TRUE(succeeds(plantilla)) << c.text.toStdString();
        else if (plantilla)
            ADD_FAILURE() << "accepted: " << c.text.toStdString();
        else
            EXPECT_THAT(plantilla.error().message, Contiene(c.message)) << c.text.toStdString();
    }
}

TEST(Plantilla, UnaInclusionQueSeIncluyeASiMismaSeRechaza)
{
    QTemporaryDir base;
    // A.FRX is a.frx itself in another case, so each reading asks for one more until the limit on
    // nesting ends it with an error.
    write(base.filePath("a.frx"), "include A.FRX\n");
    auto plantilla = Template::load(base.filePath("a.frx"));
    ASSERT_FALSE(plantilla);
    EXPECT_THAT(plantilla.error().message, Contiene("demasiados include anidados"));
}

} // namespace
} // namespace tavorix::report
