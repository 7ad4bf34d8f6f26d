// Where every directory list stands after one of its records is deleted through its card.
#include "forms/directory/buscar_directorio.h"
#include "support/pantallas/pantallas.h"

#include <QPushButton>

namespace tavorix::test {
namespace {

class BorrarDeLaLista : public ConPantallas {
protected:
    /// Deletes the list's current record with its card's Eliminar, answering Yes to the question.
    void eliminar(FormLista& lista)
    {
        guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
        alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdeliminar1")); });
        clic(lista.boton("cmd_borrar"));
        EXPECT_TRUE(guion.cumplido());
    }
};

// The card hands back the record after the deleted one, or the one before it for the last; the list stands on
// that record, and on none when the only one went; Aceptar has the focus each time.
TEST_F(BorrarDeLaLista, EachListStandsOnTheNeighbourTheCardHandsBack)
{
    const struct {
        const char* clase;
        const char* tabla;
        const char* nombre;
    } listas[] = {
        {"CLIENTE", "clientes", "p_nombre"},
        {"CONTRATA", "contrata", "c_nombre"},
        {"TECNICO", "tecnicos", "nombre"},
        {"COL_PROFESIONAL", "col_prof", "c_nombre"},
    };
    for (const auto& caso : listas) {
        SCOPED_TRACE(caso.clase);
        app.db.execute(QString("DELETE FROM %1").arg(caso.tabla));
        app.db.execute(QString("INSERT INTO %1 (codigo, %2) VALUES ('00001', 'Alba'), ('00002', 'Brezo'), "
                               "('00003', 'Cedro')")
                           .arg(caso.tabla, caso.nombre));
        auto lista = abrirLista({caso.clase});
        ASSERT_EQ(lista->modelo().rowCount(), 3);

        clicCelda(lista->rejilla(), 2);
        ASSERT_EQ(lista->codigoActual(), "00003");
        eliminar(*lista);
        EXPECT_EQ(lista->modelo().rowCount(), 2);
        EXPECT_EQ(lista->codigoActual(), "00002") << "the last record gives way to the one before it";
        EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar"));

        clicCelda(lista->rejilla(), 0);
        ASSERT_EQ(lista->codigoActual(), "00001");
        eliminar(*lista);
        EXPECT_EQ(lista->modelo().rowCount(), 1);
        EXPECT_EQ(lista->codigoActual(), "00002") << "the first record gives way to the next";
        EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar"));

        eliminar(*lista);
        EXPECT_EQ(lista->modelo().rowCount(), 0);
        EXPECT_EQ(lista->codigoActual(), "");
        EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar"));
        guion.mensajes.clear();
    }
}

// The neighbour is the card's, in the order of codes, whatever order the list shows: a list of colleges by name
// stands, after the deletion of the one with the highest code, on the one with the code before it.
TEST_F(BorrarDeLaLista, TheNeighbourIsTheNextCodeWhateverTheListsOrder)
{
    app.db.execute("DELETE FROM col_prof");
    app.db.execute("INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES ('00001', 'AS', 'Cedro'), "
                   "('00002', 'AS', 'Alba'), ('00003', 'AS', 'Brezo')");
    auto lista = abrirLista({"COL_PROFESIONAL"});
    ASSERT_EQ(lista->modelo().rowCount(), 3);
    clicCelda(lista->rejilla(), 1);
    ASSERT_EQ(lista->codigoActual(), "00003");
    eliminar(*lista);
    EXPECT_EQ(lista->codigoActual(), "00002");
    EXPECT_EQ(lista->rejilla()->currentIndex().row(), 0);

    clicCelda(lista->rejilla(), 1);
    ASSERT_EQ(lista->codigoActual(), "00001");
    eliminar(*lista);
    EXPECT_EQ(lista->codigoActual(), "00002");
}

} // namespace
} // namespace tavorix::test
