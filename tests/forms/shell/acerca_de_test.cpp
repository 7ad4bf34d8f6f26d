#include "clases/pantallas/shell.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace tavorix::test {
namespace {

class AcercaDe : public ConPantallas {
protected:
    AcercaDe()
    {
        app.db.execute("DELETE FROM colegios");
        for (const auto& [provincia, codigo, region] :
             {std::tuple{"TOLEDO", 45, true}, {"CIUDAD REAL", 13, false}, {"ALBACETE", 2, true}})
            app.db.execute("INSERT INTO colegios (provincia, cod_provin, rgn) VALUES (?, ?, ?)",
                           {QString(provincia), codigo, region});
    }

    /// Every text the box shows: its labels and its scrolling text.
    static QStringList textos(QWidget& caja)
    {
        QStringList vistos;
        for (QLabel* rotulo : caja.findChildren<QLabel*>())
            vistos << QTextDocumentFragment::fromHtml(rotulo->text()).toPlainText();
        for (QPlainTextEdit* texto : caja.findChildren<QPlainTextEdit*>())
            vistos << texto->toPlainText();
        for (QTextEdit* texto : caja.findChildren<QTextEdit*>())
            vistos << texto->toPlainText();
        return vistos;
    }

    /// The title line: the label that begins with the program's name, without its trailing blank.
    static QString titulo(const QStringList& vistos)
    {
        for (const QString& texto : vistos)
            if (texto.startsWith("TAVORIX"))
                return texto.trimmed();
        return {};
    }
};

// The title line names the college of the settings, the registered-user label stands above its lines, and the
// scrolling text lists the region's colleges in the order of their province codes, and only those.
TEST_F(AcercaDe, NamesTheCollegeAndListsTheRegionsCollegesInProvinceOrder)
{
    app.ajustes._nombrecol = "ALBACETE";
    std::unique_ptr<Formulario> caja = abrir(pantallas::acercaDe);
    const QStringList vistos = textos(*caja);
    EXPECT_EQ(titulo(vistos), "TAVORIX ALBACETE");
    EXPECT_TRUE(vistos.contains("Este producto esta autorizado para:"));
    const QString colegios = vistos.filter("TOLEDO").value(0);
    ASSERT_FALSE(colegios.isEmpty()) << vistos.join(" | ").toStdString();
    EXPECT_LT(colegios.indexOf("ALBACETE"), colegios.indexOf("TOLEDO"));
    EXPECT_FALSE(colegios.contains("CIUDAD REAL"));
}

// The scrolling text climbs a pixel at a time, and once the whole of it, with its 400 pixels of room below, has
// passed above the window's top edge it comes in again from just under the lower edge, without end.
TEST_F(AcercaDe, TheScrollingTextLeavesAtTheTopAndComesBackFromUnderTheLowerEdge)
{
    std::unique_ptr<Formulario> caja = abrir(pantallas::acercaDe);
    auto* marco = caja->findChild<QWidget*>("marquee");
    auto* texto = caja->findChild<QLabel*>("edtScrollText");
    ASSERT_TRUE(marco && texto);
    const int lineas = int(texto->text().split('\n').size());
    EXPECT_EQ(texto->height(), lineas * texto->fontMetrics().lineSpacing() + 400);

    const int antes = texto->y();
    QTest::qWait(400);
    EXPECT_LT(texto->y(), antes) << "the text climbs";
    EXPECT_GT(texto->y(), antes - 12) << "a pixel a tick";

    // All but the last pixel of the text above the top edge: it climbs once more and then comes back in.
    texto->move(texto->x(), -texto->height() + 1);
    QTRY_COMPARE_WITH_TIMEOUT(texto->y(), marco->height() + 5, 1000);
    QTest::qWait(200);
    EXPECT_LT(texto->y(), marco->height() + 5) << "and climbs again";
    EXPECT_GT(texto->y(), 0);
}

// Without a college in the settings the title line is the program's name alone; without a college of the
// region flagged the scrolling text keeps only its fixed lines.
TEST_F(AcercaDe, WithoutCollegeOrRegionRowsShowsOnlyTheFixedTexts)
{
    app.ajustes._nombrecol.clear();
    app.db.execute("UPDATE colegios SET rgn = 0");
    std::unique_ptr<Formulario> caja = abrir(pantallas::acercaDe);
    const QStringList vistos = textos(*caja);
    EXPECT_EQ(titulo(vistos), "TAVORIX");
    EXPECT_TRUE(vistos.filter("TOLEDO").isEmpty());
    EXPECT_TRUE(vistos.filter("ALBACETE").isEmpty());
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

using QuienUsaLaCopia = ConPantallas;

// Under "Este producto esta autorizado para:" stand the two lines of whom the copy is for, read again each
// time the box comes to the front: a name changed meanwhile shows the next time.
TEST_F(QuienUsaLaCopia, TheOwnerIsReadAgainEachTimeTheBoxComesToTheFront)
{
    const QByteArray antes = qgetenv("USER");
    qputenv("USER", "marta");
    std::unique_ptr<Formulario> caja = abrir(pantallas::acercaDe);
    QApplication::setActiveWindow(caja.get());
    QApplication::processEvents();
    auto* propietario = caja->findChild<QLabel*>("usuario");
    auto* organizacion = caja->findChild<QLabel*>("organizacion");
    ASSERT_TRUE(propietario && organizacion);
    EXPECT_EQ(propietario->text(), "marta");
    EXPECT_TRUE(organizacion->text().isEmpty());

    qputenv("USER", "pedro");
    QWidget otra;
    mostrarActiva(otra);
    QApplication::setActiveWindow(caja.get());
    QApplication::processEvents();
    EXPECT_EQ(propietario->text(), "pedro");
    qputenv("USER", antes);
}

} // namespace
} // namespace tavorix::test
