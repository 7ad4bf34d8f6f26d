#include "prgs/actualizacion/actualizar_version.h"

#include "platform/os/paths.h"
#include "platform/xbase/table.h"
#include "prgs/actualizacion/paquete.h"
#include "prgs/copias/reconstruir.h"

#include <QDir>
#include <QFileInfo>

namespace tavorix::actualizacion {
namespace {

const QString titulo = "Actualización de TAVORIX";

struct Guion {
    QString sql;
    QString comentario;
};

Result<std::vector<Guion>> pendientes(const QString& ruta, const QString& instaladas)
{
    Result<xbase::Table> tabla = xbase::Table::open(ruta);
    if (!tabla)
        return tabla.error();
    const int version = tabla->columnIndex(u"version");
    const int critica = tabla->columnIndex(u"critica");
    const int prg = tabla->columnIndex(u"prg");
    const int comentario = tabla->columnIndex(u"comentario");
    if (version < 0 || critica < 0 || prg < 0 || comentario < 0)
        return Error{"La tabla de actualización no tiene los campos version, critica, prg y comentario"};
    std::vector<Guion> guiones;
    for (qint64 numero = 0; numero < tabla->rowCount(); ++numero) {
        Result<xbase::Row> fila = tabla->row(numero);
        if (!fila)
            return fila.error();
        const Values& valores = fila->values;
        if (fila->deleted)
            continue;
        if (instalada(instaladas, valores[std::size_t(version)].toText().trimmed()) &&
            !valores[std::size_t(critica)].toLogical())
            continue;
        guiones.push_back(
            {valores[std::size_t(prg)].toText(), valores[std::size_t(comentario)].toText().trimmed()});
    }
    return guiones;
}

void borrarPaquete(const QString& carpeta)
{
    QDir dir(carpeta);
    for (const QString& nombre : dir.entryList(QDir::Files)) {
        if (QFileInfo(nombre).completeBaseName().compare("actualizacion", Qt::CaseInsensitive) == 0)
            dir.remove(nombre);
    }
}

} // namespace

bool instalada(const QString& instaladas, const QString& version)
{
    const QString buscada = version.trimmed();
    if (buscada.isEmpty())
        return false;
    const QStringList partes = instaladas.split('|', Qt::SkipEmptyParts);
    return std::ranges::any_of(partes, [&](const QString& parte) { return parte.trimmed() == buscada; });
}

QString conVersion(const QString& instaladas, const QString& version)
{
    if (instalada(instaladas, version))
        return instaladas;
    const QString base = instaladas.endsWith('|') ? instaladas : instaladas + '|';
    return base + version.trimmed() + '|';
}

bool actualizar(Entorno& app, const QString& carpeta, const QString& version, QString& setup_act_instaladas,
                const QByteArray& clavePublica)
{
    Dialogos& dialogos = app.dialogos;
    const QString tabla = os::resolve(carpeta, "actualizacion.dbf");
    if (!QFileInfo(tabla).isFile()) {
        dialogos.error(
            "Error:\nAchivos de actualización no encontrado\nCompruebe si ha copiado correctamente los "
            "archivos de actualización",
            titulo);
        return false;
    }
    if (const Status firmada = paquete::comprobar(carpeta, clavePublica); !firmada) {
        dialogos.error("Error:\n" + firmada.error().message + "\nNo se ha aplicado ninguna actualización",
                       titulo);
        return false;
    }
    Result<std::vector<Guion>> guiones = pendientes(tabla, setup_act_instaladas);
    if (!guiones) {
        dialogos.error("Error:\n" + guiones.error().message + "\nNo se ha aplicado ninguna actualización",
                       titulo);
        return false;
    }
    dialogos.informar("Se va ha proceder la actualización de TAVORIX\na la versión " + version, titulo);

    Status aplicada;
    {
        const std::unique_ptr<Progreso> progreso = dialogos.progreso("Actualizando la aplicación TAVORIX...");
        aplicada = app.db.transaction([&] {
            QString anterior;
            for (std::size_t i = 0; i < guiones->size(); ++i) {
                progreso->paso(int(i + 1), int(guiones->size()), anterior);
                app.db.executeScript((*guiones)[i].sql);
                anterior = (*guiones)[i].comentario;
            }
        });
    }
    if (!aplicada) {
        dialogos.error("Error:\nLa actualización no se ha podido aplicar: " + aplicada.error().message +
                           "\nNo se ha aplicado ninguna actualización",
                       titulo);
        return false;
    }
    setup_act_instaladas = conVersion(setup_act_instaladas, version);
    borrarPaquete(carpeta);
    if (const Status reconstruida = copias::reconstruir(app); !reconstruida)
        dialogos.error("Error:\n" + reconstruida.error().message, titulo);
    dialogos.informar("Se ha efectuado la actualización de TAVORIX\nLa versión actual es: " + version, titulo);
    return true;
}

} // namespace tavorix::actualizacion
