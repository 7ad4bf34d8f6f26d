/*
 * Checks that formulas are validated and evaluated against the operands their family allows, with
 * operand names read in any capitals. Failures come back as an empty result.
 */
#include "prgs/tarifas/evaluacion.h"

#include "support/prueba.h"

namespace tavorix::test {
namespace {

using namespace tarifas;

TEST(Evaluacion, EachFamilyWithItsOperands)
{
    const QString formula = "(m._A*m._B*m._C*m._CC)/100*0.7*m._FA";
    EXPECT_TRUE(formulaValida(formula, Familia::Honorarios));
    EXPECT_TRUE(formulaValida(formula, Familia::Cuota));
    EXPECT_TRUE(formulaValida(formula, Familia::Codigos));
    EXPECT_FALSE(formulaValida(formula, Familia::Prima));
    EXPECT_TRUE(formulaValida("m._fijo+m._porc*m._G", Familia::Prima));
    EXPECT_FALSE(formulaValida("m._C", Familia::Prima));
    EXPECT_EQ(evaluarFormula("m._a*m._fa", Familia::Cuota, {{"A", 2}, {"FA", 3}}), 6);
    // A blank formula is worth 0, which differs from having no value.
    EXPECT_EQ(evaluarFormula("  ", Familia::Cuota, {}), 0);
}

TEST(Evaluacion, ADivisionByZeroOrAnInvalidTextGivesNoValue)
{
    // B is not supplied and counts as zero, so the division has no value.
    EXPECT_FALSE(evaluarFormula("m._A/m._B", Familia::Honorarios, {{"A", 1}}));
    EXPECT_FALSE(evaluarFormula("m._A+", Familia::Honorarios, {}));
    EXPECT_FALSE(evaluarFormula("m._G", Familia::Honorarios, {}));
}

TEST(Evaluacion, OperandAIsSeenInEitherCase)
{
    EXPECT_TRUE(usaOperando("m._a*2", Familia::Cuota, "A"));
    EXPECT_TRUE(usaOperando("_A*2", Familia::Cuota, "A"));
    EXPECT_FALSE(usaOperando("m._KA*2", Familia::Cuota, "A"));
    // An invalid formula uses no operand, even one plainly written in it.
    EXPECT_FALSE(usaOperando("m._A*", Familia::Cuota, "A"));
}

TEST(Evaluacion, TheNumberButtonText)
{
    EXPECT_EQ(textoNumero(3), "3");
    EXPECT_EQ(textoNumero(12.5_d), "12.50");
    // The text is cut to twelve characters, losing the final 3.
    EXPECT_EQ(textoNumero(Decimal(1'234'567'890'123LL)), "123456789012");
}

} // namespace
} // namespace tavorix::test
