// How the commission's screens keep what the user chose when he changes the view or opens one screen from
// another.

#include "clases/pantallas/encargos.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "forms/commissions/ficha_nueva.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

class VistasTest : public ConPantallas {
protected:
    /// The launcher's list as it is shown now: the icons or the table.
    static QAbstractItemView* listaVisible(QWidget& lanzador)
    {
        for (auto* vista : lanzador.findChildren<QAbstractItemView*>())
            if (vista->isVisible())
                return vista;
        return nullptr;
    }

    static void clicEntrada(QAbstractItemView* lista, const QString& titulo)
    {
        const auto entrada =
            lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole, titulo, 1, Qt::MatchExactly);
        ASSERT_EQ(entrada.size(), 1);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(entrada[0]).center());
    }
};

// The entry clicked stays chosen whichever view the user turns to afterwards, and Aceptar opens it.
TEST_F(VistasTest, TheLaunchersEntryStaysChosenWhenTheViewChanges)
{
    std::vector<Apertura> abiertas;
    registro.registrar(Ficha{"ficha_cliente"}, [&abiertas](Contexto& app, const Apertura& apertura) {
        abiertas.push_back(apertura);
        return new Formulario(app);
    });
    for (const char* vista : {"opgView2", "opgView4"}) {
        SCOPED_TRACE(vista);
        auto lanzador = abrir(pantallas::fichaNueva);
        clicEntrada(listaVisible(*lanzador), "Cliente");
        clic(lanzador->findChild<QAbstractButton*>(vista));
        QAbstractItemView* lista = listaVisible(*lanzador);
        ASSERT_TRUE(lista);
        EXPECT_EQ(lista->currentIndex().data().toString(), "Cliente");
        EXPECT_TRUE(lista->selectionModel()->isSelected(lista->currentIndex()));
        const auto antes = abiertas.size();
        clic(lanzador->findChild<QPushButton*>("CmdAceptar"));
        ASSERT_EQ(abiertas.size(), antes + 1);
        EXPECT_EQ(abiertas.back().opcion, Accion::Nuevo);
        EXPECT_FALSE(lanzador->isVisible());
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (ventana->objectName().isEmpty() && qobject_cast<Formulario*>(ventana))
                ventana->deleteLater();
    }
}

// The register of commissions waits for the user; a commission he opens from it to look at is his to look
// through and leave with Salir, and he is back in the register.
TEST_F(VistasTest, ACommissionLookedAtFromTheRegisterCanBeWorkedIn)
{
    cargarReferencia(app);
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ventana.actualizar();
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    QString vista;
    bool volvio = false;
    alAbrirse([&](QWidget& lista) {
        alAbrirse([&](QWidget& ficha) {
            if (auto* encargo = qobject_cast<FichaEncargo*>(&ficha)) {
                vista = encargo->fila()[encargos.codigo];
                clic(encargo->findChild<QPushButton*>("Cmdsalir1"));
            }
        });
        clic(lista.findChild<QPushButton*>("cmd_ver"));
        QApplication::processEvents();
        volvio = QApplication::activeModalWidget() == &lista;
        clic(lista.findChild<QPushButton*>("CmdCancelar"));
    });
    ventana.accion("Documentos/Encargo de Intervención Profesional/Gestión de Encargos")->trigger();
    EXPECT_EQ(vista, "00002");
    EXPECT_TRUE(volvio);
}

} // namespace
} // namespace tavorix::test
