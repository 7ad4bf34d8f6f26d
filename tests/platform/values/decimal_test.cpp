/*
 * Checks the value types against tables of cases: decimals in their arithmetic and writing, dates
 * beside QDate, texts made by a TextArena and patterns tried on texts. Decimals keep up to
 * eighteen decimals and round halves away from zero. A result out of range throws ArithmeticError
 * instead of being cut. The loops attach the case at hand to their checks, so a failure tells
 * which row it came from.
 */
#include "platform/values/date.h"
#include "platform/values/decimal.h"
#include "platform/values/number_format.h"
#include "platform/values/text.h"

#include "support/prueba.h"

#include <cmath>

namespace tavorix::test {
namespace {

// Whole digits and decimals share the fifteen figures, and zeros after the point count. Below one
// there is room for fifteen decimals, so 0.0000152587890625, which has sixteen, ends in 063. Whole
// digits are not cut when there are more than fifteen: 72057594037927936 stays as it is.
TEST(Decimal, DoublesComeBackAsTheirFifteenFigures)
{
    // Whole hundredths and everything else, on both sides of the thirteen whole digits up to which
    // hundredths are taken directly.
    const std::pair<double, Decimal> casos[] = {
        {1000.37, 1000.37_d},
        {-999999.99, -999999.99_d},
        {0.05, 0.05_d},
        {-0.05, -0.05_d},
        {-0.0, 0},
        {0.1 + 0.2, 0.3_d}, // an ulp off its hundredths
        {0.125, 0.125_d},   // a half between hundredths
        {-2.675, -2.675_d}, // stored as ...4999..., which its hundredths do not give back
        {1.005, 1.005_d},
        {0.005, 0.005_d},
        {1.0 / 65536, 0.000015258789063_d}, // exactly half way at the fifteenth figure: away from zero
        {1e-300, 0},
        {9999999999999.99, 9999999999999.99_d},
        {12345678901234.56, 12345678901234.6_d}, // fourteen whole digits leave room for one decimal
        {72057594037927936.0, 72057594037927936_d},
        {5e18, 5000000000000000000_d},
        {0.0060101210, 0.006010121_d},
    };
    for (const auto& [numero, esperado] : casos) {
        SCOPED_TRACE(numero);
        EXPECT_EQ(Decimal::fromDouble(numero), esperado);
    }
    // 5e18 fits and 1e19 does not. A NaN has no decimal value, so it throws as well.
    EXPECT_THROW(Decimal::fromDouble(1e19), ArithmeticError);
    EXPECT_THROW(Decimal::fromDouble(std::nan("")), ArithmeticError);
}

// The exact product counts up to its nineteenth decimal and beyond. 0.05 times 0.00000000000000001
// is half a unit of the eighteenth decimal and goes up to one whole unit, or down to minus one
// with a negative sign. A hundredth of that unit becomes zero.
TEST(Decimal, ProductsRoundTheirEighteenthDecimalHalfAwayFromZero)
{
    // Amounts in whole hundredths, which are multiplied without being taken apart, and others.
    const std::tuple<Decimal, Decimal, Decimal> casos[] = {
        {1000.37_d, 0.5_d, 500.185_d},
        {-1000.37_d, 0.006010121_d, -6.01234474477_d},
        {0.05_d, 0.00000000000000001_d, 0.000000000000000001_d},
        {-0.05_d, 0.00000000000000001_d, -0.000000000000000001_d},
        {-0.01_d, 0.000000000000000001_d, 0},
        {99999999999999999.99_d, 100, 9999999999999999999_d},
        {1.23456_d, 2, 2.46912_d},
        {1234.5678_d, -0.333_d, -411.1110774_d},
    };
    for (const auto& [a, b, producto] : casos) {
        SCOPED_TRACE((a.toString() + " * " + b.toString()).toStdString());
        EXPECT_EQ(a * b, producto);
    }
    // The same amount times 100 still fits, with nineteen whole digits. Times 1000 it would need
    // twenty.
    EXPECT_THROW(99999999999999999.99_d * 1000, ArithmeticError);
}

TEST(Decimal, QuotientsRoundTheirEighteenthDecimalHalfAwayFromZero)
{
    // One unit of the eighteenth decimal divided by 2 leaves exactly half a unit, which rounds
    // back to one, and to minus one when the divisor is negative. Very small divisors are valid as
    // long as the quotient fits: 5 / -0.000000000000000002 is -2500000000000000000.
    const std::tuple<Decimal, Decimal, Decimal> casos[] = {
        {1, 3, 0.333333333333333333_d},
        {2, 3, 0.666666666666666667_d},
        {-2, 3, -0.666666666666666667_d},
        {-7, 2, -3.5_d},
        {1000.37_d, 100, 10.0037_d},
        {100000, 0.006010121_d, 16638600.121361949285214058_d},
        {1, 0.000000000000000003_d, 333333333333333333.333333333333333333_d},
        {0.000000000000000001_d, 2, 0.000000000000000001_d},
        {0.000000000000000001_d, -2, -0.000000000000000001_d},
        {5, -0.000000000000000002_d, -2500000000000000000_d},
    };
    for (const auto& [dividendo, divisor, cociente] : casos) {
        SCOPED_TRACE((dividendo.toString() + " / " + divisor.toString()).toStdString());
        EXPECT_EQ(dividendo / divisor, cociente);
    }
    // Neither operand is out of range here; the quotients are, the first near 1.76e34 and the
    // second near 1e20.
    EXPECT_THROW(123456789012345678_d / 0.000000000000000007_d, ArithmeticError);
    EXPECT_THROW(9999999999999999999_d / 0.1_d, ArithmeticError);
    // A Decimal made without a value is zero, and dividing by it throws the same error as an
    // overflow.
    EXPECT_THROW(Decimal(1) / Decimal(), ArithmeticError);
}

TEST(Decimal, RoundingKeepsWhatAlreadyStopsAtThePlace)
{
    // A negative place rounds to the left of the point: at -1, 1234 becomes 1230 and 1235 becomes
    // 1240. A place beyond the decimals present changes nothing, as with 7 at 18.
    const std::tuple<Decimal, int, Decimal> casos[] = {
        {1000.37_d, 2, 1000.37_d},
        {-1000.37_d, 2, -1000.37_d},
        {500.185_d, 2, 500.19_d},
        {-500.185_d, 2, -500.19_d},
        {500.1849_d, 2, 500.18_d},
        {0.000000000000000001_d, 2, 0},
        {1234, -1, 1230},
        {1235, -1, 1240},
        {-1235, -1, -1240},
        {0.5_d, 0, 1},
        {7, 18, 7},
        {9999999999999999999.9_d, 1, 9999999999999999999.9_d},
    };
    for (const auto& [numero, decimales, esperado] : casos) {
        SCOPED_TRACE((numero.toString() + " to " + QString::number(decimales)).toStdString());
        EXPECT_EQ(numero.rounded(decimales), esperado);
    }
    // The number itself fits, but rounding it to one decimal carries through all its nines to
    // 10000000000000000000, which does not.
    EXPECT_THROW(static_cast<void>((9999999999999999999.99_d).rounded(1)), ArithmeticError);
}

// Rounding has to come before the sign and the groups are settled. 999.995 becomes 1000.00 and
// gains a dot in the user's form, and -0.001 loses its sign because nothing is left of it.
TEST(Decimal, WrittenWithTheirDecimalsRoundedAndTheirGroupsOfThree)
{
    // The neutral form, then the user's with a comma for the point and dots between the groups.
    const std::tuple<Decimal, int, const char*, const char*> casos[] = {
        {0, 2, "0.00", "0,00"},
        {-0.001_d, 2, "0.00", "0,00"}, // rounded to nothing, with no sign
        {-0.005_d, 2, "-0.01", "-0,01"},
        {1234.5_d, 2, "1234.50", "1.234,50"},
        {999.995_d, 2, "1000.00", "1.000,00"},
        {-1234567.891_d, 2, "-1234567.89", "-1.234.567,89"},
        {123, 0, "123", "123"},
        {-123456, 0, "-123456", "-123.456"},
        {0.5_d, 0, "1", "1"},
        {12.3456_d, 3, "12.346", "12,346"},
        {9999999999999999999.99_d, 2, "9999999999999999999.99", "9.999.999.999.999.999.999,99"},
        {0.000000000000000001_d, 18, "0.000000000000000001", "0,000000000000000001"},
        {-5, 18, "-5.000000000000000000", "-5,000000000000000000"},
    };
    // A NumberFormat made without arguments already has the comma for decimals and the dot between
    // groups.
    const NumberFormat espanol;
    for (const auto& [numero, decimales, neutro, usuario] : casos) {
        SCOPED_TRACE(neutro);
        EXPECT_EQ(numero.toString(decimales), neutro);
        EXPECT_EQ(espanol.format(numero, decimales), usuario);
    }
    // Separators of any length, or none.
    EXPECT_EQ((NumberFormat{"<>", "__"}).format(-1234567.5_d, 1), "-1__234__567<>5");
    // Without groups the decimal comma stays and only the dots go.
    EXPECT_EQ(espanol.ungrouped().format(-1234567.5_d, 1), "-1234567,5");
}

// An empty date is written as an empty text, and the year takes four digits even when it is 1.
TEST(Date, WrittenDayFirstWithItsCentury)
{
    EXPECT_EQ(Date().toString(), "");
    EXPECT_EQ(Date(2010, 6, 1).toString(), "01-06-2010");
    EXPECT_EQ(Date(2024, 12, 31).toString(), "31-12-2024");
    EXPECT_EQ(Date(1, 1, 1).toString(), "01-01-0001");
}

TEST(Date, DaysAreCountedAsTheCalendarCountsThem)
{
    // Impossible dates are in the table on purpose, and must give the same invalid QDate that Qt
    // gives. February has a 29th in 2024 and 2000 but not in 2023 or 1900. There is no year 0,
    // although years before it, such as -44, are valid.
    const std::tuple<int, int, int> casos[] = {{2024, 2, 29},  {2023, 2, 29},  {1900, 2, 29}, {2000, 2, 29},
                                               {2024, 12, 31}, {2024, 13, 1},  {2024, 4, 31}, {2024, 1, 0},
                                               {1, 1, 1},      {9999, 12, 31}, {0, 1, 1},     {-44, 3, 15},
                                               {10000, 1, 1}};
    for (const auto& [anio, mes, dia] : casos) {
        SCOPED_TRACE(std::to_string(anio) + "-" + std::to_string(mes) + "-" + std::to_string(dia));
        EXPECT_EQ(Date(anio, mes, dia).toQDate(), QDate(anio, mes, dia));
    }
}

TEST(TextArena, TextsAreTheirOwnWhateverHappensToTheOthers)
{
    // The vector outlives the arena declared in the inner block, so the checks below read texts
    // whose arena is gone. They must keep their own hold on the memory.
    std::vector<QString> textos;
    {
        TextArena arena;
        for (const char* texto : {"2024/00001", "00001", "", "Begoña", "2024/00002"})
            textos.push_back(arena.fromUtf8(texto));
        for (int i = 0; i < 3000; ++i) // more than a block holds
            textos.push_back(arena.fromUtf8(std::to_string(i)));
    }
    EXPECT_EQ(textos[0], "2024/00001");
    // fromUtf16 gets no length here and stops at the first null, so the comparison holds only if
    // the null comes right after the text.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(textos[0].utf16())),
              textos[0]); // followed by a null, as Qt expects
    EXPECT_EQ(textos[2], "");
    EXPECT_EQ(textos[3], "Begoña");
    // Texts made one after another are lengthened, overwritten and shortened. If a change reached
    // a neighbour's characters, the checks that follow would show it.
    textos[0] += "-bis";
    textos[1].replace(0, 2, "99");
    textos[4].chop(1);
    EXPECT_EQ(textos[0], "2024/00001-bis");
    EXPECT_EQ(textos[1], "99001");
    EXPECT_EQ(textos[4], "2024/0000");
    // The five fixed texts fill places 0 to 4, so the number i is at 5 + i.
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(textos[5 + i], QString::number(i));

