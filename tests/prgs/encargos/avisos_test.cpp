/*
 * Checks the rules that a commission's statistical data must pass, at two levels.
 * avisosEstadisticos returns the warnings as a list, and the two tables of cases compare its first
 * text after one change to a valid block. avisos runs the whole check against a Guion, which holds
 * the expected messages and their replies, and returns the page, the focus and whether the
 * construction is to be emptied. Since only the first text counts in the tables, each case must
 * leave the rules that come earlier satisfied.
 */
#include "prgs/encargos/avisos.h"

#include "support/practica/guion.h"
#include "support/prueba.h"

namespace tavorix::test {
namespace {

// A block of two dwellings that passes every rule.
DatosAvisos valido()
{
    DatosAvisos d;
    d.municipio = "Alcor";
    d.pem = 100000;
    d.tipoIntervencion = "12";
    d.tipoObra = "11";
    d.destino = "12";
    d.promotor = "1";
    // Equal to the dwellings, as destination 12 asks: 3 buildings with 2 dwellings are refused
    // there, while destination 13 accepts more dwellings than buildings.
    d.edificios = 2;
    d.viviendas = 2;
    // Zero is a known count. The field can also hold no value, and then the rule on protected
    // dwellings is skipped.
    d.protegidas = 0;
    d.supViviendas = 300;
    d.supGaraje = 50;
    d.supOtros = 10;
    // Two sums must give this total: 300 + 50 + 10 by use, and 300 + 60 above and below ground. A
    // case that changes one area has to move the others, or a sum rule fires.
    d.supTotal = 360;
    d.supSobreRasante = 300;
    d.supBajoRasante = 60;
    return d;
}

// Collects the warning texts in the order in which avisosEstadisticos returns them, with no script
// and no replies, so a cancelled warning plays no part here.
QStringList textos(const DatosAvisos& d)
{
    QStringList salida;
    for (const Aviso& a : avisosEstadisticos(d))
        salida << a.texto;
    return salida;
}

TEST(Avisos, AValidCommissionPassesAndTheConstructionIsEmptiedOutsideItsCase)
{
    Guion guion;
    const VeredictoAvisos v = avisos(valido(), guion);
    // Page 0 is the result for data that pass; a stop gives the page concerned, 2, 3 or 5 in these
    // tests.
    EXPECT_EQ(v.pagina, 0);
    EXPECT_TRUE(v.vaciarConstruccion); // intervention 12 is not 14 nor below 6
    EXPECT_TRUE(guion.mensajes.empty());
}

TEST(Avisos, ErrorsStopAtTheFirstWithItsPage)
{
    Guion guion;
    DatosAvisos d = valido();
    // A single blank counts as no municipality.
    d.municipio = " ";
    // The data now hold two errors, but only the one about the municipality is announced; this one
    // comes out once the municipality is filled in.
    d.tipoVisado = 3;
    guion.espera("Debe introducir un Municipio");
    EXPECT_EQ(avisos(d, guion).pagina, 2);
    EXPECT_EQ(guion.mensajes.back().titulo, "Error de Datos");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);

