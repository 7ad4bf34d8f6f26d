/*
 * Fills texts holding {NAME} placeholders and checks what each name becomes once its expression is
 * evaluated over open cursors, variables and functions. The fixture keeps one project row and
 * three client rows and gathers them by pointer in a DatosDeMacros, which its tests pass to
 * sustituir. Several tests first change that shared state (the decimal point, a cursor, the
 * function table, the current row), so the steps inside a test depend on their order. A successful
 * result is dereferenced for its text; a refused one is read through its error message.
 */
#include "prgs/utiles/macros.h"

#include "prgs/utiles/funciones.h"

#include "platform/db/cursor.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/encargos.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

TEST(ListaDeNombres, PartiesAreJoinedAndRepeatsMakeThePlural)
{
    // A repeat is found without regard to case and adds an S to each word of the name, once: two
    // or three "promotor" both give "Promotors".
    const std::pair<QStringList, const char*> casos[] = {
        {{"ana", "pedro", "isabel"}, "Ana, Pedro e Isabel"},
        {{"ana", "pedro"}, "Ana y Pedro"},
        {{"ana"}, "Ana"},
        {{}, ""},
        {{"promotor", "PROMOTOR"}, "Promotors"},
        {{"arquitecto técnico", "arquitecto técnico"}, "Arquitectos Técnicos"},
        // A name inside an earlier one is another party, not a repeat.
        {{"Mariana", "Ana"}, "Mariana y Ana"},
        {{"promotor", "promotor", "promotor"}, "Promotors"},
        // Only the last party is joined by "y", or "e" before an I; a repeat does not end the list.
        {{"ana", "ines", "pedro"}, "Ana, Ines y Pedro"},
        {{"ana", "Ignacio"}, "Ana e Ignacio"},
        {{"promotor", "promotor", "arquitecto"}, "Promotors y Arquitecto"},
        {{"juan pérez", "isabel lópez"}, "Juan Pérez e Isabel López"},
    };
    for (const auto& [valores, lista] : casos)
        EXPECT_EQ(listaDeNombres(valores), QString::fromUtf8(lista)) << valores.join('|').toStdString();
}

class Sustitucion : public ConPractica {
protected:
    Sustitucion()
    {
        // append leaves the new row current, which is why the title can then be set through
        // current().
        encargo.append().set(encargos.pem, 1500.5_d);
        encargo.current().set(encargos.titulo, "Nave industrial");
        for (const char* nombre : {"ana", "pedro", "isabel"})
            clientes.append().set(enc_clie.p_nombre, nombre);
        // After the appends the cursor stands on "isabel"; {CLIENTE} reads the current row, so the
        // cursor must go back to row 0 to give "ana".
        clientes.moveTo(0);
        ajustes.set("_fa", 2);
        funciones.add("DOBLE", 1, 1,
                      [](std::span<const Value> a) -> Result<Value> { return Value(a[0].toNumber() * 2); });
        // The cursors and tables are held by address, so a later move or set on them reaches the
        // next sustituir without rebuilding datos. The view names are matched whatever their case:
        // the key here is in capitals, the expressions write it in lower case.
        datos = {{{"vrencargos", &encargo}, {"VRENCARGO_CLIE_DATOS", &clientes}}, &ajustes, &funciones, {}};
    }

    Cursor encargo{app.db, encargos};
    Cursor clientes{app.db, enc_clie};
    // No row is ever appended to this one, which makes it the source for the empty list.
    Cursor vacio{app.db, enc_prom};
    expr::Variables ajustes;
    expr::Functions funciones;
    DatosDeMacros datos;
    // A name ending in # lists the values of every row, while the same expression without it gives
    // the current row alone. A_PRIMERO yields a text with placeholders of its own; its name sorts
    // before CLIENTE and TITULO, so both are still to be replaced when it is.
    ListaDeMacros macros{{
        {"PEM", "vrencargos.pem"},
        {"TITULO", "  vrencargos.titulo  "},
        {"CLIENTES#", "vrencargo_clie_datos.p_nombre"},
        {"CLIENTE", "vrencargo_clie_datos.p_nombre"},
        {"DOBLEFA", "DOBLE(_fa)"},
        {"ENTERO", "vrencargos.pem * 2 - 1"},
        {"A_PRIMERO", "'{TITULO} de {CLIENTE}'"},
    }};
};

