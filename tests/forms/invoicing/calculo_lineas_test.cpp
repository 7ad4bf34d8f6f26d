#include "clases/pantallas/facturas.h"
#include "forms/invoicing/ficha_factura.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

using CalculoLineas = ConPantallas;

// The base of a line is typed as on a calculator: "." begins the decimals, "-" makes it negative and Del
// starts again from 0. The sample invoice has a fee line of 1.000,00 at 21 % and expenses of 500,00 at 10 %
// (550,00), with a withholding of 15 %.
TEST_F(CalculoLineas, TheBaseIsTypedAsOnACalculatorAndTheTotalsFollowToTheCent)
{
    struct Caso {
        QString teclas;
        bool borrar; ///< Del pressed after the keys
        Decimal base;
        Decimal total;    ///< of the line
        Decimal suma;     ///< of the document
        Decimal retenido; ///< the withholding amount
        Decimal final;    ///< "Total Factura"
    };
    const auto d = [](const char16_t* texto) { return *Decimal::parse(texto); };
    // -12,50 x 1,21 = -15,125, rounded away from zero; 487,50 x 15 % = 73,125, likewise.
    const Caso casos[] = {
        {"12.5-", false, d(u"-12.50"), d(u"-15.13"), d(u"534.87"), d(u"73.13"), d(u"461.74")},
        {"7", true, Decimal(0), Decimal(0), Decimal(550), d(u"75.00"), Decimal(475)},
        {"0.05", false, d(u"0.05"), d(u"0.06"), d(u"550.06"), d(u"75.01"), d(u"475.05")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.teclas.toStdString());
        auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        QTableView* rejilla = ficha->rejillaLineas();
        constexpr int base = 2;
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                          rejilla->visualRect(rejilla->model()->index(0, base)).center());
        QApplication::processEvents();
        teclear(caso.teclas);
        if (caso.borrar)
            pulsar(Qt::Key_Delete);
        pulsar(Qt::Key_Tab);
        const Record& linea = ficha->lineas().at(0);
        EXPECT_EQ(linea[facturad.base], caso.base);
        EXPECT_EQ(linea[facturad.total], caso.total);
        EXPECT_EQ(ficha->fila()[factural.base], caso.base + Decimal(500));
        EXPECT_EQ(ficha->fila()[factural.subtotal], caso.suma);
        EXPECT_EQ(ficha->fila()[factural.total], caso.final);
        EXPECT_EQ(Decimal(ficha->fila()[factural.subtotal]) - Decimal(ficha->fila()[factural.total]),
                  caso.retenido);
    }
}

} // namespace
} // namespace tavorix::test
