#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTabBar>
#include <QTest>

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

/// The main window of the current commission, shown and active, at `tamano` when one is given.
void mostrarVentana(VentanaPrincipal& ventana, QSize tamano = {})
{
    if (tamano.isValid())
        ventana.resize(tamano);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    QApplication::processEvents();
}

// A card the main window hosts takes the focus before its row is shown; its code box, switched off there,
// must not write its empty text into the row.
TEST_F(Alojadas, EditingTheCurrentCommissionFromTheMenuShowsAndKeepsItsCode)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    VentanaPrincipal ventana(app);
    mostrarVentana(ventana);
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

// A screen inside the main window is told when the user comes back to it, from another screen there or from
// another program, as one in a window of its own is: the invoice card then puts him on the concept of his line.
// Reading a message is not leaving it.
TEST_F(Alojadas, AHostedScreenKnowsWhenTheUserComesBackToIt)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    VentanaPrincipal ventana(app);
    mostrarVentana(ventana, {1200, 760});
    buscarEntrada(ventana.menuBar()->actions(), "Facturas y propuestas de Minuta")->trigger();
    QApplication::processEvents();
    Formulario* factura = app.abiertas.back();
    ASSERT_EQ(factura->objectName(), "FormFacturas");
    auto* marco = qobject_cast<QMdiSubWindow*>(factura->parentWidget());
    ASSERT_TRUE(marco);
    QWidget* notas = factura->findChild<QWidget*>("notas");
    const auto dondeEsta = [&] {
        return factura->focusWidget() ? factura->focusWidget()->objectName() : QString();
    };

    notas->setFocus();
    buscarEntrada(ventana.menuBar()->actions(), "Ver Encargo actual", "Visualiza los datos del Encargo Actual")
        ->trigger();
    QApplication::processEvents();
    ASSERT_NE(marco->mdiArea()->activeSubWindow(), marco);
    marco->mdiArea()->setActiveSubWindow(marco);
    QApplication::processEvents();
    EXPECT_EQ(dondeEsta(), "lineas");

    QApplication::setActiveWindow(&ventana);
    notas->setFocus();
    {
        QWidget otroPrograma;
        otroPrograma.show();
        QApplication::setActiveWindow(&otroPrograma);
        QApplication::processEvents();
    }
    QApplication::setActiveWindow(&ventana);
    QApplication::processEvents();
    EXPECT_EQ(dondeEsta(), "lineas");

    notas->setFocus();
    {
        QMessageBox aviso(QMessageBox::Warning, "Fecha desconocida",
                          "La fecha de la factura no puede quedar vacia", QMessageBox::Ok, &ventana);
        aviso.show();
        QApplication::setActiveWindow(&aviso);
        QApplication::processEvents();
    }
    QApplication::setActiveWindow(&ventana);
    QApplication::processEvents();
    EXPECT_EQ(dondeEsta(), "notas");
}

// A screen inside the main window shows in its frame the title bar it declares: a card neither minimises
// nor maximises, the viewer and a table's browse form only minimise, and the calendar and the backup screen
// offer neither and stay above the others.
TEST_F(Alojadas, TheFrameOfAHostedScreenOffersTheButtonsOfItsOwnTitleBar)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    VentanaPrincipal ventana(app);
    mostrarVentana(ventana);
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
        {"Copias de Seguridad", "", false, false, true},
        {"Colegios de Aparejadores y A.T.", "", true, false, false},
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

// The viewer pinned inside the main window stays under the other screens, also once the user works in it,
// and its title bar no longer drags it; unpinned, it moves again.
TEST_F(Alojadas, ThePinnedViewerStaysUnderTheOtherScreensAndInItsPlace)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    VentanaPrincipal ventana(app);
    mostrarVentana(ventana, {1200, 760});
    buscarEntrada(ventana.menuBar()->actions(), "Ver Encargo actual", "Visualiza los datos del Encargo Actual")
        ->trigger();
    QApplication::processEvents();
    Formulario* visor = app.abiertas.back();
    auto* marco = qobject_cast<QMdiSubWindow*>(visor->parentWidget());
    ASSERT_TRUE(marco);
    buscarEntrada(ventana.menuBar()->actions(), "Editar Encargo actual")->trigger();
    QApplication::processEvents();
    auto* escritorio = marco->mdiArea();
    const auto debajo = [&] { return escritorio->subWindowList(QMdiArea::StackingOrder).front(); };
    const QPoint barra(marco->width() / 2, visor->geometry().top() / 2);
    // The mouse on the frame's title bar, as the window system hands it over.
    const auto raton = [&](QEvent::Type tipo, QPoint donde, Qt::MouseButtons botones) {
        QMouseEvent evento(tipo, donde, marco->mapToGlobal(donde),
                           tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, botones, {});
        QApplication::sendEvent(marco, &evento);
    };
    const auto arrastrar = [&] {
        raton(QEvent::MouseMove, barra, Qt::NoButton);
        raton(QEvent::MouseButtonPress, barra, Qt::LeftButton);
        raton(QEvent::MouseMove, barra + QPoint(40, 30), Qt::LeftButton);
        raton(QEvent::MouseMove, barra + QPoint(80, 60), Qt::LeftButton);
        raton(QEvent::MouseButtonRelease, barra + QPoint(80, 60), Qt::NoButton);
        QApplication::processEvents();
    };

    // Working in it, as by turning one of its pages, makes it the active screen.
    const auto trabajarEn = [&] {
        QApplication::setActiveWindow(&ventana);
        auto* pestanas = visor->findChild<QTabBar*>();
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
        QApplication::processEvents();
    };

    clic(visor->findChild<QAbstractButton*>("Anclaje1"));
    EXPECT_EQ(debajo(), marco);
    const QPoint sitio = marco->pos();
    trabajarEn();
    EXPECT_EQ(escritorio->activeSubWindow(), marco);
    EXPECT_EQ(debajo(), marco) << "working in it does not bring it forward";
    arrastrar();
    EXPECT_EQ(marco->pos(), sitio);

    clic(visor->findChild<QAbstractButton*>("Anclaje1"));
    arrastrar();
    EXPECT_NE(marco->pos(), sitio);
}

// The command window is a window of its own beside the main window, centred on the screen.
TEST_F(Alojadas, TheCommandWindowStandsBesideTheMainWindow)
{
    app.usuario = {.id = app.ajustes._usuariocomandos, .identificado = true};
    VentanaPrincipal ventana(app);
    mostrarVentana(ventana);
    QAction* entrada = buscarEntrada(ventana.menuBar()->actions(), "Ventana de comandos");
    ASSERT_TRUE(entrada);
    entrada->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(app.abiertas.empty());
    Formulario* comandos = app.abiertas.back();
    EXPECT_EQ(comandos->windowTitle(), "Ventana de comandos");
    EXPECT_TRUE(comandos->isWindow());
    EXPECT_TRUE(comandos->isVisible());
    EXPECT_EQ(comandos->windowModality(), Qt::NonModal);
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((comandos->frameGeometry().center() - pantalla.center()).manhattanLength(), 40);

    // Leaving the program closes it with the rest, or it would keep the program running.
    app.ajustes._msgexit = false;
    const QPointer<Formulario> abierta(comandos);
    buscarEntrada(ventana.menuBar()->actions(), "Salir")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(!abierta || !abierta->isVisible());
}

} // namespace
} // namespace tavorix::test
