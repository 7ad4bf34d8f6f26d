/*
 * Checks the list of members used for the complementary premiums. It comes from the commission's
 * shares or, when there are none, from the members in the directory.
 */
#include "prgs/honorarios/mutualistas.h"

#include "prgs/database/tablas/directorio.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

using namespace honorarios;
using Mutualistas = ConPractica;

// Stores one member in its own transaction. ASSERT_TRUE needs a void function, and its failure
// leaves this helper, not the calling test.
void alta(Entorno& app, const QString& codigo, const QString& nombre, bool principal)
{
    Record fila = app.db.newRecord(personal);
    fila.set(personal.codigo, codigo);
    fila.set(personal.nombre, nombre);
    fila.set(personal.apellido1, "Gil");
    fila.set(personal.num_mut, 7);
    fila.set(personal.principal, principal);
    ASSERT_TRUE(succeeds(app.db.transaction([&] { app.db.insert(personal, fila); })));
}

TEST_F(Mutualistas, FromTheCommissionsSharesOrEveryMember)
{
    alta(app, "00002", "Luis", false);
    alta(app, "00001", "Ana", true);

    guion.espera("Código de Arquitecto Técnico 00009 no encontrado.");
    // The order of the shares is kept, and an unknown code is reported and skipped without ending
    // the list.
    const auto lista = mutualistas(app, {{"00002", 60}, {"00009", 10}, {"00001", 40}}, false);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].nombre, "Luis Gil");
    EXPECT_EQ(lista[0].participacion, 60);
    EXPECT_TRUE(lista[0].mutualista);

    // Without shares the members come in code order, not insertion order, at 100 percent. Passing
    // true leaves one, as many as are stored as principal.
    const auto todos = mutualistas(app, {}, false);
    ASSERT_EQ(todos.size(), 2u);
    EXPECT_EQ(todos[0].codigo, "00001");
    EXPECT_EQ(todos[1].participacion, 100);
    EXPECT_EQ(mutualistas(app, {}, true).size(), 1u);

    // Shares whose codes are all unknown do not fall back to the directory: a second message
    // follows and the list is empty.
    guion.espera("Código de Arquitecto Técnico 00009 no encontrado.")
        .espera("No hay Arquitectos Técnicos para calcular primas complementarias de MUSAAT");
    EXPECT_TRUE(mutualistas(app, {{"00009", 100}}, false).empty());
}

} // namespace
} // namespace tavorix::test
