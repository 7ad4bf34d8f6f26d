#include "prgs/utiles/palabras.h"
#include "support/prueba.h"

namespace tavorix {
namespace {

TEST(Palabras, WholePesetasKeepTheirPrintedWording)
{
    const std::pair<qint64, const char*> casos[] = {
        {0, "CERO"},
        {-21, "VENTIUNA"},
        {1, "UNA"},
        {21, "VENTIUNA"},
        {45, "CUARENTA Y CINCO"},
        {100, "CIEN"},
        {101, "CIENTO UNA"},
        {200, "DOSCIENTAS "},
        {1000, "MIL "},
        {1021, "MIL VENTIUNA"},
        {200000, "DOSCIENTAS  MIL "},
        {1000000, " UN MILLON DE"},
        {1500000, " UN MILLON QUINIENTAS  MIL "},
        {2000000, "DOS MILLONES DE"},
        {21000000, "VENTIUN MILLONES DE"},
        {200200000, "DOSCIENTOS  MILLONES DOSCIENTAS  MIL "},
        {1000000000, "MIL  MILLONES DE"},
        {1001000000, "MIL UN MILLONES DE"},
        {1000000000000, "1000000000000 PESETAS"},
    };
    for (const auto& [numero, palabras] : casos)
        EXPECT_EQ(numeroEnPalabras(Decimal(numero)), QString::fromUtf8(palabras)) << numero;
}

TEST(Palabras, AmountsWithCurrencyAndCents)
{
    const MonedaEnLetras euros;
    const MonedaEnLetras pesetas{"pesetas"};
    const MonedaEnLetras sinMoneda{"euros", false};
    const std::tuple<Decimal, MonedaEnLetras, const char*> casos[] = {
        {0, euros, "CERO EURO"},
        {1, euros, "UN EURO"},
        {1.50_d, euros, "UN EUROS CON CINCUENTA CÉNTIMOS"},
        {21.21_d, euros, "VENTIUN EUROS CON VENTIUN CÉNTIMOS"},
        {101.01_d, euros, "CIENTO UN EUROS CON UN CÉNTIMO"},
        {200, euros, "DOSCIENTOS  EUROS"},
        {0.01_d, euros, "UN CÉNTIMO DE EURO"},
        {0.05_d, euros, "CINCO CÉNTIMOS DE EURO"},
        {-999.50_d, euros, "NOVECIENTOS NOVENTA Y NUEVE EUROS CON CINCUENTA CÉNTIMOS"},
        {2000000.60_d, euros, "DOS MILLONES DE EUROS CON SESENTA CÉNTIMOS"},
        {1000000, euros, " UN MILLON DE EUROS"},
        {1, pesetas, "UNA PESETA"},
        {21, pesetas, "VENTIUNA PESETAS"},
        {0.50_d, pesetas, "CINCUENTA CÉNTIMOS DE EURO"},
        {0.004_d, pesetas, "CERO PESETA"},
        {21, sinMoneda, "VENTIUNA"},
        {0, sinMoneda, "CERO"},
        {1234567890123.4_d, euros, "1234567890123 EUROS"},
    };
    for (const auto& [importe, moneda, palabras] : casos)
        EXPECT_EQ(importeEnPalabras(importe, moneda), QString::fromUtf8(palabras)) << importe;
}

TEST(Palabras, ClauseNumbers)
{
    const std::tuple<int, bool, bool, const char*> casos[] = {
        {1, true, false, "primera: "},
        {13, true, false, "decimatercera: "},
        {20, true, false, "vigesima: "},
        {60, true, false, "sexagexima: "},
        {77, true, false, "setpuagesimaséptima: "},
        {21, true, true, "VIGESIMAPRIMERA: "},
        {7, true, true, "SÉPTIMA: "},
        {100, true, false, "100.- "},
        {5, false, true, "5.- "},
        {-5, false, false, "-5.- "},
        {-5, true, false, ""},
        {0, false, false, ""},
    };
    for (const auto& [numero, enPalabras, mayusculas, texto] : casos)
        EXPECT_EQ(ordenLetra(numero, enPalabras, mayusculas), QString::fromUtf8(texto)) << numero;
}

} // namespace
} // namespace tavorix