TEST_F(Sustitucion, ReplacesEveryPlaceholderWithItsValue)
{
    // ENTERO is 1500.5 * 2 - 1 = 3000, a whole number and so without decimals. {OTRO} is not in
    // the list and stays as written.
    const auto texto =
        macros.sustituir("{PEM} {ENTERO} {TITULO}/{TITULO}/{TITULO} {CLIENTES#} {CLIENTE} {DOBLEFA} "
                         "{OTRO} {A_PRIMERO}",
                         datos);
    ASSERT_TRUE(succeeds(texto));
    EXPECT_EQ(*texto, "1500,50 3000 Nave industrial/Nave industrial/Nave industrial Ana, Pedro e Isabel ana 4 "
                      "{OTRO} Nave industrial de ana");
    // The format is read from datos at each call, so the same list now writes a point.
    datos.numeros.point = ".";
    EXPECT_EQ(*macros.sustituir("{PEM}", datos), "1500.50");
}

// The placeholders are replaced in the order of their names: a value that names a later placeholder is replaced
// again, one that names an earlier placeholder stays as it is.
TEST_F(Sustitucion, AValueIsReplacedAgainOnlyByTheLaterPlaceholders)
{
    // The list is given out of order on purpose of the sort: B turns into {TITULO}, TITULO then
    // fills it, and Z_ULTIMO comes last, when nothing is left to replace the {TITULO} it brings.
    const ListaDeMacros lista{
        {{"Z_ULTIMO", "'[{TITULO}]'"}, {"TITULO", "vrencargos.titulo"}, {"B", "'{TITULO}'"}}};
    EXPECT_EQ(*lista.sustituir("{B} {Z_ULTIMO}", datos), "Nave industrial [{TITULO}]");
}

TEST_F(Sustitucion, AnEmptyListAndRefusals)
{
    datos.cursores["VRENCARGO_CLIE_DATOS"] = &vacio;
    EXPECT_EQ(*macros.sustituir("[{CLIENTES#}]", datos), "[]");

    // Each entry fails for a different reason: a view that is not open, an unknown function, an
    // expression that cannot be parsed and one that fails while it is evaluated.
    const ListaDeMacros malas{{{"CERRADA", "vrencargo_dire.nombre"},
                               {"FUNCION", "SYS(0)"},
                               {"ROTA", "vrencargos.pem +"},
                               {"DIVIDE", "vrencargos.pem / 0"}}};
    const std::pair<const char*, const char*> casos[] = {
        {"{CERRADA}", "No está abierta la vista vrencargo_dire"},
        {"{FUNCION}", "Función desconocida"},
        {"{ROTA}", "Expresión incorrecta"},
        {"{DIVIDE}", "División por cero"},
    };
    for (const auto& [texto, mensaje] : casos)
        EXPECT_THAT(malas.sustituir(texto, datos).error().message, Contiene(QString::fromUtf8(mensaje)))
            << texto;
    // An expression is evaluated only if its placeholder appears in the text, so four failing
    // entries do no harm here.
    EXPECT_EQ(*malas.sustituir("sin marcas", datos), "sin marcas");
}

