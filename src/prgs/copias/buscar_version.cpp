/*
 * Finds the data folder of an earlier installation by trying the usual place first and walking the
 * disks only with the user's consent. For each disk walked, contar first measures the tree and
 * Recorrido then visits it, reporting progress and collecting the folders that hold the main file.
 * The usual places need only that file, while a folder found by the walk must also hold its
 * companion.
 */
#include "prgs/copias/buscar_version.h"

#include "platform/os/drives.h"
#include "platform/os/paths.h"

#include <QDir>
#include <QFileInfo>

namespace tavorix::copias {
namespace {

constexpr char buscado[] = "ENCARGOS.DBF";
constexpr char acompanante[] = "VGLOBAL.DBF";

bool contiene(const QString& carpeta, const QString& archivo)
{
    return QFileInfo(os::resolve(carpeta, archivo)).isFile();
}

QString conBarra(const QString& carpeta)
{
    return carpeta.endsWith('/') ? carpeta : carpeta + '/';
}

// Folders whose names hold a dot are never entered, nor links, which may lead back into the tree.
QStringList subcarpetas(const QString& carpeta)
{
    QStringList nombres;
    for (const QFileInfo& entrada :
         QDir(carpeta).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden)) {
        if (!entrada.fileName().contains('.'))
            nombres << entrada.filePath();
    }
    return nombres;
}

// Counts the folder itself and everything below it: two subfolders, one of them with a child, make
// 4. It relies on subcarpetas just as buscar does; if the two chose folders differently, the
// progress would not end at its total.
int contar(const QString& carpeta)
{
    int total = 1;
    for (const QString& sub : subcarpetas(carpeta))
        total += contar(sub);
    return total;
}

// The state of one disk's walk. Matches are kept in visiting order, a folder before its
// subfolders.
struct Recorrido {
    Progreso& progreso;
    int total;
    int visitadas = 0;
    QStringList coincidencias;

    void buscar(const QString& carpeta)
    {
        ++visitadas;
        progreso.paso(visitadas, total, conBarra(carpeta));
        if (contiene(carpeta, buscado))
            coincidencias << conBarra(carpeta);
        for (const QString& sub : subcarpetas(carpeta))
            buscar(sub);
    }
};

} // namespace

Lugares lugaresDelSistema()
{
    // An unset variable gives an empty string, and buscaversion then skips the usual places.
    return {qEnvironmentVariable("ProgramFiles"), os::fixedDrives()};
}

QString buscaversion(Entorno& app, const Lugares& lugares)
{
    const QString relativa = "TAVORIX2004/DATOS";
    if (!lugares.programFiles.isEmpty()) {
        const QString datos = os::resolve(lugares.programFiles, relativa);
        if (contiene(datos, buscado))
            return conBarra(datos);
        QString encontrada;
        // Only the last part of the path is carried to the other disks: "C:/Program Files" is
        // tried on D: as "D:/Program Files/TAVORIX2004/DATOS".
        const QString programas = QFileInfo(lugares.programFiles).fileName();
        for (const QString& unidad : lugares.unidades) {
            const QString datosEnUnidad = os::resolve(unidad, programas + '/' + relativa);
            if (contiene(datosEnUnidad, buscado))
                encontrada = conBarra(datosEnUnidad); // the last disk with one wins
        }
        if (!encontrada.isEmpty())
            return encontrada;
    }

    // A refusal gives the same "" as a search that finds nothing.
    if (!app.dialogos.preguntar("Se va a proceder a la búsqueda de una versión anterior de TAVORIG\n"
                                "¿Desea continuar con la busqueda?\n\n"
                                "Sí dispone de una versión anterior, seleccione <SI>",
                                "Importar versión anterior", Icono::Informacion, Respuesta::No))
        return {};
    for (const QString& unidad : lugares.unidades) {
        const std::unique_ptr<Progreso> progreso =
            app.dialogos.progreso("Buscando carpeta de la versión anterior de TAVORIX");
        progreso->avanzar(0, "Espere, esta operación puede tardar unos minutos...");
        Recorrido recorrido{*progreso, contar(unidad)};
        recorrido.buscar(unidad);
        if (recorrido.coincidencias.isEmpty())
            continue;
        // The first disk with a match settles the search: its first folder that also holds the
        // companion is the answer, or "" if none does.
        for (const QString& carpeta : recorrido.coincidencias) {
            if (contiene(carpeta, acompanante))
                return carpeta;
        }
        return {};
    }
    return {};
}

} // namespace tavorix::copias