    d.municipio = "Alcor";
    guion.espera("Se desconoce el Nº de expediente anterior");
    EXPECT_EQ(avisos(d, guion).pagina, 5);
}

TEST(Avisos, RulesOfBuildingsDwellingsAndSurfaces)
{
    // One row of the table: a change to a fresh valid block, so that a case names only the figures
    // that differ, and the text expected first.
    struct Caso {
        const char* nombre;
        std::function<void(DatosAvisos&)> cambio;
        QString primero; // the first rule that fires; empty when none does
    };
    const std::vector<Caso> casos{
        {"budget 0 warns for type 12", [](DatosAvisos& d) { d.pem = 0; },
         "Presupuesto de Ejecución Material = 0"},
        {"budget 0 is fine for type 35",
         [](DatosAvisos& d) {
             d.pem = 0;
             d.tipoIntervencion = "35";
         },
         ""},
        {"3 buildings and 2 dwellings", [](DatosAvisos& d) { d.edificios = 3; },
         "Nº de Viviendas distinto de nº de Edificios"},
        {"destination 13: 2 buildings, 5 dwellings pass",
         [](DatosAvisos& d) {
             d.destino = "13";
             // 5 dwellings are not fewer than 2 buildings, so destination 13 accepts the
             // difference.
             d.viviendas = 5;
         },
         ""},
        {"destination 13: 5 buildings, 2 dwellings",
         [](DatosAvisos& d) {
             d.destino = "13";
             d.edificios = 5;
         },
         "Nº de Viviendas menor de nº de Edificios"},
        {"surfaces that do not add up", [](DatosAvisos& d) { d.supTotal = 400; },
         "La suma de las superficies destinadas a viviendas,\ngaraje y otros usos es incorrecta"},
        {"protected above dwellings", [](DatosAvisos& d) { d.protegidas = 3; },
         "Nº de viviendas protegidas mayor que nº de viviendas"},
        {"without the protected column the rule is skipped",
         [](DatosAvisos& d) {
             d.protegidas.reset();
             d.viviendas = 2;
         },
         ""},
        {"demolition needs destination 91",
         [](DatosAvisos& d) {
             d.tipoObra = "72";
             // No buildings is right for works 72, which leaves the destination 12 of valido() as
             // the first fault.
             d.edificios = 0;
         },
         "Urbanizaciones o Demoliciones corresponde a RESTO DESTINOS (Cod. 91)"},
        {"demolition with 91 and no buildings passes",
         [](DatosAvisos& d) {
             d.tipoObra = "72";
             d.destino = "91";
             d.edificios = 0;
             d.viviendas = 0;
             // With no dwellings both sums must still hold: 0 + 50 + 10 = 60 by use, and 60 + 0 =
             // 60 by level.
             d.supViviendas = 0;
             d.supTotal = 60;
             d.supSobreRasante = 60;
             d.supBajoRasante = 0;
         },
         ""},
        {"demolition with buildings",
         [](DatosAvisos& d) {
             // The 2 buildings of valido() remain, and works 72 admits none.
             d.tipoObra = "72";
             d.destino = "91";
         },
         "Nº de Edificios incorrecto"},
        {"out of range skips the building rules but not rule 20",
         [](DatosAvisos& d) {
             d.tipoIntervencion = "20";
             d.edificios = 0;
             // 999 matches neither sum of 360. The sum by use is skipped for type 20, and the
             // destination rule comes before the sum above and below ground.
             d.supTotal = 999;
             d.tipoObra = "92";
         },
         "Urbanizaciones o Demoliciones corresponde a RESTO DESTINOS (Cod. 91)"},
        {"3000 m2 for 2 dwellings",
         [](DatosAvisos& d) {
             // 3000 / 2 = 1500 m2 for each dwelling, over the limit of 1000. The totals below move
             // along, 3000 + 50 + 10 = 3060 and 3000 + 60 = 3060, so that no sum rule fires first.
             d.supViviendas = 3000;
             d.supTotal = 3060;
             d.supSobreRasante = 3000;
         },
         "Superficie por vivienda fuera de límites"},
        {"2000 m2 for 2 dwellings",
         [](DatosAvisos& d) {
             // 2000 / 2 = 1000 m2 each, exactly the limit, which still passes.
             d.supViviendas = 2000;
             d.supTotal = 2060;
             d.supSobreRasante = 2000;
         },
         ""},
        {"above and below ground do not add up", [](DatosAvisos& d) { d.supBajoRasante = 0; },
         "La suma de las superficies sobre rasante y bajo rasante no coincide con la superificie total"},
        {"a blank intervention type is refused after the budget warning",
         [](DatosAvisos& d) {
             d.tipoIntervencion = "";
             d.pem = 0;
         },
         "Presupuesto de Ejecución Material = 0"},
    };
    for (const Caso& caso : casos) {
        // A new block for each case, so that no change reaches the next one.
        DatosAvisos d = valido();
        caso.cambio(d);
        const QStringList fired = textos(d);
        // value(0) of an empty list is a null string, which equals "", so an empty primero
        // requires that no rule fired.
        EXPECT_EQ(fired.value(0), caso.primero) << caso.nombre;
    }
}

// The limits of the range of intervention types (11 to 17), and the warnings of works types 21 and 31, each
// case a change of the valid block and the first rule that it fires.
TEST(Avisos, TheRangeLimitsAndTheWarningsOfEachWorksType)
{
    // Sets the areas so that both sums hold, with everything above ground: 2001 and 60 give 2061
    // as the total and as the area above ground. A case that uses it can only fire other rules.
    const auto superficies = [](DatosAvisos& d, int viviendas, int garaje) {
        d.supViviendas = viviendas;
        d.supGaraje = garaje;
        d.supOtros = 0;
        d.supTotal = viviendas + garaje;
        d.supSobreRasante = viviendas + garaje;
        d.supBajoRasante = 0;
    };
    struct Caso {
        const char* nombre;
        std::function<void(DatosAvisos&)> cambio;
        QString primero;
    };
    const std::vector<Caso> casos{
        {"2001 m2 for 2 dwellings is over 1000 each", [&](DatosAvisos& d) { superficies(d, 2001, 60); },
         "Superficie por vivienda fuera de límites"},
        {"type 17 is in range",
         [](DatosAvisos& d) {
             d.tipoIntervencion = "17";
             // 400 misses both sums of 360. Within the range the sum by use is reported first;
             // with type 18 below, only the other one is left to fire.
             d.supTotal = 400;
         },
         "La suma de las superficies destinadas a viviendas,\ngaraje y otros usos es incorrecta"},
        {"type 18 is not, and the surfaces above and below ground still count",
         [](DatosAvisos& d) {
             d.tipoIntervencion = "18";
             d.supTotal = 400;
         },
         "La suma de las superficies sobre rasante y bajo rasante no coincide con la superificie total"},
        {"type 29 without a budget",
         [](DatosAvisos& d) {
             d.tipoIntervencion = "29";
             d.pem = 0;
         },
         "Presupuesto de Ejecución Material = 0"},
        {"type 30 without a budget",
         [](DatosAvisos& d) {
             // Type 29 still warns and type 30 does not, so the need for a budget ends between
             // them.
             d.tipoIntervencion = "30";
             d.pem = 0;
         },
         ""},
        {"type 17 needs a works type",
         [](DatosAvisos& d) {
             d.tipoIntervencion = "17";
             d.tipoObra = "";
         },
         "Tipo de Obra desconocido"},
        {"type 18 does not",
         [](DatosAvisos& d) {
             d.tipoIntervencion = "18";
             d.tipoObra = "";
         },
         ""},
        {"works 22 without buildings",
         [](DatosAvisos& d) {
             d.tipoObra = "22";
             // Zero buildings means an unknown count for works 22, whereas works 72 requires zero.
             d.edificios = 0;
         },
         "Nº de Edificios DESCONOCIDO"},
        {"works 21 without surfaces",
         [&](DatosAvisos& d) {
             d.tipoObra = "21";
             d.viviendas = 0;
             // Both sums hold as 0 = 0, so what fires is the lack of any area.
             superficies(d, 0, 0);
         },
         "Superficies destinadas a viviendas,\na garaje y a otros usos DESCONOCIDO"},
        {"works 71 with buildings", [](DatosAvisos& d) { d.tipoObra = "71"; }, "Nº de Edificios incorrecto"},
        {"works 21, destination 13, more other uses than dwellings",
         [&](DatosAvisos& d) {
             d.tipoObra = "21";
             d.destino = "13";
             // The garage counts among the other uses: supOtros is 0, and 50 against 10 is enough
             // to fire.
             superficies(d, 10, 50);
         },
         "M2 otros usos > M2 viviendas"},
        {"works 21, destination 13, more buildings than dwellings",
         [](DatosAvisos& d) {
             d.tipoObra = "21";
             d.destino = "13";
             // 3 buildings against 2 dwellings. Works 11 with destination 13 reports the same
             // relation with a different text.
             d.edificios = 3;
         },
         "Nº viviendas < Nº edificios"},
        {"works 21, destination 22, more dwellings than other uses",
         [](DatosAvisos& d) {
             d.tipoObra = "21";
             // Destination 22 turns the comparison round: the 300 of dwellings exceed garage and
             // other uses, 60 together.
             d.destino = "22";
         },
         "M2 otros usos < M2 viviendas"},
        {"works 31, destination 12, more other uses than dwellings",
         [&](DatosAvisos& d) {
             d.tipoObra = "31";
             superficies(d, 10, 50);
         },
         "M2 otros usos > M2 viviendas"},
        {"works 11, destination 21, more dwellings than other uses", [](DatosAvisos& d) { d.destino = "21"; },
         "M2 otros usos < M2 viviendas"},
        {"type 05 on works 11 without a construction type", [](DatosAvisos& d) { d.tipoIntervencion = "05"; },
         "Debe especificar el tipo de construcción"},
    };
    for (const Caso& caso : casos) {
        DatosAvisos d = valido();
        caso.cambio(d);
        EXPECT_EQ(textos(d).value(0), caso.primero) << caso.nombre;
    }
}

TEST(Avisos, WarningsGoOnWithOkAndStopWithCancel)
{
    DatosAvisos d = valido();
    // Type 14 asks for a construction type and a duration, and valido() sets neither, so two
    // warnings follow.
    d.tipoIntervencion = "14";
    {
        Guion guion;
        // The first warning has no reply of its own and the check goes on; the second is cancelled
        // and ends it.
        guion.espera("Debe especificar el tipo de construcción")
            .espera("Debe especificar la duración de la obra", Respuesta::Cancelar);
        const VeredictoAvisos v = avisos(d, guion);
        EXPECT_EQ(v.pagina, 3);
        // The focus goes to the field of the warning that was cancelled.
        EXPECT_EQ(v.foco, FocoAviso::Duracion);
        // Type 14 keeps its construction data, unlike type 12 in the first test.
        EXPECT_FALSE(v.vaciarConstruccion);
        EXPECT_EQ(guion.mensajes.front().titulo, "Advertencia");
        EXPECT_EQ(guion.mensajes.front().botones, Botones::AceptarCancelar);
    }
    d.tipoConstruccion = "1";
    d.duracion = 12;
    // Nothing is expected of this script: with both fields filled in, the data pass.
    Guion guion;
    EXPECT_EQ(avisos(d, guion).pagina, 0);
}

} // namespace
} // namespace tavorix::test