    // The last text of a block, alone in it, grows over where its neighbours were.
    QString ultimo = textos.back();
    // Clearing the vector lets go of the other texts, while the copy taken before keeps the last
    // one, "2999".
    textos.clear();
    ultimo += "xyz";
    EXPECT_EQ(ultimo, "2999xyz");
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(ultimo.utf16())), ultimo);
    // The seven characters of "2999xyz" plus 5000 more make 5007.
    ultimo += QString(5000, 'x');
    EXPECT_EQ(ultimo.size(), 5007);
}

TEST(TextPattern, MatchesHeldAndStoredTextsAlikeWithItsWildcardsAndOptions)
{
    // With mayusculas set, capitals and small letters differ. Without enCualquierPosicion the
    // pattern must match from the start of the text. In neither case does it have to reach the
    // end: "Ma" matches "Mariana".
    struct Caso {
        const char* patron;
        bool mayusculas;
        bool enCualquierPosicion;
        const char* texto;
        bool coincide;
    };
    // "%" takes a run of characters and "_" exactly one. Accents on vowels are ignored, so "ana"
    // finds "Ánade". For "a%bc" in "abxbbc" the first b is followed by x and the second by another
    // b, so the run must grow twice before "bc" fits at the end.
    const Caso casos[] = {
        {"  ana ", false, false, "Ánade real", true}, // blanks around the pattern are not sought
        {"ana", false, false, "Mariana", false},
        {"ana", false, true, "Mariana", true},
        {"ana", true, true, "MARIANA", false},
        {"Ma", true, false, "Mariana", true},
        {"n", false, false, "ñandú", false}, // Ñ is a letter of its own
        {"ÑANDU", false, false, "ñandú", true},
        {"a%a", false, false, "abcd", false},
        {"a%a", false, false, "abca", true},        // the run gives back what the rest needs
        {"a%b%c", false, false, "axxbyybzc", true}, // twice over
        {"a%bc", false, false, "abxbbc", true},
        {"_b", false, false, "ab", true},
        {"_b", false, false, "b", false}, // "_" takes one character, never none
        {"%z", false, false, "abc", false},
        {"c_", false, true, "abc", false},
        {"c_", false, true, "abcd", true},
        {"é%", false, false, "", false},
        {"€", false, true, "Importe 12 €", true},
    };
    for (const Caso& caso : casos) {
        const TextPattern patron(QString::fromUtf8(caso.patron), caso.mayusculas, caso.enCualquierPosicion);
        const QString texto = QString::fromUtf8(caso.texto);
        EXPECT_EQ(patron.matches(texto), caso.coincide) << caso.patron << " / " << caso.texto;
        // The same pattern is tried on the UTF-8 bytes, and both ways must give the same answer,
        // even where a letter takes more than one byte.
        EXPECT_EQ(patron.matchesUtf8(caso.texto), caso.coincide) << caso.patron << " / " << caso.texto;
    }
}

} // namespace
} // namespace tavorix::test
