#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace tavorix::test {
namespace {

using Alojadas = ConPantallas;

/// The entry of that text and, where two read alike, of that status message.
QAction* buscarEntrada(const QList<QAction*>& acciones, const QString& texto, const QString& mensaje = {})
{
    for (QAction* accion : acciones) {
        if (accion->text().remove('&') == texto && (mensaje.isEmpty() || accion->statusTip() == mensaje))
            return accion;
        if (accion->menu())
            if (QAction* hallada = buscarEntrada(accion->menu()->actions(), texto, mensaje))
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

// A screen inside the main window shows in its frame the title bar it declares: a card neither minimises
// nor maximises, the viewer only minimises, and the calendar offers neither and stays above the others.
TEST_F(Alojadas, TheFrameOfAHostedScreenOffersTheButtonsOfItsOwnTitleBar)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    QApplication::processEvents();
    const struct {
        const char* entrada;
        const char* mensaje;
        bool minimizar;
        bool maximizar;
        bool encima;
    } casos[] = {
        {"Editar Encargo actual", "", false, false, false},
        {"Ver Encargo actual", "Visualiza los datos del Encargo Actual", true, false, false},
        {"Calendario", "", false, false, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        QAction* entrada = buscarEntrada(ventana.menuBar()->actions(), caso.entrada, caso.mensaje);
        ASSERT_TRUE(entrada);
        entrada->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(app.abiertas.empty());
        Formulario* pantalla = app.abiertas.back();
        auto* marco = qobject_cast<QMdiSubWindow*>(pantalla->parentWidget());
        ASSERT_TRUE(marco);
        const Qt::WindowFlags barra = marco->windowFlags();
        EXPECT_EQ(barra.testFlag(Qt::WindowMinimizeButtonHint), caso.minimizar);
        EXPECT_EQ(barra.testFlag(Qt::WindowMaximizeButtonHint), caso.maximizar);
        EXPECT_EQ(barra.testFlag(Qt::WindowStaysOnTopHint), caso.encima);
        EXPECT_TRUE(barra.testFlag(Qt::WindowCloseButtonHint));
        pantalla->terminar();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace tavorix::test
