#include "prgs/tarifas/evaluacion.h"

#include "support/prueba.h"

namespace tavorix::test {
namespace {

using namespace tarifas;

TEST(Formula, ValidOnlyWithTheOperandsOfItsFamily)
{
    const QString formula = "(m._A*m._B*m._C*m._CC)/100*0.7*m._FA";
    EXPECT_TRUE(formulaValida(formula, Familia::Honorarios));
    EXPECT_TRUE(formulaValida(formula, Familia::Cuota));
    EXPECT_TRUE(formulaValida(formula, Familia::Codigos));
    EXPECT_FALSE(formulaValida(formula, Familia::Prima));
    EXPECT_TRUE(formulaValida("( m._a * b * M._c * _cc ) / 100", Familia::Cuota));
    EXPECT_TRUE(formulaValida("m._fijo+m._porc*m._G", Familia::Prima));
    EXPECT_FALSE(formulaValida("m._C", Familia::Prima));

    for (const char* mala : {"", "   ", "m._A+", "m._A*(2", "sqrt(4)", "2^3", "m._X", "m._A m._B", "2..5",
                             "m._A;delete", "m._A>1"})
        EXPECT_FALSE(formulaValida(mala, Familia::Honorarios)) << mala;
}

TEST(Formula, EvaluatesWithPrecedenceFromLeftToRight)
{
    const Valores a{{"A", 2}};
    const std::pair<const char*, Decimal> casos[] = {
        {"2 + 3 * 4", 14}, {"(2 + 3) * 4", 20}, {"8 / 4 / 2", 1}, {"-m._A + 5", 3}, {"10 - 4 - 3", 3},
        {"-(m._a)*-3", 6}, {"m._D", 0},         {"150", 150},     {"1.25*4", 5},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(evaluarFormula(texto, Familia::Honorarios, a), esperado) << texto;
    EXPECT_EQ(evaluarFormula("", Familia::Honorarios, a), 0);
}

TEST(Formula, ADivisionByZeroOrAnInvalidTextGivesNoValue)
{
    EXPECT_FALSE(evaluarFormula("m._A/m._B", Familia::Honorarios, {{"A", 1}}));
    EXPECT_FALSE(evaluarFormula("m._A+", Familia::Honorarios, {}));
    EXPECT_FALSE(evaluarFormula("m._G", Familia::Honorarios, {}));
}

TEST(Formula, OperandAIsSeenInEitherCase)
{
    EXPECT_TRUE(usaOperando("m._a*2", Familia::Cuota, "A"));
    EXPECT_TRUE(usaOperando("A*2", Familia::Cuota, "A"));
    EXPECT_FALSE(usaOperando("m._KA*2", Familia::Cuota, "A"));
    EXPECT_FALSE(usaOperando("m._A*", Familia::Cuota, "A"));
}

TEST(Formula, TheNumberButtonText)
{
    EXPECT_EQ(textoNumero(3), "3");
    EXPECT_EQ(textoNumero(12.5_d), "12.50");
    EXPECT_EQ(textoNumero(0), "0");
    EXPECT_EQ(textoNumero(1.005_d), "1.01");
}

} // namespace
} // namespace tavorix::test
