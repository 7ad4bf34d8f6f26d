#include "clases/formulario.h"
#include "clases/pantallas/directorio.h"
#include "clases/registro.h"
#include "inicio/pantallas.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "support/practica/practica.h"
#include "varios/menu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace tavorix::test {
namespace {

constexpr const char* variable = "TAVORIX_PANTALLA_X";

/// Answers every message as a user who cancels, without failing: an entry may rightly say why it cannot open.
class Respondedor : public Guion {
public:
    Respuesta mostrar(const Mensaje& mensaje) override
    {
        return mensaje.botones == Botones::SiNo ? Respuesta::No : Respuesta::Cancelar;
    }
    QStringList elegirArchivos(const PeticionDeArchivo&) override { return {}; }
};

/// What is wrong with how a window stands: outside its area, or with a label cut short.
QStringList defectos(const QWidget& ventana, const QRect& pantalla)
{
    QStringList lista;
    const QRect marco = ventana.frameGeometry();
    if (!pantalla.contains(marco))
        lista << QString("lies at %1,%2 %3x%4, outside the screen")
                     .arg(marco.x())
                     .arg(marco.y())
                     .arg(marco.width())
                     .arg(marco.height());
    for (const QLabel* etiqueta : ventana.findChildren<QLabel*>())
        if (etiqueta->isVisible() && !etiqueta->text().isEmpty() && !etiqueta->wordWrap() &&
            etiqueta->pixmap().isNull() && etiqueta->width() < etiqueta->minimumSizeHint().width())
            lista << QString("label \"%1\" is %2 px of %3")
                         .arg(etiqueta->text())
                         .arg(etiqueta->width())
                         .arg(etiqueta->minimumSizeHint().width());
    return lista;
}

// Run on the X server that the test below starts: the main window of a new installation, maximised by the
// window manager, and every screen of the menu opened in it.
TEST(EnPantalla, CadaPantallaDelMenuEnUnServidorX)
{
    if (!qEnvironmentVariableIsSet(variable))
        GTEST_SKIP() << "runs on the X server of the test below";
    QTemporaryDir carpeta;
    Respondedor dialogos;
    Registro registro;
    Contexto app(dialogos, registro);
    instalar(app, carpeta.path());
    cargarMuestra(app);
    cargarReferencia(app);
    registrarPantallas(registro);
    app.usuario.identificado = true;
    app.usuario.supervisor = true;
    app.usuario._user_add = app.usuario._user_edit = app.usuario._user_del = app.usuario._user_print = true;
    if (const std::optional<Record> encargo = app.db.first(encargos))
        app.encargo = {(*encargo)[encargos.codigo], (*encargo)[encargos.titulo]};

    VentanaPrincipal ventana(app);
    ventana.showMaximized();
    // The first member card of a new office opens before the window manager has maximised the window, and
    // the keyboard is in its first box, not on a button.
    QPointer<Formulario> primera =
        app.registro.abrirNoModal(app, pantallas::fichaColegiado, Apertura{Accion::Editar});
    const QRect pantalla = QApplication::primaryScreen()->geometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ventana.width() > pantalla.width() * 9 / 10; }, 5000));
    QTest::qWait(300);
    ASSERT_TRUE(primera);
    QWidget* foco = QApplication::focusWidget();
    EXPECT_TRUE(foco && primera->isAncestorOf(foco) && !qobject_cast<QPushButton*>(foco))
        << "the keyboard is at " << (foco ? foco->objectName() : QString("none")).toStdString();

    QStringList fallos;
    int revisadas = 0;
    const auto revisar = [&](const QString& que, const QWidget& v, const QRect& area) {
        ++revisadas;
        for (const QString& defecto : defectos(v, area))
            fallos << que + ": " + v.windowTitle() + ": " + defecto;
    };
    auto* escritorio = ventana.findChild<QMdiArea*>();
    ASSERT_TRUE(escritorio);
    const auto cerrarModeless = [&](const QString& que) {
        QTest::qWait(150);
        for (QMdiSubWindow* sub : escritorio->subWindowList()) {
            // A screen of the main window lies inside its work area, in the area's own coordinates, and
            // shows its whole title.
            revisar(que, *sub, QRect(QPoint(), escritorio->viewport()->size()));
            if (sub->width() < sub->fontMetrics().horizontalAdvance(sub->windowTitle()))
                fallos << que + ": " + sub->windowTitle() + ": narrower than its title";
            if (auto* f = qobject_cast<Formulario*>(sub->widget()))
                f->terminar();
        }
        QApplication::processEvents();
    };
    cerrarModeless("first member card");

    for (const Opcion& opcion : menuPrincipal(app)) {
        if (opcion.pantalla.empty() || !opcion.abrir || !registro.existe(opcion.pantalla) ||
            (opcion.disponible && !opcion.disponible(app)))
            continue;
        const QString que = opcion.ruta;
        // A modal screen is looked at once the window manager has placed it, then closed.
        QElapsedTimer visto;
        QPointer<QWidget> modal;
        QTimer reloj;
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            QWidget* ahora = QApplication::activeModalWidget();
            if (!ahora || !ahora->isVisible())
                return;
            if (ahora != modal) {
                modal = ahora;
                visto.start();
                return;
            }
            if (visto.elapsed() < 200)
                return;
            revisar(que, *ahora, pantalla);
            if (auto* f = qobject_cast<Formulario*>(ahora))
                f->terminar();
            else
                ahora->close();
        });
        reloj.start(25);
        opcion.abrir(app, ventana);
        reloj.stop();
        cerrarModeless(que);
    }
    EXPECT_GT(revisadas, 40) << "the menu opened fewer screens than it offers";
    for (const QString& fallo : fallos)
        ADD_FAILURE() << fallo.toStdString();
}

