#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>

namespace tavorix::test {
namespace {

using Alojadas = ConPantallas;

QAction* buscarEntrada(const QList<QAction*>& acciones, const QString& texto)
{
    for (QAction* accion : acciones) {
        if (accion->text().remove('&') == texto)
            return accion;
        if (accion->menu())
            if (QAction* hallada = buscarEntrada(accion->menu()->actions(), texto))
                return hallada;
    }
    return nullptr;
}

// A card the main window hosts takes the focus before its row is shown; its code box, switched off there,
// must not write its empty text into the row.
TEST_F(Alojadas, EditingTheCurrentCommissionFromTheMenuShowsAndKeepsItsCode)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    QApplication::processEvents();
    QAction* editar = buscarEntrada(ventana.menuBar()->actions(), "Editar Encargo actual");
    ASSERT_TRUE(editar);
    editar->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(app.abiertas.empty());
    auto* codigo = app.abiertas.back()->findChild<QLineEdit*>("codigo");
    ASSERT_TRUE(codigo);
    EXPECT_EQ(codigo->text(), "00001");
    EXPECT_FALSE(codigo->isEnabled());
}

} // namespace
} // namespace tavorix::test
