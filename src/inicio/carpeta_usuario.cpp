/*
 * Finds the folder an installed program ships and fills the user's working folder from it.
 * prepararCarpeta walks the shipped folders and passes each file to copiarSiFalta; the first
 * failure ends the walk with its error. Files already copied are skipped, so a later run carries
 * on from there.
 */
#include "inicio/carpeta_usuario.h"

#include "platform/os/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavorix {
namespace {

const char* const compartidas[] = {"datos", "reports", "bmps", "graficos", "fondos", "ayuda"};

Status copiarSiFalta(const QString& origen, const QString& destino)
{
    // Whatever already has that name counts as present, even an empty file.
    if (QFileInfo::exists(destino))
        return {};
    if (!QDir().mkpath(QFileInfo(destino).path()))
        return Error{"No se puede crear la carpeta " + QDir::toNativeSeparators(QFileInfo(destino).path())};
    Result<QByteArray> contenido = os::readFile(origen);
    if (!contenido)
        return contenido.error();
    return os::replaceFile(destino, *contenido);
}

} // namespace

QString carpetaPorDefecto()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("tavorix");
}

QString carpetaInstalada(const QString& carpetaDelPrograma)
{
    const QDir programa(carpetaDelPrograma);
    // A program in /usr/bin looks for /usr/share/tavorix, which counts only if it has a datos
    // folder.
    if (programa.dirName() != "bin")
        return {};
    const QString compartida = QDir::cleanPath(programa.filePath("../share/tavorix"));
    return QFileInfo(compartida + "/datos").isDir() ? compartida : QString();
}

Status prepararCarpeta(const QString& instalada, const QString& trabajo)
{
    if (!QDir().mkpath(trabajo))
        return Error{"No se puede crear la carpeta de trabajo " + QDir::toNativeSeparators(trabajo)};
    // Read before copying, while the marker is written last: a copy that fails halfway leaves
    // neither file, so the next run still sees a new folder.
    const bool nueva =
        !QFileInfo::exists(trabajo + "/Setup.cfg") && !QFileInfo::exists(trabajo + "/Asetup.cfg");
    for (const char* parte : compartidas) {
        const QDir origen(instalada + '/' + parte);
        if (!origen.exists())
            continue;
        // Only the top folder's name is raised: datos/x/a.dbf goes to DATOS/x/a.dbf.
        const QString destino = trabajo + '/' + QString(parte).toUpper() + '/';
        QDirIterator archivos(origen.path(), QDir::Files, QDirIterator::Subdirectories);
        while (archivos.hasNext()) {
            const QString archivo = archivos.next();
            if (Status copiado = copiarSiFalta(archivo, destino + origen.relativeFilePath(archivo)); !copiado)
                return copiado;
        }
    }
    // The installation that holds the data: its first start creates them here.
    if (nueva)
        return os::replaceFile(trabajo + "/Asetup.cfg", "setup_cliente=.F.\nsetup_servidor=.T.\n");
    return {};
}

} // namespace tavorix
