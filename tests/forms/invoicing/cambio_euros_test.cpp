#include "clases/pantallas/facturas.h"
#include "forms/invoicing/cambio_euros.h"
#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

namespace tavorix::test {
namespace {

using CambioEurosTest = ConPantallas;

TEST_F(CambioEurosTest, EachKeyConvertsAtTheFixedRate)
{
    auto pantalla = abrir(pantallas::conversor);
    auto& cambio = dynamic_cast<CambioEuros&>(*pantalla);

    // Entering a box starts a new number; Del starts it again.
    cambio.euros()->setFocus();
    teclear("1");
    EXPECT_EQ(cambio.pesetas()->text(), "166");
    teclear("0");
    EXPECT_EQ(cambio.pesetas()->text(), "1.664");

    cambio.pesetas()->setFocus();
    teclear("1000");
    EXPECT_EQ(cambio.euros()->text(), "6,01");
    pulsar(Qt::Key_Delete);
    EXPECT_EQ(cambio.euros()->text(), "0,00");
    teclear("100");
    EXPECT_EQ(cambio.euros()->text(), "0,60");
}

// Opened from Varios, the converter takes euros with their decimals as typed: 6.01 euros give 1,000 pesetas
// (6.01 x 166.386 = 999.98, rounded to 1,000) and 0.60 give 100 (99.83), each conversion shown as the keys go.
TEST_F(CambioEurosTest, EurosTypedWithTheirDecimalsGiveWholePesetas)
{
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Varios", "Cambio Pesetas/Euros"}));
    QApplication::processEvents();
    auto* cambio = dynamic_cast<CambioEuros*>(ventana.activa());
    ASSERT_TRUE(cambio);
    EXPECT_EQ(cambio->windowTitle(), "Cambio Pesetas / Euros");
    struct Paso {
        const char* tecla;
        const char* pesetas;
    };
    cambio->euros()->setFocus();
    for (const auto& [tecla, pesetas] : {Paso{"6", "998"}, {".", "998"}, {"0", "998"}, {"1", "1.000"}}) {
        teclear(tecla);
        EXPECT_EQ(cambio->pesetas()->text(), pesetas) << "after " << tecla;
    }
    EXPECT_EQ(cambio->euros()->text(), "6,01");
    pulsar(Qt::Key_Delete);
    teclear("0.60");
    EXPECT_EQ(cambio->pesetas()->text(), "100");
    EXPECT_EQ(cambio->euros()->text(), "0,60");
}

// Each box takes twelve whole digits, the euros two decimals more; a thirteenth digit is refused.
// With the separators set the other way round, the amounts show a comma for thousands and a point for the
// decimals; the decimals are still begun with the point key and the comma key does nothing.
TEST_F(CambioEurosTest, TheAmountsShowTheSeparatorsOfTheSettingsAndThePointStillBeginsTheDecimals)
{
    app.ajustes._separadormiles = ",";
    app.ajustes._separadordec = ".";
    auto pantalla = abrir(pantallas::conversor);
    auto& cambio = dynamic_cast<CambioEuros&>(*pantalla);
    cambio.pesetas()->setFocus();
    teclear("1000");
    EXPECT_EQ(cambio.pesetas()->text(), "1,000");
    EXPECT_EQ(cambio.euros()->text(), "6.01");
    cambio.euros()->setFocus();
    teclear("12,5.5");
    EXPECT_EQ(cambio.euros()->text(), "125.50");
    EXPECT_EQ(cambio.pesetas()->text(), "20,881");
}

// Entered by a click of the mouse, wherever in the box, an amount is typed anew as well: the first digit starts
// a new number and the other box follows.
TEST_F(CambioEurosTest, ABoxEnteredByAClickStartsANewNumber)
{
    auto pantalla = abrir(pantallas::conversor);
    auto& cambio = dynamic_cast<CambioEuros&>(*pantalla);
    QTest::mouseClick(cambio.pesetas(), Qt::LeftButton);
    teclear("1000");
    ASSERT_EQ(cambio.euros()->text(), "6,01");
    QTest::mouseClick(cambio.euros(), Qt::LeftButton, {}, QPoint(4, cambio.euros()->height() / 2));
    teclear("2");
    EXPECT_EQ(cambio.euros()->text(), "2,00");
    EXPECT_EQ(cambio.pesetas()->text(), "333");
    QTest::mouseClick(cambio.pesetas(), Qt::LeftButton);
    teclear("5");
    EXPECT_EQ(cambio.pesetas()->text(), "5");
    EXPECT_EQ(cambio.euros()->text(), "0,03");
}

// A key that changes nothing in its box still converts what the box shows: one peseta shows 0,01 euros, and
// "+" on those 0,01 euros, a sign already cleared, gives 0.01 x 166.386 = 1.66, 2 pesetas. Entering a box does
// not of itself convert anything, nor does such a key put the box's number back to 0.
TEST_F(CambioEurosTest, AKeyThatChangesNothingStillConverts)
{
    auto pantalla = abrir(pantallas::conversor);
    auto& cambio = dynamic_cast<CambioEuros&>(*pantalla);
    QTest::mouseClick(cambio.pesetas(), Qt::LeftButton);
    teclear("1");
    ASSERT_EQ(cambio.euros()->text(), "0,01");
    QTest::mouseClick(cambio.euros(), Qt::LeftButton);
    EXPECT_EQ(cambio.pesetas()->text(), "1");
    teclear("+");
    EXPECT_EQ(cambio.euros()->text(), "0,01");
    EXPECT_EQ(cambio.pesetas()->text(), "2");
    // The pesetas take no decimals: the point refused leaves the 2 pesetas, whose 0.012 euros show 0,01.
    QTest::mouseClick(cambio.pesetas(), Qt::LeftButton);
    teclear(".");
    EXPECT_EQ(cambio.pesetas()->text(), "2");
    EXPECT_EQ(cambio.euros()->text(), "0,01");
}

TEST_F(CambioEurosTest, EachBoxTakesTwelveWholeDigits)
{
    auto pantalla = abrir(pantallas::conversor);
    auto& cambio = dynamic_cast<CambioEuros&>(*pantalla);
    for (CajaNumero* caja : {cambio.pesetas(), cambio.euros()}) {
        SCOPED_TRACE(caja->objectName().toStdString());
        caja->setFocus();
        pulsar(Qt::Key_Delete);
        teclear("1234567890123");
        EXPECT_EQ(caja->numero(), Decimal(qint64(123456789012)));
    }
    // It may be put out of the way, never spread over the main window.
    EXPECT_TRUE(cambio.windowFlags() & Qt::CustomizeWindowHint) << "the main window's frame takes its buttons";
    EXPECT_TRUE(cambio.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(cambio.windowFlags() & Qt::WindowMaximizeButtonHint);
}

// The window says the rate it converts at; an amount whose conversion has more whole digits than the other
// box takes from the keys is shown whole, never cut down to another number; a minus sign carries over.
TEST_F(CambioEurosTest, TheOtherBoxNeverShowsAWrongAmount)
{
    auto pantalla = abrir(pantallas::conversor);
    auto& cambio = dynamic_cast<CambioEuros&>(*pantalla);
    QStringList textos;
    for (QLabel* rotulo : cambio.findChildren<QLabel*>())
        textos << rotulo->text();
    EXPECT_TRUE(textos.contains("1 Euro = 166,386 Pesetas")) << textos.join("|").toStdString();
    EXPECT_TRUE(textos.contains("Pts.")) << textos.join("|").toStdString();

    // 10,000,000,000 euros are 1,663,860,000,000 pesetas: thirteen digits.
    cambio.euros()->setFocus();
    teclear("10000000000");
    EXPECT_EQ(cambio.pesetas()->text(), "1.663.860.000.000");

    // -1,000 pesetas are -6.01 euros.
    cambio.pesetas()->setFocus();
    teclear("-1000");
    EXPECT_EQ(cambio.euros()->text(), "-6,01");
}

// The euros take two decimals: a third typed is refused, and the pesetas follow the amount shown.
TEST_F(CambioEurosTest, TheEurosTakeTwoDecimals)
{
    auto pantalla = abrir(pantallas::conversor);
    auto& cambio = dynamic_cast<CambioEuros&>(*pantalla);
    cambio.euros()->setFocus();
    teclear("1.239");
    EXPECT_EQ(cambio.euros()->text(), "1,23");
    EXPECT_EQ(cambio.pesetas()->text(), "205"); // 1.23 × 166.386 = 204.65
}

using CambioEurosDesdeMenu = ConVentana;

// Chosen from the menu the converter stands beside the main window, and its entry waits until it is closed;
// euros typed with their decimals (after the full stop, as on a calculator) give whole pesetas.
TEST_F(CambioEurosDesdeMenu, EurosWithDecimalsGiveWholePesetasAndTheEntryWaitsForTheWindow)
{
    const QString ruta = "Varios/Cambio Pesetas\\/Euros";
    elegirDelMenu(ruta);
    auto* cambio = abierta<CambioEuros>();
    ASSERT_TRUE(cambio);
    EXPECT_FALSE(cambio->isModal());
    EXPECT_EQ(cambio->windowTitle(), "Cambio Pesetas / Euros");
    EXPECT_FALSE(entradaDelMenu(ruta)->isEnabled());

    const struct {
        const char* euros;
        const char* pesetas;
    } casos[] = {
        {"6.01", "1.000"}, // 6.01 × 166.386 = 999.98
        {"0.60", "100"},   // 0.60 × 166.386 = 99.83
        {"1", "166"},      // 166.386
        {"1000", "166.386"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.euros);
        cambio->euros()->setFocus();
        pulsar(Qt::Key_Delete);
        teclear(caso.euros);
        EXPECT_EQ(cambio->pesetas()->text(), caso.pesetas);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(cambio->pesetas()->text(), caso.pesetas);
    }
    cambio->close();
    QApplication::processEvents();
    EXPECT_TRUE(entradaDelMenu(ruta)->isEnabled());
}

// Closing the converter lets it go: chosen again it is a new window, both amounts at zero.
TEST_F(CambioEurosDesdeMenu, ChosenAgainAfterClosingTheConverterStartsAtZero)
{
    const QString ruta = "Varios/Cambio Pesetas\\/Euros";
    elegirDelMenu(ruta);
    QPointer<CambioEuros> primero = abierta<CambioEuros>();
    ASSERT_TRUE(primero);
    primero->pesetas()->setFocus();
    teclear("1000");
    ASSERT_EQ(primero->euros()->text(), "6,01");
    primero->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primero.isNull());

    elegirDelMenu(ruta);
    auto* segundo = abierta<CambioEuros>();
    ASSERT_TRUE(segundo);
    EXPECT_EQ(segundo->pesetas()->numero(), Decimal(0));
    EXPECT_EQ(segundo->euros()->text(), "0,00");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The converter shows its two pictures, the euro's sign and the coin, beside the rate, and the calculator as
// its window's icon.
TEST_F(CambioEurosTest, TheConverterShowsTheEurosPicturesAndTheCalculator)
{
    auto pantalla = abrir(pantallas::conversor);
    for (const char* nombre : {"euro_bmp", "euro_mon"}) {
        auto* dibujo = pantalla->findChild<QLabel*>(nombre);
        ASSERT_TRUE(dibujo) << nombre;
        EXPECT_TRUE(dibujo->isVisible()) << nombre;
        EXPECT_FALSE(dibujo->pixmap().isNull()) << nombre;
    }
    EXPECT_NE(pantalla->findChild<QLabel*>("euro_bmp")->pixmap().toImage(),
              pantalla->findChild<QLabel*>("euro_mon")->pixmap().toImage());
    EXPECT_FALSE(pantalla->windowIcon().isNull());
}

} // namespace
} // namespace tavorix::test
