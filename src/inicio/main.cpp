/*
 * Takes the program from its application object through the single-instance check, the screens,
 * the working folder and the start-up to the main window and its event loop. The objects are
 * locals of main, destroyed in reverse order, so the window goes before the context it uses.
 */
#include "clases/dialogos_qt.h"
#include "clases/icono_diferido.h"
#include "clases/registro.h"
#include "inicio/aplicacion.h"
#include "inicio/arranque.h"
#include "inicio/carpeta_usuario.h"
#include "inicio/pantallas.h"
#include "inicio/ventana_principal.h"
#include "platform/os/lock_file.h"
#include "varios/contextual.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    using namespace tavorix;

    Aplicacion aplicacion(argc, argv);
    QApplication::setApplicationName("Tavorix");
    QApplication::setOrganizationName("Tavorix");
    QApplication::setApplicationVersion("2.00");
    traducirDialogosEstandar(aplicacion);
    QApplication::setStyle(new EstiloDiferido);
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor")
        QIcon::setThemeName("breeze");

    DialogosQt dialogos;
    // Kept in a local of main so that the lock lasts until the program ends.
    const std::unique_ptr<os::LockFile> instancia = unicaInstancia();
    if (!instancia) {
        dialogos.nota("ATENCION\nLa aplicación TAVORIX se encuentra abierta", std::chrono::seconds(3));
        // quit() has no effect before exec() runs, so it is timed to fire inside the loop, as the
        // notice's three seconds end.
        QTimer::singleShot(3000, &aplicacion, &QApplication::quit);
        return QApplication::exec();
    }

    Registro registro;
    registrarPantallas(registro);
    Contexto app(dialogos, registro);
    // Until this call, notify rethrows an exception that escapes an event; afterwards it reports
    // it through app.
    aplicacion.setEntorno(&app);
    MenuContextual contextual;
    aplicacion.installEventFilter(&contextual);

    const QStringList argumentos = QApplication::arguments();
    const QString inicio = argumentos.size() > 1 ? argumentos[1] : carpetaPorDefecto();
    // Installed, the program prepares the user's working folder itself, as ./run does from the sources.
    if (const QString instalada = carpetaInstalada(QCoreApplication::applicationDirPath());
        !instalada.isEmpty())
        if (Status preparada = prepararCarpeta(instalada, inicio); !preparada) {
            dialogos.error(preparada.error().message, "Instalación de TAVORIX");
            return 1;
        }
    // The width 1366 is used only when there is no screen.
    const int ancho = QApplication::primaryScreen() ? QApplication::primaryScreen()->size().width() : 1366;
    if (!arrancar(app, inicio, ancho))
        return 1;

    VentanaPrincipal ventana(app);
    ventana.showMaximized();
    // Timing the start ends it once the window has been painted.
    if (qEnvironmentVariableIsSet("TAVORIX_MEDIR_ARRANQUE")) {
        // repaint() paints at once; update() would wait for an event loop that this path never
        // starts.
        ventana.repaint();
        return 0;
    }
    // A zero delay runs this once the event loop has started, after the window is shown.
    QTimer::singleShot(0, &ventana, [&app] { alMostrarVentana(app); });
    return QApplication::exec();
}
