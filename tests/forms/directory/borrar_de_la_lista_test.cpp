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

// Every list, the members', companies' and partners' too: a deletion answered No keeps the record, and the
// card, handing back nothing, leaves the list on its last row; the record with the highest code deleted, the
// list stands on the one with the code before it. Aceptar has the focus each time.
TEST_F(BorrarDeLaLista, EveryListStandsBeforeTheLastDeletedAndOnItsLastRowWhenDeclined)
{
    const struct {
        const char* clase;
        const char* tabla;
    } listas[] = {
        {"CLIENTE", "clientes"},         {"CONTRATA", "contrata"},  {"TECNICO", "tecnicos"},
        {"COL_PROFESIONAL", "col_prof"}, {"COLEGIADO", "personal"}, {"SOCIEDAD", "soc_prof"},
        {"SOCIO", "otrossoc"},
    };
    for (const auto& caso : listas) {
        SCOPED_TRACE(caso.clase);
        app.db.execute(QString("INSERT INTO %1 (codigo) VALUES ('00098'), ('00099')").arg(caso.tabla));
        auto lista = abrirLista({caso.clase});
        const int filas = lista->modelo().rowCount();
        ASSERT_GE(filas, 2);
        const auto guardado = [&](const QString& codigo) {
            return app.db.scalar(QString("SELECT count(*) FROM %1 WHERE codigo = ?").arg(caso.tabla), {codigo})
                       .toNumber() == 1;
        };

        clicCelda(lista->rejilla(), 0);
        const QString primero = lista->codigoActual();
        guion.espera("¿Confirma la eliminación del registro activo", Respuesta::No);
        alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdeliminar1")); });
        clic(lista->boton("cmd_borrar"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_TRUE(guardado(primero));
        EXPECT_EQ(lista->modelo().rowCount(), filas);
        EXPECT_EQ(lista->rejilla()->currentIndex().row(), filas - 1) << "declined: the last row";
        EXPECT_EQ(lista->rejilla()->selectionModel()->selectedRows(),
                  QModelIndexList{lista->modelo().index(filas - 1, 0)})
            << "the row it stands on is the one highlighted";
        EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar"));

        // The record with the highest code gives way to the one with the code before it, wherever the list
        // shows either.
        const auto filaDe = [&](const QString& codigo) {
            for (int fila = 0; fila < lista->modelo().rowCount(); ++fila) {
                clicCelda(lista->rejilla(), fila);
                if (lista->codigoActual() == codigo)
                    return fila;
            }
            return -1;
        };
        clicCelda(lista->rejilla(), filaDe("00099"));
        eliminar(*lista);
        EXPECT_FALSE(guardado("00099"));
        EXPECT_EQ(lista->modelo().rowCount(), filas - 1);
        EXPECT_EQ(lista->codigoActual(), "00098") << "the record before the last one deleted";
        EXPECT_EQ(lista->rejilla()->selectionModel()->selectedRows(),
                  QModelIndexList{lista->modelo().index(lista->rejilla()->currentIndex().row(), 0)})
            << "the row it stands on is the one highlighted";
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

// A list the user sorted by names keeps that order after a deletion, and stands on the neighbour by code that
// the card hands back.
TEST_F(BorrarDeLaLista, AListSortedByNamesKeepsItsOrderAfterADeletion)
{
    app.db.execute("DELETE FROM clientes");
    app.db.execute("INSERT INTO clientes (codigo, p_nombre) VALUES ('00001', 'Cedro'), ('00002', 'Alba'), "
                   "('00003', 'Duna'), ('00004', 'Brezo')");
    auto lista = abrirLista({"CLIENTE"});
    clicCabecera(lista->rejilla()->horizontalHeader(), 1);
    const auto nombres = [&] {
        QStringList vistos;
        for (int fila = 0; fila < lista->modelo().rowCount(); ++fila)
            vistos << lista->modelo().index(fila, 1).data().toString().trimmed();
        return vistos;
    };
    ASSERT_EQ(nombres(), (QStringList{"Alba", "Brezo", "Cedro", "Duna"}));
    clicCelda(lista->rejilla(), 0);
    ASSERT_EQ(lista->codigoActual(), "00002");
    eliminar(*lista);
    EXPECT_EQ(nombres(), (QStringList{"Brezo", "Cedro", "Duna"}));
    EXPECT_EQ(lista->codigoActual(), "00003") << "the next code";
    EXPECT_EQ(lista->modelo().index(lista->rejilla()->currentIndex().row(), 1).data().toString().trimmed(),
              "Duna");
}

} // namespace
} // namespace tavorix::test
