// A directory list the user sorted, after the cards its buttons open have changed its rows.
#include "clases/ficha.h"
#include "clases/pantallas/directorio.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QHeaderView>

namespace tavorix::test {
namespace {

class ListaOrdenadaTest : public ConPantallas {
protected:
    QStringList nombres(FormLista& lista)
    {
        QStringList vistos;
        for (int fila = 0; fila < lista.modelo().rowCount(); ++fila)
            vistos << lista.modelo().index(fila, 1).data().toString().trimmed();
        return vistos;
    }
};

// Sorted by the names, the list keeps that order after an edit that renames a client and after a new one, and
// stands on the client the card handed back wherever the order puts him.
TEST_F(ListaOrdenadaTest, ASortedListKeepsItsOrderAfterAnEditAndANewRecord)
{
    app.db.execute("DELETE FROM clientes");
    app.db.execute("INSERT INTO clientes (codigo, p_nombre, p_nif) VALUES ('00001', 'Cedro', '1'), "
                   "('00002', 'Alba', '2'), ('00003', 'Duna', '3')");
    auto lista = abrirLista({"CLIENTE"});
    clicCabecera(lista->rejilla()->horizontalHeader(), 1);
    ASSERT_EQ(nombres(*lista), (QStringList{"Alba", "Cedro", "Duna"}));

    clicCelda(lista->rejilla(), 0);
    ASSERT_EQ(lista->codigoActual(), "00002");
    alAbrirse([](QWidget& ficha) {
        auto* tarjeta = dynamic_cast<FormPlantilla*>(&ficha);
        ASSERT_TRUE(tarjeta);
        escribirEnCampo(*tarjeta, clientes.p_nombre, "Roble");
        clic(tarjeta->boton("Cmdaceptar1"));
    });
    clic(lista->boton("cmd_editar"));
    EXPECT_EQ(nombres(*lista), (QStringList{"Cedro", "Duna", "Roble"}));
    EXPECT_EQ(lista->codigoActual(), "00002");
    EXPECT_EQ(lista->rejilla()->currentIndex().row(), 2);

    alAbrirse([](QWidget& ficha) {
        auto* tarjeta = dynamic_cast<FormPlantilla*>(&ficha);
        ASSERT_TRUE(tarjeta);
        escribirEnCampo(*tarjeta, clientes.p_nombre, "Brezo");
        clic(tarjeta->boton("Cmdaceptar1"));
    });
    guion.espera("El NIF/CIF del Cliente está vacio", Respuesta::No);
    clic(lista->boton("cmd_nueva"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(nombres(*lista), (QStringList{"Brezo", "Cedro", "Duna", "Roble"}));
    EXPECT_EQ(lista->codigoActual(), "00004");
    EXPECT_EQ(lista->rejilla()->currentIndex().row(), 0);
}

} // namespace
} // namespace tavorix::test
