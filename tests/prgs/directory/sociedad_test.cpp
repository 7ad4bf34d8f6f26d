/*
 * Checks the rules on a company's partners: shares adding up to 100, a minimum held by members,
 * and exactly one representative. Each case pairs a list of partners with the one breach expected.
 */
#include "prgs/directory/sociedad.h"
#include "support/prueba.h"

namespace tavorix::test {
namespace {

// The text must be a valid number, as the parsed result is dereferenced directly.
Decimal d(const char* texto)
{
    return *Decimal::parse(std::string_view(texto));
}

TEST(ComprobarSocios, TheFirstBrokenRuleInTheCardsOrder)
{
    struct Caso {
        const char* nombre;
        std::vector<Participacion> socios;
        Incumplimiento esperado;
    };
    // With no partners there is no representative either, yet the sum is what gets reported, so it
    // is tested before the representative.
    const Caso casos[] = {
        {"no partners", {}, Incumplimiento::SumaDistintaDeCien},
        {"thirds to three decimals",
         {{"1", d("33.333"), true, true}, {"2", d("33.333"), true}, {"3", d("33.334"), true}},
         Incumplimiento::Ninguno},
        {"99.999",
         {{"1", d("66.666"), true, true}, {"2", d("33.333"), true}},
         Incumplimiento::SumaDistintaDeCien},
        {"members hold 40", {{"1", 40, true, true}, {"2", 60, false}}, Incumplimiento::MinimoDeColegiados},
        {"members hold exactly 50", {{"1", 50, true, true}, {"2", 50, false}}, Incumplimiento::Ninguno},
        {"nobody represents", {{"1", 60, true}, {"2", 40, true}}, Incumplimiento::SinRepresentante},
        {"two represent", {{"1", 60, true, true}, {"2", 40, true, true}}, Incumplimiento::VariosRepresentantes},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(comprobarSocios(caso.socios, 50), caso.esperado) << caso.nombre;
    // The flag decides, not membership or the larger share.
    EXPECT_EQ(representante({{"00001", 60, true}, {"00007", 40, false, true}}), "00007");
}

} // namespace
} // namespace tavorix::test
