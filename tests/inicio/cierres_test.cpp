// What is left when a window goes away: no screen, dialog or page stays behind, and the main window follows the
// screens that remain without touching those on their way out.

#include "inicio/aplicacion.h"
#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace tavorix::test {
namespace {

QAction* buscarEntrada(const QList<QAction*>& acciones, const QString& texto)
{
    for (QAction* accion : acciones) {
        if (accion->text().remove('&').section('\t', 0, 0) == texto)
            return accion;
        if (accion->menu())
            if (QAction* hallada = buscarEntrada(accion->menu()->actions(), texto))
                return hallada;
    }
    return nullptr;
}

/// Runs the deletions that closing windows asked for, as the event loop runs them.
void asentar()
{
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class Cierres : public ConPantallas {
protected:
    Cierres()
    {
        app.usuario = {.id = app.ajustes._usuariocomandos,
                       .identificado = true,
                       .supervisor = true,
                       ._user_add = true,
                       ._user_edit = true,
                       ._user_del = true,
                       ._user_print = true};
        principal.emplace(app);
        VentanaPrincipal& ventana = *principal;
        ventana.resize(1200, 760);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        QApplication::processEvents();
    }

    QAction* entrada(const QString& texto) { return buscarEntrada(principal->menuBar()->actions(), texto); }

    std::optional<VentanaPrincipal> principal;
};

// A dialog inside a hosted list goes away while the focus is still in it: the main window works out its menu
// and its keys once it has gone, and the list goes on as before. The search box opens on a typed letter, and
// the user answers it at once, before the window system has said where the focus went: Cancelar, or Buscar for
// a text that is not there.
TEST_F(Cierres, ADialogInsideAScreenGoesAwayAndTheMainWindowFollowsTheScreenLeft)
{
    const struct {
        const char* nombre;
        const char* boton;
        const char* aviso;
    } casos[] = {
        {"Cancelar", "Cmdcancelar1", nullptr},
        {"a text that is not there", "Cmdbuscar1", "No se encontró"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QApplication::setActiveWindow(&*principal);
        entrada("Clientes")->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(app.abiertas.empty());
        QPointer<Formulario> lista = app.abiertas.back();
        auto* rejilla = lista->findChild<QTableView*>();
        ASSERT_TRUE(rejilla);
        ASSERT_GT(rejilla->model()->rowCount(), 0);
        clicCelda(rejilla, 0, 0);
        bool visto = false;
        QTimer reloj;
        reloj.setInterval(5);
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            QWidget* dialogo = QApplication::activeModalWidget();
            if (!dialogo || !dialogo->isVisible())
                return;
            reloj.stop();
            visto = dialogo->objectName() == "dlgbusqueda";
            dialogo->activateWindow();
            QApplication::setActiveWindow(dialogo);
            if (caso.aviso)
                guion.espera(caso.aviso);
            QTest::mouseClick(dialogo->findChild<QPushButton*>(caso.boton), Qt::LeftButton);
        });
        reloj.start();
        teclear("?");
        asentar();
        EXPECT_TRUE(visto);
        ASSERT_TRUE(lista);
        EXPECT_TRUE(lista->isVisible());
        lista->terminar();
        asentar();
    }
}

// A modal screen opened from the menu belongs to the main window, which outlives it, whatever window was
// active: the window of its own that was in front may close meanwhile, and the modal screen stays.
TEST_F(Cierres, AModalScreenOpenedFromTheMenuOutlivesTheWindowThatWasActive)
{
    entrada("Ventana de comandos")->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(app.abiertas.empty());
    QPointer<Formulario> comandos = app.abiertas.back();
    ASSERT_TRUE(comandos && comandos->isWindow());
    comandos->activateWindow();
    QApplication::setActiveWindow(comandos);
    QApplication::processEvents();

    QPointer<QWidget> modal;
    bool sobrevive = false;
    alAbrirse([&](QWidget& ventanaModal) {
        modal = &ventanaModal;
        comandos->terminar();
        asentar();
        sobrevive = !modal.isNull();
        if (modal)
            clic(modal->findChild<QPushButton*>("Cmdcancelar"));
    });
    entrada("Codificación trabajos profesionales")->trigger();
    asentar();
    EXPECT_TRUE(sobrevive);
    EXPECT_TRUE(comandos.isNull());
    EXPECT_TRUE(modal.isNull()) << "the modal screen is freed once it has answered";
}

// Alt+A shows the card's Aceptar pressed for a moment and clicks it after; Doc. Word, clicked in that moment,
// opens the document settings over the card. The click comes due under the dialog, where the card takes none:
// it neither closes nor stores while the dialog that its own button opened still stands, and after Cancelar the
// user is where he was. The program's application object filters so; this test's application is a plain one.
TEST_F(Cierres, AMnemonicsClickThatComesDueUnderADialogIsDropped)
{
    SinClicsBajoModal filtro;
    qApp->installEventFilter(&filtro);
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    ASSERT_TRUE(elegirEnMenu(*principal->menuBar(), {"Documentos", "Estudio y Análisis de Proyecto",
                                                     "Editar actual Estudio y Análisis de Proyecto"}));
    asentar();
    QPointer<Formulario> estudio = principal->activa();
    ASSERT_TRUE(estudio);
    ASSERT_EQ(estudio->objectName(), "FormEstudios");
    auto* aceptar = estudio->findChild<QAbstractButton*>("Cmdaceptar1");
    auto* word = estudio->findChild<QAbstractButton*>("Cmdword1");
    ASSERT_TRUE(aceptar && word && aceptar->isVisible() && word->isVisible());
    int aceptados = 0;
    QObject::connect(aceptar, &QAbstractButton::clicked, [&] { ++aceptados; });

    bool abierto = false;
    bool cardMientras = false;
    alAbrirse([&](QWidget& dialogo) {
        abierto = dialogo.objectName() == "configword";
        QTest::qWait(400);
        asentar();
        cardMientras = !estudio.isNull() && estudio->isVisible();
        clic(dialogo.findChild<QPushButton*>("cmdcancelar"));
    });
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    QTest::mouseClick(word, Qt::LeftButton);
    asentar();
    EXPECT_TRUE(abierto) << "the document settings did not open";
    EXPECT_TRUE(cardMientras) << "the card closed under the dialog";
    EXPECT_EQ(aceptados, 0);
    QTest::qWait(300);
    asentar();
    ASSERT_TRUE(estudio);
    EXPECT_TRUE(estudio->isVisible());
    EXPECT_EQ(principal->activa(), estudio.data());
    EXPECT_EQ(aceptados, 0);
    EXPECT_FALSE(aceptar->isDown());
}

// Each card opened from the toolbar and closed again leaves nothing behind: neither the card nor its pages,
// with the commission it sums up or without one, when it says so and does not open.
TEST_F(Cierres, ACardOpenedAndClosedLeavesNoWidgetBehind)
{
    cargarDocumentos(app);
    const struct {
        const char* encargo;
        const char* boton;
        const char* aviso;
    } casos[] = {
        {"00001", "CmdFinal_O", nullptr},
        {"00001", "CmdEstudios", nullptr},
        {"00001", "CmdCertificados", "No hay Informes para el Encargo seleccionado"},
        {"00001", "CmdDocumentos", "No hay Documentos para el Encargo seleccionado"},
        {"", "CmdFinal_O", "No existe Encargo seleccionado."},
        {"", "CmdEstudios", "No existe Encargo seleccionado."},
        {"", "CmdCertificados", "No existe Encargo seleccionado."},
        {"", "CmdDocumentos", "No existe Encargo seleccionado."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.boton) + " on commission '" + caso.encargo + "'");
        app.encargo = {caso.encargo, caso.encargo[0] ? "Edificio de 12 viviendas" : ""};
        principal->actualizar();
        QApplication::setActiveWindow(&*principal);
        asentar();
        const QWidgetList antes = QApplication::allWidgets();
        auto* accion = principal->barra()->findChild<QAction*>(caso.boton);
        ASSERT_TRUE(accion);
        auto* pulsado = qobject_cast<QToolButton*>(principal->barra()->widgetForAction(accion));
        ASSERT_TRUE(pulsado && pulsado->isEnabled());
        if (caso.aviso)
            guion.espera(caso.aviso, Respuesta::No);
        QTest::mouseClick(pulsado, Qt::LeftButton);
        QApplication::processEvents();
        if (!caso.aviso) {
            ASSERT_FALSE(app.abiertas.empty());
            QPointer<Formulario> ficha = app.abiertas.back();
            ASSERT_TRUE(ficha && ficha->isVisible());
            clic(ficha->findChild<QPushButton*>("Cmdcancelar1"));
            asentar();
            EXPECT_TRUE(ficha.isNull());
        }
        asentar();
        QStringList quedan;
        for (QWidget* widget : QApplication::allWidgets())
            if (!antes.contains(widget))
                quedan << QString::fromLatin1(widget->metaObject()->className()) + ' ' + widget->objectName();
        EXPECT_TRUE(quedan.isEmpty()) << quedan.size()
                                      << " widgets left: " << quedan.mid(0, 5).join(", ").toStdString();
    }
}

} // namespace
} // namespace tavorix::test
