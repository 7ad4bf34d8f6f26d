// A list whose Nuevo card is left without a record.
#include "clases/lista.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QPushButton>

namespace tavorix::test {
namespace {

using NuevoCancelado = ConPantallas;

// Nuevo cancelled in its card hands back nothing: the list is not read again (a row stored meanwhile by another
// workstation is not shown yet) and stays on the row it stood on, in the directory's lists and in the
// commissions'.
TEST_F(NuevoCancelado, TheListIsNeitherReadAgainNorMoved)
{
    const struct {
        const char* que;
        std::function<std::unique_ptr<FormLista>()> abrirLista;
        const char* otraFila;
        const char* segunda = nullptr; ///< a second row for a list the practice gives only one
    } casos[] = {
        {"clients", [this] { return abrirLista({"CLIENTE"}); },
         "INSERT INTO clientes (codigo, p_nombre) VALUES ('00090', 'Otro puesto')"},
        {"technicians", [this] { return abrirLista({"TECNICO"}); },
         "INSERT INTO tecnicos (codigo, nombre) VALUES ('00090', 'Otro puesto')",
         "INSERT INTO tecnicos (codigo, nombre) VALUES ('00089', 'Segundo')"},
        {"commissions",
         [this] {
             std::unique_ptr<Formulario> lista =
                 abrir(pantallas::buscarEnc, pantallas::PeticionListaEncargos{});
             return std::unique_ptr<FormLista>(dynamic_cast<FormLista*>(lista.release()));
         },
         "INSERT INTO encargos (codigo, titulo) VALUES ('00003', 'Otro puesto')"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        if (caso.segunda)
            app.db.execute(caso.segunda);
        std::unique_ptr<FormLista> lista = caso.abrirLista();
        ASSERT_TRUE(lista && !lista->cerradoAlAbrir());
        const int filas = lista->modelo().rowCount();
        ASSERT_GE(filas, 2);
        clicCelda(lista->rejilla(), 1);
        const QString actual = lista->codigoActual();
        app.db.execute(caso.otraFila);
        alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdcancelar1")); });
        clic(lista->boton("cmd_nueva"));
        EXPECT_TRUE(lista->isVisible());
        EXPECT_EQ(lista->modelo().rowCount(), filas);
        EXPECT_EQ(lista->rejilla()->currentIndex().row(), 1);
        EXPECT_EQ(lista->codigoActual(), actual);
        guion.mensajes.clear();
    }
}

} // namespace
} // namespace tavorix::test
