#include "clases/dialogos_qt.h"
#include "clases/registro.h"
#include "forms/shell/ventana_principal.h"
#include "inicio/arranque.h"
#include "inicio/pantallas.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    using namespace tavorix;

    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName("Tavorix");
    QApplication::setOrganizationName("Tavorix");
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor")
        QIcon::setThemeName("breeze");

    DialogosQt dialogos;
    Registro registro;
    registrarPantallas(registro);
    Contexto app(dialogos, registro);

    const QStringList argumentos = QApplication::arguments();
    const QString carpeta = argumentos.size() > 1 ? argumentos[1] : carpetaPorDefecto();
    if (const Status abierta = abrirPractica(app, carpeta); !abierta) {
        dialogos.error(abierta.error().message);
        return 1;
    }

    VentanaPrincipal ventana(app);
    ventana.showMaximized();
    return QApplication::exec();
}
