// A document whose currency has no row in the table of currencies is not among its commission's documents.
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/ficha_factura.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QMenuBar>
#include <QToolButton>

namespace tavorix::test {
namespace {

using MonedaDesconocida = ConPantallas;

// The current commission's documents are its invoice in euros and a proposal in a currency the table lacks: the
// card counts one and shows it without asking, and offers no other.
TEST_F(MonedaDesconocida, TheCommissionsCardCountsOnlyTheDocumentsOfAKnownCurrency)
{
    Record f = app.db.find(factural.orden, "2024/00001").value();
    f.set(factural.orden, "2024/00002");
    f.set(factural.n_factura, "00002");
    f.set(factural.ordfiscal, "");
    f.set(factural.tipo, "1");
    f.set(factural.moneda, "XYZ");
    app.db.insert(factural, f);
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);

    bool preguntado = false;
    alAbrirse([&](QWidget& picker) {
        preguntado = true;
        picker.close();
    });
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Gestión Ecónomica", "Facturas y propuestas de Minuta"}));
    QApplication::processEvents();
    EXPECT_FALSE(preguntado);
    auto* ficha = dynamic_cast<FichaFactura*>(ventana.activa());
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00001");
    auto* otras = ficha->findChild<QToolButton*>("cmdotras");
    EXPECT_TRUE(!otras || !otras->isVisible());
}

} // namespace
} // namespace tavorix::test
