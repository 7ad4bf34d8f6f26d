/*
 * Describes the installation and the machine as a plain text of labelled lines: program version
 * and folder, processor, screen, operating system and the drive that holds the working folder.
 */
#include "prgs/entorno.h"
#include "prgs/output/correo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStorageInfo>
#include <QSysInfo>

namespace tavorix {

QString informeSistema(const Entorno& app)
{
    QStringList lineas;
    lineas << "Version de la Aplicación: TAVORIX " + QCoreApplication::applicationVersion();
    lineas << "Directorio de la Aplicación: " + app.carpetas.trabajo;
    lineas << "Procesador: " + QSysInfo::currentCpuArchitecture();
    // Without a screen the pointer is null and the size line is left out.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        lineas
            << QString("Tamaño pantalla: %1 x %2").arg(pantalla->size().width()).arg(pantalla->size().height());
    lineas << "Sistema operativo: " + QSysInfo::prettyProductName();
    const QStorageInfo unidad(app.carpetas.trabajo);
    const qint64 mega = 1024 * 1024;
    lineas << QString("Espacio total de la unidad %1 -->%2 Mb")
                  .arg(unidad.rootPath())
                  .arg(unidad.bytesTotal() / mega);
    // A drive that reports no size gives 0 % instead of a division by zero; 50 free of 200 gives
    // 25.00.
    const double libre = unidad.bytesTotal() > 0 ? 100.0 * unidad.bytesFree() / unidad.bytesTotal() : 0;
    lineas << QString("Espacio libre de la unidad %1 -->%2 Mb  (%3 %)")
                  .arg(unidad.rootPath())
                  .arg(unidad.bytesFree() / mega)
                  .arg(libre, 0, 'f', 2);
    return lineas.join("\r\n") + "\r\n";
}

} // namespace tavorix
