/*
 * Checks the arithmetic of invoice lines: tax and withholding, what is invoiced and still pending,
 * the line proposed for a new bill, and the conversion to another currency. The tests need no
 * database; the linea helper builds lines whose total comes from totalLinea, and these feed the
 * totals. Results are rounded at each step, so several expected values depend on which step comes
 * first.
 */
#include "prgs/facturas/lineas.h"

#include "support/prueba.h"

namespace tavorix::test {
namespace {

// The rate defaults to 1 and the type to "H", the only type here that counts as invoiced.
LineaImporte linea(Decimal base, Decimal iva, const char* tipo = "H", Decimal cambio = 1)
{
    return {tipo, base, iva, totalLinea(base, iva), cambio};
}

TEST(LineasFactura, TotalsWithTwoRatesAndWithholding)
{
    const std::vector<LineaImporte> lineas{linea(60, 16), linea(40, 7, "G")};
    EXPECT_EQ(lineas[0].total, 69.60_d);
    EXPECT_EQ(lineas[1].total, 42.80_d);
    // The tax is 9.60 + 2.80, which makes 112.40. The withholding is 15% of the base, not of the
    // subtotal: 15, leaving 97.40.
    EXPECT_EQ(totalesFactura(lineas, 15), (TotalesFactura{100, 112.40_d, 15, 97.40_d}));
    EXPECT_EQ(conRetencion(100, 112.40_d, 0).total, 112.40_d);
    EXPECT_EQ(totalLinea(100, 0), 100);
    // 0.05 with 21% is 0.0605, which rounds to 0.06: the tax on so small a base disappears.
    EXPECT_EQ(totalLinea(0.05_d, 21), 0.06_d);
    // Lines with the same rate are joined and the rates come out in ascending order: 60 + 10 = 70
    // at 16% gives 11.20, listed after the 7% met earlier.
    EXPECT_EQ(ivaPorTipo({linea(60, 16), linea(40, 7), linea(10, 16)}),
              (std::vector<IvaPorTipo>{{7, 40, 2.80_d}, {16, 70, 11.20_d}}));
}

TEST(LineasFactura, InvoicedCountsFeeLinesOfEveryDocumentInTheCommissionsCurrency)
{
    // A proposal and a pro-forma count like an invoice; expenses do not; a ratio of 0 counts as 1.
    const std::vector<LineaImporte> lineas{linea(500, 16), linea(300, 0, "H", 0), linea(50, 16, "G"),
                                           linea(1000, 21, "H", 2)};
    const Facturado f = facturadoPendiente(lineas, 2000);
    // 500 + 300 + 1000 / 2 = 1300. Bases are added without tax, and each is divided by its ratio.
    EXPECT_EQ(f.facturado, 1300);
    EXPECT_EQ(f.pendiente, 700);
    // Invoicing above the fees gives a negative pending amount, which is not cut to 0.
    EXPECT_EQ(facturadoPendiente({linea(2500, 21)}, 2000).pendiente, -500);
    // The first rate over the second, where a second rate of 0 counts as 1.
    EXPECT_EQ(razonCambio(166.386_d, 0), 166.386_d);
    EXPECT_EQ(razonCambio(1, 166.386_d), 1 / 166.386_d);
}

TEST(LineasFactura, TheAutomaticLineIsAlwaysConvertedToTheBaseCurrency)
{
    // A commission in pesetas, billed in euros.
    const EncargoFacturable pesetas{.honorarios = 500000, .primer_pag = 100000, .cambio = 0.0060101210_d};
    const auto primera = lineaAutomatica('I', pesetas, 0);
    ASSERT_TRUE(primera);
    // 'I' bills the first payment: 100000 x 0.0060101210 = 601.0121, rounded to 601.01.
    EXPECT_EQ(primera->base, 601.01_d);
    EXPECT_EQ(primera->concepto, " Entrega a cuenta");
    EXPECT_EQ(lineaAutomatica('U', pesetas, 0)->base, 3005.06_d);
    // 'F' bills the pending amount given as the last argument, while 'U' above takes the whole
    // fees and ignores it.
    EXPECT_EQ(lineaAutomatica('F', pesetas, 400000)->base, 2404.05_d);
    EXPECT_EQ(lineaAutomatica('F', pesetas, 400000)->concepto, " Liquidación final");
    EXPECT_FALSE(lineaAutomatica('F', pesetas, 0));
    // What a bill in euros of all the fees leaves in pesetas is no fee left to settle.
    EXPECT_FALSE(lineaAutomatica('F', pesetas, 0.08_d));
    // A blank class yields no line even with an amount pending.
    EXPECT_FALSE(lineaAutomatica(' ', pesetas, 100));
    // A missing rate counts as 1 rather than billing nothing.
    EXPECT_EQ(lineaAutomatica('U', {.honorarios = 2000, .cambio = 0}, 0)->base, 2000);
}

TEST(LineasFactura, ChangingCurrencyConvertsLinesAndHeader)
{
    const std::vector<LineaImporte> lineas{linea(10.40_d, 16), linea(20.30_d, 16)};
    const TotalesFactura totales = totalesFactura(lineas, 10);
    // Rate 0.5 doubles the amounts and no decimals forces rounding, so that lines and header come
    // apart.
    const Divisa enteros{.abreviado = "XX", .cambio = 0.5_d, .decimales = 0};
    const ConversionFactura c = convertirFactura(lineas, totales, 10, 1, enteros, 1);
    EXPECT_EQ(c.lineas[0].base, 21);
    // The base is rounded first, 20.80 to 21, and the tax is added afterwards: 24.36 gives 24.
    EXPECT_EQ(c.lineas[0].total, 24);
    EXPECT_EQ(c.lineas[1].base, 41);
    EXPECT_EQ(c.lineas[1].total, 48);
    EXPECT_EQ(c.cambio, 2);
    // The old base 30.70 doubled is 61.40, so 61, while the new lines add up to 62.
    EXPECT_EQ(c.totales.base, 61);
    EXPECT_EQ(c.totales.subtotal, 71); // the old sum converted, not the new lines summed
    // 10% of the new base 61, kept to the cent although the currency has no decimals; the total is
    // then 71 - 6.10.
    EXPECT_EQ(c.totales.retencion, 6.10_d);
    EXPECT_EQ(c.totales.total, 64.90_d);
}

TEST(LineasFactura, TypesAndTheDeleteQuestion)
{
    // Small letters are accepted and returned as capitals.
    EXPECT_EQ(*tipoConcepto("g"), "G");
    EXPECT_EQ(tipoConcepto("X").error().message,
              "Los valores permitidos son:\n[H]onorarios\n[G]astos\n[O]tros");
    EXPECT_FALSE(tipoConcepto(""));
    EXPECT_EQ(preguntaBorrarConcepto("Honorarios", 1210, Ajustes().numeros()),
              "¿Confirma la eliminación del concepto siguiente?\n\nConcepto: Honorarios\nImporte: 1210,00");
}

} // namespace
} // namespace tavorix::test