TEST_F(Sustitucion, TheListComesFromTheTableSortedByName)
{
    const Macros& tabla = tavorix::macros; // the fixture's own list hides the table
    // Rows already in the table would upset the count and the positions checked below.
    app.db.execute("DELETE FROM macros");
    for (const auto& [cadena, campo] : {std::pair{"TITULO", "vrencargos.titulo"}, {"B_DOBLE", "'{TITULO}'"}}) {
        Record fila = app.db.newRecord(tabla);
        fila.set(tabla.cadena, cadena);
        fila.set(tabla.campo, campo);
        app.db.insert(tabla, fila);
    }
    const ListaDeMacros lista = ListaDeMacros::cargar(app.db);
    // This must stop the test on failure, since the next line indexes the rows.
    ASSERT_EQ(lista.filas().size(), 2u);
    EXPECT_EQ(lista.filas()[0].cadena, "B_DOBLE");
    EXPECT_EQ(*lista.sustituir("{B_DOBLE}", datos), "Nave industrial");
}

TEST_F(Sustitucion, TheLibraryProceduresAreTheOnlyOnesAMacroCalls)
{
    const expr::Functions biblioteca = funcionesDeLaBiblioteca({",", "."});
    // This replaces the fixture's function table, so DOBLE can no longer be called.
    datos.funciones = &biblioteca;
    encargo.set(encargos.pem, 1234567.891_d);
    const ListaDeMacros lista{{{"PEM", "PUNTEADO(vrencargos.pem,2)"},
                               {"LETRA", "EUROPAL(vrencargos.pem, 'euros')"},
                               {"CLAUSULA", "ORDENLETRA(21, .T., .T.)"},
                               {"MAL", "EUROPAL(vrencargos.pem, 'euros', 1)"}}};
    EXPECT_EQ(*lista.sustituir("{PEM} / {CLAUSULA}", datos), "1.234.567,89 / VIGESIMAPRIMERA:");
    EXPECT_EQ(*lista.sustituir("{LETRA}", datos),
              QString::fromUtf8("UN MILLON DOSCIENTOS TREINTA Y CUATRO MIL QUINIENTOS SESENTA Y SIETE EUROS "
                                "CON OCHENTA Y NUEVE CÉNTIMOS"));
    EXPECT_THAT(lista.sustituir("{MAL}", datos).error().message,
                Contiene("Parámetro incorrecto en función EuroPal"));
}

// A list walks its cursor and leaves it on the first row, so a later placeholder of that cursor reads the
// first row whatever row it stood on before.
TEST_F(Sustitucion, AListLeavesItsCursorOnTheFirstRowForTheLaterPlaceholders)
{
    clientes.moveTo(1);
    // The names sort as 0_ANTES, A_TODOS#, B_UNO: the first reads row 1, "pedro", the list then
    // rewinds the cursor, and the last reads "ana".
    const ListaDeMacros lista{{{"A_TODOS#", "vrencargo_clie_datos.p_nombre"},
                               {"B_UNO", "vrencargo_clie_datos.p_nombre"},
                               {"0_ANTES", "vrencargo_clie_datos.p_nombre"}}};
    EXPECT_EQ(*lista.sustituir("{0_ANTES}: {A_TODOS#}, {B_UNO}", datos), "pedro: Ana, Pedro e Isabel, ana");
    // The former row is current again once sustituir has returned, so a call with no list reads
    // "pedro".
    EXPECT_EQ(*lista.sustituir("{B_UNO}", datos), "pedro");
}

// A number is written with two decimals whenever it has a fractional part, even one that rounds to a whole.
TEST_F(Sustitucion, AFractionalNumberKeepsTwoDecimalsEvenWhenItRoundsToAWhole)
{
    // C is 1500.496, written 1500,50; with pem at 1500 it is 1499.996, written 1500,00, while D is
    // then whole and has no decimals. No thousands separator is written.
    const ListaDeMacros lista{{{"C", "vrencargos.pem - 0.004"}, {"D", "0 - vrencargos.pem"}, {"E", "1234567"}}};
    EXPECT_EQ(*lista.sustituir("{C} {D} {E}", datos), "1500,50 -1500,50 1234567");
    encargo.set(encargos.pem, 1500);
    EXPECT_EQ(*lista.sustituir("{C} {D}", datos), "1500,00 -1500");
}

} // namespace
} // namespace tavorix::test