/// A process that is ended when the test is done.
struct Proceso {
    QProcess proceso;
    ~Proceso()
    {
        proceso.terminate();
        if (!proceso.waitForFinished(2000))
            proceso.kill();
        proceso.waitForFinished(2000);
    }
};

// Offscreen pictures do not show where a window lands: under a real window manager, at the two smallest
// screens in use, every screen reachable from the menu lies wholly inside the screen with no label cut.
TEST(EnPantalla, CadaPantallaCabeEnLaPantallaConGestorDeVentanas)
{
    if (qEnvironmentVariableIsSet(variable))
        GTEST_SKIP();
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString openbox = QStandardPaths::findExecutable("openbox");
    if (xvfb.isEmpty() || openbox.isEmpty())
        GTEST_SKIP() << "Xvfb or openbox is not installed (scripts/packages.sh installs them)";
    for (const char* tamano : {"1280x720", "1366x768"}) {
        SCOPED_TRACE(tamano);
        Proceso servidor;
        // The server picks a free display itself and says which.
        servidor.proceso.start(
            xvfb, {"-displayfd", "1", "-screen", "0", QString(tamano) + "x24", "-nolisten", "tcp"});
        ASSERT_TRUE(servidor.proceso.waitForStarted(5000));
        QByteArray numero;
        for (QElapsedTimer reloj; !numero.contains('\n');) {
            if (!reloj.isValid())
                reloj.start();
            ASSERT_LT(reloj.elapsed(), 10000) << "the X server did not start";
            servidor.proceso.waitForReadyRead(200);
            numero += servidor.proceso.readAllStandardOutput();
        }
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("DISPLAY", ":" + QString::fromLatin1(numero.trimmed()));
        Proceso gestor;
        gestor.proceso.setProcessEnvironment(entorno);
        gestor.proceso.start(openbox, {});
        ASSERT_TRUE(gestor.proceso.waitForStarted(5000));
        QTest::qWait(500);

        entorno.insert(variable, "1");
        entorno.insert("QT_QPA_PLATFORM", "xcb");
        // On a real display the toolkit's session-bus bridge keeps what it was given until the process ends;
        // the leak checks belong to the offscreen runs, not to this one.
        entorno.insert("ASAN_OPTIONS", entorno.value("ASAN_OPTIONS") + ":detect_leaks=0");
        QProcess hija;
        hija.setProcessEnvironment(entorno);
        hija.setProcessChannelMode(QProcess::MergedChannels);
        hija.start(QCoreApplication::applicationFilePath(),
                   {"--gtest_filter=EnPantalla.CadaPantallaDelMenuEnUnServidorX"});
        ASSERT_TRUE(hija.waitForFinished(240000));
        const QString salida = QString::fromUtf8(hija.readAll());
        EXPECT_EQ(hija.exitCode(), 0) << salida.toStdString();
        EXPECT_TRUE(salida.contains("[  PASSED  ] 1 test")) << salida.toStdString();
    }
}

} // namespace
} // namespace tavorix::test
