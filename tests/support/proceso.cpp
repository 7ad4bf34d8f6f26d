#include "support/proceso.h"

#include <QFile>
#include <QIcon>
#include <QTemporaryDir>

namespace tavorix::test {

void prepararProceso(const QTemporaryDir& casa)
{
    // The one screen is a small laptop's, so that windows are sized and pictured as its users see them.
    const QString pantalla = casa.filePath("pantalla.json");
    if (QFile archivo(pantalla); archivo.open(QIODevice::WriteOnly))
        archivo.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // The window test runs itself again on an X server of its own, which it names here.
    if (!qEnvironmentVariableIsSet("TAVORIX_PANTALLA_X"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + pantalla.toLocal8Bit());
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    for (const char* variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, casa.path().toLocal8Bit());
}

void prepararIconos()
{
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
    QIcon::setThemeName("breeze");
}

} // namespace tavorix::test
