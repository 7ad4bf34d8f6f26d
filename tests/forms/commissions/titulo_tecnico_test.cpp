// A technician's degree as the commission's pickers read it: the first 20 of the 25 characters his record
// keeps.
#include "clases/pantallas/participantes.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QAbstractItemView>

namespace tavorix::test {
namespace {

using TituloTecnico = ConPantallas;

TEST_F(TituloTecnico, ThePickerAndItsSearchListTakeTheFirstTwentyCharactersOfTheDegree)
{
    // The degree has 25 characters and its 20th is the final "s" of "Caminos", so the cut leaves
    // no trailing space and whole strings can be compared.
    app.db.execute("UPDATE tecnicos SET titulo = 'Ingeniera de Caminos C.P.' WHERE codigo = '00001'");
    auto selector =
        abrir(pantallas::selTecnico,
              {.opcion = "TECNICO", .codigo = "00001", .funcion = "Director de Obra", .tipoFuncion = "D"});
    ASSERT_TRUE(selector);

    QStringList titulos;
    // The handler is set before the click that opens the search. It gathers the text of every
    // cell, so the checks depend on no column position, then accepts the list.
    alAbrirse([&](QWidget& lista) {
        auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
        ASSERT_TRUE(rejilla);
        for (int fila = 0; fila < rejilla->model()->rowCount(); ++fila)
            for (int columna = 0; columna < rejilla->model()->columnCount(); ++columna)
                titulos << rejilla->model()->index(fila, columna).data().toString();
        aceptarLista(lista);
    });
    clic(selector->findChild<QAbstractButton*>("CmdLocate"));
    EXPECT_TRUE(titulos.contains("Ingeniera de Caminos")) << titulos.join('|').toStdString();
    // QStringList::contains matches whole entries, so a cell with the uncut degree would fail here
    // and could not satisfy the check above.
    EXPECT_FALSE(titulos.contains("Ingeniera de Caminos C.P."));

    clic(selector->findChild<QAbstractButton*>("Cmdaceptar1"));
    // Given a pointer, any_cast returns null on another type instead of throwing, so the assert
    // tests both the pointer and the optional before they are dereferenced.
    const auto* elegida = std::any_cast<std::optional<pantallas::ParticipanteElegido>>(&selector->resultado());
    ASSERT_TRUE(elegida && *elegida);
    EXPECT_EQ((*elegida)->titulo, "Ingeniera de Caminos");
}

} // namespace
} // namespace tavorix::test
