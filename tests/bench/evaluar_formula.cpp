// A stored tariff formula evaluated with a calculator's operands, against the same arithmetic in C++.

#include "banco.h"
#include "platform/expr/expression.h"

using namespace tavorix;

int main()
{
    const auto formula =
        expr::Expression::parse("(m._A*m._B*m._C*m._CC)/100*0.7*m._FA", expr::Syntax::arithmetic());
    formula.require();
    expr::Variables operandos;
    operandos.set("m._B", 2).set("m._C", 150).set("m._CC", 1.05_d).set("m._FA", 6.78_d);

    // Parsed once and evaluated many times, in turns with the same arithmetic written in C++.
    const bench::Turnos turnos = bench::medirEnTurnos(
        [&](int i) {
            operandos.set("m._A", i % 100);
            bench::usar(formula->evaluate(operandos));
        },
        [&](int i) {
            const Decimal a = i % 100;
            bench::usar(a * Decimal(2) * Decimal(150) * 1.05_d / Decimal(100) * 0.7_d * 6.78_d);
        },
        20'000, 11);
    bench::informar("evaluar_formula", turnos);
}
