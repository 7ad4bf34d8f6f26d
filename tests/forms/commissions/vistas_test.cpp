// How the commission's screens keep what the user chose while he changes how they show it.
#include "clases/pantallas/encargos.h"
#include "forms/commissions/ficha_nueva.h"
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

} // namespace
} // namespace tavorix::test
