// Where the browse-and-edit screens put the user: on turning to their list, and after a refused code.
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace tavorix::test {
namespace {

class FocoDeTablas : public ConPantallas {
protected:
    std::unique_ptr<Formulario> abrirTabla(Pantalla<> pantalla)
    {
        std::unique_ptr<Formulario> tabla = abrir(pantalla);
        QApplication::setActiveWindow(tabla.get());
        QApplication::processEvents();
        return tabla;
    }

    /// Clicks the tab of the page with that title.
    static void clicPagina(Formulario& tabla, const QString& titulo)
    {
        auto* paginas = tabla.findChild<QTabWidget*>("Pageframe1");
        ASSERT_TRUE(paginas);
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->tabText(i).remove('&') == titulo) {
                QTabBar* pestanas = paginas->tabBar();
                QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(i).center());
                return;
            }
        FAIL() << "no page " << titulo.toStdString();
    }

    static void clicBoton(Formulario& tabla, const char* nombre)
    {
        auto* boton = tabla.findChild<QAbstractButton*>(nombre);
        ASSERT_TRUE(boton) << nombre;
        clic(boton);
    }
};

struct Tabla {
    Pantalla<> pantalla;
    const char* primera; ///< the box after the code
};

const Tabla tablas[] = {
    {pantallas::tablaTecnicos, "nombre"},
    {pantallas::tablaClientes, "p_nombre"},
    {pantallas::monedas, "moneda"},
};

// Turning to the list puts the user in its grid, also after he said not to keep the row he was adding.
TEST_F(FocoDeTablas, TurningToTheListPutsTheUserInItsGrid)
{
    for (const Pantalla<> pantalla : {pantallas::tablaTecnicos, pantallas::tablaClientes}) {
        SCOPED_TRACE(pantalla.nombre);
        auto tabla = abrirTabla(pantalla);
        clicPagina(*tabla, "Datos");
        clicPagina(*tabla, "Lista");
        EXPECT_EQ(enfocado(), "Grid1");

        clicPagina(*tabla, "Datos");
        clicBoton(*tabla, "cmdAdd");
        ASSERT_EQ(enfocado(), "codigo");
        pulsar(Qt::Key_Tab);
        teclear("Nuevo");
        guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?",
                     Respuesta::No);
        clicPagina(*tabla, "Lista");
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(enfocado(), "Grid1");
    }
}

// A taken or empty code is refused with the proposal put back, and the user goes on to the next box: the
// message does not hold him in the code.
TEST_F(FocoDeTablas, ARefusedCodeGivesBackTheProposalAndLetsTheUserGoOn)
{
    for (const Tabla& caso : tablas) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto tabla = abrirTabla(caso.pantalla);
        for (const auto& [tecleado, mensaje] :
             {std::pair<QString, QString>{"1",
                                          "El Código ya existe\nSe incrementará automáticamente el contador"},
              {"", "El Código no puede quedar vacio"}}) {
            SCOPED_TRACE(mensaje.toStdString());
            clicBoton(*tabla, "cmdAdd");
            ASSERT_EQ(enfocado(), "codigo");
            auto* codigo = tabla->findChild<QLineEdit*>("codigo");
            const QString propuesto = codigo->text();
            pulsar(Qt::Key_A, Qt::ControlModifier);
            pulsar(Qt::Key_Delete);
            teclear(tecleado);
            guion.espera(mensaje);
            pulsar(Qt::Key_Tab);
            EXPECT_TRUE(guion.cumplido());
            EXPECT_EQ(codigo->text(), propuesto);
            EXPECT_EQ(enfocado(), QString(caso.primera));
            clicBoton(*tabla, "cmdEdit");
        }
    }
}

} // namespace
} // namespace tavorix::test
