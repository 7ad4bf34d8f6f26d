/*
 * Compares the trees built from flat tariff lists: which nodes a mode and college produce, in what
 * order, and which one starts selected. A node's key is its position counted from one plus an
 * underscore, and children name their parent by that key. Expected keys therefore depend on node
 * order, and tarifaDelNodo goes the opposite way, from a key to an index in the list.
 */
#include "prgs/honorarios/arbol.h"

#include "support/prueba.h"

#include <QStringList>

namespace tavorix::test {
namespace {

using namespace honorarios;

// Flattens the tree to one string a node, with the parent's key in front, so a single comparison
// checks order and nesting together. The root has no parent and gets no prefix.
QStringList textos(const Arbol& arbol)
{
    QStringList hechos;
    for (const Nodo& nodo : arbol.nodos)
        hechos << (nodo.padre.isEmpty() ? "" : nodo.padre + ' ') + nodo.texto;
    return hechos;
}

// Q1 repeats across versions, and under C for colleges 37 and 9, so a code alone does not identify
// a row. The rows with college 0 still appear in the trees of college 37.
const std::vector<TarifaDelArbol> cuotas{
    {"Q1", "A", 0, "EJEMPLO A"},        {"Q1", "N", 0, "EJEMPLO N"},      {"Q1", "C", 37, "EJEMPLO C"},
    {"Q1", "C", 9, "EJEMPLO otro"},     {"TIP-14", "T", 37, "EJEMPLO T"}, {"VIP-14", "T", 37, "EJEMPLO V"},
    {"TIP-15", "T", 37, "EJEMPLO T15"}, {"G1", "G", 37, "EJEMPLO G"},
};

TEST(Arbol, TheQuotaTreeByMode)
{
    const Arbol cuota = arbolCuota(cuotas, "", 37, "Dorvental", "Q1");
    EXPECT_EQ(textos(cuota),
              (QStringList{"Archivo de tablas", "1_ Tarifas R.D. 314/1979 - Baremos 1987",
                           "1_ Nuevos Baremos 2004", "1_ Del Colegio actual [Dorvental]",
                           "2_ Q1         EJEMPLO A", "3_ Q1         EJEMPLO N", "4_ Q1         EJEMPLO C"}));
    EXPECT_EQ(cuota.seleccion, "1_") << "a tariff passed without its version";

    const Arbol a = arbolCuota(cuotas, "A", 37, "Dorvental", "Q1");
    EXPECT_EQ(a.nodos.size(), 5u);
    EXPECT_EQ(a.nodos[a.nodos.size() - 1].clave, a.seleccion);

    const Arbol t = arbolCuota(cuotas, "T", 37, "Dorvental", "VIP-14");
    EXPECT_EQ(textos(t), (QStringList{"Costes de tramitación del COAAT de Dorvental",
                                      "1_ Costes según tipo de intervención profesional",
                                      "1_ Visado por Intervención Profesional", "2_ TIP-14     EJEMPLO T",
                                      "3_ VIP-14     EJEMPLO V", "2_ TIP-15     EJEMPLO T15"}));
    // Leaves follow the list even when their parents alternate: VIP-14 stands between the two TIP
    // rows as the fifth node, hence 5_.
    EXPECT_EQ(t.seleccion, "5_");

    // The list holds nothing for college 8, so the headings stand without leaves.
    EXPECT_EQ(textos(arbolCuota(cuotas, "T", 8, "Tolvara", "")),
              (QStringList{"Archivo de tablas", "1_ Costes de tramitación del COAAT de Tolvara"}));
    EXPECT_EQ(textos(arbolCuota(cuotas, "G", 8, "Tolvara", "")),
              (QStringList{"Costes de tramitación del COAAT de Tolvara",
                           "1_ Gastos por tramitación de expedientes"}));
}

TEST(Arbol, ANodeOfAnotherVersionThanTheCallersIsNoTariff)
{
    const Arbol arbol = arbolHonorarios(cuotas, 37, "Q1", "N");
    EXPECT_EQ(arbol.seleccion, "6_");
    // Node 6_ is Q1 in version N, index 1 of the list, and asking for it as A finds nothing. An
    // empty version does not filter, and 2_ is a heading, so it has no tariff.
    EXPECT_EQ(tarifaDelNodo(arbol, "6_", cuotas, "N"), 1);
    EXPECT_FALSE(tarifaDelNodo(arbol, "6_", cuotas, "A"));
    EXPECT_EQ(tarifaDelNodo(arbol, "5_", cuotas, ""), 0);
    EXPECT_FALSE(tarifaDelNodo(arbol, "2_", cuotas, ""));
}

TEST(Arbol, TheCodesAndPremiumTrees)
{
    const std::vector<TarifaDelArbol> codigos{
        {"EA", "A", 0, "EJEMPLO A"}, {"EC", "C", 37, "EJEMPLO C"}, {"EC", "C", 9, "EJEMPLO otro"}};
    // The code field is two characters wide, so EC runs straight into its description.
    EXPECT_EQ(textos(arbolCodigos(codigos, "", 37, "Dorvental", "EC")).last(), "4_ ECEJEMPLO C");
    EXPECT_EQ(arbolCodigos(codigos, "", 37, "Dorvental", "EC").seleccion, "6_");

    // A code of one letter still fills the two characters of its field.
    const std::vector<TarifaDelArbol> primas{
        {"B", "", 0, "EJEMPLO B"}, {"A", "", 0, "EJEMPLO A"}, {"A1", "", 0, "EJEMPLO A1"}};
    const Arbol prima = arbolPrima(primas, "B");
    EXPECT_EQ(textos(prima),
              (QStringList{"Archivo de Tarifas", "1_ A   EJEMPLO A", "1_ A1  EJEMPLO A1", "1_ B   EJEMPLO B"}));
    // Premiums are sorted by code, which moves B from first in the list to fourth node, after the
    // root, A and A1.
    EXPECT_EQ(prima.seleccion, "4_");
    EXPECT_EQ(nombrePropio("SANTA CRUZ de tenerife"), "Santa Cruz De Tenerife");
}

} // namespace
} // namespace tavorix::test
