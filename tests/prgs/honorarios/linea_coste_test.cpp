/*
 * Checks which tariffs a cost line offers. For quota lines the setting _cip chooses the master
 * list, while processing and other costs come from the cuota list, narrowed by version and
 * college. The small helpers for versions, cost classes and preselection are checked with the same
 * data.
 */
#include "prgs/honorarios/linea_coste.h"

#include "support/prueba.h"

#include <QStringList>

namespace tavorix::test {
namespace {

using namespace honorarios;

TEST(LineaCoste, TheTariffsOfEachKind)
{
    const Maestros maestros{.cuota = {{"Q1", "EJEMPLO Cuota", "N", 0, "1"},
                                      {"Q2", "EJEMPLO Cuota A", "A", 0, "1"},
                                      {"TIP-14", "EJEMPLO Tramitación", "T", 37, "2"},
                                      {"TIP-14", "EJEMPLO Tramitación", "T", 9, "2"},
                                      {"G1", "EJEMPLO Gastos", "G", 37, "3"}},
                            .honorarios = {{"H1", "EJEMPLO Honorarios", "N", 0}},
                            .prima = {{"A", "EJEMPLO Prima"}},
                            .codigos = {{"C", "EJEMPLO Códigos", "C", 37}, {"D", "EJEMPLO Códigos", "C", 9}}};
    Ajustes ajustes;
    ajustes._ciptabla.clear();
    const auto codigos = [](const std::vector<TarifaListada>& lista) {
        QStringList hechos;
        for (const TarifaListada& t : lista)
            hechos << t.tarifa;
        return hechos;
    };
    // Q2 is left out because its version is A, and quota lines use N with these settings.
    EXPECT_EQ(codigos(tarifasDeLinea(ClaseCoste::Cuota, 37, ajustes, maestros)), QStringList{"Q1"});
    // TIP-14 is listed for colleges 37 and 9, but the line offers it once, for its own college.
    EXPECT_EQ(codigos(tarifasDeLinea(ClaseCoste::Tramitacion, 37, ajustes, maestros)), QStringList{"TIP-14"});
    // The G tariff belongs to college 37, so college 9 gets an empty list.
    EXPECT_EQ(codigos(tarifasDeLinea(ClaseCoste::Otros, 9, ajustes, maestros)), QStringList{});
    ajustes._cip = 2;
    EXPECT_EQ(codigos(tarifasDeLinea(ClaseCoste::Cuota, 37, ajustes, maestros)), QStringList{"H1"});
    ajustes._cip = 3;
    EXPECT_EQ(codigos(tarifasDeLinea(ClaseCoste::Cuota, 37, ajustes, maestros)), QStringList{"A"});
    ajustes._cip = 4;
    EXPECT_EQ(codigos(tarifasDeLinea(ClaseCoste::Cuota, 9, ajustes, maestros)), QStringList{"D"});
    // With 5 no list applies, which is the case sinTarifas has a text for.
    ajustes._cip = 5;
    EXPECT_TRUE(tarifasDeLinea(ClaseCoste::Cuota, 37, ajustes, maestros).empty());

    EXPECT_EQ(sinTarifas(ClaseCoste::Cuota, "Dorvental"), " El COAAT de Dorvental no factura por C.I.P.");
    EXPECT_EQ(versionDeLinea(ClaseCoste::Cuota, ajustes), "N");
    EXPECT_EQ(versionDeLinea(ClaseCoste::Otros, ajustes), "G");
    // C decides even when T is present too.
    EXPECT_EQ(claseCoste("CT"), ClaseCoste::Cuota);
    EXPECT_EQ(claseCoste("T"), ClaseCoste::Tramitacion);

    // The whole code has to match, whatever its case: g1 finds index 4, while G is just the start
    // of a code and falls back to the first entry.
    EXPECT_EQ(preseleccion(maestros.cuota, "g1"), 4);
    EXPECT_EQ(preseleccion(maestros.cuota, "G"), 0);
}

} // namespace
} // namespace tavorix::test
