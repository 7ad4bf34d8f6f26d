#include "clases/pantallas/facturas.h"
#include "forms/invoicing/tablas_facturacion.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTest>

namespace tavorix::test {
namespace {

using EstadosDeLaBarra = ConPantallas;

/// Moves the currency screen to the row of that abbreviation.
void irAMoneda(FormMonedas& monedas, const QString& abreviado)
{
    clic(monedas.boton("cmdTop"));
    for (int i = 0; i < 5 && monedas.fila()[moneda.abreviado].trimmed() != abreviado; ++i)
        clic(monedas.boton("cmdNext"));
    ASSERT_EQ(monedas.fila()[moneda.abreviado].trimmed(), abreviado);
}

// "Moneda BASE" takes a tick only on a row being added or edited that is not the base already; every press of
// Agregar, Guardar, Modificar and Revertir sets it again.
TEST_F(EstadosDeLaBarra, TheBaseBoxServesOnlyARowBeingChangedThatIsNotTheBase)
{
    app.db.execute(
        "INSERT INTO moneda (codigo, moneda, abreviado, cambio, decimal) VALUES (9, 'Dólar', 'USD', 0.9, 2)");
    auto abierta = abrir(pantallas::monedas);
    auto& monedas = dynamic_cast<FormMonedas&>(*abierta);
    mostrarActiva(monedas);
    auto* base = monedas.findChild<QCheckBox*>("base");
    ASSERT_TRUE(base);
    const struct {
        const char* abreviado;
        bool habilitada;
    } casos[] = {{"Euro", false}, {"PTA", true}, {"USD", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.abreviado);
        irAMoneda(monedas, caso.abreviado);
        EXPECT_FALSE(base->isEnabled()) << "browsing";
        clic(monedas.boton("cmdEdit"));
        ASSERT_TRUE(monedas.editable());
        EXPECT_EQ(base->isEnabled(), caso.habilitada) << "editing";
        clic(monedas.boton("cmdEdit"));
        ASSERT_FALSE(monedas.editable());
        EXPECT_FALSE(base->isEnabled()) << "reverted";
        clic(monedas.boton("cmdEdit"));
        clic(monedas.boton("cmdAdd"));
        ASSERT_FALSE(monedas.editable());
        EXPECT_FALSE(base->isEnabled()) << "saved";
    }
    clic(monedas.boton("cmdAdd"));
    ASSERT_TRUE(monedas.agregando());
    EXPECT_TRUE(base->isEnabled()) << "adding";
    clic(monedas.boton("cmdEdit"));
    EXPECT_FALSE(base->isEnabled()) << "given up";
}

} // namespace
} // namespace tavorix::test
