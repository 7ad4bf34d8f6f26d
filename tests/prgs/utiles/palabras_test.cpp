/*
 * Fixes the exact Spanish wording of whole numbers, of amounts with currency and cents, and of
 * clause numbers. The three functions under test take all they need as arguments, so the tests
 * share no state and can run in any order. Each test walks a table of inputs and compares the
 * entire text, so doubled, leading and trailing blanks are part of what is checked. The later
 * tables add cases at the borders between groups of digits, at the rounding of cents and at the
 * largest amount put in words.
 */
#include "prgs/utiles/palabras.h"
#include "support/prueba.h"

namespace tavorix {
namespace {

TEST(Palabras, WholePesetasKeepTheirPrintedWording)
{
    // The sign is dropped, so -21 reads like 21. A round hundred ends in a blank and the group
    // word adds its own, hence the two blanks in "DOSCIENTAS  MIL ". "DE" closes the text only
    // when nothing follows the millions, ready for a currency word: 1000000 has it, 1500000 does
    // not. The last case is beyond 999999999999 and is written in digits.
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
    // The default currency is euros. The flag set to false leaves the currency word out, and the
    // number then takes the feminine: 21 gives "VENTIUNA" even with "euros" as the word.
    const MonedaEnLetras euros;
    const MonedaEnLetras pesetas{"pesetas"};
    const MonedaEnLetras sinMoneda{"euros", false};
    // The singular is for an amount that is zero or one with no cents left after rounding: 1 gives
    // "UN EURO", 1.50 keeps "EUROS". Cents with no whole part are named as cents of a euro
    // whatever the currency, as 0.50 pesetas shows.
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
    // Words cover 1 to 99, a tens word followed by a unit word where there is one. In words, 100
    // falls back to digits and a negative number gives an empty text; in digits, -5 keeps its
    // sign. Zero in digits is also empty. The capitals flag has no effect on digits.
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

// Cases worked out from the steps alone, beyond the printed examples: the groups of each size, the unit word of
// each group, the only "TAS" that changes, the rounding of cents and the currency word cut at its last S.
TEST(Palabras, EveryGroupAndCurrencyFollowsTheSteps)
{
    // A group of thousands equal to one is said as "MIL" alone when it opens the number: 1001 is
    // "MIL UNA". The last case is the largest number still put in words.
    const std::pair<qint64, const char*> pesetas[] = {
        {16, "DIECISEIS"},
        {31, "TREINTA Y UNA"},
        {115, "CIENTO QUINCE"},
        {500, "QUINIENTAS "},
        {1001, "MIL UNA"},
        {21000, "VENTIUNA MIL "},
        {1000001, " UN MILLON UNA"},
        {1200000, " UN MILLON DOSCIENTAS  MIL "},
        {300000000, "TRESCIENTOS  MILLONES DE"},
        {2000000000, "DOS MIL  MILLONES DE"},
        {999999999999,
         "NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTAS NOVENTA Y NUEVE MILLONES NOVECIENTAS NOVENTA Y "
         "NUEVE MIL NOVECIENTAS NOVENTA Y NUEVE"},
    };
    for (const auto& [numero, palabras] : pesetas)
        EXPECT_EQ(numeroEnPalabras(Decimal(numero)), QString::fromUtf8(palabras)) << numero;

    const MonedaEnLetras euros;
    // Cents are rounded half up, so 1.005 becomes 1.01 and reads "UN CÉNTIMO", while 0.001 becomes
    // zero. For the singular, "dolares" is cut to "DOLARE"; "libra" has no S, so no currency word
    // remains.
    const std::tuple<Decimal, MonedaEnLetras, const char*> importes[] = {
        {1001, euros, "MIL UN EUROS"},
        {500, euros, "QUINIENTOS  EUROS"},
        {1000021, euros, " UN MILLON VENTIUN EUROS"},
        {200000000, euros, "DOSCIENTOS  MILLONES DE EUROS"},
        {1.21_d, euros, "UN EUROS CON VENTIUN CÉNTIMOS"},
        {1.005_d, euros, "UN EUROS CON UN CÉNTIMO"},
        {2.99_d, euros, "DOS EUROS CON NOVENTA Y NUEVE CÉNTIMOS"},
        {0.001_d, euros, "CERO EURO"},
        {21000, MonedaEnLetras{"pesetas"}, "VENTIUNA MIL  PESETAS"},
        {21.5_d, MonedaEnLetras{"pesetas"}, "VENTIUNA PESETAS CON CINCUENTA CÉNTIMOS"},
        {1, MonedaEnLetras{"dolares"}, "UNA DOLARE"},
        {0, MonedaEnLetras{"libra"}, "CERO"},
    };
    for (const auto& [importe, moneda, palabras] : importes)
        EXPECT_EQ(importeEnPalabras(importe, moneda), QString::fromUtf8(palabras)) << importe;

    // 10, 11 and 12 have words of their own, while 22 and 99 are built from tens and units.
    const std::tuple<int, bool, bool, const char*> clausulas[] = {
        {10, true, false, "décima: "},    {12, true, false, "duodécima: "},
        {30, true, false, "trigesima: "}, {99, true, false, "nonagesimanovena: "},
        {11, true, true, "UNDÉCIMA: "},   {22, true, true, "VIGESIMASEGUNDA: "},
        {99, false, false, "99.- "},
    };
    for (const auto& [numero, enPalabras, mayusculas, texto] : clausulas)
        EXPECT_EQ(ordenLetra(numero, enPalabras, mayusculas), QString::fromUtf8(texto)) << numero;
}

// Worked from the steps: the "UN MIL" rule only for a text that is exactly that, the one "TAS" that becomes
// "TOS" wherever it stands, the cents rounded before the amount is split, and the currency word cut at its last
// S.
TEST(Palabras, TheFinishingRulesActOnTheWholeTextOfEveryGroup)
{
    // Only the first "TAS" changes. In 250300000 it belongs to the millions, so "DOSCIENTOS"
    // changes and "TRESCIENTAS" stays; in 1100500000 the millions have none, so it is the
    // thousands that turn into "QUINIENTOS". In 1001000 the text is more than the lone thousand,
    // so "UNA MIL" is kept.
    const std::pair<qint64, const char*> pesetas[] = {
        {1100500000, "MIL CIEN MILLONES QUINIENTOS  MIL "},
        {1001000, " UN MILLON UNA MIL "},
        {250300000, "DOSCIENTOS CINCUENTA MILLONES TRESCIENTAS  MIL "},
        {100000000, "CIEN MILLONES DE"},
        {1000001000, "MIL  MILLONES UNA MIL "},
        {22, "VENTIDOS"},
        {2021000, "DOS MILLONES VENTIUNA MIL "},
        {21000000000, "VENTIUN MIL  MILLONES DE"},
        {1200000000, "MIL DOSCIENTOS  MILLONES DE"},
        {-1000000000000, "1000000000000 PESETAS"},
        {199, "CIENTO NOVENTA Y NUEVE"},
    };
    for (const auto& [n, p] : pesetas)
        EXPECT_EQ(numeroEnPalabras(Decimal(n)), QString::fromUtf8(p)) << n;

    const MonedaEnLetras euros;
    const MonedaEnLetras euro{"euro"};
    const MonedaEnLetras sin{"pesetas", false};
    // Rounding comes before the split, so 1.995 is 2.00 and has no cents to name, and 1.004 is 1
    // and takes the singular. The currency word is trimmed and put in capitals; "dolares us" cut
    // at its last S leaves "DOLARES U". A word is never made plural: 2 with "euro" gives "DOS
    // EURO".
    const std::tuple<Decimal, MonedaEnLetras, const char*> importes[] = {
        {1000, euros, "MIL  EUROS"},
        {2001000, euros, "DOS MILLONES UN MIL  EUROS"},
        {1100500000, euros, "MIL CIEN MILLONES QUINIENTOS  MIL  EUROS"},
        {2, euro, "DOS EURO"},
        {0, euro, "CERO"},
        {1, euro, "UN"},
        {1, MonedaEnLetras{"  dolares us "}, "UNA DOLARES U"},
        {1, sin, "UNA"},
        {21.21_d, sin, "VENTIUNA CON VENTIUN CÉNTIMOS"},
        {0.01_d, sin, "UN CÉNTIMO DE EURO"},
        {0.005_d, euros, "UN CÉNTIMO DE EURO"},
        {1.995_d, euros, "DOS EUROS"},
        {1.004_d, euros, "UN EURO"},
        {-1.004_d, euros, "UN EURO"},
        {999999999999.995_d, euros, "1000000000000 EUROS"},
        {1000000, MonedaEnLetras{"pesetas"}, " UN MILLON DE PESETAS"},
        {1.31_d, euros, "UN EUROS CON TREINTA Y UN CÉNTIMOS"},
        {1000000.5_d, euros, " UN MILLON DE EUROS CON CINCUENTA CÉNTIMOS"},
        {5, MonedaEnLetras{"Euros"}, "CINCO EUROS"},
    };
    for (const auto& [i, m, p] : importes)
        EXPECT_EQ(importeEnPalabras(i, m), QString::fromUtf8(p)) << i;

    // Capitals keep the accents, as in "DÉCIMA: ", and a negative number in words is empty
    // whatever its size.
    const std::tuple<int, bool, bool, const char*> clausulas[] = {
        {10, true, true, "DÉCIMA: "},
        {40, true, false, "cuadragesima: "},
        {50, true, false, "quincuagesima: "},
        {90, true, false, "nonagesima: "},
        {70, true, false, "setpuagesima: "},
        {68, true, false, "sexageximaoctava: "},
        {19, true, false, "decimanovena: "},
        {-100, true, false, ""},
        {31, true, true, "TRIGESIMAPRIMERA: "},
        {12, false, false, "12.- "},
        {77, true, true, "SETPUAGESIMASÉPTIMA: "},
    };
    for (const auto& [n, e, m, t] : clausulas)
        EXPECT_EQ(ordenLetra(n, e, m), QString::fromUtf8(t)) << n;
}

// The amount itself, cents and all, decides whether it is too large for words; its digits are then rounded to
// a whole number.
TEST(Palabras, AnAmountAboveTheLargestInWordsIsWrittenInRoundedDigits)
{
    const MonedaEnLetras euros;
    // 999999999999 exactly is put in words, but with 0.40 more it is over the limit and goes to
    // digits, even though it rounds back to the same number. The limit applies to the magnitude,
    // so -999999999999.01 is over it too and loses its sign.
    const std::pair<Decimal, const char*> casos[] = {
        {999999999999.40_d, "999999999999 EUROS"},
        {999999999999.50_d, "1000000000000 EUROS"},
        {-999999999999.01_d, "999999999999 EUROS"},
        {999999999999,
         "NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTOS NOVENTA Y "
         "NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE EUROS"},
    };
    for (const auto& [importe, palabras] : casos)
        EXPECT_EQ(importeEnPalabras(importe, euros), QString::fromUtf8(palabras)) << importe;
    EXPECT_EQ(importeEnPalabras(999999999999.40_d, MonedaEnLetras{"pesetas"}), "999999999999 PESETAS");
}

} // namespace
} // namespace tavorix
