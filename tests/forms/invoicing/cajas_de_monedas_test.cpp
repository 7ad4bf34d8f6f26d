// What the boxes of the currency screen take as the user types.

#include "clases/pantallas/facturas.h"
#include "forms/invoicing/tablas_facturacion.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

using CajasDeMonedas = ConPantallas;

// Each box of the currency's data takes no more than its field: five letters of abbreviation, two digits of
// decimals, one character of each separator.
TEST_F(CajasDeMonedas, EachCurrencyBoxTakesWhatItsFieldHolds)
{
    auto abierta = abrir(pantallas::monedas);
    auto& monedas = dynamic_cast<FormMonedas&>(*abierta);
    QApplication::setActiveWindow(&monedas);
    clic(monedas.boton("cmdAdd"));
    ASSERT_TRUE(monedas.agregando());
    const struct {
        const FieldBase* campo;
        const char* tecleado;
        const char* queda;
    } casos[] = {
        {&moneda.abreviado, "Dolar", "Dolar"}, {&moneda.abreviado, "Dolares", "Dolar"},
        {&moneda.decimal, "345", "34"},        {&moneda.sepmiles, ".,", "."},
        {&moneda.sepdecimal, ",.", ","},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo->name().toStdString() + " " + c.tecleado);
        auto* caja = cajaDeCampo(monedas, *c.campo);
        ASSERT_TRUE(caja);
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(c.tecleado);
        EXPECT_EQ(caja->text().trimmed(), c.queda);
        pulsar(Qt::Key_Tab);
    }
    clic(monedas.boton("cmdEdit"));
}

} // namespace
} // namespace tavorix::test
