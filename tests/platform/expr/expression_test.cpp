/*
 * Covers the expression language from parsing to evaluation: arithmetic, texts, dates, logic, the
 * messages of refusals, and the limits on nesting and on literals. An expression is parsed under a
 * Syntax, full by default or arithmetic only, and then evaluated against a Scope that supplies
 * names and functions. Most tests are tables of texts run through evaluar, which demands a value,
 * or rechazo, which returns the message of whichever stage refused.
 */
#include "platform/expr/expression.h"
#include "support/prueba.h"

namespace tavorix::expr {
namespace {

using test::Contiene;

struct Caso {
    const char* texto;
    Value esperado;
};

Value evaluar(const QString& texto, const Scope& scope, const Syntax& syntax = {})
{
    auto expresion = Expression::parse(texto, syntax);
    expresion.require();
    auto valor = expresion->evaluate(scope);
    valor.require();
    return *valor;
}

// An accepted expression gives an empty text, so a table case that wrongly evaluates fails when
// its message is looked for.
QString rechazo(const QString& texto, const Scope& scope, const Syntax& syntax = {})
{
    auto expresion = Expression::parse(texto, syntax);
    if (!expresion)
        return expresion.error().message;
    auto valor = expresion->evaluate(scope);
    return valor ? QString() : valor.error().message;
}

class Expresiones : public testing::Test {
protected:
    // Names are set here in mixed case and looked up in any: m._a and M._A both find m._A.
    Expresiones()
    {
        datos.set("m._A", 2).set("m._B", 1.5_d).set("nombre", "Ana").set("hoy", Date(2024, 7, 3));
        datos.set("cero", 0).set("cierto", true);
        funciones.add("DOBLE", 1, 1,
                      [](std::span<const Value> a) -> Result<Value> { return Value(a[0].toNumber() * 2); });
        funciones.add("FALLA", 0, 0,
                      [](std::span<const Value>) -> Result<Value> { return Error{"No hay datos"}; });
    }
    Variables datos;
    Functions funciones;
    // Built before the constructor's body fills the tables, so what is added there is only found
    // if the scope looks into them when evaluating. It must stay declared after both.
    Scope scope{datos, &funciones};
};

TEST_F(Expresiones, TariffArithmetic)
{
    // Chains of equal precedence group from the left: 8 / 4 / 2 is 1, not 4, and 10 - 4 - 3 is 3,
    // not 9. Quotients keep 18 decimals, so 1 / 3 * 3 falls one unit short of 1 in the last place.
    // The last case runs 12 / 100 = 0.12, times 0.7 = 0.084, times 2 = 0.168.
    const Caso casos[] = {
        {"2 + 3 * 4", 14},
        {"(2 + 3) * 4", 20},
        {"8 / 4 / 2", 1},
        {"10 - 4 - 3", 3},
        {"-m._A + 5", 3},
        {"- m._a+5", 3},
        {"_A * 2", Value(Decimal(4))},
        {"M._A*m._B", Value(3_d)},
        {"2*-3", -6},
        {"1 / 3 * 3", Value(0.999999999999999999_d)},
        {"12.50 + 0.25", Value(12.75_d)},
        {"(m._A*m._B*m._A*m._A)/100*0.7*m._A", Value(0.168_d)},
    };
    Variables sinPrefijo;
    sinPrefijo.set("_A", 2);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        // The bare _A is looked up in a table that lists it without the m. prefix. The conditional
        // yields a temporary Scope, which the const reference keeps alive to the end of the
        // iteration.
        const Scope& usado = QString(caso.texto).startsWith("_") ? Scope(sinPrefijo) : scope;
        EXPECT_EQ(evaluar(caso.texto, usado, Syntax::arithmetic()), caso.esperado);
    }
}

TEST_F(Expresiones, TextsDatesAndLogic)
{
    // A single = ignores trailing blanks and == does not; $ asks whether the left text is within
    // the right one; # means different. NOT binds tighter than OR, so its case is (NOT cierto) OR
    // true. An empty date stays empty when days are added, and subtracting dates gives days: 184
    // from 1 January to 3 July 2024.
    const Caso casos[] = {
        {"nombre + ' y ' + \"Pedro\"", "Ana y Pedro"},
        {"hoy + 30", Date(2024, 8, 2)},
        {"hoy - {^2024-01-01}", 184},
        {"{} + 3", Date()},
        {"nombre = 'Ana  '", true},
        {"nombre == 'Ana  '", false},
        {"'na' $ nombre", true},
        {"nombre <> 'ana' .AND. nombre > 'Alberto'", true},
        {"NOT cierto OR m._A >= 2", true},
        {"!cierto", false},
        {"m._A # 2", false},
        {"IIF(m._A > 1, 'mayor', 'menor')", "mayor"},
        {"DOBLE(m._A) + 1", 5},
        {".T. and .f.", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(evaluar(caso.texto, scope), caso.esperado);
    }
}

TEST_F(Expresiones, OnlyWhatIsNeededIsEvaluated)
{
    // The branch not taken and the operand not needed would refuse if they ran.
    EXPECT_EQ(evaluar("IIF(cierto, 1, 1 / cero)", scope), Value(1));
    EXPECT_EQ(evaluar(".F. AND FALLA()", scope), Value(false));
    // The unknown name passes the parser, since names are only looked up when their operand is
    // evaluated.
    EXPECT_EQ(evaluar("cierto OR desconocido", scope), Value(true));
}

TEST_F(Expresiones, Refusals)
{
    // Syntax errors come from parsing; unknown names, mixed types and divisions by zero depend on
    // the scope. The divisor m._B - 1.5 is zero only once computed. The long row of nines fits as
    // a literal and overflows when multiplied, while with one more nine the literal itself is
    // refused.
    const std::pair<const char*, const char*> casos[] = {
        {"", "vacía"},
        {"   ", "vacía"},
        {"2 +", "falta un operando"},
        {"(2 + 3", "falta \")\""},
        {"2 3", "sobra"},
        {"2 ** 3", "no se esperaba"},
        {"5.", "sobra"},
        {"'abierto", "falta cerrar"},
        {"{^2024-02-30}", "fecha incorrecta"},
        {"otro * 2", "Nombre desconocido en la expresión: OTRO"},
        {"SYS(2)", "Función desconocida en la expresión: SYS()"},
        {"DOBLE(1, 2)", "Número de argumentos"},
        {"m._A / cero", "División por cero"},
        {"m._A / (m._B - 1.5)", "División por cero"},
        {"9999999999999999999 * 10", "fuera de límites"},
        {"99999999999999999999", "número fuera de límites"},
        {"nombre * 2", "Tipos de datos incompatibles"},
        {"m._A AND cierto", "Tipos de datos incompatibles"},
        {"IIF(1, 2, 3)", "Tipos de datos incompatibles"},
        {"hoy + 0.5", "Tipos de datos incompatibles"},
        {"FALLA()", "No hay datos"},
        {"IIF(cierto, 1)", "tres argumentos"},
    };
    for (const auto& [texto, mensaje] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_THAT(rechazo(texto, scope), Contiene(mensaje));
    }
}

TEST_F(Expresiones, ArithmeticSyntaxRefusesTheRest)
{
    for (const char* texto :
         {"DOBLE(2)", "m._A > 1", "'texto'", ".T.", "{^2024-01-01}", "m._A ^ 2", "m._A AND 1"}) {
        SCOPED_TRACE(texto);
        // Only parse is called: these must be refused before there is any scope, even those that
        // the full syntax evaluates in the tests above.
        EXPECT_FALSE(Expression::parse(texto, Syntax::arithmetic()));
    }
}

TEST_F(Expresiones, DeepNestingIsRefusedNotFatal)
{
    // Deep enough to exhaust the stack if each level recursed unchecked. The last text also lacks
    // its closing parentheses, yet depth must be the reason given, because the limit is met first.
    const int mucho = 100'000;
    for (const QString& texto :
         {QString(mucho, '(') + "1" + QString(mucho, ')'), QString(mucho, '-') + "1",
          QString("NOT ").repeated(mucho) + ".T.", QString("(1+").repeated(mucho) + "1"}) {
        EXPECT_THAT(rechazo(texto, scope), Contiene("demasiado anidada"));
    }
    // Half the limit must still work, so the refusal does not reach ordinary nesting.
    const int bastante = Expression::maxDepth / 2;
    EXPECT_EQ(evaluar(QString(bastante, '(') + "1" + QString(bastante, ')'), scope), Value(1));
}

// What the program cannot keep exactly is refused, not rounded; what the user typed is quoted readably.
TEST_F(Expresiones, LiteralsThatCannotBeKeptAreRefusedAndMessagesShowControlCharacters)
{
    // Rounded to 18 decimals this divisor would be zero, and the user would be told of a division
    // by zero instead of a literal that cannot be kept.
    EXPECT_THAT(rechazo("1/0.0000000000000000000000000001", scope), Contiene("más de 18 decimales"));
    // Trailing zeros do not count towards the 18 decimals, as dropping them loses nothing.
    EXPECT_EQ(evaluar("1.500000000000000000000", scope), Value(Decimal::parse("1.5").value()));
    EXPECT_EQ(evaluar("0.000000000000000001 * 2", scope),
              Value(Decimal::parse("0.000000000000000002").value()));
    for (const QString& texto :
         {QString("1 +") + QChar(0) + "2", QString("1 + 2\x07\x1b[2J"), QString("(1\x7f")}) {
        const QString mensaje = rechazo(texto, scope);
        // A NUL, a bell, an escape and a delete are typed in; the message quotes the expression
        // and must not carry them through.
        EXPECT_TRUE(std::ranges::none_of(mensaje, [](QChar c) { return c.category() == QChar::Other_Control; }))
            << mensaje.toStdString();
        EXPECT_THAT(mensaje, Contiene("Expresión incorrecta"));
    }
}

// Terms in a row are a chain, however many: only what is inside another thing makes it deeper.
TEST_F(Expresiones, LongChainsAreNotNesting)
{
    const int mucho = 100'000;
    // The same 100,000 that is refused as nesting is accepted as a row of terms: 1 plus 100,000
    // ones is 100,001.
    EXPECT_EQ(evaluar("1" + QString("+1").repeated(mucho), scope), Value(Decimal(mucho + 1)));
    // Each link holds a product inside the chain of subtractions: 10 - 300 = -290.
    EXPECT_EQ(evaluar("10" + QString("-1*1").repeated(300), scope), Value(Decimal(-290)));
    EXPECT_EQ(evaluar("1 < 2 = .T.", scope), Value(true));
    // AND and OR still stop at the operand that decides them.
    EXPECT_EQ(evaluar(QString("cierto AND ").repeated(300) + ".F. AND 1 / cero = 1", scope), Value(false));
    EXPECT_EQ(evaluar(".F. OR cierto OR 1 / cero = 1", scope), Value(true));
    // The first operand does not decide the AND, so the second is evaluated and its type refused.
    EXPECT_THAT(rechazo("cierto AND 1", scope), Contiene("incompatibles"));
}

TEST_F(Expresiones, ParsedOnceEvaluatedWithEachScope)
{
    auto formula = Expression::parse("m._A * 10 + _CC", Syntax::arithmetic());
    ASSERT_TRUE(test::succeeds(formula));
    // Names come back in upper case with their prefix, in the order they appear.
    EXPECT_EQ(formula->names(), QStringList({"M._A", "_CC"}));
    for (int a : {0, 1, 7}) {
        Variables valores;
        valores.set("m._a", a).set("_cc", 3);
        // One parsed formula gives 3, 13 and 73 with three separate tables, so nothing of an
        // earlier evaluation may stay in it.
        EXPECT_EQ(*formula->evaluate(valores), Value(a * 10 + 3));
    }
    // A resolver answers names that no table lists, and may refuse in its own words.
    const Scope resuelve([](const QString& nombre) -> std::optional<Value> {
        // The exception must not escape evaluate: it comes back as the error of the result, with
        // its text kept.
        if (nombre == "_CC")
            throw Failure("La vista no está abierta");
        return nombre == "M._A" ? std::optional<Value>(Value(4)) : std::nullopt;
    });
    EXPECT_THAT(formula->evaluate(resuelve).error().message, Contiene("no está abierta"));
    auto llamada = Expression::parse("DOBLE(vrencargos.pem) + DOBLE(1)");
    ASSERT_TRUE(test::succeeds(llamada));
    // DOBLE is called twice and listed once. Neither it nor the field name needs to exist for the
    // text to be parsed.
    EXPECT_EQ(llamada->functions(), QStringList({"DOBLE"}));
    EXPECT_EQ(llamada->names(), QStringList({"VRENCARGOS.PEM"}));
}

} // namespace
} // namespace tavorix::expr
