#include "clases/pantallas/facturas.h"
#include "forms/invoicing/cambio_euros.h"
#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QMenuBar>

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

} // namespace
} // namespace tavorix::test
