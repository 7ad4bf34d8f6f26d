// Where the keyboard is once a real message box, shown as a box is left or by a button, has been answered: the
// window comes back with the focus where the rule that spoke puts it, not on the control the box interrupted.
#include "clases/dialogos_qt.h"
#include "clases/ficha.h"
#include "clases/form_tabla.h"
#include "clases/lista.h"
#include "clases/pantallas/directorio.h"
#include "inicio/pantallas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace tavorix::test {
namespace {

class FocoTrasMensajes : public testing::Test {
protected:
    FocoTrasMensajes()
    {
        instalar(app, carpeta.path());
        cargarMuestra(app);
        registrarPantallas(registro);
    }

    /// The control the window gives the keyboard to as it is active again.
    static QString vuelveA(QWidget& ventana)
    {
        mostrarActiva(ventana);
        return enfocado();
    }

    QTemporaryDir carpeta;
    ConEnter dialogos;
    Registro registro;
    Contexto app{dialogos, registro};
};

// A new client's code typed by hand and taken: once the message is answered the user is in the name, the box
// after the code, with the proposal back. Aceptar without a name: once told, he is in the name.
TEST_F(FocoTrasMensajes, ACardsRefusalsLeaveTheUserInTheBoxTheyName)
{
    for (Contador& contador : app.ajustes._acontador)
        contador.automatico = false;
    std::unique_ptr<Formulario> formulario =
        registro.crear(app, pantallas::fichaCliente, Apertura{Accion::Nuevo});
    auto* ficha = dynamic_cast<FormPlantilla*>(formulario.get());
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    ASSERT_EQ(enfocado(), "codigo");
    const QString propuesto = textoDeCaja(*ficha, "codigo");
    teclear("2");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(dialogos.vistos, QStringList{"El Código 00002 ya existe"});
    EXPECT_EQ(vuelveA(*ficha), "p_nombre");
    EXPECT_EQ(textoDeCaja(*ficha, "codigo"), propuesto);

    dialogos.vistos.clear();
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(dialogos.vistos, QStringList{"Nombre Cliente desconocido"});
    ASSERT_TRUE(ficha->isVisible());
    EXPECT_EQ(vuelveA(*ficha), "p_nombre");
    ficha->terminar();
}

// A search of a list's column that finds nothing, and a row deleted from a register's list, leave the user in
// the grid, on the row and column he was in.
TEST_F(FocoTrasMensajes, AListsMessagesLeaveTheUserInItsGrid)
{
    std::unique_ptr<Formulario> formulario =
        registro.crear(app, pantallas::buscarC, pantallas::PeticionDirectorio{"CLIENTE"});
    auto* lista = dynamic_cast<FormLista*>(formulario.get());
    ASSERT_TRUE(lista);
    mostrarActiva(*lista);
    clicCelda(lista->rejilla(), 1, 1);
    alAbrirse([](QWidget&) {
        teclear("qqq");
        pulsar(Qt::Key_Return);
    });
    teclear("z");
    EXPECT_EQ(dialogos.vistos, QStringList{" No se encontró : zqqq"});
    EXPECT_EQ(vuelveA(*lista), "Grid1");
    EXPECT_EQ(lista->rejilla()->currentIndex().row(), 1);
    EXPECT_EQ(lista->rejilla()->currentIndex().column(), 1);
    lista->terminar();

    dialogos.vistos.clear();
    std::unique_ptr<Formulario> otro = registro.crearMuestra(app, "colegios");
    auto* tabla = dynamic_cast<FormTabla*>(otro.get());
    ASSERT_TRUE(tabla);
    mostrarActiva(*tabla);
    const int filas = tabla->cursor().size();
    ASSERT_GT(filas, 1);
    clicPestana(*tabla, 1);
    ASSERT_EQ(enfocado(), "Grid1");
    clicCelda(tabla->rejilla(), 0, 1);
    clic(tabla->boton("cmdDelete"));
    EXPECT_EQ(dialogos.vistos, QStringList{"¿Confirma la eliminación del registro activo"});
    EXPECT_EQ(tabla->cursor().size(), filas - 1);
    EXPECT_EQ(vuelveA(*tabla), "Grid1");
    tabla->terminar();
}

} // namespace
} // namespace tavorix::test
