/*
 * Drives the preview window as a user would, over a document of five pages built in memory: it
 * turns pages with buttons and a key, shows two at once, zooms and exports. Widgets are found by
 * their object names, so renaming one in the window breaks this test. The steps depend on their
 * order, as each position expected follows from the page the previous step left.
 */
#include "platform/report/previewer.h"
#include "support/prueba.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace tavorix::report {
namespace {

// Each page carries a single line of text with its number, counted from one.
Document paginas(int count)
{
    Document document;
    document.title = "Listado";
    for (int i = 0; i < count; ++i) {
        Element e;
        e.rect = QRectF(20, 20, 100, 5);
        e.lines = {QString("Página %1").arg(i + 1)};
        e.lineHeight = 4;
        document.pages.push_back({{e}});
    }
    return document;
}

TEST(Visor, PasaPaginasAmpliaYExporta)
{
    Previewer visor(paginas(5));
    auto* posicion = visor.findChild<QLabel*>("posicion");
    auto* siguiente = visor.findChild<QToolButton*>("siguiente");
    auto* ultima = visor.findChild<QToolButton*>("ultima");
    auto* anterior = visor.findChild<QToolButton*>("anterior");
    ASSERT_TRUE(posicion && siguiente && ultima && anterior);
    EXPECT_EQ(posicion->text(), "1 / 5");
    EXPECT_FALSE(anterior->isEnabled());
    siguiente->click();
    EXPECT_EQ(posicion->text(), "2 / 5");
    ultima->click();
    EXPECT_EQ(posicion->text(), "5 / 5");
    EXPECT_FALSE(siguiente->isEnabled());
    visor.show();
    QApplication::setActiveWindow(&visor);
    // The pending events of showing and activating the window are handled before the key is sent
    // to it.
    QApplication::processEvents();
    QTest::keyClick(&visor, Qt::Key_PageUp);
    EXPECT_EQ(posicion->text(), "4 / 5");

    visor.setPagesAtOnce(2);
    // showPage counts from zero, while the label counts from one and gives the range on view.
    visor.showPage(0);
    EXPECT_EQ(posicion->text(), "1-2 / 5");
    EXPECT_NE(visor.findChild<QLabel*>("pagina2"), nullptr);
    const int ancho = visor.findChild<QLabel*>("pagina1")->pixmap().width();
    visor.setZoom(2);
    // The first width was taken at the starting zoom, so doubling it expects that zoom to be 1.
    // Two pixels of slack allow for rounding.
    EXPECT_NEAR(visor.findChild<QLabel*>("pagina1")->pixmap().width(), 2 * ancho, 2);

    QTemporaryDir carpeta;
    QString fallo;
    // Both callbacks are replaced, so the test supplies the file name and receives the message
    // itself.
    visor.reportFailure = [&](const QString& message) { fallo = message; };
    visor.askExportFile = [&] { return carpeta.filePath("visor.pdf"); };
    visor.findChild<QToolButton*>("exportar")->click();
    EXPECT_TRUE(QFile::exists(carpeta.filePath("visor.pdf")));
    // The extension .abc stands for no format, so this export must end in reportFailure.
    visor.askExportFile = [&] { return carpeta.filePath("visor.abc"); };
    visor.exportFile();
    EXPECT_THAT(fallo, test::Contiene("Formato de salida desconocido"));
}

} // namespace
} // namespace tavorix::report
