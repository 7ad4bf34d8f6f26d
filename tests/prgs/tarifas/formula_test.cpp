/*
 * Pins down how tariff formulas are accepted and computed. formulaValida judges a text by family,
 * since an operand known to one family may be refused by another. evaluarFormula then turns a text
 * into an amount from a table of operand values, or into an error. numeroParaFormula gives the
 * text that a number takes inside a formula.
 */
#include "prgs/tarifas/formula.h"
#include "support/prueba.h"

namespace tavorix {
namespace {

using F = FamiliaFormula;

TEST(Formula, ValidityByFamily)
{
    const QString ejemplo = "(m._A*m._B*m._C*m._CC)/100*0.7*m._FA";
    for (F familia : {F::Honorarios, F::Codigos})
        for (const QString& texto :
             {ejemplo, ejemplo.toLower(), QString(ejemplo).remove("m."), QString(ejemplo).replace("*", " * ")})
            EXPECT_TRUE(formulaValida(texto, familia)) << texto.toStdString();
    EXPECT_FALSE(formulaValida(ejemplo, F::Seguro));
    EXPECT_TRUE(formulaValida("m._fijo + m._PEM * m._porc / m._G", F::Seguro));
    EXPECT_TRUE(
        formulaValida("m._A / m._B", F::Honorarios)); // dividing by an operand is for the values to decide
    EXPECT_TRUE(formulaValida("m._KPEM * 2", F::Honorarios));
    for (const char* mala : {"", "  ", "m._PEM", "m._A ^ 2", "SQRT(m._A)", "m._A > 1", "A * 2", "m._A.B",
                             "otra.cosa", "m._A +", "m._Z"})
        EXPECT_FALSE(formulaValida(mala, F::Honorarios)) << mala;
}

TEST(Formula, EvaluatedWithTheCalculatorsValues)
{
    // Operand names match these keys without regard to case, so b, cc and Fa serve m._B, m._CC and
    // m._FA: 2 * 3 * 1.05 * 6.78 = 42.714.
    const QHash<QString, Decimal> valores{{"A", 2}, {"b", 3}, {"cc", 1.05_d}, {"Fa", 6.78_d}};
    const std::pair<const char*, Decimal> casos[] = {
        {"2 + 3 * 4", 14},
        {"(2 + 3) * 4", 20},
        {"8 / 4 / 2", 1},
        {"-m._A + 5", 3},
        {"", 0},
        {"m._A * m._B * m._CC * m._FA", 42.714_d},
        {"m._C + m._A", 2}, // an operand the calculator gives no value is 0
    };
    for (const auto& [texto, valor] : casos)
        EXPECT_EQ(*evaluarFormula(texto, F::Honorarios, valores), valor) << texto;
    // C has no value and so counts as 0, which makes this a division by zero: an error, not an
    // amount.
    EXPECT_THAT(evaluarFormula("m._A / m._C", F::Honorarios, valores).error().message,
                test::Contiene("División"));
    EXPECT_FALSE(evaluarFormula("m._PEM", F::Honorarios, valores));
}

TEST(Formula, TheNumberButton)
{
    EXPECT_EQ(numeroParaFormula(12), "12");
    // A fraction gets two decimals, with the half rounded up; a whole number gets none.
    EXPECT_EQ(numeroParaFormula(12.5_d), "12.50");
    EXPECT_EQ(numeroParaFormula(0.125_d), "0.13");
}

} // namespace
} // namespace tavorix
