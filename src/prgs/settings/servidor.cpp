#include "prgs/settings/servidor.h"

#include "platform/os/paths.h"
#include "prgs/settings/variables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavorix::servidor {

QString conBarra(const QString& carpeta)
{
    QString limpia = QDir::fromNativeSeparators(carpeta.trimmed());
    while (limpia.size() > 1 && limpia.endsWith('/'))
        limpia.chop(1);
    return limpia.isEmpty() ? limpia : limpia + (limpia == "/" ? "" : "/");
}

std::optional<Directorios> leer(const QString& inicio)
{
    const std::optional<variables::Lista> lista = variables::leer(os::resolve(inicio, archivo));
    if (!lista)
        return std::nullopt;
    Directorios directorios{variables::valor(*lista, "_dir_unid"), variables::valor(*lista, "_dir_serv"),
                            variables::valor(*lista, "_dir_local")};
    if (directorios.trabajo().trimmed().isEmpty())
        return std::nullopt;
    return directorios;
}

Status guardar(const QString& inicio, const Directorios& d)
{
    return variables::escribir(
        os::resolve(inicio, archivo),
        {{"_dir_unid", d._dir_unid}, {"_dir_serv", d._dir_serv}, {"_dir_local", d._dir_local}});
}

void borrar(const QString& inicio)
{
    QFile::remove(os::resolve(inicio, archivo));
}

bool tieneContenedor(const QString& carpeta)
{
    return !carpeta.isEmpty() && QFileInfo(os::resolve(carpeta, "DATOS/tavorix.dbc")).isFile();
}

QString carpetaDelContenedor(const QString& archivoElegido)
{
    const QString ruta = QDir::fromNativeSeparators(archivoElegido);
    const QString cola = "/DATOS/TAVORIX.DBC";
    if (!ruta.toUpper().endsWith(cola))
        return {};
    return conBarra(ruta.left(ruta.size() - cola.size()) + '/');
}

} // namespace tavorix::servidor
